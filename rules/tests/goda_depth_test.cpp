// The relative depth pi h / L of Goda's coefficients: rounded to 3 decimals, the value the
// pressure page prints and its alpha1, alpha3 and p2 take.
#include "goda_depth.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GodaDepth, PiHOverLRoundedToThreeDecimals) {
    struct Case {
        double h, l, want;  // want worked out by hand from pi = 3.14159265...
    };
    const Case cases[] = {
        {10.0, 70.854, 0.443},  // 0.443390: the page's 2 pi h / L is 0.886, not 0.88678
        {12.0, 99.667, 0.378},  // 0.378251
        {12.0, 75.801, 0.497},  // 0.497343
        {3.0, 190.0, 0.050},    // 0.049604, shallow water: rounds up
        {20.0, 50.0, 1.257},    // 1.256637, deep water
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(goda_depth::pi_h_over_l(c.h, c.l), c.want) << c.h << " / " << c.l;
}

// alpha3 of a wall standing on the seabed (h' = h) is 1 / cosh(2 pi h / L): from the rounded
// value 1 / cosh(0.886) = 0.70479, the 0.705 the page prints; from the unrounded 0.88678 it
// would be 0.70440, and a reader recomputing from h and L alone would not find the page's value.
TEST(GodaDepth, TheRoundedValueGivesThePrintedAlpha3) {
    const double x = goda_depth::pi_h_over_l(10.0, 70.854);
    EXPECT_NEAR(1.0 / std::cosh(2.0 * x), 0.70479, 0.000005);
}
