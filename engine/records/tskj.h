// tskj: a load table of the protruding part of a pile (positions along the pile axis from the
// pile head), or the same loads by depth. Allocated by mal_tskj with five spare entries.
#pragma once

#include <array>
#include <vector>

struct tskj {
    int n;                                  // number of entries in use (set by whoever fills it)
    std::vector<int> sw;                    // kind: 1 axial, 2 lateral, both linear; 3 lateral;
                                            // 4 axial and 5 lateral with the dynamic-pressure shape
    std::vector<std::array<double, 2>> x;   // start and end position, m
    std::vector<std::array<double, 2>> q;   // intensity at start and end: kN/m (kinds 1-3),
                                            // coefficient and offset (kinds 4, 5)
};
