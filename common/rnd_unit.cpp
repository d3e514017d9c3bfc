// rnd_unit: rounding to a unit with tolerance windows that absorb binary representation error.
#include "rnd_unit.h"

#include <cmath>

namespace {

// Decides on the first decimal digit k of x: 5 goes to the even neighbour of r0.
double on_first_decimal(double r0, double t) {
    const double k = std::fmod(t, 10.0);
    if (k == 5.0) return std::fmod(r0, 2.0) != 0.0 ? r0 + 1.0 : r0;
    return k > 5.0 ? r0 + 1.0 : r0;
}

}  // namespace

double rnd_unit(double value, double unit, int mode) {
    if (mode == 9) return value;
    double x = value / unit;
    // A quotient that is not a finite number (a unit of 0, an overflowing value) has no multiple
    // to round to; the value stays as it was instead of feeding log10 an infinity.
    if (!std::isfinite(x)) return value;
    double sign = 1.0;
    if (x < 0.0) {
        sign = -1.0;
        x = -x;
    }
    double r;
    if (mode == 0) {
        double eps = 0.0;
        if (x > 0.0) {
            const int n = static_cast<int>(std::log10(x));  // truncated toward zero
            eps = 1.0 / std::pow(10.0, 15 - n);
        }
        const double f = std::floor(x + eps);
        const double d = x - f;
        if (d > 0.4999 && d < 0.5001) {
            r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
        } else {
            r = std::floor(x + 0.5 + eps);
        }
    } else if (mode == 1) {
        r = std::floor(x + 0.001);
    } else if (mode == 2) {
        r = std::floor(x - 0.001) + 1.0;
    } else {
        const double r0 = std::floor(x + 0.001);
        const double t = std::floor(10.0 * x + 0.001);
        if (mode == 3 && std::fmod(10.0 * x + 0.001, 1.0) > 0.001) {
            r = std::floor(x + 0.501);
        } else {
            r = on_first_decimal(r0, t);
        }
    }
    return r * sign * unit;
}

int trunc_i(double value) {
    constexpr double bound = 1e9;
    if (std::isnan(value)) return 0;
    if (value >= bound) return static_cast<int>(bound);
    if (value <= -bound) return -static_cast<int>(bound);
    return static_cast<int>(value);
}

double ipow(double x, int n) {
    long long m = n < 0 ? -static_cast<long long>(n) : n;
    double r = 1.0;
    double b = x;
    while (m != 0) {
        if (m % 2 == 1) r *= b;
        m /= 2;
        if (m != 0) b *= b;
    }
    return n < 0 ? 1.0 / r : r;
}

double rnd_dec(double x, int n) {
    if (!std::isfinite(x)) return x;  // nothing to round; never reached from the input
    const bool neg = x < 0.0;
    const double a = std::fabs(x);
    if (a == 0.0) return 0.0;
    const double p = ipow(10.0, n);
    const double e = a * p;
    if (!std::isfinite(e)) return x;  // far beyond the last decimal a double holds
    // e is finite and positive: its logarithm lies well within an int.
    const int k = static_cast<int>(std::log10(e));
    const double bias = 1.0 / ipow(10.0, 15 - k);
    const double f = std::floor(e + bias);
    const double d = e - f;
    double r;
    if (d > 0.4999 && d < 0.5001)
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    else
        r = std::floor((e + 0.5) + bias);
    r /= p;
    return neg ? -r : r;
}
