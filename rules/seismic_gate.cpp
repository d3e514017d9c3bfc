// The seismic coefficient as the calculation takes it, and whether its seismic cases are made.
#include "seismic_gate.h"

#include "cal_ranges.h"
#include "rnd_unit.h"

#include <cstdio>

namespace seismic_gate {

// Settles the seismic coefficient, checks what it is made from and decides whether seismic cases
// follow. Mode 0 takes the given value; other modes multiply three factors and round to two
// decimals, so 0.12 × 1.2 × 1.1 = 0.1584 becomes 0.16.
double coefficient(int mode, double f1, double f2, double f3, double given) {
    return mode != 0 ? rnd_dec(f1 * f2 * f3, 2) : given;
}

double regional(int mode, double f1, double given) { return mode != 0 ? f1 : given; }

std::string line_fault(bool studied, int mode, double f1, double f2, double f3, double given) {
    const auto held = [studied](const cal_range::Quantity& q, double v) {
        // When the case is not studied, only the lower limit holds and a value above q.hi passes.
        return studied ? cal_range::within(q, v) : v >= q.lo;
    };
    const auto value = [](const cal_range::Quantity& q, double v) {
        char w[64];
        std::snprintf(w, sizeof w, "%.3f", v);
        return cal_range::out_of_range(q, w);
    };
    if (mode == 0) return held(cal_quantity::kSeismicCoefficient, given) ? "" : value(cal_quantity::kSeismicCoefficient, given);
    const cal_range::Quantity* const factor[3] = {&cal_quantity::kSeismicRegional, &cal_quantity::kSeismicGround,
                                                  &cal_quantity::kSeismicImportance};
    const double f[3] = {f1, f2, f3};
    // Factors are judged in order, so the message names the first one out of range.
    for (int k = 0; k < 3; ++k)
        if (!held(*factor[k], f[k])) return value(*factor[k], f[k]);
    const cal_range::Quantity& q = cal_quantity::kSeismicCoefficient;
    // Factors each within range can still multiply to a value outside the coefficient's own range.
    // The rounded product is tested, the same value coefficient gives its other callers.
    const double product = coefficient(mode, f1, f2, f3, given);
    if (held(q, product)) return {};
    char v[96];
    std::snprintf(v, sizeof v, "%.2f が範囲 %g ～ %g の外です", product, q.lo, q.hi);
    return std::string("地域別震度×地盤種別係数×重要度係数の設計震度 ") + v;
}

// The exact comparison with 0 also catches a product rounded away: 0.004 becomes 0.00 in
// coefficient, and no cases are made.
bool cases(bool studied, double coefficient) { return studied && coefficient != 0.0; }

}  // namespace seismic_gate
