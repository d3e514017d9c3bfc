// Soil layers along the pile for the bearing checks.
#include "cp932.h"
#include "gaibu.h"
#include "pile.h"
#include "soil_kui.h"
#include "testing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Three layers below the ground at depth 10: sand (N 20) 10..15, clay 15..25 (C0 10, K 2),
// sand (N 40) 25 down to the closing layer.
dositu soil3() {
    dositu s{};
    s.n = 3;
    const double z[] = {10.0, 15.0, 25.0, 1009.0};
    for (int i = 0; i < 4; ++i) s.z[i] = z[i];
    for (int i = 0; i < 3; ++i) s.t[i] = z[i + 1] - z[i];
    s.n_in[0] = 20.0;
    s.c0[1] = 10.0;
    s.k[1] = 2.0;
    s.n_in[1] = 7.0;
    s.n_in[2] = 40.0;
    s.fric[0] = 0;
    s.fric[1] = 1;
    s.fric[2] = 2;
    s.coh_lv = 2.0;   // cohesion reference height, elevation
    return s;
}

struct out {
    double ls[16]{}, ns[16]{}, cs[16]{};
    int code[16]{};
    int n = 0;
};

out walk(double ang, double l_all, double z0) {
    kui_hai hai{};
    hai.ang[1] = ang;
    hai.l_all[1] = l_all;
    out o;
    set_soil_kui(1, hai, z0, soil3(), o.ls, o.ns, o.cs, o.code, o.n);
    return o;
}

}  // namespace

TEST(SetSoilKui, VerticalPileCutsTheTipLayer) {
    reset_gaibu();
    gaibu.deg_rad = 0.01745329252;
    gaibu.kijun_lv = 3.0;   // z_off = 2 - 3 = -1
    gaibu.dasetsu_sw = 1;
    const out o = walk(0.0, 30.0, 10.0);
    ASSERT_EQ(o.n, 3);
    EXPECT_DOUBLE_EQ(o.ls[0], 5.0);
    EXPECT_DOUBLE_EQ(o.ls[1], 10.0);
    EXPECT_DOUBLE_EQ(o.ls[2], 5.0);
    EXPECT_EQ(o.ns[0], 20.0);
    EXPECT_EQ(o.cs[0], 0.0);
    EXPECT_EQ(o.ns[1], 0.0);
    // Mean of 10 + 2 (15 - 1) and 10 + 2 (25 - 1).
    EXPECT_DOUBLE_EQ(o.cs[1], (38.0 + 58.0) / 2.0);
    EXPECT_EQ(o.code[1], 1);
    EXPECT_EQ(o.code[2], 2);
    EXPECT_EQ(gaibu.coh_ref, 0.0);   // the walk puts the side's reference back
}

TEST(SetSoilKui, InclinedPileMeasuresAlongTheAxis) {
    reset_gaibu();
    gaibu.deg_rad = 0.01745329252;
    gaibu.kijun_lv = 2.0;
    gaibu.dasetsu_sw = 2;
    const double c = std::cos(20.0 * gaibu.deg_rad);
    // The tip lies inside the clay: the clay is cut and its mean is taken down to the tip.
    const double tip = 18.0 / c;
    const out o = walk(20.0, tip, 10.0 / c);
    ASSERT_EQ(o.n, 2);
    EXPECT_NEAR(o.ls[0], 5.0 / c, 1e-12);
    EXPECT_NEAR(o.ls[1], 3.0 / c, 1e-12);
    EXPECT_NEAR(o.cs[1], (10.0 + 2.0 * 15.0 + 10.0 + 2.0 * 18.0) / 2.0, 1e-9);
}

TEST(SetSoilKui, TipAtALayerBottomCountsAnEmptyNextLayer) {
    reset_gaibu();
    gaibu.kijun_lv = 2.0;
    gaibu.dasetsu_sw = 1;
    const out o = walk(0.0, 25.0, 10.0);
    ASSERT_EQ(o.n, 3);
    EXPECT_DOUBLE_EQ(o.ls[1], 10.0);
    EXPECT_DOUBLE_EQ(o.ls[2], 0.0);
}

TEST(SetSoilKui, MethodThreeKeepsTheGivenNInTheCohesionSlot) {
    reset_gaibu();
    gaibu.kijun_lv = 2.0;
    gaibu.dasetsu_sw = 3;
    gaibu.qu_div = 0.5;
    out o = walk(0.0, 20.0, 10.0);
    ASSERT_EQ(o.n, 2);
    EXPECT_EQ(o.cs[1], 7.0);
    EXPECT_EQ(o.ns[1], 0.0);   // untouched
    // Without a given N the cohesion's N value, with the mean down to the tip.
    dositu s = soil3();
    s.n_in[1] = 0.0;
    kui_hai hai{};
    hai.l_all[0] = 20.0;
    set_soil_kui(0, hai, 10.0, s, o.ls, o.ns, o.cs, o.code, o.n);
    EXPECT_DOUBLE_EQ(o.cs[1], 0.001 * 0.5 * 2.0 * (40.0 + 50.0) / 2.0);
}

TEST(NCoh, SmallestDivisorIsAccepted) {
    reset_gaibu();
    gaibu.qu_div = 0.001;
    EXPECT_DOUBLE_EQ(n_coh(500.0), 0.001 * 0.001 * 1000.0);
}
