// Independent polygon arithmetic for the tests of the decomposition and the buoyancy: plain
// coordinate lists, no engine routine involved.
#pragma once

#include "ring.h"
#include "snkk_skk.h"
#include "xy.h"

#include <utility>
#include <vector>

namespace poly {

using Pt = std::pair<double, double>;
using Poly = std::vector<Pt>;

// Point list and ring 0..n-1 of an outline, with room for three times its points, as the
// input reader leaves them.
void make_outline(const Poly& pts, xy& p, ring& r);

// The polygon of a ring or of piece i.
Poly of_ring(const xy& p, const ring& r);
Poly of_piece(const xy& p, const snkk_skk& s, int i);

double area(const Poly& g);                    // enclosed area, either orientation
Pt moment(const Poly& g);                      // first moments (Sx = int x dA, Sy = int y dA)
Poly clip_below(const Poly& g, double level);  // the part with y <= level (Sutherland-Hodgman)
// Area of the intersection of two convex polygons.
double overlap(const Poly& a, const Poly& b);
// The point lies inside g or within tol of its boundary.
bool inside(const Poly& g, Pt q, double tol);

}  // namespace poly
