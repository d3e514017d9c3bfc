// The wavelength from the period and the depth: known values, the true root, and refusals.
#include "cp932.h"
#include "namicho.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The root of the dispersion relation with the same constants, by plain bisection.
double exact_root(double t, double h) {
    double lo = 1e-6, hi = std::sqrt(9.8 * h) * t;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (namicho_f(t, h, m) > 0.0 ? hi : lo) = m;
    }
    return 0.5 * (lo + hi);
}

}  // namespace

TEST(GetNamicho, KnownWavelengths) {
    struct Case { double t, h, want; };
    const Case cases[] = {
        {8.0, 10.0, 70.854}, {6.0, 5.0, 38.066}, {10.0, 13.8, 105.470}, {8.0, 13.8, 79.547},
    };
    for (const Case& c : cases) EXPECT_EQ(get_namicho(c.t, c.h), c.want) << c.t << " s, " << c.h << " m";
}

TEST(GetNamicho, DeepWaterShortPeriodsGiveTheTrueRoot) {
    // Here the walk from the shallow-water length finds no change of sign.
    struct Case { double t, h; };
    const Case cases[] = {{3.0, 80.0}, {2.0, 30.0}, {4.0, 100.0}, {2.0, 100.0}, {1.0, 50.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(get_namicho(c.t, c.h), exact_root(c.t, c.h), 0.0015) << c.t << " s, " << c.h << " m";
    EXPECT_NEAR(get_namicho(3.0, 80.0), 14.037, 0.0015);
}

TEST(GetNamicho, NormalRangeAgreesWithTheRoot) {
    for (double t = 5.0; t <= 16.0; t += 1.0)
        for (double h = 2.0; h <= 60.0; h += 3.5)
            EXPECT_NEAR(get_namicho(t, h), exact_root(t, h), 0.003) << t << " s, " << h << " m";
}

TEST(GetNamicho, RefusesZeroPeriodOrDepth) {
    EXPECT_NE(qpx_test::fatal_message([] { get_namicho(0.0, 10.0); }), "");
    EXPECT_NE(qpx_test::fatal_message([] { get_namicho(8.0, 0.0); }), "");
    EXPECT_NE(qpx_test::fatal_message([] { get_namicho(8.0, 0.0002); }), "");  // 0 after rounding
}

// A period or depth beyond any sea once made the search start at infinity and halve it for
// ever; now the search refuses a start it cannot move from, and every loop has a bound.
TEST(GetNamicho, EndsWithAMessageWhereNoRootCanBeFound) {
    const double cases[][2] = {{1e308, 17.0}, {8.0, 1e308}, {1e300, 1e300}};
    for (const auto& c : cases)
        EXPECT_EQ(qpx_test::fatal_message([&] { get_namicho(c[0], c[1]); }).rfind(sj("（波長）波長が求まりません"), 0), 0u)
            << c[0] << " s, " << c[1] << " m";
}
