// The cohesion line of a side's clay layers against the part of each layer the pile passes.
#include "soil_cohesion.h"

#include <gtest/gtest.h>

// Two layers whose tops lie 0 and 10 m below the base level; the reference level 10 m below it
// (ref -10: a depth z lies z - 10 below the reference).
TEST(SoilCohesion, TheFirstLayerNegativeOnThePartThePilePasses) {
    struct Case {
        const char* what;
        double c0[2], k[2];
        double tip;
        int want;
    };
    const Case cases[] = {
        {"0 at the tip passes", {0, 16.5}, {0, -1.0}, 26.5, -1},
        {"below 0 just above the tip", {0, 16.499}, {0, -1.0}, 26.5, 1},
        {"negative below the tip is not passed", {0, 16.5}, {0, -1.0}, 26.0, -1},
        // The upper layer ends at the lower one's top, not at the tip.
        {"the upper layer's end at the next top", {0, 16.5}, {-1.0, -1.0}, 26.5, -1},
        {"a negative C0 at the upper layer's top", {-0.001, 16.5}, {0, -1.0}, 26.5, 0},
        {"growing from below 0 at the layer's top", {0, -10.001}, {0, 1.0}, 26.5, 1},
        {"a layer below the tip is not judged", {0, -5.0}, {0, 0}, 9.0, -1},
        // A cohesion that ends a few bits below 0 is 0 as typed.
        {"the slack of decimals", {0, 16.5 - 1e-10}, {0, -1.0}, 26.5, -1},
    };
    const double z[] = {0.0, 10.0};
    for (const Case& c : cases)
        EXPECT_EQ(soil_cohesion::first_negative_layer(z, c.c0, c.k, 2, c.tip, -10.0), c.want) << c.what;
}
