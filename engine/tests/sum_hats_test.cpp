// Summing wave-pressure segments into forces and moments from rounded values.
#include "alloc.h"
#include "sum_hats.h"

#include <gtest/gtest.h>

namespace {

kajyu one_segment(double za, double pa, double zb, double pb) {
    kajyu k{};
    mlkajyu(k, 2);
    k.z[0] = {za, zb};
    k.p[0] = {pa, pb};
    k.n = 1;
    return k;
}

void run(kajyu& k, int flag) { sum_hats(flag, k.n, k.z, k.p, k.f, k.y, k.m, k.m[k.n][0], k.f[k.n][0]); }

}  // namespace

TEST(SumHats, ConstantPressureGivesTwoEqualTrianglesAndTheRectangleMoment) {
    // q over heights a..b: forces (a - b) q / 2 each, total moment (a - b) q (a + b) / 2
    const double a = 3.0, b = 1.5, q = 12.0;
    kajyu k = one_segment(a, q, b, q);
    run(k, 0);
    EXPECT_DOUBLE_EQ(k.f[0][0], (a - b) * q / 2);
    EXPECT_DOUBLE_EQ(k.f[0][1], (a - b) * q / 2);
    EXPECT_DOUBLE_EQ(k.y[0][0], a - (a - b) / 3);
    EXPECT_DOUBLE_EQ(k.y[0][1], b + (a - b) / 3);
    EXPECT_DOUBLE_EQ(k.f[1][0], (a - b) * q);
    EXPECT_DOUBLE_EQ(k.m[1][0], (a - b) * q * (a + b) / 2);
}

TEST(SumHats, RoundedValuesFeedTheMomentsAndTheTotals) {
    // L = 1/3: force 0.5 L p = 1.6666.. -> 1.667, arm 1 - 1/9 = 0.8888.. -> 0.889,
    // moment of the rounded values 1.667 x 0.889 = 1.481963 -> 1.482
    kajyu k = one_segment(1.0, 10.0, 2.0 / 3.0, 0.0);
    run(k, 1);
    EXPECT_EQ(k.f[0][0], 1.667);
    EXPECT_EQ(k.y[0][0], 0.889);
    EXPECT_EQ(k.m[0][0], 1.482);
    EXPECT_EQ(k.f[0][1], 0.0);
    EXPECT_EQ(k.f[1][0], 1.667);
    EXPECT_EQ(k.m[1][0], 1.482);
    run(k, 0);  // unrounded: the exact triangle
    EXPECT_DOUBLE_EQ(k.m[1][0], (10.0 / 6.0) * (1.0 - 1.0 / 9.0));
}

TEST(SumHats, TroughPressuresGiveNegativeForcesAndZeroLengthSegmentsNothing) {
    kajyu k{};
    mlkajyu(k, 3);
    k.z[0] = {2.0, 2.0};
    k.p[0] = {-5.0, -5.0};
    k.z[1] = {2.0, 0.0};
    k.p[1] = {-5.0, -5.0};
    k.n = 2;
    run(k, 1);
    EXPECT_EQ(k.f[0][0], 0.0);
    EXPECT_EQ(k.m[0][1], 0.0);
    EXPECT_EQ(k.f[2][0], -10.0);
    EXPECT_EQ(k.m[2][0], -10.0);
}

TEST(SumHats, NoSegmentsGiveZeroTotals) {
    kajyu k{};
    mlkajyu(k, 1);
    k.f[0][0] = k.m[0][0] = 7.0;  // stale totals are cleared
    sum_hats(1, 0, k.z, k.p, k.f, k.y, k.m, k.m[0][0], k.f[0][0]);
    EXPECT_EQ(k.f[0][0], 0.0);
    EXPECT_EQ(k.m[0][0], 0.0);
    EXPECT_EQ(k.y[0][0], 0.0);
}
