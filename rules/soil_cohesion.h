// The cohesion of a clay layer grows with depth: C = C0 + k (depth below the cohesion's reference
// level). A negative C has no meaning for the pile's resistance, so a layer whose line turns
// negative anywhere on the part the pile passes is refused. The line is straight, so the ends of
// that part are its extremes. The front end (in levels) and the calculation's reader (in depths
// below its base level) both judge a layer's ends by this one test.
#pragma once

#include <string>

namespace soil_cohesion {

// Levels and lengths are typed in decimals: an end of a cohesion line that should be 0 may come
// out a few bits below it.
constexpr double kDecimalSlack = 1e-9;

// Whether C = c0 + k depth is negative at depth (m below the cohesion's reference level).
inline bool negative_at(double c0, double k, double depth) { return c0 + k * depth < -kDecimalSlack; }

// The first of n layers whose cohesion line turns negative on the part the pile passes, or -1.
// Layer i starts at depth z[i] (m below the base level, growing down) with c0[i] and k[i]; the tip
// lies at depth z_tip and the cohesion's reference level at ref below the base level's depth
// origin (reference level - base level, as the calculation takes it: depth + ref is the depth
// below the reference level). Both the calculation's reader and the front end's check before a
// run ask this, on the values of the calculation input, so that the two agree at the limit.
inline int first_negative_layer(const double* z, const double* c0, const double* k, int n, double z_tip, double ref) {
    for (int i = 0; i < n; ++i) {
        const double z1 = z[i];
        if (!(z1 < z_tip)) break;
        const double z2 = i + 1 < n ? (z[i + 1] < z_tip ? z[i + 1] : z_tip) : z_tip;
        if (negative_at(c0[i], k[i], z1 + ref) || negative_at(c0[i], k[i], z2 + ref)) return i;
    }
    return -1;
}

// The refusal of layer i of side (0 front, 1 rear) whose cohesion turns negative (UTF-8). The
// line turns on the cohesion's reference level, read at the file's end (ref_line), which is
// named with it.
inline std::string fault(int side, int i, int ref_line) {
    return std::string("粘着力(") + (side == 0 ? "前杭側" : "後杭側") + "、第" + std::to_string(i + 1) +
           "層)が層内で負の値になります（粘着力の基準標高は" + std::to_string(ref_line) + "行目）";
}

}  // namespace soil_cohesion
