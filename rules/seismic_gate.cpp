// The seismic coefficient as the calculation takes it, and whether its seismic cases are made.
#include "seismic_gate.h"

#include "cal_ranges.h"
#include "rnd_unit.h"

#include <cstdio>

namespace seismic_gate {

double coefficient(int mode, double f1, double f2, double f3, double given) {
    return mode != 0 ? rnd_dec(f1 * f2 * f3, 2) : given;
}

double regional(int mode, double f1, double given) { return mode != 0 ? f1 : given; }

std::string product_fault(int mode, double coefficient) {
    const cal_range::Quantity& q = cal_quantity::kSeismicCoefficient;
    if (mode == 0 || cal_range::within(q, coefficient)) return {};
    char v[96];
    std::snprintf(v, sizeof v, "%.2f が範囲 %g ～ %g の外です", coefficient, q.lo, q.hi);
    return std::string("地域別震度×地盤種別係数×重要度係数の設計震度 ") + v;
}

bool cases(bool studied, double coefficient) { return studied && coefficient != 0.0; }

}  // namespace seismic_gate
