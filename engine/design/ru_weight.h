// What the two bearing routines form alike before the soil: the pile's own weight from the
// nominal walls and from the corroded layer model, the curtain-plate weight that the front pile
// carries, the tip diameter, and whether the case pushes the pile in or pulls it out.
//
// Steel weighs 77 kN/m3, sea water w0; the part of the pile below the water level is weighed
// submerged. Positions run along the pile axis from the reference level.
#pragma once

#include "bearing.h"
#include "gaibu.h"
#include "kui_elm.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>

// The layer part of a bearing record and the layer model must fit their rooms; who names the
// routine in the message.
inline void ru_room(int nl, const kui_elm& elm, const char* who) {
    if (nl < 0 || nl > kRuLayers) err_exitf("支持力計算の層数が範囲外です nl=%d (%s)", nl, who);
    const size_t n = static_cast<size_t>(std::max(elm.n, 0));
    if (elm.n < 1 || elm.d.size() < n || elm.a.size() < n || elm.l.size() < n)
        err_exitf("杭の層モデルがありません n=%d (%s)", elm.n, who);
}

// Weight (kN) of the pile model elm with the water level at lw along the pile: 77 A L in air,
// (77 - w0) A L below the water, the element that the level crosses split at it.
inline double ru_w_cor(const kui_elm& elm, double lw) {
    constexpr double g = 77.0;
    double z = 0.0;
    double w = 0.0;
    for (int i = 0; i < elm.n; ++i) {
        const double a = elm.a[i];
        const double l = elm.l[i];
        if (z + l <= lw)
            w += g * a * l;
        else if (z < lw)
            w += g * a * (lw - z) + (g - gaibu.w0) * a * (l - (lw - z));
        else
            w += (g - gaibu.w0) * a * l;
        z += l;
    }
    return w;
}

// Fills the weights, the curtain plate, lp, d_tip, pp, w_use and w_opt of a bearing record
// (p_ru_uckm or p_ru_nkbr; both name these fields alike). Fatal as ru_room.
template <class R>
void ru_weight(const ru_pile& in, const kui_elm& elm, R& r, const char* who) {
    ru_room(r.nl, elm, who);
    const double pi = gaibu.pai;
    const double cs = std::cos(gaibu.deg_rad * in.ang);
    const double lw = rnd_dec(in.tide / cs, 3);
    const double d = in.d;
    const pile_wall::Pile& w = in.wall;
    r.joint = w.change ? 1 : 0;
    r.g_steel = 77.0;
    r.g_w = gaibu.w0;
    const double t1 = w.wall[pile_wall::kAbove], t2 = pile_wall::written_wall2(w);
    r.a1 = rnd_dec(pi / 4.0 * (d * d - (d - 2.0 * t1) * (d - 2.0 * t1)), 3);
    r.a2 = rnd_dec(pi / 4.0 * (d * d - (d - 2.0 * t2) * (d - 2.0 * t2)), 3);

    // Lengths in air and submerged above and below the thickness change.
    const double lp = in.lp;
    if (!w.change) {
        r.len1 = lp;
        r.sub1 = lw > 0.0 ? lp - lw : lp;
        r.len2 = r.sub2 = 0.0;
    } else {
        const double j = pile_wall::length_above(w, lp);
        r.len1 = j;
        r.len2 = lp - j;
        if (lw <= j) {
            r.sub1 = lw <= 0.0 ? j : j - lw;
            r.sub2 = lp - j;
        } else {
            r.sub1 = 0.0;
            r.sub2 = lp - lw;
        }
    }
    r.w1 = rnd_dec((77.0 * r.len1 - gaibu.w0 * r.sub1) * r.a1, 3);
    r.w2 = rnd_dec((77.0 * r.len2 - gaibu.w0 * r.sub2) * r.a2, 3);
    r.w12 = r.w1 + r.w2;
    r.w_nom = r.w12;
    r.w_cor = ru_w_cor(elm, lw);
    r.d_tip = elm.d[elm.n - 1];

    // The curtain plate hangs from the superstructure down to cw_btm on the front pile.
    if (in.p == 0 && gaibu.cwwt_sw == 1) {
        r.cw_area = gaibu.cw_area;
        r.cw_gamma = gaibu.cw_gamma;
        r.cw_h = gaibu.cw_btm;
        r.cw_w0 = gaibu.w0;
        r.cw_sub = in.tide <= 0.0 ? gaibu.cw_btm : in.tide < gaibu.cw_btm ? gaibu.cw_btm - in.tide : 0.0;
        r.w_plate = rnd_dec((r.cw_gamma * r.cw_h - r.cw_w0 * r.cw_sub) * r.cw_area / cs, 3);
    } else {
        r.cw_area = r.cw_gamma = r.cw_h = r.cw_w0 = r.cw_sub = r.w_plate = 0.0;
    }

    // A head force that the pile's and the plate's weight just balance still pushes.
    r.lp = lp;
    r.pp = in.n_head + r.w_cor + r.w_plate >= 0.0 ? 0 : 1;
    r.w_opt = gaibu.kui_wt_sw[r.pp];
    r.w_use = r.w_opt == 0 ? r.w_nom : r.w_cor;
}

// Safety factor on the ultimate bearing capacity: push-in 2.5, pull-out 3.0; 1.5 and 2.5 in an
// increased-allowance case.
inline double ru_n_sf(int increased, int pp) {
    if (increased == 1) return pp == 0 ? 1.5 : 2.5;
    return pp == 0 ? 2.5 : 3.0;
}
