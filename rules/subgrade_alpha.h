// The factors alpha of the subgrade reaction estimate: one for the modulus estimated from the
// N value, one for a given deformation modulus E0. An input of 0.0 asks for the road-bridge
// rules' own factor; the calculation and the input check list both take the value used here, so
// that the list prints the factor the run computed with.
#pragma once

namespace subgrade_alpha {

constexpr double kDefaultN = 1.0;    // E0 = 2800 N, factor of the N-value rule
constexpr double kDefaultE0 = 4.0;   // factor of a given deformation modulus E0

// The factor used for an input: the input unless it is 0.0, then the default.
inline double used(double given, double default_value) { return given != 0.0 ? given : default_value; }
inline double used_n(double given) { return used(given, kDefaultN); }
inline double used_e0(double given) { return used(given, kDefaultE0); }

}  // namespace subgrade_alpha
