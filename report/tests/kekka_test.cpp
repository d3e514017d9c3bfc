// The bearing line of the results summary: acting force and ratio by installation method.
#include "kekka.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Bearing pile(int pull, double p_ax) {
    Bearing b;
    b.pull = pull;
    b.p_ax = p_ax;
    b.w_chk = 50;
    b.wc = 30;
    b.ru = 2640;
    return b;
}

TEST(BearingRatio, ForceAndRatioByMethodAndPlateWeight) {
    const struct {
        int pull;
        double p_ax;
        int dasetsu, cwwt;
        double f, r;
    } cases[] = {
        {0, 800, 1, 1, 880, 3.0},
        {1, -400, 1, 1, 400, 2640.0 / 320.0},
        {0, 800, 2, 1, 880, 3.0},
        {0, 800, 3, 1, 800, 3.0},            // F is |P|, R still divides by P + W + Wc
        {0, 800, 1, 0, 850, 2640.0 / 850.0},  // no plate weight
        {1, -400, 3, 0, 400, 2640.0 / 350.0},
        {1, -80, 1, 1, 80, 0.0},              // nothing left pulling: no ratio
    };
    for (const auto& c : cases) {
        const BearingRatio br = bearing_ratio(pile(c.pull, c.p_ax), c.dasetsu, c.cwwt);
        EXPECT_DOUBLE_EQ(br.f, c.f) << c.p_ax << " " << c.dasetsu;
        EXPECT_DOUBLE_EQ(br.r, c.r) << c.p_ax << " " << c.dasetsu;
    }
}

}  // namespace
