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

// A pile model of two 10 m elements: the head part and a corroded tip part of diameter 0.798.
inline kui_elm two_elements(double d_tip = 0.798) {
    kui_elm e{};
    e.n = 2;
    e.l = {10.0, 10.0};
    e.a = {0.0297, 0.0290};
    e.d = {0.8, d_tip};
    return e;
}

// A vertical front pile of D 800 x 12 mm, 20 m below the reference level, water 3 m down.
inline ru_pile front_pile() {
    ru_pile in{};
    in.d = 0.8, in.sig_a = 140000.0, in.n_head = 1000.0, in.lp = 20.0, in.tide = 3.0;
    in.wall = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 1);
    return in;
}

// A 4 m plate of 0.5 m2 section at 24.5 kN/m3 carried by the front pile.
inline void plate_on_front_pile() {
    gaibu.cwwt_sw = 1;
    gaibu.cw_area = 0.5;
    gaibu.cw_gamma = 24.5;
    gaibu.cw_btm = 4.0;
}

}  // namespace bearing_fixture
