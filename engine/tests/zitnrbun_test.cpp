// Fixed-end forces of distributed load pieces: the closed forms of the linear shapes, the
// equilibrium of every shape, and the accuracy of the square-root quadrature.
#include "cfmt.h"
#include "cp932.h"
#include "testing.h"
#include "zitnrbun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct R { double r1, r2, r3, r4; };

R run(int sw, double a, double b, double c, double q0, double q1) {
    R r{9, 9, 9, 9};
    zitnrbun(sw, a, b, c, q0, q1, r.r1, r.r2, r.r3, r.r4);
    return r;
}

// Intensity of the piece at x (from the element's upper end), and its exact integrals.
double intensity(int sw, double a, double b, double q0, double q1, double x) {
    if (sw == 1 || sw == 2) return q0 + (q1 - q0) * (x - a) / b;
    return q0 * std::sqrt(x - a + q1);
}

// Integral of p and of p x over the piece, by a fine composite Simpson rule.
std::pair<double, double> integrals(int sw, double a, double b, double q0, double q1) {
    const int n = 20000;
    const double h = b / n;
    double s0 = 0, s1 = 0;
    for (int k = 0; k <= n; ++k) {
        const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
        const double x = a + k * h;
        const double p = intensity(sw, a, b, q0, q1, x);
        s0 += w * p;
        s1 += w * p * x;
    }
    return {s0 * h / 3, s1 * h / 3};
}

}  // namespace

TEST(Zitnrbun, ClosedFormsOfTheLinearShapesOverAWholeElement) {
    const double q = 3.0, len = 2.5;
    struct Row { const char* name; int sw; double q0, q1; R want; };
    const Row rows[] = {
        {"axial uniform", 1, q, q, {-q * len / 2, -q * len / 2, 0, 0}},
        {"axial triangle", 1, 0, q, {-q * len / 6, -q * len / 3, 0, 0}},
        {"lateral uniform", 2, q, q, {-q * len / 2, -q * len / 2, -q * len * len / 12, q * len * len / 12}},
        {"lateral triangle", 2, 0, q,
         {-3 * q * len / 20, -7 * q * len / 20, -q * len * len / 30, q * len * len / 20}},
    };
    for (const Row& w : rows) {
        const R r = run(w.sw, 0.0, len, 0.0, w.q0, w.q1);
        EXPECT_NEAR(r.r1, w.want.r1, 1e-12) << w.name;
        EXPECT_NEAR(r.r2, w.want.r2, 1e-12) << w.name;
        EXPECT_NEAR(r.r3, w.want.r3, 1e-12) << w.name;
        EXPECT_NEAR(r.r4, w.want.r4, 1e-12) << w.name;
    }
}

TEST(Zitnrbun, EveryShapeIsInEquilibriumWithItsPiece) {
    // A piece inside the element (a, c > 0): the end forces carry the load and its moment.
    struct Row { int sw; double a, b, c, q0, q1; };
    const Row rows[] = {{1, 0.4, 1.3, 0.8, 2.0, -5.0}, {2, 0.4, 1.3, 0.8, 2.0, -5.0}, {2, 0.0, 0.7, 2.1, -1.0, 4.0},
                        {4, 0.3, 1.1, 0.6, 6.0, 2.0}, {5, 0.3, 1.1, 0.6, 6.0, 2.0}, {5, 1.0, 2.0, 0.0, 3.0, 0.0}};
    for (const Row& w : rows) {
        const double len = w.a + w.b + w.c;
        const R r = run(w.sw, w.a, w.b, w.c, w.q0, w.q1);
        // The quadratures of the square root are exact only for polynomials; the identities
        // below hold for the rule itself, whatever its error against the true integral.
        const auto [p, px] = integrals(w.sw, w.a, w.b, w.q0, w.q1);
        const double tol = (w.sw >= 4) ? 2e-3 * std::fabs(p) * len : 1e-10;
        EXPECT_NEAR(r.r1 + r.r2, -p, tol) << "shape " << w.sw;
        if (w.sw == 2 || w.sw == 5) {
            EXPECT_NEAR(r.r2 * len + r.r3 + r.r4, -px, tol) << "shape " << w.sw;
        } else {
            EXPECT_EQ(r.r3, 0.0);
            EXPECT_EQ(r.r4, 0.0);
            EXPECT_FALSE(std::signbit(r.r3));
        }
    }
}

TEST(Zitnrbun, SquareRootShapeAgainstTheExactIntegral) {
    // Total load q0 (2/3) ((b + q1)^1.5 - q1^1.5). From the origin of the pressure (q1 = 0) the
    // six-point rule overestimates it by 5.7e-4; away from the origin it is practically exact.
    const double q0 = 4.0, b = 2.0;
    for (const auto& [q1, tol] : {std::pair{0.0, 6e-4}, std::pair{1.0, 1e-8}, std::pair{5.0, 1e-10}}) {
        const double exact = q0 * 2.0 / 3.0 * (std::pow(b + q1, 1.5) - std::pow(q1, 1.5));
        for (int sw : {4, 5}) {
            const R r = run(sw, 0.5, b, 1.0, q0, q1);
            EXPECT_NEAR(-(r.r1 + r.r2) / exact, 1.0, tol) << "q1 " << q1 << " shape " << sw;
        }
    }
    const R r = run(5, 0.0, b, 0.0, q0, 0.0);
    const double exact = q0 * 2.0 / 3.0 * std::pow(b, 1.5);
    EXPECT_GT(-(r.r1 + r.r2), exact);
    EXPECT_NEAR(-(r.r1 + r.r2) / exact - 1.0, 5.7e-4, 0.3e-4);
}

TEST(Zitnrbun, EmptyPiecesGiveZeros) {
    for (int sw : {1, 2, 4, 5}) {
        for (double c : {0.0, 1.5}) {  // an element of no length as well
            const R r = run(sw, 0.0, 0.0, c, 3.0, 1.0);
            for (double v : {r.r1, r.r2, r.r3, r.r4}) {
                EXPECT_EQ(v, 0.0) << "shape " << sw;
                EXPECT_FALSE(std::signbit(v)) << "shape " << sw;
            }
        }
    }
}

TEST(Zitnrbun, BadShapesAndNegativeRootsStopTheRun) {
    using qpx_test::fatal_message;
    for (int sw : {0, 3, 6})
        EXPECT_EQ(fatal_message([&] { run(sw, 0, 1, 0, 1, 1); }),
                  sj(cfmt("荷重の種類がおかしい  sw=%d (zitnrbun.c)", sw)));
    // q1 = -0.05 over a piece of 0.1: the first Gauss point already lies before the root.
    const double x0 = 0.05 - 0.9324695142 * 0.05;
    EXPECT_EQ(fatal_message([] { run(5, 0.0, 0.1, 0.0, 1.0, -0.05); }),
              sj(cfmt("sort(x0-a+p2)の中が(-)  x0=%f  a=%f  p2=%f", x0, 0.0, -0.05)));
}
