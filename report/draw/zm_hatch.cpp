// The strokes of the ground hatch about its base point.
#include "zm_hatch.h"

#include "rnd_unit.h"

#include <cmath>

std::vector<Stroke> zm_hatch_strokes(double x, double y) {
    // The short strokes lean 20 across in 50 down, a slope of 0.4. With e = 60·sin t the long
    // strokes meet that direction at a right angle and are 60·cos t, about 55.7, long.
    const double t = std::atan(0.4), st = std::sin(t), ct = std::cos(t), e = 60 * st;
    std::vector<Stroke> s;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) s.push_back({{x + 100 * r + 20 * k, y}, {x + 100 * r + 20 * k - 20, y + 50}});
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            s.push_back({{x + 100 * r + 40 - 10 * k * st, y + 10 * k * ct},
                         {x + 100 * r + 100 - (10 * k + e) * st, y + (10 * k + e) * ct}});
    return s;
}

void zm_hatch(Pzk& f, int x, int y, double angle) {
    const Pt c{static_cast<double>(x), static_cast<double>(y)};
    const double cs = std::cos(angle), sn = std::sin(angle);
    auto turn = [&](Pt p) {
        Pt once, twice;
        // Fractions are dropped before the turn and again after it. Turning the untruncated points
        // could move an end by a unit. The fixed quarter turn comes second, about the same centre.
        geo_transform({std::trunc(p.x), std::trunc(p.y)}, c, cs, sn, 1, c, once);
        geo_transform(once, c, 0, 1, 1, c, twice);
        return twice;
    };
    for (const Stroke& s : zm_hatch_strokes(x, y)) {
        const Pt a = turn(s.a), b = turn(s.b);
        f.L(trunc_i(a.x), trunc_i(a.y), trunc_i(b.x), trunc_i(b.y), 0, 2);
    }
}
