// The parts of the pile layer model that set_kui_elm (declared in pile.h) is built from, and its
// check file kui_elm2.csv.
#pragma once

#include "dositu.h"
#include "kui_elm.h"
#include "kui_hai.h"
#include "pile_wall.h"

// Element q of pile p between the axis positions x0 and x1 (m from the pile head): E, length
// (3 decimals), and the corroded D, A and I for the nominal wall t and the corrosion loss
// (m, from outside only). Returns min(amin, A). Fatal when the length is negative or the loss
// leaves no wall.
double otsk_rout(int p, int q, kui_elm& elm, const kui_hai& hai, double amin, double t, double loss, double x0,
                 double x1);

// The number of corrosion ranges of pile p that hold a part of it (tip: the tip's vertical depth
// below the bottom, m): a range that starts below the tip belongs to a table written for longer
// piles and adds nothing. The ranges run down from the head, so these are the first ones; the
// last of them ends at the tip. The layer model and the result file CWALL.SIK both take them.
int fsk_ranges_on_pile(int p, double tip);

// K (inclination ang, degrees) and beta of element q from soil layer j. Returns x plus the
// element's length. Fatal when K D / 4 E I is negative (or not a number).
double set_k_bet(int q, int j, double ang, double x, kui_elm& elm, const dositu& soil);

// K and beta of element q := 0 (the element stands above the ground).
void clr_pair(int q, kui_elm& elm);

// Appends the layer model of pile p to kui_elm2.csv in the current folder, a check file that no
// program reads. Fatal when the file cannot be opened.
void p_kui_elm2(int p, const kui_elm& elm);
