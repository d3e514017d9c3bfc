// The engine's numeric helpers: rounding, powers, truncation, clearing, interpolation, angles.
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using qpx_test::fatal_message;

TEST(RndDec, HalfWindowAndOrdinaryRounding) {
    struct Case { double x; int n; double want; };
    const Case cases[] = {
        // halves go to the even neighbour
        {2.5, 0, 2.0}, {3.5, 0, 4.0}, {-2.5, 0, -2.0}, {1.5, 0, 2.0}, {12.5, 0, 12.0},
        {0.125, 2, 0.12},
        // stored just below the half, still inside the window
        {1.0015, 3, 1.002}, {1.0005, 3, 1.0}, {0.1175, 3, 0.118},
        // the window is 0.4999 < d < 0.5001, bounds excluded
        {2.50009, 0, 2.0}, {2.5002, 0, 3.0}, {0.4999, 0, 0.0}, {0.5001, 0, 1.0},
        // ordinary rounding, negative values and more decimals
        {1.23456, 3, 1.235}, {-1.23456, 3, -1.235}, {123.4564, 3, 123.456}, {0.0, 5, 0.0},
        {2.675, 2, 2.68},
    };
    for (const Case& c : cases) EXPECT_EQ(rnd_dec(c.x, c.n), c.want) << c.x << " n=" << c.n;
}

TEST(RndDec, SignIsKeptOnTinyValuesAndZeroIsPositive) {
    const double r = rnd_dec(-0.0001, 3);
    EXPECT_EQ(r, 0.0);
    EXPECT_TRUE(std::signbit(r));  // printed as -0.000000, as the result files always did
    EXPECT_FALSE(std::signbit(rnd_dec(0.0, 3)));
    EXPECT_FALSE(std::signbit(rnd_dec(-0.0, 3)));
}

TEST(Ipow, PowersAndTruncation) {
    EXPECT_EQ(ipow(10.0, 3), 1000.0);
    EXPECT_EQ(ipow(10.0, -2), 1.0 / 100.0);
    EXPECT_EQ(ipow(7.5, 0), 1.0);
    EXPECT_EQ(ipow(2.0, 10), 1024.0);
    EXPECT_EQ(ipow(-2.0, 3), -8.0);
}

// The one conversion of a real to a whole number: truncation inside +-2^30, a named refusal
// beyond it and for what is not a number, so that i + 1 or 2 i of a result never overflows.
TEST(DblInt, TruncatesInsideTheLimitAndRefusesBeyondIt) {
    struct Case { double x; int want; };
    const Case ok[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}, {1073741823.9, 1073741823}, {-1073741823.9, -1073741823}};
    for (const Case& c : ok) EXPECT_EQ(dbl_int(c.x, "x", 0), c.want) << c.x;
    const double bad[] = {1073741824.0, -1073741824.0, 1e300, INFINITY, -INFINITY, NAN};
    for (double x : bad)
        EXPECT_EQ(fatal_message([&] { dbl_int(x, "Ｎ値", 0); }).rfind(sj("（Ｎ値）実数 "), 0), 0u) << x;
    EXPECT_EQ(fatal_message([] { dbl_int(2147483648.0, "Ｎ値", 0); }), sj("（Ｎ値）実数 2.14748e+09 を整数にできません"));
}

TEST(ZeroClr, ClearsUpToTheLimitAndRefusesOneByteMore) {
    std::vector<unsigned char> buf(65001, 0xAB);
    zero_clr(buf.data(), 65000);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(buf[64999], 0);
    EXPECT_EQ(buf[65000], 0xAB);  // stayed in its room
    zero_clr(buf.data(), 0);      // nothing, no failure
    EXPECT_EQ(fatal_message([&] { zero_clr(buf.data(), 65001); }),
              sj("配列の０クリヤールーチンで n が大きすぎる  n=65001\n"));
}

TEST(LinIntp, InterpolatesExtrapolatesAndRefusesAVerticalSegment) {
    double y = 0;
    lin_intp(0.0, 1.0, 2.0, 5.0, 1.0, y);
    EXPECT_EQ(y, 3.0);
    lin_intp(0.0, 1.0, 2.0, 5.0, 4.0, y);
    EXPECT_EQ(y, 9.0);
    lin_intp(0.0, 1.0, 2.0, 5.0, -1.0, y);
    EXPECT_EQ(y, -1.0);
    EXPECT_EQ(fatal_message([&] { lin_intp(1.0, 1.0, 1.0, 5.0, 1.0, y); }), sj("一次補間の計算エラー"));
}

TEST(SegAng, DirectionInZeroToTwoPiAndTinySegments) {
    double len = -1, ang = -1;
    seg_ang(1.0, 1.0, 1.0, -2.0, len, ang);  // straight down
    EXPECT_EQ(len, 3.0);
    EXPECT_DOUBLE_EQ(ang, 3.0 * std::numbers::pi / 2.0);
    seg_ang(0.0, 0.0, -1.0, 0.0, len, ang);
    EXPECT_DOUBLE_EQ(ang, std::numbers::pi);
    seg_ang(0.0, 0.0, 3.0, 4.0, len, ang);
    EXPECT_EQ(len, 5.0);
    seg_ang(0.0, 0.0, 0.00002, 0.00001, len, ang);  // |dx| + |dy| below 0.00004
    EXPECT_EQ(len, 0.0);
    EXPECT_EQ(ang, 0.0);
}

TEST(ToDepth, DepthBelowTheSuperstructureBottom) {
    reset_gaibu();
    gaibu.kijun_lv = 3.5;
    EXPECT_EQ(to_depth(3.5), 0.0);
    EXPECT_EQ(to_depth(1.5), 2.0);
    EXPECT_EQ(to_depth(to_depth(-7.25)), -7.25);
    reset_gaibu();
}
