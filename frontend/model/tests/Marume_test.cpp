// The front end's rounding to a unit in each mode, and its modulus and logarithm.
#include "Marume.h"

#include <gtest/gtest.h>

using namespace qpx;

// Pins rounding to a multiple of a unit, with the mode as third argument, plus a floored modulus
// and a logarithm. The tests share no state; the tables cover mode 0 and then others, and the last
// test demands bit-exact results.
TEST(RoundTo, NearestWithHalvesToEven) {
    struct Case { double x, unit, want; };
    // Halves have a tolerance: 2.50009 still ties to even 2, while 2.5002 goes up to 3.
    const Case cases[] = {
        {2.5, 1, 2}, {3.5, 1, 4}, {2.50009, 1, 2}, {2.5002, 1, 3}, {2.4999, 1, 2},
        {-2.5, 1, -2}, {-3.5, 1, -4}, {0, 1, 0},
        {0.25, 0.1, 0.2}, {0.35, 0.1, 0.4}, {98.0665, 0.001, 98.066}, {24.0345, 0.1, 24.0},
        {23.52, 1, 24}, {14700.000000000002, 1, 14700}, {5e9 + 0.5, 1, 5e9},  // beyond 32 bits
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Marume::RoundTo(c.x, c.unit, 0), c.want) << c.x << " / " << c.unit;
}

TEST(RoundTo, OtherModes) {
    struct Case { double x; int mode; double want; };
    // Mode 1 cuts toward zero and mode 2 goes up, both forgiving small residues: 2.9995 gives 3,
    // 2.0005 gives 2.
    const Case cases[] = {
        {2.9995, 1, 3}, {2.998, 1, 2}, {-2.7, 1, -2},
        {2.0005, 2, 2}, {2.002, 2, 3}, {0, 2, 0},
        {2.56, 4, 2}, {3.52, 4, 4}, {2.6, 4, 3},
        {2.54, 3, 3}, {123.456, 9, 123.456}, {2.5, 7, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Marume::RoundTo(c.x, 1, c.mode), c.want) << c.x << " mode " << c.mode;
    EXPECT_DOUBLE_EQ(Marume::RoundTo(123.456, 0, 9), 123.456);
}

TEST(RoundTo, UnitZeroLeavesTheValue) { EXPECT_DOUBLE_EQ(Marume::RoundTo(1.2345, 0, 0), 1.2345); }

TEST(Marume, ModAndLog) {
    EXPECT_DOUBLE_EQ(Marume::ModDouble(7, 2), 1);
    EXPECT_DOUBLE_EQ(Marume::ModDouble(-7, 2), 1);  // floor, not truncation
    EXPECT_DOUBLE_EQ(Marume::ModDouble(1e12 + 3, 10), 3);
    EXPECT_DOUBLE_EQ(Marume::Log10(0), 0);
    EXPECT_DOUBLE_EQ(Marume::Log10(1000), 3);
}

// EXPECT_EQ is exact, whereas EXPECT_DOUBLE_EQ would accept neighbouring doubles within 4 ULPs.
TEST(RoundTo, ResultIsTheDoubleNearestToTheDecimal) {
    // So that a converted value prints and reads back as exactly the same number.
    EXPECT_EQ(Marume::RoundTo(2.5 * 9.80665, 0.001, 0), 24.517);
    EXPECT_EQ(Marume::RoundTo(0.35 * 9.80665, 0.001, 0), 3.432);
    EXPECT_EQ(Marume::RoundTo(1.45 * 9.81, 0.1, 0), 14.2);
}
