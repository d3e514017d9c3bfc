// Drawing the water-level mark, turned by its angle.
#include "zm_lvmark.h"

#include "geo.h"
#include "rnd_unit.h"

#include <cmath>

void zm_lvmark(Pzk& f, int x, int y, double angle) {
    // Offsets from (x, y), y downwards: the triangle above the level, then the strokes below.
    static const double seg[6][4] = {{0, 0, -25, -50},  {-25, -50, 25, -50}, {25, -50, 0, 0},
                                     {-75, 10, 75, 10}, {-50, 20, 50, 20},   {-25, 30, 25, 30}};
    const Pt c{static_cast<double>(x), static_cast<double>(y)};
    const double cs = std::cos(angle), sn = std::sin(angle);
    for (const auto& s : seg) {
        Pt a, b;
        geo_transform({c.x + s[0], c.y + s[1]}, c, cs, sn, 1, c, a);
        geo_transform({c.x + s[2], c.y + s[3]}, c, cs, sn, 1, c, b);
        f.L(trunc_i(a.x), trunc_i(a.y), trunc_i(b.x), trunc_i(b.y), 0, 2);
    }
}
