// The relative depth pi h / L that Goda's coefficients alpha1, alpha3 and the pressure p2 at the
// seabed take, as the calculation stores it and the report prints it.
#pragma once

#include "rnd_unit.h"

#include <numbers>

namespace goda_depth {

// pi h / L rounded to 3 decimals: alpha1 takes 4 x this value, alpha3 and p2 take cosh of
// 2 x this value. Like every stored intermediate of the pressures it is rounded before it is
// used, so the page of the pressures prints this rounded value where its formulas need
// 2 pi h / L: printing h and L alone would let a reader recompute from an unrounded ratio and
// miss the coefficients by up to a unit of their third decimal.
inline double pi_h_over_l(double h, double l) { return rnd_dec(std::numbers::pi * h / l, 3); }

}  // namespace goda_depth
