// The states along a pile in the ground under its head moment and shear, at lengths where the
// tip no longer matters: against the closed forms of the semi-infinite pile in uniform soil, and
// against an independent solution of the whole pile at once in layered soil.
#include "pile_solution.h"
#include "tmat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kE = 2.0e8;  // kN/m2

struct Pile {
    kui_elm e{};
    tmat tm{};
};

// The pile of the layers under the head moment m and shear s, its states solved.
Pile solved(const std::vector<pile_solution::Layer>& layers, int tip, double m, double s) {
    Pile p;
    p.e.n = static_cast<int>(layers.size());
    p.e.tip = tip;
    for (const auto& l : layers) {
        p.e.e.push_back(kE);
        p.e.i.push_back(l.ei / kE);
        p.e.beta.push_back(l.beta);
        p.e.l.push_back(l.len);
        p.e.l_all += l.len;
    }
    make_trnsf(p.e, p.tm);
    double q[4];
    set_vamt(1, m, s, p.tm, q);
    return p;
}

// Every component at every depth within tol of the largest magnitude of that component.
void expect_close(const std::vector<pile_solution::State>& got, const std::vector<pile_solution::State>& want,
                  const std::vector<double>& xs, double tol) {
    for (int c = 0; c < 4; ++c) {
        double big = 0.0;
        for (const auto& z : want) big = std::max(big, std::fabs(z[static_cast<size_t>(c)]));
        for (size_t k = 0; k < xs.size(); ++k)
            ASSERT_NEAR(got[k][static_cast<size_t>(c)], want[k][static_cast<size_t>(c)], tol * big)
                << "component " << c << " at " << xs[k] << " m";
    }
}

std::vector<double> depths(double l, int n) {
    std::vector<double> xs;
    for (int k = 0; k <= n; ++k) xs.push_back(l * k / n);
    return xs;
}

}  // namespace

// A uniform soil and a pile long enough that its tip no longer matters: whatever the tip, the
// states are those of the semi-infinite pile, y = e^(-bx) (A cos bx + B sin bx), to rounding (at
// bL 20 the tip still shows at 2e-9 of the largest values). A state carried down from the head
// grows its rounding by e^(bx) and misses this from about bL 20 on.
TEST(PileStates, LongPileInUniformSoilIsTheSemiInfinitePile) {
    const double ei = kE * 0.0046, b = 0.37, m = -250.0, s = 180.0;
    const double cb = m / (2.0 * ei * b * b), ca = -s / (2.0 * ei * b * b * b) - cb;
    auto closed = [&](double x) {
        const double u = b * x, e = std::exp(-u), c = std::cos(u), sn = std::sin(u);
        return pile_solution::State{e * (ca * c + cb * sn), b * e * (ca * (c + sn) - cb * (c - sn)),
                                    2.0 * ei * b * b * e * (cb * c - ca * sn),
                                    -2.0 * ei * b * b * b * e * (ca * (c - sn) + cb * (c + sn))};
    };
    for (int tip : {1, 2, 3})
        for (double bl : {20.0, 40.0, 80.0}) {
            SCOPED_TRACE("tip " + std::to_string(tip) + ", bL " + std::to_string(bl));
            const double l = bl / b;
            const Pile p = solved({{l, b, ei}}, tip, m, s);
            const std::vector<double> xs = depths(l, 997);
            std::vector<pile_solution::State> got, want;
            for (double x : xs) {
                const vec4 z = state_at(p.tm, x);
                got.push_back({z[0], z[1], z[2], z[3]});
                want.push_back(closed(x));
            }
            expect_close(got, want, xs, 1e-8);
        }
}

// Layered soil past bL 40, with a stiffer section at the head, a layer without soil and the
// thinner wall below: the states against the whole pile solved at once, at every depth down to
// the tip, for each tip condition.
TEST(PileStates, LayeredLongPileMatchesTheWholePileSolvedAtOnce) {
    const double ei1 = kE * 0.0085, ei2 = kE * 0.0062;
    const std::vector<pile_solution::Layer> soil = {
        {3.5, 0.21, ei1}, {6.25, 0.0, ei1}, {11.0, 0.34, ei1}, {8.0, 0.52, ei2}, {40.0, 0.61, ei2}, {27.3, 0.83, ei2}};
    const std::vector<pile_solution::Layer> deep = {{12.0, 0.30, ei1}, {130.0, 0.45, ei2}, {58.0, 0.95, ei2}};
    for (const auto* layers : {&soil, &deep})
        for (int tip : {1, 2, 3}) {
            double l = 0.0, bl = 0.0;
            for (const auto& y : *layers) l += y.len, bl += y.beta * y.len;
            SCOPED_TRACE("bL " + std::to_string(bl) + ", tip " + std::to_string(tip));
            ASSERT_GT(bl, 40.0);
            const Pile p = solved(*layers, tip, 420.0, -95.0);
            std::vector<double> xs = depths(l, 613);
            xs.push_back(3.5 + 6.25);  // a layer's top
            const std::vector<pile_solution::State> want = pile_solution::solve(*layers, tip, 420.0, -95.0, xs);
            std::vector<pile_solution::State> got;
            for (double x : xs) {
                const vec4 z = state_at(p.tm, x);
                got.push_back({z[0], z[1], z[2], z[3]});
            }
            expect_close(got, want, xs, 1e-9);
        }
}
