// Bearing capacity of one pile in one stability case, with its negative skin friction.
//
// The member design allocates the records, lets the soil walk along the pile fill the layer
// part of the bearing record (nl, ls, ns, cs, code) and then calls stuckmra (driven piles,
// dasetsu_sw 1) or stnkbrra (inner excavation, dasetsu_sw 2 and 3). Each fills the rest of its
// bearing record and the p_neg_f record of the same case and pile. The records hold values
// only; the verdicts (Ra against its limits) are the report's.
#pragma once

#include "kui_elm.h"
#include "p_neg_f.h"
#include "p_ru_nkbr.h"
#include "p_ru_uckm.h"
#include "pile_wall.h"

// What the member design hands the bearing routines for one case and pile.
struct ru_pile {
    int increased;      // 1 in an increased-allowance case (seismic, or a trough case with uplift)
    double d;           // outer diameter of the pile, m
    double sig_a;       // allowable stress for the negative-friction check, kN/m2
    double n_head;      // pile-head axial force of the case, kN, compression +
    double lp;          // pile length below the reference level along the axis, m
    double tide;        // depth of the case's tide level, m below the reference level
    int p;              // pile index: 0 front, 1 rear
    pile_wall::Pile wall;  // the pile's walls, steels and thickness change (kui_hai::wall)
    double ang;         // inclination of the pile, degrees
};

// Driven steel-pipe pile: pile weights, curtain-plate weight, skin friction, tip resistance,
// safety factor and Ra (push-in) or Pa (pull-out) into r; then the negative skin friction into
// nf. elm is the layer model of the case and pile (its last layer gives the tip diameter).
// Fatal when the layer part of r or elm is out of its room.
void stuckmra(const ru_pile& in, const kui_elm& elm, p_ru_uckm& r, p_neg_f& nf);

// Inner-excavated pile by the road-bridge rules (tip treatment gaibu.nkbr_sri 1..6) or the
// fishing-port rules (dasetsu_sw 3); as stuckmra otherwise. Writes the limited tip inputs of
// treatments 1..3 back into gaibu.nkbr_a. Fatal on a tip treatment out of range and on a tip
// resistance or an Ru that cannot be right.
void stnkbrra(const ru_pile& in, const kui_elm& elm, p_ru_nkbr& r, p_neg_f& nf);

// Clamps the layer value v[i] in place: at most 100 (cohesion, kN/m2) by the port standard or
// for driven and road-bridge piles; under the fishing-port rules of an inner-excavated pile
// (gaibu.kijun_sw not 1 and dasetsu_sw 3, where the value is an N value) into [0.5, 4.0].
void lim_n(int i, double v[]);
