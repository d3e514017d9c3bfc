// Which wall and which steel a point of a pile lies in (the rule of pile_wall.h).
#include "pile_wall.h"

#include "rnd_unit.h"

#include <algorithm>
#include <cmath>

namespace pile_wall {

// Turns a typed change of wall thickness into a Pile record and answers later questions from that
// record. pile_of decides whether there is a change and moves its origin from the pile head to the
// superstructure bottom, pile_with fills both parts, and the lookups compare places with pos. A
// change typed at 5.0 m with 1.2 m embedded is held as 3.8 m.
double change_position(double typed, double embed) { return rnd_dec(typed - embed, 3); }

double typed_position(const Pile& pile, double embed) { return pile.change ? pile.pos + embed : 0.0; }

// Rounding comes first: 2.0004 and 2.0016 become 2.000 and 2.002, two boundaries. kSamePlace
// absorbs the binary error of a difference of exactly one millimetre.
bool one_boundary(double x0, double x1) { return std::fabs(rnd_dec(x1, 3) - rnd_dec(x0, 3)) <= 0.001 + kSamePlace; }

Pile pile_with(bool change, double pos, double wall1, double wall2, int steel1, int steel2) {
    Pile p;
    p.change = change;
    p.pos = change ? pos : 0.0;
    p.wall[kAbove] = wall1;
    p.steel[kAbove] = steel1;
    p.wall[kBelow] = change ? wall2 : wall1;
    p.steel[kBelow] = change ? steel2 : steel1;
    return p;
}

bool typed_change(double typed) { return typed > 0.0; }

Pile pile_of(double typed, double embed, double wall1, double wall2, int steel1, int steel2) {
    const bool change = typed_change(typed);
    return pile_with(change, change ? change_position(typed, embed) : 0.0, wall1, wall2, steel1, steel2);
}

double written_wall2(const Pile& pile) { return pile.change ? pile.wall[kBelow] : 0.0; }

int parts_at(const Pile& pile, double x) {
    if (!pile.change) return 1 << kAbove;
    // No part of the upper wall lies below the superstructure bottom.
    if (!(pile.pos > kSamePlace)) return 1 << kBelow;
    // With pos 3.8, x = 3.7 gives mask 1, 3.9 gives 2 and 3.8 gives 3.
    if (x < pile.pos - kSamePlace) return 1 << kAbove;
    if (x > pile.pos + kSamePlace) return 1 << kBelow;
    return 1 << kAbove | 1 << kBelow;
}

double joint_forces_at(const Pile& pile) { return std::max(pile.pos, 0.0); }

double length_above(const Pile& pile, double length) {
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    // A change past the tip gives the whole length.
    return pile.change ? std::clamp(pile.pos, 0.0, std::max(length, 0.0)) : length;
}

int section_part(const Pile& pile, double x0, double x1) {
    if (!pile.change) return kAbove;
    return 0.5 * (x0 + x1) < pile.pos ? kAbove : kBelow;
}

double severity(double ratio, double sdif, double sta) { return std::max(ratio, sta > 0.0 ? sdif / sta : 0.0); }

}  // namespace pile_wall
