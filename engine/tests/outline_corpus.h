// Superstructure outlines of the kind engineers enter, clockwise from the leftmost bottom point,
// for the invariant tests of the decomposition and the buoyancy.
#pragma once

#include "poly_check.h"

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

}  // namespace corpus
