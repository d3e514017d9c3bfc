// Rounding to a unit in each mode, and truncation to a whole number that saturates.
#include "rnd_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Checks rnd_unit and trunc_i against literal results. Rounding is compared within a tolerance,
// while values that must come back unrounded are compared exactly. Truncation yields an int, so it
// is compared exactly too.
TEST(RndUnit, Table) {
    struct Case { double v, unit; int mode; double want; };
    // 2.254 in units of 0.1 is 22.54: mode 7 sees only the 5, a tie that goes to the even 22,
    // while modes 0 and 3 give 23.
    const Case cases[] = {
        // nearest, half to even
        {2.5, 1, 0, 2}, {3.5, 1, 0, 4}, {-2.5, 1, 0, -2}, {2.6, 1, 0, 3},
        {1.2345, 0.001, 0, 1.234}, {1.2355, 0.001, 0, 1.236}, {0.12349, 0.001, 0, 0.123},
        {2.254, 0.1, 0, 2.3},
        // down and up, toward and away from zero
        {1.2349, 0.001, 1, 1.234}, {1.2339999, 0.001, 1, 1.234}, {-1.2349, 0.001, 1, -1.234},
        {1.2341, 0.001, 2, 1.235}, {1.234, 0.001, 2, 1.234},
        // first decimal only / half up beyond it
        {2.25, 0.1, 7, 2.2}, {2.35, 0.1, 7, 2.4}, {2.254, 0.1, 7, 2.2}, {2.254, 0.1, 3, 2.3},
        // zero
        {0, 0.001, 0, 0}, {0, 1, 1, 0}, {0, 1, 2, 0}, {0, 0.1, 3, 0}, {0, 0.1, 7, 0},
    };
    // Multiples of 0.001 or 0.1 have no exact binary form, hence the tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(rnd_unit(c.v, c.unit, c.mode), c.want, 1e-12) << c.v << " " << c.unit << " " << c.mode;
}

TEST(RndUnit, ModeNineReturnsTheValueUntouched) {
    EXPECT_EQ(rnd_unit(1.23456789, 0.001, 9), 1.23456789);
    EXPECT_EQ(rnd_unit(-7.1, 3.0, 9), -7.1);
}

TEST(RndUnit, AQuotientThatIsNotFiniteLeavesTheValueAsItIs) {
    const double inf = std::numeric_limits<double>::infinity();
    for (int mode : {0, 1, 2, 3, 7}) {
        EXPECT_EQ(rnd_unit(1.5, 0.0, mode), 1.5) << mode;
        // Both arguments are finite, but the quotient 1e318 overflows a double.
        EXPECT_EQ(rnd_unit(1e308, 1e-10, mode), 1e308) << mode;
        EXPECT_EQ(rnd_unit(-inf, 0.001, mode), -inf) << mode;
        // NaN never equals itself, so EXPECT_EQ could not pass here.
        EXPECT_TRUE(std::isnan(rnd_unit(std::nan(""), 0.001, mode))) << mode;
    }
}

// The limit is plus or minus 1000000000, inside the range of a 32-bit int; NaN gives 0.
TEST(TruncI, TowardZeroAndSaturating) {
    const struct {
        double v;
        int want;
    } cases[] = {
        {2.9999, 2},        {-2.9999, -2},      {0.5, 0},          {-0.5, 0},
        {1e300, 1000000000}, {-1e300, -1000000000}, {HUGE_VAL, 1000000000}, {-HUGE_VAL, -1000000000},
        {std::nan(""), 0},  {999999999.9, 999999999},
    };
    for (const auto& c : cases) EXPECT_EQ(trunc_i(c.v), c.want) << c.v;
}
