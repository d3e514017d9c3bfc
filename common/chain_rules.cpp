#include "chain_rules.h"

#include <cmath>

namespace chain_rules {

namespace {

constexpr double kDegRad = 0.01745329252;   // as the engine turns an angle
constexpr double kSameLevel = 0.00001;

// Whether x rounds to 0 at two decimals as the engine rounds (a half within 0.0001 of the last
// digit goes to the even neighbour, here 0).
bool zero_at_two_decimals(double x) { return !(std::fabs(x) * 100.0 >= 0.5001); }

}  // namespace

bool rake_beyond(double angle_deg) { return !(std::fabs(angle_deg) <= kMaxRake); }

double bottom_width(const std::vector<double>& x, const std::vector<double>& y, double bottom) {
    bool any = false;
    double lo = 0.0, hi = 0.0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (!(std::fabs(y[i] - bottom) < kSameLevel)) continue;
        if (!any) lo = hi = x[i];
        any = true;
        if (x[i] < lo) lo = x[i];
        if (x[i] > hi) hi = x[i];
    }
    return hi - lo;
}

double edge_distance(bool rear, double pos, double diameter, double angle_deg, double width) {
    const double half = (diameter / 2.0) / std::cos(angle_deg * kDegRad);
    return rear ? width - pos - half : pos - half;
}

bool edge_fault(double edge, bool limit_state) {
    if (!(edge > 0.0)) return true;
    return limit_state && zero_at_two_decimals(edge);
}

bool wall_fits(double thickness, double diameter) {
    const double t = thickness * 0.001, d = diameter * 0.001;
    return t > 0.0 && 2.0 * t <= d;
}

bool seismic_cases(bool studied, int standard, int mode, double f1, double f2, double f3, double given) {
    if (!studied) return false;
    const bool coefficient = mode != 0 ? !zero_at_two_decimals(f1 * f2 * f3) : given != 0.0;
    const double regional = mode != 0 ? f1 : given;
    return (standard == 1 && regional != 0.0) || (standard == 2 && coefficient);
}

}  // namespace chain_rules
