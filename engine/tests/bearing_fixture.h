// Shared set-up of the bearing-capacity tests: the engine constants and a layer list that the
// soil walk along the pile would have left in a bearing record.
#pragma once

#include "bearing.h"
#include "gaibu.h"

#include <numbers>
#include <vector>

namespace bearing_fixture {

// gaibu cleared, with pi, w0, deg_rad and the given design standard and installation method.
inline void base(int kijun = 1, int dasetsu = 1) {
    reset_gaibu();
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    gaibu.deg_rad = 0.01745329252;
    gaibu.kijun_sw = kijun;
    gaibu.dasetsu_sw = dasetsu;
}

// One soil layer along the pile: length (m), N value, cohesion (kN/m2), skin-friction code.
struct Layer {
    double l, n, c;
    int code;
};

template <class R>
R layers(const std::vector<Layer>& ls) {
    R r{};
    r.nl = static_cast<int>(ls.size());
    for (int i = 0; i < r.nl; ++i) {
        r.ls[i] = ls[i].l;
        r.ns[i] = ls[i].n;
        r.cs[i] = ls[i].c;
        r.code[i] = ls[i].code;
    }
    return r;
}

}  // namespace bearing_fixture
