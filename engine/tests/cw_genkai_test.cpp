// The curtain plate by the limit-state method: loads, section constants, the bar selection and
// its checks at their boundaries, the chloride check, and the fatigue block.
#include "cw_genkai.h"
#include "cal_fixture.h"
#include "cw_fixture.h"
#include "cp932.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The section of the fatigue checks, worked by hand: D13 at 125 mm (as 10.13 cm2), d 52 cm,
// dc 8 cm, n 8, f'ck 24, over 2 m overhangs.
cw_kg fatigue_section() {
    cw_kg k{};
    k.l = 2.0;
    k.as = 10.13;
    k.d = 52.0;
    k.dc = 8.0;
    k.b = 100.0;
    k.nmod = 8.0;
    k.fck = 24.0;
    k.phi = 12.7;
    return k;
}

// The design writes its check files into the working folder: each test gets its own.
class CwGenkai : public ::testing::Test {
protected:
    qpx_test::TempDir dir;
    cal_fixture::InDir in{dir.path()};
};

}  // namespace

TEST(CwChecks, ErfSimpAndEcTable) {
    EXPECT_DOUBLE_EQ(erf_simp(0.004), 0.0);
    EXPECT_NEAR(erf_simp(0.5), std::erf(0.5), 1e-9);
    EXPECT_NEAR(erf_simp(1.0), std::erf(1.0), 1e-9);
    EXPECT_DOUBLE_EQ(erf_simp(1.0e12), 1.0);   // answers at once instead of counting panels
    struct Row { double fck, ec; };
    for (const Row& r : {Row{17, 22}, Row{18, 22}, Row{21, 23.5}, Row{45, 32}, Row{80, 38}, Row{85, 38}})
        EXPECT_DOUBLE_EQ(cw_ec(r.fck), r.ec) << r.fck;
}

TEST_F(CwGenkai, HeadLoadsAndSectionWithoutSeismicCases) {
    cw_fixture::plate_case();
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    EXPECT_EQ(k.name, "H.W.L");
    EXPECT_DOUBLE_EQ(k.zt, 0.0);
    EXPECT_EQ(k.tide, 1);
    EXPECT_EQ(k.kind, 0);
    EXPECT_EQ(k.seis, 0);
    EXPECT_DOUBLE_EQ(k.ps, -1.0e38);
    EXPECT_DOUBLE_EQ(k.h, 60.0);
    EXPECT_DOUBLE_EQ(k.pin, 1.47);               // 0.6 x 24.5 x 0.1
    EXPECT_DOUBLE_EQ(k.psv, 23.129);             // the Goda crest of the studied level
    EXPECT_DOUBLE_EQ(cw_siyou.w[1][0], 23.129);
    EXPECT_DOUBLE_EQ(k.l, 2.0);
    EXPECT_DOUBLE_EQ(k.q[0], 30.0);
    EXPECT_DOUBLE_EQ(k.m[0], 60.0);
    EXPECT_DOUBLE_EQ(k.s[0], 60.0);
    EXPECT_DOUBLE_EQ(k.m[1], 0.0);
    EXPECT_DOUBLE_EQ(k.s[1], 0.0);
    EXPECT_DOUBLE_EQ(k.mud[1], 0.0);
    EXPECT_DOUBLE_EQ(k.m[2], 46.258);
    EXPECT_EQ(k.nb, 8);
    EXPECT_DOUBLE_EQ(k.c, 7.0);
    EXPECT_DOUBLE_EQ(k.fcd[0], 18.5);
    EXPECT_DOUBLE_EQ(k.fyd[0], 345.0);
    EXPECT_DOUBLE_EQ(k.fvcd[0], 0.529);          // 0.2 x 18.5^(1/3)
    // The first bar that passes every check, and every ratio of it within its limit.
    EXPECT_LE(k.mr[0], 1.0);
    EXPECT_LE(k.vr[0], 1.0);
    EXPECT_LE(k.vr2, 1.0);
    EXPECT_LT(k.wk, k.wa);
    EXPECT_DOUBLE_EQ(k.dc, std::floor(k.phi / 20.0) + 7.0 + 1.0);
    EXPECT_DOUBLE_EQ(k.d, 60.0 - k.dc);
}

TEST_F(CwGenkai, NoLoadKeepsD13AndPitchSetsBarsPerMetre) {
    struct Row { double pitch; int nb; };
    for (const Row& r : {Row{150.0, 6}, Row{125.0, 8}}) {
        cw_fixture::plate_case();
        gaibu.cw_pitch = r.pitch;
        cw_siyou.use[1] = 0;
        cw_kg k{};
        cw_genkai(k, 0.0, -1.0e38, 0);
        EXPECT_EQ(k.nb, r.nb);
        EXPECT_EQ(k.no, 13);
        EXPECT_DOUBLE_EQ(k.phi, 12.7);
        EXPECT_DOUBLE_EQ(k.dc, 8.0);             // D13 with 7 cm cover: 0 + 7 + 1
        EXPECT_DOUBLE_EQ(k.as, std::round(r.nb * 12.7 * 12.7 * std::numbers::pi / 4.0) / 100.0);
    }
}

TEST_F(CwGenkai, RatiosOfExactlyOnePassCrackWidthAtItsLimitFails) {
    cw_fixture::plate_case();
    cw_kg k{};
    cw_genkai(k, 30.0, 20.0, 0);
    ASSERT_EQ(k.seis, 1);
    // Bending and shear: loads equal to the capacities give ratios of exactly 1.0.
    for (int u = 0; u < 2; ++u) {
        k.m[u] = k.mud[u];
        k.s[u] = k.vcd[u];
    }
    EXPECT_EQ(chk_mud(k), 0);
    EXPECT_DOUBLE_EQ(k.mr[0], 1.0);
    EXPECT_EQ(chk_vcd(k), 0);
    EXPECT_DOUBLE_EQ(k.vr[1], 1.0);
    k.m[1] = std::nextafter(k.mud[1], 1e9);
    EXPECT_EQ(chk_mud(k), 1);
    k.s[2] = k.vcd07;
    EXPECT_EQ(chk_vcd2(k), 0);
    EXPECT_DOUBLE_EQ(k.vr2, 1.0);
    k.s[2] = std::nextafter(k.vcd07, 1e9);
    EXPECT_EQ(chk_vcd2(k), 1);

    // Crack width: a steel stress of 175 with the pitch equal to the bar diameter and 5 cm
    // cover gives 175 / 200000 x 4 x 5 = 0.0175 = 0.0035 x 5.
    k.c = 5.0;
    k.pitch = k.phi;
    chk_crack(k);
    k.m[2] = 175.0 * k.as * k.jc * k.d / 1000.0;
    EXPECT_EQ(chk_crack(k), 1);
    EXPECT_DOUBLE_EQ(k.sse, 175.0);
    EXPECT_DOUBLE_EQ(k.wk, k.wa);
    k.m[2] *= 0.999;
    EXPECT_EQ(chk_crack(k), 0);
}

TEST_F(CwGenkai, ChlorideCheckAndItsZeroServiceLife) {
    cw_fixture::plate_case();
    gaibu.enso_sw = 2;
    gaibu.gam_cl = 1.3;
    gaibu.enso_v[0] = 1.2;    // Clim
    gaibu.enso_v[1] = 9.0;    // C0
    gaibu.enso_v[2] = 0.2;    // Dk
    gaibu.enso_v[3] = 200.0;  // D0
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    // Too much chloride for any bar: D41 is kept with its failing value for the report.
    EXPECT_EQ(k.no, 41);
    EXPECT_GT(k.gi[2] * k.cd / 1.2, 1.0);
    gaibu.enso_v[0] = 2.0;
    k = cw_kg{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    EXPECT_LT(k.no, 41);
    EXPECT_GT(k.dd, 0.0);
    EXPECT_GT(k.cd, 0.0);
    EXPECT_LE(k.gi[2] * k.cd / 2.0, 1.0);
    EXPECT_DOUBLE_EQ(k.wl, std::round(3.0 * k.sse / 200.0 / 1000.0 * 1e6) / 1e6);
    // No service time: no chloride reaches the bars, and the run does not hang.
    gaibu.taiyo_nen = 0.0;
    EXPECT_EQ(chk_enso(k), 0);
    EXPECT_DOUBLE_EQ(k.cd, 0.0);
}

TEST_F(CwGenkai, FatigueBlockOfThreeRows) {
    cw_fixture::plate_case();
    cw_fixture::fatigue_rows({1.0, 2.0, 8.0});
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    const cw_hirou_res& r = cw_hirou.res;
    EXPECT_DOUBLE_EQ(r.l, 2.0);
    EXPECT_DOUBLE_EQ(r.as, k.as);
    EXPECT_DOUBLE_EQ(r.as2, k.as);
    EXPECT_DOUBLE_EQ(r.d, k.d);
    EXPECT_DOUBLE_EQ(r.b, 100.0);
    EXPECT_DOUBLE_EQ(r.n, 200.0 / 25.0);
    EXPECT_DOUBLE_EQ(r.k1f, 0.85);
    EXPECT_DOUBLE_EQ(r.kk, 10.0);
    EXPECT_DOUBLE_EQ(r.fcd_f, 18.5);
    EXPECT_DOUBLE_EQ(r.fud, 466.7);
    EXPECT_DOUBLE_EQ(r.alpha, std::round((0.81 - 0.003 * k.phi) * 1000.0) / 1000.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(r.mf[i][0], -std::round(cw_hirou.w[i][0] * 2.0 * 1000.0) / 1000.0) << i;
        EXPECT_DOUBLE_EQ(r.sa[i][1], std::fabs(r.sf[i][1])) << i;
        EXPECT_LE(r.ss1[i][0], 0.0) << i;          // sea face in compression under the crest
        EXPECT_GE(r.ss1[i][1], 0.0) << i;
        EXPECT_DOUBLE_EQ(r.ds[i][0], std::fabs(r.ss1[i][0] - r.ss1[i][1])) << i;
        EXPECT_DOUBLE_EQ(r.scf2[i][0], r.scf[i][0]) << i;
    }
    EXPECT_EQ(r.sc_imax[0], 2);
    EXPECT_EQ(r.ds_imax[0], 2);
    EXPECT_DOUBLE_EQ(r.sc_max[0], r.scf[2][0]);
    // The smallest wave lives long: not counted.
    EXPECT_EQ(r.flag_s[0][0], 0);
    EXPECT_DOUBLE_EQ(r.neq_s[2][0], 100000.0);     // the largest range: (1)^(1/k) x ni x 1000
    for (int j = 0; j < 2; ++j) {
        if (r.sum_s[j] > 0.0) {
            EXPECT_GT(r.fs_ratio[j], 0.0);
        }
        if (r.sum_c[j] == 0.0) {
            EXPECT_DOUBLE_EQ(r.fc_ratio[j], 0.0);
        }
    }
    for (int i = 3; i < kHirouRoom; ++i) {
        EXPECT_DOUBLE_EQ(r.sc[i][0], 0.0);
        EXPECT_DOUBLE_EQ(r.life_c[i][1], 0.0);
        EXPECT_EQ(r.flag_v[i][0], 0);
    }
}

TEST_F(CwGenkai, NoFatigueRowsLeaveOnlyConstantsAndFactors) {
    cw_fixture::plate_case();
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    const cw_hirou_res& r = cw_hirou.res;
    EXPECT_DOUBLE_EQ(r.d, k.d);
    EXPECT_DOUBLE_EQ(r.gi_f, 1.0);
    EXPECT_DOUBLE_EQ(r.ks, 0.12);
    EXPECT_GT(r.vcd_f, 0.0);
    for (int j = 0; j < 2; ++j) {
        EXPECT_DOUBLE_EQ(r.sum_c[j], 0.0);
        EXPECT_DOUBLE_EQ(r.fsrd[j], 0.0);
        EXPECT_DOUBLE_EQ(r.fv_ratio[j], 0.0);
        EXPECT_DOUBLE_EQ(r.sc_max[j], 0.0);
    }
}

TEST_F(CwGenkai, NothingToDesignWithStopsTheRun) {
    cw_fixture::plate_case();
    gaibu.cw_pitch = 1500.0;
    cw_kg k{};
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_genkai(k, 30.0, -1.0e38, 0); }),
              sj("カーテンウオールの断面計算ができません：カーテン版の鉄筋ピッチから求めた 1m あたりの鉄筋の本数が 0 以下です"));
    cw_fixture::plate_case();
    gaibu.cw_cover = 600.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_genkai(k, 30.0, -1.0e38, 0); }),
              sj("カーテンウオールの断面計算ができません：カーテン版の有効高さ（寸法ａからかぶりと鉄筋を引いた高さ）が 0 以下です"));
}

// Fatigue worked by hand for D13 at 125 mm (as 10.13 cm2, d 52 cm, dc 8 cm, n 8) and three rows
// of plate pressures: every stress, the flags that select the rows of Miner's sum, and the
// strengths and ratios, including a trough side whose concrete lives long enough to be omitted.
TEST_F(CwGenkai, FatigueWorkedByHand) {
    cw_fixture::plate_case();
    const cw_kg k = fatigue_section();
    const double w[3][2] = {{20.0, -10.0}, {60.0, -30.0}, {150.0, -80.0}};
    const double ni[3] = {100.0, 5.0, 0.2};
    cw_hirou.n_lv = 3;
    for (int i = 0; i < 3; ++i) {
        cw_hirou.w[i][0] = w[i][0];
        cw_hirou.w[i][1] = w[i][1];
        cw_hirou.ni[i] = ni[i];
    }
    cw_hirou_chk(k);
    const cw_hirou_res& r = cw_hirou.res;
    EXPECT_DOUBLE_EQ(r.p, 0.001948);
    EXPECT_DOUBLE_EQ(r.k, 0.161);

    struct Row { int i, j; double mf, sc, scf, ss1, ss2; };
    const Row rows[] = {{0, 0, -40.0, 1.927, 1.445, -80.336, 0.685},   {0, 1, 20.0, 0.964, 0.723, 0.343, -40.189},
                        {1, 0, -120.0, 5.781, 4.336, -241.007, 2.055}, {1, 1, 60.0, 2.891, 2.168, 1.028, -120.524},
                        {2, 0, -300.0, 14.453, 10.84, -602.537, 5.138}, {2, 1, 160.0, 7.708, 5.781, 2.74, -321.342}};
    for (const Row& e : rows) {
        EXPECT_DOUBLE_EQ(r.mf[e.i][e.j], e.mf) << e.i << e.j;
        EXPECT_DOUBLE_EQ(r.sc[e.i][e.j], e.sc) << e.i << e.j;
        EXPECT_DOUBLE_EQ(r.scf[e.i][e.j], e.scf) << e.i << e.j;
        EXPECT_DOUBLE_EQ(r.ss1[e.i][e.j], e.ss1) << e.i << e.j;
        EXPECT_DOUBLE_EQ(r.ss2[e.i][e.j], e.ss2) << e.i << e.j;
    }
    EXPECT_NEAR(r.ds[2][0], 605.277, 1e-9);
    EXPECT_NEAR(r.ds[2][1], 326.48, 1e-9);

    // Concrete: the crest counts only its largest row, the trough (life 2.107e6) nothing.
    EXPECT_DOUBLE_EQ(r.fcd_f, 18.5);
    EXPECT_EQ(r.flag_c[1][0], 0);
    EXPECT_EQ(r.flag_c[2][0], 1);
    EXPECT_EQ(r.flag_c[2][1], 0);
    EXPECT_NEAR(r.life_c[2][1], 2.10712e6, 1e1);
    EXPECT_NEAR(r.neq_c[0][1], 60.73874564, 1e-7);
    EXPECT_DOUBLE_EQ(r.sum_c[0], 200.0);
    EXPECT_DOUBLE_EQ(r.frd[0], 12.107);
    EXPECT_NEAR(r.fc_ratio[0], 0.9848847774, 1e-9);
    EXPECT_DOUBLE_EQ(r.sum_c[1], 0.0);
    EXPECT_DOUBLE_EQ(r.frd[1], 0.0);
    EXPECT_DOUBLE_EQ(r.fc_ratio[1], 0.0);

    // Bars: the sea-side bar counts two rows.
    EXPECT_DOUBLE_EQ(r.fud, 466.7);
    EXPECT_DOUBLE_EQ(r.alpha, 0.772);
    EXPECT_NEAR(r.life_s[1][0], 240280.0667, 1e-3);
    EXPECT_EQ(r.flag_s[0][0], 0);
    EXPECT_EQ(r.flag_s[1][0], 1);
    EXPECT_EQ(r.flag_s[1][1], 0);
    EXPECT_NEAR(r.sum_s[0], 202.408075, 1e-6);
    EXPECT_DOUBLE_EQ(r.fsrd[0], 566.001);
    EXPECT_NEAR(r.fs_ratio[0], 1.1763313139, 1e-9);
    EXPECT_DOUBLE_EQ(r.fsrd[1], 566.814);
    EXPECT_NEAR(r.fs_ratio[1], 0.6335905606, 1e-9);

    // Shear.
    EXPECT_DOUBLE_EQ(r.fvcd_f, 0.529);
    EXPECT_DOUBLE_EQ(r.bd_f, 1.178);
    EXPECT_DOUBLE_EQ(r.bp_f, 0.58);
    EXPECT_DOUBLE_EQ(r.vcd_f, 144.574);
    EXPECT_EQ(r.flag_v[0][0], 0);
    EXPECT_EQ(r.flag_v[1][0], 1);
    EXPECT_EQ(r.flag_v[1][1], 0);
    EXPECT_DOUBLE_EQ(r.sa_max[1], 160.0);
    EXPECT_EQ(r.sa_imax[1], 2);
    EXPECT_DOUBLE_EQ(r.vrcd[0], 114.331);
    EXPECT_NEAR(r.fv_ratio[0], 3.4111483325, 1e-9);
    EXPECT_NEAR(r.fv_ratio[1], 1.8192791107, 1e-9);
}

// A fatigue row without pressure gives its bars no stress range: no damage, a life above every
// finite one (never 0, whose logarithm the report takes), no flag and no equivalent cycles.
TEST_F(CwGenkai, BarWithoutStressRangeHasAnUnboundedLife) {
    cw_fixture::plate_case();
    const cw_kg k = fatigue_section();
    cw_hirou.n_lv = 2;
    cw_hirou.w[0][0] = 0.0;
    cw_hirou.w[0][1] = 0.0;
    cw_hirou.w[1][0] = 150.0;
    cw_hirou.w[1][1] = -80.0;
    cw_hirou.ni[0] = cw_hirou.ni[1] = 100.0;
    cw_hirou_chk(k);
    const cw_hirou_res& r = cw_hirou.res;
    for (int j = 0; j < 2; ++j) {
        EXPECT_DOUBLE_EQ(r.ds[0][j], 0.0);
        EXPECT_DOUBLE_EQ(r.life_s[0][j], 1.0e38) << j;
        EXPECT_EQ(r.flag_s[0][j], 0) << j;
        EXPECT_DOUBLE_EQ(r.neq_s[0][j], 0.0) << j;
        // the loaded row alone makes the sum
        EXPECT_GT(r.life_s[1][j], 0.0);
        EXPECT_DOUBLE_EQ(r.sum_s[j], r.flag_s[1][j] == 1 ? r.neq_s[1][j] : 0.0) << j;
    }
}

// The seismic design load takes the seismic line's seismic column; its wave column (0 in a usual
// design) is the factor at wave time and must not zero the plate's earthquake load.
TEST_F(CwGenkai, SeismicLoadFactorIsTheSeismicColumnOfTheSeismicLine) {
    cw_fixture::plate_case();
    gaibu.lsf_tbl[2][0] = 0.0;
    gaibu.lsf_tbl[2][1] = 1.2;
    cw_kg k{};
    cw_genkai(k, 30.0, 20.0, 0);
    ASSERT_EQ(k.seis, 1);
    EXPECT_DOUBLE_EQ(k.gf[1], 1.2);
    EXPECT_DOUBLE_EQ(k.q[1], 25.764);             // (20 + 1.47) x 1.2
    EXPECT_DOUBLE_EQ(k.m[1], 51.528);             // 25.764 x 0.5 x 2 x 2
    EXPECT_DOUBLE_EQ(k.s[1], 51.528);             // 25.764 x 2
    EXPECT_DOUBLE_EQ(k.gf[0], 1.0);               // the wave line keeps its wave column
}

// Bar selection worked by hand with a seismic case and the crack formula with k2 and k3: D13 to
// D25 fail (bending up to D13, shear under waves up to D25), D29 is the first to pass them all.
TEST_F(CwGenkai, SectionChecksWorkedByHand) {
    cw_fixture::plate_case();
    gaibu.crack_sw = 2;
    cw_kg k{};
    cw_genkai(k, 120.0, 90.0, 0);
    ASSERT_EQ(k.seis, 1);
    EXPECT_DOUBLE_EQ(k.q[1], 91.47);              // (90 + 1.47) x 1.0
    EXPECT_DOUBLE_EQ(k.m[1], 182.94);
    EXPECT_DOUBLE_EQ(k.s[1], 182.94);
    EXPECT_DOUBLE_EQ(k.fcd[1], 24.0);
    EXPECT_DOUBLE_EQ(k.fvcd[1], 0.577);
    EXPECT_EQ(k.no, 29);
    EXPECT_DOUBLE_EQ(k.phi, 28.6);
    EXPECT_DOUBLE_EQ(k.dc, 9.0);
    EXPECT_DOUBLE_EQ(k.d, 51.0);
    EXPECT_DOUBLE_EQ(k.as, 51.39);
    EXPECT_DOUBLE_EQ(k.p, 0.010076);
    EXPECT_DOUBLE_EQ(k.mud[0], 731.149);
    EXPECT_DOUBLE_EQ(k.mud[1], 731.149);
    EXPECT_NEAR(k.mr[0], 0.328250466, 1e-9);
    EXPECT_NEAR(k.mr[1], 0.250208918, 1e-9);
    EXPECT_DOUBLE_EQ(k.bd, 1.183);
    EXPECT_DOUBLE_EQ(k.bp, 1.003);
    EXPECT_DOUBLE_EQ(k.vcd[0], 246.245);
    EXPECT_NEAR(k.vr[0], 0.974639079, 1e-9);
    EXPECT_NEAR(k.vr[1], 0.742918638, 1e-9);
    EXPECT_DOUBLE_EQ(k.k2, 1.040909);
    EXPECT_DOUBLE_EQ(k.k3, 1.0);
    EXPECT_DOUBLE_EQ(k.kc, 0.328921);
    EXPECT_DOUBLE_EQ(k.jc, 0.89036);
    EXPECT_DOUBLE_EQ(k.sse, 19.823);
    EXPECT_DOUBLE_EQ(k.wk, 0.003943);
    EXPECT_DOUBLE_EQ(k.wa, 0.0245);
    EXPECT_DOUBLE_EQ(k.vcd[2], 349.166);
    EXPECT_DOUBLE_EQ(k.vcd07, 244.416);
    EXPECT_NEAR(k.vr2, 0.189259296, 1e-9);
}
