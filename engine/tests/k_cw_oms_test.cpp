// The curtain plate's area by shape less the pile holes, and the weights taken from it.
#include "cp932.h"
#include "gaibu.h"
#include "k_cw_oms.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

void plate(int type, double c, double a, double b, double d, double e, double f, double g) {
    reset_gaibu();
    gaibu.pai = std::numbers::pi;
    gaibu.cw_type = type;
    const double dim[7] = {c, a, b, d, e, 0.0, f};
    for (int i = 0; i < 7; ++i) gaibu.cw_dim[i] = dim[i];
    gaibu.cw_dim6 = g;
    gaibu.cw_gamma = 24.0;
    gaibu.cw_gamma_w = 14.0;
}

}  // namespace

TEST(KCwOms, AreaByShapeTypeLessThePileHole) {
    struct Case { int type; double c, a, b, d, e, f, g, area; };
    // hole of a 0.8 m pile: 0.502655 m2
    const Case cases[] = {
        {2, 1.0, 0.5, 0.3, 0.2, 0.2, 0.0, 0.0, 0.117},       // 0.5 + 0.12 - 0.502655
        {1, 1.0, 0.6, 0.3, 0.2, 0.2, 0.0, 0.0, 0.217},       // 0.6 + 0.12 - 0.502655
        {3, 1.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5},         // c a, no hole
        {4, 1.0, 0.5, 0.3, 0.2, 0.1, 0.4, 0.0, 0.267},       // 0.5 + 0.12 + 0.16 - 0.01 - 0.502655
        {5, 0.4, 0.5, 0.6, 0.8, 0.5, 0.3, 0.2, 0.717},       // 0.4 + 0.3 + 0.44 + 0.08 - 0.502655
    };
    for (const Case& c : cases) {
        plate(c.type, c.c, c.a, c.b, c.d, c.e, c.f, c.g);
        gaibu.shindo = 0.2;
        k_cw_oms(0.8);
        EXPECT_EQ(gaibu.cw_area, c.area) << "type " << c.type;
        EXPECT_EQ(gaibu.cw_dim[5], 0.8);
    }
}

TEST(KCwOms, WeightsComeFromTheRoundedArea) {
    plate(2, 1.0, 0.5, 0.3, 0.2, 0.2, 0.0, 0.0);
    k_cw_oms(0.8);
    EXPECT_EQ(gaibu.cw_w_air, 2.808);  // 0.117 x 24
    EXPECT_EQ(gaibu.cw_w_sub, 1.638);  // 0.117 x 14
    EXPECT_EQ(gaibu.cw_kw, 0.0);       // no seismic coefficient
    // 0.1175 exactly in the plate's parts (type 3): the half goes to the even neighbour 0.118
    plate(3, 0.25, 0.47, 0.0, 0.0, 0.0, 0.0, 0.0);
    gaibu.shindo = 0.15;
    k_cw_oms(0.8);
    EXPECT_EQ(gaibu.cw_area, 0.118);
    EXPECT_EQ(gaibu.cw_w_air, 2.832);
    EXPECT_EQ(gaibu.cw_w_sub, 1.652);
    EXPECT_EQ(gaibu.cw_kw, 0.425);  // 2.832 x 0.15 = 0.4248
}

// A section that does not exceed the pile's hole has no weight to carry: the run stops naming
// both areas instead of loading the pile upward (or dropping the plate at 0).
TEST(KCwOms, SectionNotLargerThanThePileStops) {
    struct Case { int type; double c, a, b, dia; const char* message; };
    const Case cases[] = {
        // 0.6 x 1.0 + (0.2 + 1.0) x 0.5 = 1.2 m2 around a 1.5 m pile (1.767 m2)
        {1, 0.6, 1.0, 0.5, 1.5, "カーテン版の寸法から求めた断面積 1.200 m2 が前杭（杭径 1500.0 mm）の断面積 1.767 m2 以下です（カーテン版の重量が計算できません）"},
        // exactly the hole of a 1 m pile: pi / 4 - pi / 4 = 0 is no plate either
        {2, 0.785398163397448, 1.0, 0.0, 1.0, "カーテン版の寸法から求めた断面積 0.785 m2 が前杭（杭径 1000.0 mm）の断面積 0.785 m2 以下です（カーテン版の重量が計算できません）"},
        // type 3 deducts no hole; a slab of no thickness has no weight
        {3, 2.0, 0.0, 0.0, 1.5, "カーテン版の寸法から求めた断面積 0.000 m2 が 0 以下です（カーテン版の重量が計算できません）"},
    };
    for (const Case& c : cases) {
        plate(c.type, c.c, c.a, c.b, 0.2, 1.0, 0.0, 0.0);
        EXPECT_EQ(qpx_test::fatal_message([&] { k_cw_oms(c.dia); }), sj(c.message)) << c.type;
    }
}
