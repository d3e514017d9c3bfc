// The dense inverse and the banded solver, against matrices whose answers are known.
#include "band.h"
#include "gj_inv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Mat = std::vector<double>;

int inv(int n, Mat& a, int t = 6) {
    std::vector<double> scale(n);
    std::vector<int> row(n), col(n);
    return gj_inv(n, a, scale, row, col, t);
}

void expect_identity(int n, const Mat& a, const Mat& ainv, double tol) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double s = 0.0;
            for (int k = 0; k < n; ++k) s += a[i * n + k] * ainv[k * n + j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, tol) << "entry " << i << "," << j;
        }
}

// Dense solve with partial pivoting, as the reference of the band tests.
std::vector<double> dense_solve(int n, Mat a, std::vector<double> b) {
    for (int q = 0; q < n; ++q) {
        int p = q;
        for (int i = q + 1; i < n; ++i)
            if (std::fabs(a[i * n + q]) > std::fabs(a[p * n + q])) p = i;
        for (int j = 0; j < n; ++j) std::swap(a[q * n + j], a[p * n + j]);
        std::swap(b[q], b[p]);
        for (int i = q + 1; i < n; ++i) {
            const double f = a[i * n + q] / a[q * n + q];
            for (int j = q; j < n; ++j) a[i * n + j] -= f * a[q * n + j];
            b[i] -= f * b[q];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j < n; ++j) b[i] -= a[i * n + j] * b[j];
        b[i] /= a[i * n + i];
    }
    return b;
}

}  // namespace

TEST(GjInv, InvertsMatricesThatNeedRowAndColumnExchanges) {
    const std::vector<std::pair<int, Mat>> cases = {
        {2, {1.0, 3.0, 2.0, 1.0}},                        // larger first-row entry in column 2
        {3, {2.0, 1.0, 1.0, 4.0, 2.0, 1.0, 1.0, 5.0, 3.0}},  // row exchange at the second step
        {3, {0.0, 1.0, 2.0, 3.0, 0.0, 1.0, 1.0, 4.0, 0.0}},  // zero diagonal throughout
        {3, {1e6, 2e3, 1.0, 3e3, 5e5, 2.0, 1.0, 1.0, 1e-3}},  // rows of very different size
    };
    for (const auto& [n, a] : cases) {
        Mat ai = a;
        ASSERT_EQ(inv(n, ai), 0);
        expect_identity(n, a, ai, 1e-9);
    }
}

TEST(GjInv, RandomWellConditionedMatrices) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int n = 2; n <= 6; ++n) {
        Mat a(n * n);
        for (double& v : a) v = u(gen);
        for (int i = 0; i < n; ++i) a[i * n + (i * 2 + 1) % n] += 3.0;  // dominant, off the diagonal
        Mat ai = a;
        ASSERT_EQ(inv(n, ai), 0) << n;
        expect_identity(n, a, ai, 1e-12);
    }
}

TEST(GjInv, SingularMatricesAreReported) {
    Mat equal_rows = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 1.0, 2.0, 3.0};
    EXPECT_EQ(inv(3, equal_rows), 1);
    Mat zero_row = {1.0, 2.0, 0.0, 0.0};
    EXPECT_EQ(inv(2, zero_row), 1);
    // After equilibration the second pivot is about 1e-7: singular at t = 6, not at t = 8.
    const Mat near = {1.0, 1.0, 1.0, 1.0 + 1e-7};
    Mat a = near;
    EXPECT_EQ(inv(2, a, 6), 1);
    a = near;
    ASSERT_EQ(inv(2, a, 8), 0);
    expect_identity(2, near, a, 1e-6);
    Mat nan = {std::nan(""), 1.0, 1.0, 1.0};
    EXPECT_EQ(inv(2, nan), 1);
}

TEST(Band, IndexOfTheBandStorage) {
    int idx = -1;
    EXPECT_EQ(band_idx(20, 5, 5, 3, 9, idx), 1);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(band_idx(20, 5, 5, 3, 8, idx), 0);
    EXPECT_EQ(idx, 43);
    EXPECT_EQ(band_idx(20, 2, 1, 4, 2, idx), 0);
    EXPECT_EQ(idx, 4 * 3 + 2 + 2);
    EXPECT_EQ(band_idx(20, 2, 1, 4, 1, idx), 1);
}

namespace {

// A random diagonally dominant band matrix of order n, in band and in dense storage.
struct BandCase {
    int n, ml, mu;
    Mat band, dense;
    BandCase(int n_, int ml_, int mu_, unsigned seed) : n(n_), ml(ml_), mu(mu_) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        band.assign(n * (ml + mu + 1), 0.0);
        dense.assign(n * n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = std::max(0, i - ml); j <= std::min(n - 1, i + mu); ++j) {
                const double v = i == j ? 12.0 + u(gen) : u(gen) * std::pow(10.0, (i % 3) - 1);
                set(i, j, v);
            }
    }
    void set(int i, int j, double v) {
        int idx = 0;
        ASSERT_EQ(band_idx(n, ml, mu, i, j, idx), 0);
        band[idx] = v;
        dense[i * n + j] = v;
    }
};

}  // namespace

TEST(Band, SolvesLikeADenseSolveForSeveralRightHandSides) {
    for (unsigned seed : {1u, 2u, 3u}) {
        BandCase c(23, 5, 5, seed);
        std::vector<double> x0(3 * c.n), b(3 * c.n, 0.0);
        for (int k = 0; k < 3 * c.n; ++k) x0[k] = std::sin(1.0 + k) * (k % 5 + 1);
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < c.n; ++i)
                for (int j = 0; j < c.n; ++j) b[r * c.n + i] += c.dense[i * c.n + j] * x0[r * c.n + j];
        ASSERT_EQ(dlneq5(c.n, 3, c.band, b, 5, 5, 9), 0);
        for (int k = 0; k < 3 * c.n; ++k) EXPECT_NEAR(b[k], x0[k], 1e-11) << "seed " << seed << " entry " << k;
    }
}

TEST(Band, ZeroPivotsAreReportedWithoutPivoting) {
    // (0, 0) is 0: a dense solve would exchange rows, the band solver refuses.
    BandCase c(6, 1, 1, 4);
    c.set(0, 0, 0.0);
    std::vector<double> b(6, 1.0);
    EXPECT_EQ(dlneq5(6, 1, c.band, b, 1, 1, 9), -1);
    // A pivot that becomes 0 during the elimination.
    BandCase d(2, 1, 1, 5);
    d.set(0, 0, 1.0); d.set(0, 1, 1.0); d.set(1, 0, 1.0); d.set(1, 1, 1.0);
    std::vector<double> b2(2, 1.0);
    EXPECT_EQ(dlneq5(2, 1, d.band, b2, 1, 1, 9), -1);
    // A row that is zero throughout.
    BandCase e(4, 1, 1, 6);
    for (int j = 1; j <= 3; ++j) e.set(2, j, 0.0);
    std::vector<double> b3(4, 1.0);
    EXPECT_EQ(dlneq5(4, 1, e.band, b3, 1, 1, 9), -1);
}

namespace {

// A chain of springs k[0], k[1], ... from a clamped end, in band storage (ml = mu = 1), with a
// unit force at its free end in b: the end displacement of spring i is the sum of 1 / k[j], j <= i.
struct Chain {
    int n;
    Mat band;
    std::vector<double> b;
    explicit Chain(const std::vector<double>& k) : n(static_cast<int>(k.size())), band(3 * k.size(), 0.0), b(k.size(), 0.0) {
        int idx = 0;
        for (int i = 0; i < n; ++i) {
            const double below = i + 1 < n ? k[i + 1] : 0.0;
            band_idx(n, 1, 1, i, i, idx);
            band[idx] = k[i] + below;
            if (i + 1 < n) {
                band_idx(n, 1, 1, i, i + 1, idx);
                band[idx] = -below;
                band_idx(n, 1, 1, i + 1, i, idx);
                band[idx] = -below;
            }
        }
        b[n - 1] = 1.0;
    }
};

}  // namespace

// The pivot is judged against its own row's diagonal: a spring 10^10 times as stiff as its
// neighbours (after row equilibration its pivot is near 10^-10, which a test against the row's
// largest entry called singular) solves, while a chain cut by a spring of no stiffness, or
// of none to the rounding, is reported.
TEST(Band, StiffSpringBesideSoftOnesSolvesAndAnUnsupportedChainIsReported) {
    for (double stiff : {1e9, 1e10, 1e12}) {
        const std::vector<double> k = {1.0, 2.0, stiff, 0.5, 1.0};
        Chain c(k);
        ASSERT_EQ(dlneq5(c.n, 1, c.band, c.b, 1, 1, kFramePivotDigits), 0) << stiff;
        double u = 0.0;
        for (int i = 0; i < c.n; ++i) {
            u += 1.0 / k[i];
            // Rounding in the stiff rows costs about as many digits as the ratio of stiffnesses.
            EXPECT_NEAR(c.b[i], u, 1e-15 * stiff * u) << stiff << " node " << i;
        }
    }
    for (double loose : {0.0, 1e-20, -1e-3}) {
        Chain c({1.0, loose, 1.0});
        EXPECT_EQ(dlneq5(c.n, 1, c.band, c.b, 1, 1, kFramePivotDigits), -1) << loose;
    }
    // A chain clamped nowhere: every row sums to 0, the last pivot is 0 up to rounding.
    Chain free({0.0, 3.0, 1e9, 7.0});
    EXPECT_EQ(dlneq5(free.n, 1, free.band, free.b, 1, 1, kFramePivotDigits), -1);
}

TEST(Band, ElementAssemblyLeavesOutTheLastNodeOfTheLastElement) {
    // Element matrices with their own values everywhere, so that a wrong offset shows.
    for (int m : {1, 3}) {
        std::vector<double> em(36 * m);
        for (int e = 0; e < m; ++e)
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    em[36 * e + 6 * i + j] = i == j ? 20.0 + e + i : 0.5 / (1 + i + j) + (i < j ? 0.1 * e : -0.2);
        const int n = 3 * m;
        Mat dense(n * n, 0.0);
        for (int e = 0; e < m; ++e) {
            const int last = e == m - 1 ? 3 : 6;
            for (int i = 0; i < last; ++i)
                for (int j = 0; j < last; ++j) dense[(3 * e + i) * n + 3 * e + j] += em[36 * e + 6 * i + j];
        }
        std::vector<double> a(n * 11, 7.0), b(3 * n, 7.0);
        band_clr(n, 3, 5, 5, a, b);
        for (double v : a) ASSERT_EQ(v, 0.0);
        for (int k = 0; k < 3 * n; ++k) b[k] = 1.0 + k;
        std::vector<double> expect;
        for (int r = 0; r < 3; ++r) {
            const std::vector<double> rhs(b.begin() + r * n, b.begin() + (r + 1) * n);
            const auto x = dense_solve(n, dense, rhs);
            expect.insert(expect.end(), x.begin(), x.end());
        }
        ASSERT_EQ(band_solve(m, em, a, b), 0);
        for (int k = 0; k < 3 * n; ++k) EXPECT_NEAR(b[k], expect[k], 1e-12) << "m " << m << " entry " << k;
    }
}
