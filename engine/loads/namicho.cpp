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

// Doublings and halvings of the search: from the smallest length they span far more than the
// range of double, so a search that has not turned by then never will.
constexpr int kMaxSteps = 2100;

[[noreturn]] void no_root(double t, double h) {
    err_exitf("（波長）波長が求まりません  T=%g  h=%g", t, h);
}

// The root when the walk found no change of sign: a length with a positive residual above it,
// halving below it to one with a negative residual, then bisection to the tolerance.
double root_by_halving(double t, double h, double start) {
    double hi = start > kSmallest ? start : kSmallest;
    int steps = 0;
    while (namicho_f(t, h, hi) <= 0.0) {
        hi *= 2.0;
        if (!std::isfinite(hi) || ++steps > kMaxSteps) no_root(t, h);
    }
    double lo = hi;
    steps = 0;
    while (lo > kSmallest && namicho_f(t, h, lo) > 0.0) {
        lo *= 0.5;
        if (++steps > kMaxSteps) no_root(t, h);
    }
    return bisect(t, h, lo, hi, namicho_f(t, h, lo), 200);
}

}  // namespace

double get_namicho(double t, double h) {
    if (!(t > 0.0) || !(h > 0.0))
        err_exitf("（波長）周期と水深は正の値でなければなりません（周期 %.3fs  水深 %.3fm）", t, h);
    h = rnd_dec(h, 3);
    if (!(h > 0.0)) err_exitf("（波長）周期と水深は正の値でなければなりません（周期 %.3fs  水深 %.3fm）", t, h);
    double x0 = std::sqrt(9.8 * h) * t;
    // A start beyond the range of double (a period or a depth far outside any sea) has no
    // residual to compare, and the search below could not move from it.
    if (!std::isfinite(x0) || !std::isfinite(namicho_f(t, h, x0))) no_root(t, h);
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
