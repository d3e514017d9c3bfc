// Judging an outline: sides that cross, corners below the bottom, and the bottom's width.
#include "outline_rule.h"

#include <cmath>

namespace outline_rule {

namespace {

// The side of the line through a and b that c lies on: +1, -1, or 0 on it.
int side(double ax, double ay, double bx, double by, double cx, double cy) {
    const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return v > 0.0 ? 1 : v < 0.0 ? -1 : 0;
}

Verdict crossing(const double* x, const double* y, int n) {
    for (int i = 0; i < n; ++i) {
        const int i1 = (i + 1) % n;
        for (int j = i + 2; j < n; ++j) {
            const int j1 = (j + 1) % n;
            if (j1 == i) continue;   // the side before side i: they share a corner
            const int s1 = side(x[i], y[i], x[i1], y[i1], x[j], y[j]);
            const int s2 = side(x[i], y[i], x[i1], y[i1], x[j1], y[j1]);
            const int s3 = side(x[j], y[j], x[j1], y[j1], x[i], y[i]);
            const int s4 = side(x[j], y[j], x[j1], y[j1], x[i1], y[i1]);
            if (s1 * s2 < 0 && s3 * s4 < 0) return {Fault::crossing, i, j};
        }
    }
    return {};
}

}  // namespace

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

Verdict judge(const double* x, const double* y, int n, double bottom) {
    for (int i = 0; i < n; ++i)
        if (y[i] < bottom && !(std::fabs(y[i] - bottom) < kSameLevel)) return {Fault::below_bottom, i};
    int first = -1;
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(y[i] - bottom) < kSameLevel)) continue;
        if (first < 0) {
            first = i;
        } else if (x[i] != x[first]) {
            return crossing(x, y, n);
        }
    }
    if (first < 0) return crossing(x, y, n);
    return {Fault::no_width, first};
}

}  // namespace outline_rule
