// get_namicho: wavelength by bracketing from the shallow-water length, then bisection.
//
// The bracketing walks from the shallow-water length sqrt(9.8 h) T in at most ten steps of a
// tenth of it. In deep water with short periods the root lies further below than those steps
// reach; the bisection would then return an end of an interval without a root (T 3 s, h 80 m
// gave 16.800 m for 14.037 m). The residual grows strictly with L, so in that case the search
// goes on halving down to a small positive length until the sign changes, and bisects that
// bracket to the tolerance. Inside the range the walk reaches, results are unchanged.
#include "namicho.h"

#include "numeric.h"
#include "winmain.h"

#include <cmath>

double namicho_f(double t, double h, double l) {
    return l - std::tanh(6.2832 * h / l) * 9.8 * t * t / 2.0 / 3.1416;
}

namespace {

constexpr double kTol = 0.0001;        // residual accepted as the root, m
constexpr double kSmallest = 1.0e-6;   // no wavelength is shorter than this, m

// Bisection on [x0, x1] (f0 the residual at x0) for at most steps halvings; returns the last
// midpoint.
double bisect(double t, double h, double x0, double x1, double f0, int steps) {
    double m = 0.5 * (x0 + x1);
    for (int i = 0; i < steps; ++i) {
        m = 0.5 * (x0 + x1);
        const double fm = namicho_f(t, h, m);
        if (std::fabs(fm) < kTol) break;
        if (f0 * fm > 0.0)
            x0 = m;
        else
            x1 = m;
    }
    return m;
}

// The root when the walk found no change of sign: a length with a positive residual above it,
// halving below it to one with a negative residual, then bisection to the tolerance.
double root_by_halving(double t, double h, double start) {
    double hi = start > kSmallest ? start : kSmallest;
    while (namicho_f(t, h, hi) <= 0.0) hi *= 2.0;
    double lo = hi;
    while (lo > kSmallest && namicho_f(t, h, lo) > 0.0) lo *= 0.5;
    return bisect(t, h, lo, hi, namicho_f(t, h, lo), 200);
}

}  // namespace

double get_namicho(double t, double h) {
    if (!(t > 0.0) || !(h > 0.0))
        err_exitf("（波長）周期と水深は正の値でなければなりません  T=%f  h=%f", t, h);
    h = rnd_dec(h, 3);
    if (!(h > 0.0)) err_exitf("（波長）周期と水深は正の値でなければなりません  T=%f  h=%f", t, h);
    double x0 = std::sqrt(9.8 * h) * t;
    double s = 0.1 * x0;
    double f0 = namicho_f(t, h, x0);
    double x1 = x0;
    bool bracketed = false;
    for (int i = 0; i < 10; ++i) {
        x1 = x0 + s;
        const double f1 = namicho_f(t, h, x1);
        if (std::fabs(f0) < std::fabs(f1)) s = -s;
        if (f0 * f1 < 0.0) {
            bracketed = true;
            break;
        }
        x0 = x1;
        f0 = f1;
    }
    const double m = bracketed ? bisect(t, h, x0, x1, f0, 15) : root_by_halving(t, h, std::sqrt(9.8 * h) * t);
    return rnd_dec(m, 3);
}
