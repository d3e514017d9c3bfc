// The curtain plate by the allowable-stress method: the first bar size whose stresses stay
// strictly below the allowables, the shear check, and the stops.
#include "cw_dkei.h"
#include "cp932.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A plate 500 mm thick with 100 mm cover (d = 400 mm), bars at 125 mm, f'ck 24 (sca 9,
// taua 0.9), steel allowable 180 N/mm2.
void plate_gaibu(double pile_pitch) {
    reset_gaibu();
    gaibu.kui_pitch = pile_pitch;
    gaibu.cw_dim[1] = 0.5;
    gaibu.cw_cover = 100.0;
    gaibu.cw_pitch = 125.0;
    gaibu.cw_sa = 180.0;
    gaibu.fck_cw = 24.0;
    gaibu.tide_name[2] = "L.W.L";
    gaibu.case_tide[3] = 2;
    gaibu.case_kind[3] = 2;
}

p_ki_case cases() {
    p_ki_case pk{};
    pk.cnt = 4;
    pk.eq[3] = 1;
    return pk;
}

}  // namespace

TEST(CwDkei, FirstBarBelowBothAllowablesIsKept) {
    plate_gaibu(3.0);
    cw_kisnk k{};
    cw_dkei(cases(), k, 3, 100.0);
    EXPECT_EQ(k.name, "L.W.L");
    EXPECT_EQ(k.case_no, 3);
    EXPECT_EQ(k.seismic, 1);
    EXPECT_EQ(k.kind, 2);
    EXPECT_DOUBLE_EQ(k.l, 1.5);
    EXPECT_DOUBLE_EQ(k.mmax, 112.5);
    EXPECT_DOUBLE_EQ(k.smax, 150.0);
    EXPECT_DOUBLE_EQ(k.h, 500.0);
    EXPECT_DOUBLE_EQ(k.d, 400.0);
    // D13 gives ss 301.6 and D16 196.0, both over 180; D19 gives 138.3 and sc 4.70.
    EXPECT_EQ(k.dia, 19);
    EXPECT_DOUBLE_EQ(k.ab, 286.5);
    EXPECT_DOUBLE_EQ(k.pitch, 125.0);
    EXPECT_DOUBLE_EQ(k.as, 2292.0);
    EXPECT_NEAR(k.k, 0.3374734317, 1e-9);
    EXPECT_NEAR(k.j, 0.8875088561, 1e-9);
    EXPECT_NEAR(k.sc, 4.695158, 1e-6);
    EXPECT_NEAR(k.ss, 138.262760, 1e-6);
    EXPECT_NEAR(k.tau, 0.422531, 1e-6);
    EXPECT_DOUBLE_EQ(k.sca, 9.0);
    EXPECT_DOUBLE_EQ(k.ssa, 180.0);
    EXPECT_DOUBLE_EQ(k.taua, 0.9);
}

TEST(CwDkei, NoPressureKeepsTheFirstSize) {
    for (double w : {0.0, -20.0}) {
        plate_gaibu(3.0);
        cw_kisnk k{};
        cw_dkei(cases(), k, 3, w);
        EXPECT_EQ(k.dia, 13) << w;
        EXPECT_LE(k.tau, 0.0) << w;
    }
}

TEST(CwDkei, FailuresStopTheRun) {
    const p_ki_case pk = cases();
    cw_kisnk k{};
    plate_gaibu(0.4);   // short overhang under a high pressure: bending fits, shear does not
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 2000.0); }),
              sj("カーテン版の寸法ａではせん断応力が入りません（τ=1.09  τa=0.90 N/mm2）"));
    EXPECT_EQ(k.dia, 13);

    plate_gaibu(3.0);
    k = cw_kisnk{};
    const std::string no_bar = sj("カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（");
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 5000.0); }).substr(0, no_bar.size()), no_bar);
    EXPECT_EQ(k.dia, 41);

    gaibu.fck_cw = 17.9;
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 1.0); }),
              sj("コンクリート基準強度が 18(N/mm2) よりも小さい"));
    gaibu.fck_cw = 24.0;
    gaibu.cw_cover = 500.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 1.0); }),
              sj("カーテン版の有効高さ（寸法ａからかぶり厚を引いた高さ）が 0 以下です"));
    gaibu.cw_cover = 100.0;
    gaibu.cw_pitch = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 1.0); }),
              sj("カーテン版の鉄筋ピッチが 0 以下です"));
    // An allowance of nothing: no bar could ever do, whatever the section.
    gaibu.cw_pitch = 150.0;
    gaibu.cw_sa = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_dkei(pk, k, 3, 1.0); }), sj("カーテン版の鉄筋の許容応力度が 0 以下です"));
}

TEST(CwDkei, BarAreaTable) {
    double a = -1.0;
    EXPECT_EQ(bar_area(6, a), 0);
    EXPECT_DOUBLE_EQ(a, 0.3169);
    EXPECT_EQ(bar_area(41, a), 0);
    EXPECT_DOUBLE_EQ(a, 13.396);
    EXPECT_EQ(bar_area(12, a), -1);
    EXPECT_DOUBLE_EQ(a, 13.396);
}

TEST(CwDkei, SteelStressEqualToItsAllowableRejectsTheBar) {
    plate_gaibu(3.0);
    gaibu.cw_sa = 1000.0;
    cw_kisnk k{};
    cw_dkei(cases(), k, 3, 100.0);
    ASSERT_EQ(k.dia, 13);
    const double ss13 = k.ss;
    gaibu.cw_sa = ss13;                  // D13 now sits exactly at the allowable
    k = cw_kisnk{};
    cw_dkei(cases(), k, 3, 100.0);
    EXPECT_EQ(k.dia, 16);
    gaibu.cw_sa = std::nextafter(ss13, 1e9);
    k = cw_kisnk{};
    cw_dkei(cases(), k, 3, 100.0);
    EXPECT_EQ(k.dia, 13);
}
