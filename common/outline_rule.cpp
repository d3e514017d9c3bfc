/*
 * Finds the first outline point that lies below bottom by kSameLevel or more; failing that,
 * reports a bottom whose points all share one x, even a single point.
 */
#include "outline_rule.h"

#include <cmath>

namespace outline_rule {

Verdict judge(const double* x, const double* y, int n, double bottom) {
    for (int i = 0; i < n; ++i)
        if (y[i] < bottom && !(std::fabs(y[i] - bottom) < kSameLevel)) return {Fault::below_bottom, i};
    int first = -1;
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(y[i] - bottom) < kSameLevel)) continue;
        if (first < 0) {
            first = i;
        } else if (x[i] != x[first]) {
            return {};
        }
    }
    if (first < 0) return {};
    return {Fault::no_width, first};
}

}  // namespace outline_rule
