// Whether a soil table's top stands apart from the seabed and the mound top.
#include "soil_table_top.h"

#include <cmath>

namespace soil_table_top {

namespace {

// Two levels typed to the millimetre lie 0.001 apart in decimals, though their binary difference
// may exceed 0.001 in its last bits: the tolerance is taken as typed.
constexpr double kDecimalSlack = 1e-9;

bool apart(double a, double b) { return std::fabs(a - b) > kTolerance + kDecimalSlack; }

}  // namespace

bool differs(double top, double seabed, double mound_top) {
    const bool mound = mound_top != 0.0;
    return apart(top, seabed) && (!mound || apart(top, mound_top));
}

}  // namespace soil_table_top
