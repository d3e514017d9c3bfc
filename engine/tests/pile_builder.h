// A pile's layer model built by hand for the pile-analysis tests: steel pipe layers above the
// ground (no subgrade) and in the ground (one Kh for all), vertical, from the head down.
#pragma once

#include "kui_elm.h"

#include <vector>

namespace pile_builder {

constexpr double kE = 2.0e8;     // kN/m2
constexpr double kD = 1.0;       // outer diameter, m
constexpr double kA = 0.0373;    // m2
constexpr double kI = 0.00455;   // m4

// Layers of the lengths top (above the ground) and below (in the ground, subgrade kh kN/m3);
// tip support tip.
kui_elm make(const std::vector<double>& top, const std::vector<double>& below, double kh, int tip = 1);

}  // namespace pile_builder
