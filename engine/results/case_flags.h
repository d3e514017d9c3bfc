// How the result files describe a stability case: its tide level, its crest or trough side and
// its kind with the breaking kinds folded onto the two sides.
#pragma once

#include "gaibu.h"

#include <algorithm>

// Tide level of case i (0 for an index outside the case table).
inline int tide_of(int i) {
    return i >= 0 && i < kCaseRoom ? std::clamp(gaibu.case_tide[i], 0, kTideRoom - 1) : 0;
}

// 1 for a crest-side case (kind 1 or 3), else 2.
inline int crest_flag(int i) { return gaibu.case_kind[i] == 1 || gaibu.case_kind[i] == 3 ? 1 : 2; }

// The case kind with 3 printed as 1 and 4 as 2.
inline int side_kind(int i) {
    return gaibu.case_kind[i] == 3 ? 1 : gaibu.case_kind[i] == 4 ? 2 : gaibu.case_kind[i];
}
