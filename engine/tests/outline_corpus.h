// Superstructure outlines of the kind engineers enter, clockwise from the leftmost bottom point,
// for the invariant tests of the decomposition and the buoyancy.
#pragma once

#include "poly_check.h"

#include <random>
#include <string>
#include <vector>

namespace corpus {

struct Outline {
    std::string name;
    poly::Poly pts;
};

// The outlines and their mirror images (so that every row of the cutting step meets its
// left-right twin).
std::vector<Outline> outlines();

// A random outline of the superstructure kind: monotone in the elevation (every level cuts it
// once), sides with slopes, steps, overhangs and ledges, coordinates on a 0.5 m grid.
poly::Poly random_outline(std::mt19937& g);

}  // namespace corpus
