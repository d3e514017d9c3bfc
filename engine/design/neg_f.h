// Negative skin friction by the neutral-point method, the part the two bearing routines share.
//
// Layers that settle (skin-friction codes 1 and 4) drag the pile down with Rnf,max; the bearing
// stratum (code 2) and the tip carry Rp below the neutral point. The check wants
// Ra <= Rp / 1.2 - Rnf,max and Ra <= sigma_f Ae - Rnf,max with sigma_f = 1.5 sigma_a; the record
// keeps both limits, the report forms the verdicts. Driven piles round Rnf,max and Rp to 0.1 kN,
// inner-excavated piles to 0.001 kN.
#pragma once

#include "bearing.h"
#include "gaibu.h"

// The slip-layer construction of pile p turns every code-1 layer into a slip layer: its N value
// (sandy layer, no cohesion) or its cohesion becomes the slip layer's tau, and it then adds
// tau L without further factor to the friction terms. The input keeps the construction method
// of each pile in gaibu.rsv_sw (1 slip layer) and tau in gaibu.rsv_val (kN/m2).
template <class R>
void slip_layer(R& r, int i, int p) {
    if (gaibu.rsv_sw[p] != 1 || r.code[i] != 1) return;
    if (r.cs[i] == 0.0)
        r.ns[i] = gaibu.rsv_val;
    else
        r.cs[i] = gaibu.rsv_val;
    r.slip[i] = 1;
    r.slip_any = 1;
}

// Negative (codes 1, 4) or bearing-stratum (code 2) terms of layer i of a driven pile into
// ng_s, ng_c and their sums. Needs ls rounded, the slip rule applied and cs2 = cs; limits cs2 of
// a cohesive bearing-stratum layer in place.
void neg_layer_driven(p_ru_uckm& r, int i);

// The same for an inner-excavated pile (dasetsu_sw 2 or 3); needs the layer's positive terms
// (fs_s) and its limited cohesion cs2 in place. The terms go into the sums unrounded.
void neg_layer_inner(p_ru_nkbr& r, int i);

// Neutral-point values of a driven pile p from its sums, perimeter u and bearing stratum
// (tip_clay, c_tip): v_tip, ap_3, rnf and rp.
void neg_point_driven(p_ru_uckm& r, int p);

// Neutral-point values of an inner-excavated pile from its sums, perimeter u, tip diameter
// d_tip and the case's tip resistance qd_all (kN/m2): ap_3, rnf and rp. The negative-friction
// block of the result file prints qd_all and ap_3 as the terms of Rp, in a case that pulls the
// pile out as well (where the bearing record's qd and ap stay 0).
void neg_point_inner(p_ru_nkbr& r);

// The p_neg_f record from Ra, Rp, Rnf,max (kN) and the pile's tip diameter dp (m). Ra is the
// push-in allowable; pulled says the case pulls the pile out (see p_neg_f).
void set_neg_f(const ru_pile& in, double ra, double rp, double rnf, double dp, int pulled, p_neg_f& nf);
