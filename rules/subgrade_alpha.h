// The factors alpha of the subgrade reaction estimate: one for the modulus estimated from the
// N value, one for a given deformation modulus E0. An input of 0.0 asks for the road-bridge
// rules' own factor; the calculation and the input check list both take the value used here, so
// that the list prints the factor the run computed with.
#pragma once

#include <string>

namespace subgrade_alpha {

constexpr double kDefaultN = 1.0;    // E0 = 2800 N, factor of the N-value rule
constexpr double kDefaultE0 = 4.0;   // factor of a given deformation modulus E0

// The factor used for an input: the input unless it is 0.0, then the default.
inline double used(double given, double default_value) { return given != 0.0 ? given : default_value; }
inline double used_n(double given) { return used(given, kDefaultN); }
inline double used_e0(double given) { return used(given, kDefaultE0); }

// What is wrong with the two factors as typed (UTF-8), empty where nothing is: where a layer's K
// method is a road-bridge one (road_bridge) the N factor, and where one gives E0 (from_e0) the
// E0 factor, is not negative (0 stands for the default). The modulus of every such layer enters
// the mean with the factor of its kind.
inline std::string fault(bool road_bridge, bool from_e0, double alpha_n, double alpha_e0) {
    if (road_bridge && alpha_n < 0.0) return "地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です";
    if (from_e0 && alpha_e0 < 0.0) return "地盤反力係数の推定に用いる係数α（E0値→kh値）が負の値です";
    return {};
}

}  // namespace subgrade_alpha
