// Rounding to a unit.
#include "Marume.h"

#include <cmath>
#include <cstdint>

namespace qpx::Marume {

double ModDouble(double a, double b) {
    if (b == 0.0) return 0.0;
    return a - std::floor(a / b) * b;
}

double Log10(double x) { return x > 0.0 ? std::log(x) / std::log(10.0) : 0.0; }

namespace {

double round_nearest(double y) {
    const double whole = std::trunc(y);
    const double f = y - whole;
    if (f > 0.4999 && f < 0.5001) return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
    return std::trunc(y + 0.5 + std::pow(10.0, std::floor(Log10(y)) - 15.0));
}

double round_by_first_decimal(double y) {
    const double a = std::floor(y + 0.001);
    const double d = ModDouble(std::floor(10.0 * y + 0.001), 10.0);
    if (d == 5.0) return ModDouble(a, 2.0) == 0.0 ? a : a + 1.0;
    return d > 5.0 ? a + 1.0 : a;
}

}  // namespace

double RoundTo(double x, double unit, int mode) {
    if (mode == 9 || unit == 0.0) return x;
    double y = x / unit;
    const double s = y >= 0.0 ? 1.0 : -1.0;
    y = std::fabs(y);
    double r = 0.0;
    switch (mode) {
        case 0: r = round_nearest(y); break;
        case 1: r = std::floor(y + 0.001); break;
        case 2: r = std::floor(y - 0.001) + 1.0; break;
        case 3: r = ModDouble(10.0 * y + 0.001, 1.0) > 0.001 ? std::floor(y + 0.501) : round_by_first_decimal(y); break;
        case 4: r = round_by_first_decimal(y); break;
        default: return 0.0;
    }
    // For a unit such as 0.001, dividing by the 1000 units per one gives the double nearest to
    // the decimal (24.517), where r x unit can land one bit beside it.
    const double per_one = 1.0 / unit;
    if (std::fabs(unit) < 1.0 && per_one == std::nearbyint(per_one)) return s * r / per_one;
    return r * s * unit;
}

}  // namespace qpx::Marume
