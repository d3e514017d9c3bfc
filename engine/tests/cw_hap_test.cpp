// Wave pressures on the curtain plate for the limit-state checks: profile cuts, the largest
// pressure on the plate, and the Goda and Kuroda/Hiroi rows of both tables.
#include "cw_hap.h"
#include "cp932.h"
#include "cw_fixture.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>


namespace {

// Levels as elevations: superstructure bottom z_top, plate bottom z_btm, ground, mound top.
void levels(double z_top, double z_btm, double z_ground, double z_mound) {
    gaibu.kijun_lv = z_top;
    gaibu.jbk_btm = 0.0;
    gaibu.cw_btm = z_top - z_btm;
    gaibu.jiban_d = z_top - z_ground;
    gaibu.mound_d = z_top - z_mound;
}

void hap_gaibu(int wave_sw, int kijun_sw) {
    cw_fixture::constants();
    gaibu.wave_sw = wave_sw;
    gaibu.kijun_sw = kijun_sw;
    gaibu.hani_sw = 1;
    gaibu.hats_lam1 = gaibu.hats_lam2 = 1.0;
    levels(2.0, -3.0, -10.0, -7.0);
}

// Serviceability level t at elevation 0 with a wave of 3 m, wavelength 60 m given.
void siyou_wave(int t, double hd, double h13, double beta) {
    cw_siyou.use[t] = 1;
    cw_siyou.swl[t] = 0.0;
    cw_siyou.hd[t] = hd;
    cw_siyou.h13[t] = h13;
    cw_siyou.brk[t] = 2;
    cw_siyou.lmode[t] = 2;
    cw_siyou.l[t] = 60.0;
    cw_siyou.t[t] = 8.0;
    cw_siyou.beta[t] = beta;
    cw_siyou.zhb[t] = -12.0;
}

hap_profile two_segments() {
    hap_profile p;
    p.add(4.0, 0.0, 0.0, 20.0);
    p.add(0.0, 20.0, -10.0, 10.0);
    return p;
}

}  // namespace

TEST(InsHapPnt, CutsInsideOnlyAndRoundsThePressure) {
    hap_profile p = two_segments();
    EXPECT_EQ(ins_hap_pnt(p, 1.0), 0);
    ASSERT_EQ(p.n, 3);
    EXPECT_DOUBLE_EQ(p.zb[0], 1.0);
    EXPECT_DOUBLE_EQ(p.pb[0], 15.0);
    EXPECT_DOUBLE_EQ(p.zt[1], 1.0);
    EXPECT_DOUBLE_EQ(p.pt[1], 15.0);
    EXPECT_DOUBLE_EQ(p.zb[1], 0.0);
    EXPECT_DOUBLE_EQ(p.zt[2], 0.0);
    ins_hap_pnt(p, -3.0001);                 // 20 - 10 x 0.30001 = 16.9999, rounded
    ASSERT_EQ(p.n, 4);
    EXPECT_DOUBLE_EQ(p.pb[2], 17.0);
    for (double z : {0.0, 4.0, -10.0, 5.0, -11.0}) {   // a boundary or outside: no new segment
        hap_profile q = two_segments();
        ins_hap_pnt(q, z);
        EXPECT_EQ(q.n, 2) << z;
    }
}

TEST(HapOnPlate, TakesTheEndsOnThePlateOnly) {
    const hap_profile p = two_segments();
    EXPECT_DOUBLE_EQ(hap_on_plate(p, 2.0, -3.0), 20.0);   // the vertex at 0 lies on the plate
    EXPECT_DOUBLE_EQ(hap_on_plate(p, -1.0, -3.0), 19.0);  // the cut at the plate top
    EXPECT_DOUBLE_EQ(hap_on_plate(p, 6.0, 4.5), 0.0);     // plate wholly above the crest
    EXPECT_DOUBLE_EQ(hap_on_plate(p, 3.0, 2.0), 10.0);    // the cut at the plate bottom
}

TEST(SiyouHap, GodaRowOfAStudiedLevel) {
    hap_gaibu(1, 1);
    siyou_wave(1, 3.0, 2.0, 0.0);
    siyou_wave(2, 3.0, 2.0, 0.0);
    cw_siyou.use[2] = 0;
    siyou_hap();
    EXPECT_EQ(cw_siyou.wave_sw, 1);
    EXPECT_DOUBLE_EQ(cw_siyou.z_top, 2.0);
    EXPECT_DOUBLE_EQ(cw_siyou.z_btm, -3.0);
    EXPECT_DOUBLE_EQ(cw_siyou.z_ground, -10.0);
    EXPECT_DOUBLE_EQ(cw_siyou.z_mound, -7.0);
    EXPECT_DOUBLE_EQ(cw_siyou.lam1, 1.0);
    EXPECT_DOUBLE_EQ(cw_siyou.h[1], 10.0);
    EXPECT_DOUBLE_EQ(cw_siyou.hp[1], 7.0);
    EXPECT_DOUBLE_EQ(cw_siyou.d[1], 7.0);
    EXPECT_DOUBLE_EQ(cw_siyou.hb[1], 12.0);
    EXPECT_DOUBLE_EQ(cw_siyou.hmax[1], 3.0);
    EXPECT_DOUBLE_EQ(cw_siyou.l[1], 60.0);          // given wavelength kept
    EXPECT_DOUBLE_EQ(cw_siyou.a1[1], 0.737);
    EXPECT_DOUBLE_EQ(cw_siyou.a2a[1], 0.026);
    EXPECT_DOUBLE_EQ(cw_siyou.a2b[1], 4.667);
    EXPECT_DOUBLE_EQ(cw_siyou.a2[1], 0.026);
    EXPECT_DOUBLE_EQ(cw_siyou.a3[1], 0.737);
    EXPECT_DOUBLE_EQ(cw_siyou.eta[1], 4.5);
    EXPECT_DOUBLE_EQ(cw_siyou.p1[1], 23.129);
    EXPECT_DOUBLE_EQ(cw_siyou.p2[1], 14.444);
    EXPECT_DOUBLE_EQ(cw_siyou.p3[1], 17.046);
    EXPECT_DOUBLE_EQ(cw_siyou.pt[1], 15.156);
    EXPECT_DOUBLE_EQ(cw_siyou.dt[1], 1.5);
    EXPECT_EQ(cw_siyou.kind[1][0], 0);
    EXPECT_EQ(cw_siyou.kind[1][1], 0);
    EXPECT_DOUBLE_EQ(cw_siyou.w[1][0], 23.129);
    EXPECT_DOUBLE_EQ(cw_siyou.w[1][1], -15.156);
    // A level that is not studied keeps its computed fields at 0.
    EXPECT_DOUBLE_EQ(cw_siyou.p1[2], 0.0);
    EXPECT_DOUBLE_EQ(cw_siyou.w[2][0], 0.0);
}

TEST(SiyouHap, GodaPlateBelowStillWaterTakesTheCutPressures) {
    hap_gaibu(1, 1);
    levels(-0.5, -3.0, -10.0, -7.0);
    siyou_wave(0, 2.0, 2.0, 30.0);
    cw_siyou.brk[0] = 1;                            // H = 1.8 HD
    siyou_hap();
    EXPECT_DOUBLE_EQ(cw_siyou.hmax[0], 3.6);
    EXPECT_DOUBLE_EQ(cw_siyou.eta[0], 5.038);
    EXPECT_DOUBLE_EQ(cw_siyou.p1[0], 25.955);
    EXPECT_DOUBLE_EQ(cw_siyou.w[0][0], 25.468);     // interpolated at the plate top
    EXPECT_DOUBLE_EQ(cw_siyou.w[0][1], -18.188);
}

TEST(HirouHap, KurodaHiroiBreakingAndSimpleTrough) {
    hap_gaibu(2, 1);
    cw_hirou.swl = 0.0;
    cw_hirou.n_lv = 2;
    for (int r = 0; r < 2; ++r) {
        cw_hirou.hd[r] = 3.0;
        cw_hirou.h13[r] = 3.5;                      // d = 7 = 2 H1/3: breaking
        cw_hirou.lmode[r] = 2;
        cw_hirou.l[r] = 60.0;
        cw_hirou.ni[r] = 10.0;
    }
    cw_hirou.beta[1] = 60.0;
    hirou_hap();
    EXPECT_DOUBLE_EQ(cw_hirou.z_base, -10.0);
    EXPECT_DOUBLE_EQ(cw_hirou.h, 10.0);
    EXPECT_DOUBLE_EQ(cw_hirou.d, 7.0);
    EXPECT_EQ(cw_hirou.kind[0][0], 2);
    EXPECT_EQ(cw_hirou.kind[0][1], 2);
    EXPECT_DOUBLE_EQ(cw_hirou.eta_kh[0], 3.75);
    EXPECT_DOUBLE_EQ(cw_hirou.ph[0], 45.45);        // 1.5 w0 H
    EXPECT_DOUBLE_EQ(cw_hirou.w[0][0], 45.45);
    EXPECT_DOUBLE_EQ(cw_hirou.dt_kh[0], 1.5);
    EXPECT_DOUBLE_EQ(cw_hirou.pt[0], 15.156);
    EXPECT_DOUBLE_EQ(cw_hirou.w[0][1], -15.156);
    EXPECT_DOUBLE_EQ(cw_hirou.ph[1], 11.362);       // 1.5 w0 H cos^2 60 (11.3625 less a hair: deg_rad)
    for (int r = 2; r < kHirouRoom; ++r) EXPECT_DOUBLE_EQ(cw_hirou.w[r][0], 0.0);
}

TEST(SiyouHap, KurodaHiroiFishingPortStandingWaveAndRanges) {
    hap_gaibu(2, 2);
    siyou_wave(3, 3.0, 2.0, 0.0);                   // d = 7 > 4: standing wave
    siyou_hap();
    EXPECT_EQ(cw_siyou.kind[3][0], 1);
    EXPECT_EQ(cw_siyou.kind[3][1], 1);
    EXPECT_DOUBLE_EQ(cw_siyou.eta_kh[3], 0.604);
    EXPECT_DOUBLE_EQ(cw_siyou.dt_kh[3], 0.604);
    EXPECT_DOUBLE_EQ(cw_siyou.ph[3], 45.45);
    EXPECT_DOUBLE_EQ(cw_siyou.p2[3], 18.934);
    EXPECT_DOUBLE_EQ(cw_siyou.p1[3], 31.773);     // with delta0 rounded first
    EXPECT_DOUBLE_EQ(cw_siyou.w[3][0], 45.45);
    EXPECT_DOUBLE_EQ(cw_siyou.p1t[3], 24.2);
    EXPECT_DOUBLE_EQ(cw_siyou.p2t[3], 18.934);
    EXPECT_DOUBLE_EQ(cw_siyou.w[3][1], -24.2);

    // Breaking at 45 degrees under the fishing-port standard: 0.75 w0 H; simple trough.
    siyou_wave(3, 3.0, 3.5, 45.0);
    siyou_hap();
    EXPECT_EQ(cw_siyou.kind[3][0], 2);
    EXPECT_EQ(cw_siyou.kind[3][1], 2);
    EXPECT_DOUBLE_EQ(cw_siyou.ph[3], 22.725);

    // Waves acting down to the mound top end the profile there.
    gaibu.hani_sw = 2;
    siyou_hap();
    EXPECT_EQ(cw_siyou.range_sw, 2);
    EXPECT_DOUBLE_EQ(cw_siyou.z_base, -7.0);
    EXPECT_DOUBLE_EQ(cw_siyou.h[3], 7.0);
}

TEST(SiyouHap, ARowWithoutWaterStopsTheRun) {
    hap_gaibu(1, 1);
    siyou_wave(0, 3.0, 2.0, 0.0);
    cw_siyou.swl[0] = -7.0;                         // still water at the mound top: d = 0
    EXPECT_EQ(qpx_test::fatal_message([] { siyou_hap(); }), sj("波圧を計算できません：使用限界の波 1 のマウンド上の水深が 0 以下です"));
}
