// The refusal of a value of the calculation input outside its range (the rule of cal_ranges.h).
#include "cal_ranges.h"

#include <cstdio>

namespace cal_range {

std::string out_of_range(const Quantity& q, std::string_view word) {
    char ends[64];
    std::snprintf(ends, sizeof ends, "%g ～ %g", q.lo, q.hi);
    return std::string(q.item) + "の値[" + std::string(word) + "]が範囲 " + ends + " の外です";
}

}  // namespace cal_range
