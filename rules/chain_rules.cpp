/*
 * Judges typed design values by plain arithmetic, keeping no state between calls. The caller
 * chains the steps: bottom_width gives the width edge_distance needs for a rear pile, and
 * edge_fault judges the result. For the plate, ratio_plate_width supplies type 1's d to
 * plate_section, and plate_has_weight compares that section with plate_hole.
 */
#include "chain_rules.h"

#include "pile_rules.h"
#include "rnd_unit.h"

#include <cmath>
#include <numbers>

namespace chain_rules {

namespace {

using pile_rules::kDegRad;
constexpr double kSameLevel = 0.00001;

// Whether x rounds to 0 at two decimals as the engine rounds (a half within 0.0001 of the last
// digit goes to the even neighbour, here 0).
bool zero_at_two_decimals(double x) { return !(std::fabs(x) * 100.0 >= 0.5001); }

}  // namespace

// Negating the comparison makes a NaN angle count as beyond the table.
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

// The rake lengthens the pile's horizontal cut: a 1 m pile at 20 degrees takes 0.5 / cos 20 =
// 0.532 m.
double edge_distance(bool rear, double pos, double diameter, double angle_deg, double width) {
    const double half = (diameter / 2.0) / std::cos(angle_deg * kDegRad);
    return rear ? width - pos - half : pos - half;
}

// An edge of 0.004 m passes the allowable-stress method but fails the limit states, where it
// rounds to 0.00.
bool edge_fault(double edge, bool limit_state) {
    if (!(edge > 0.0)) return true;
    return limit_state && zero_at_two_decimals(edge);
}

bool wall_fits(double thickness, double diameter) {
    const double t = thickness * 0.001, d = diameter * 0.001;
    return t > 0.0 && 2.0 * t <= d;
}

// Only the product is rounded: factors 0.1, 0.2, 0.2 give 0.004, so standard 2 has no cases while
// standard 1 still does.
bool seismic_cases(bool studied, int standard, int mode, double f1, double f2, double f3, double given) {
    if (!studied) return false;
    const bool coefficient = mode != 0 ? !zero_at_two_decimals(f1 * f2 * f3) : given != 0.0;
    const double regional = mode != 0 ? f1 : given;
    return (standard == 1 && regional != 0.0) || (standard == 2 && coefficient);
}

// For b = 1.2 and n = 1, w = 0.497 rounds to h = 0.5; its 5 tenths are odd, so 0.6 results.
double ratio_plate_width(double b, double n) {
    const double w = b * std::tan(std::atan(n) / 2.0);
    double h = rnd_dec(2.0 * w, 1) / 2.0;
    const double tenths = std::trunc(10.0 * h);
    if (std::fmod(tenths, 2.0) != 0.0) h = (tenths + 1.0) / 10.0;
    return h;
}

double plate_section(const Plate& p) {
    switch (p.type) {
    case 1:
    case 2: return p.c * p.a + (p.d + p.e) * p.b;
    case 4: return p.c * p.a + (p.d + 2.0 * p.e) * p.b + p.n * p.n - p.e * p.e;
    case 5: return p.a * p.d + p.b * p.e + (p.e + 2.0 * p.n) * p.c + 2.0 * p.g * p.g;
    default: return p.c * p.a;
    }
}

double plate_hole(int type, double diameter) {
    return type == 3 ? 0.0 : ipow(diameter, 2) * std::numbers::pi / 4.0;
}

bool plate_has_weight(double section, double hole) { return rnd_dec(section - hole, 3) > 0.0; }

}  // namespace chain_rules
