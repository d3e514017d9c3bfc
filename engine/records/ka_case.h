// ka_case: the load-case resultants per pile row, one entry per load case, and the pile-head
// results the pile analysis attaches to each case. Allocated by mlkacase.
#pragma once

#include "vhm.h"

#include <memory>
#include <vector>

struct ka_case {
    int cnt;                    // number of cases (case_cnt, antei_cnt before the member design)
    std::vector<double> v;      // vertical load per pile row, kN (also: kc_v)
    std::vector<double> h;      // minus the horizontal load per pile row, kN (also: kc_h)
    std::vector<double> m;      // moment of the vertical loads per pile row, kN m
    std::vector<double> mc;     // moment about the pile-group centre, kN m (also: kc_mg)
    std::vector<double> arm;    // distance of the resultant from the reference point, m
    std::vector<double> ecc;    // eccentricity: pile-group centre minus arm, m
    std::vector<double> dx;     // horizontal displacement of the pile cap, m (also: kc_dx)
    std::vector<double> dy;     // vertical displacement of the pile cap, m (also: kc_dy)
    std::vector<double> rot;    // rotation of the pile cap, rad (also: kc_rot)
    std::vector<int> no;        // the case index (also: kc_idx)
    std::vector<std::unique_ptr<::vhm>> vhm;  // pile-head results per case; null until the pile analysis fills it
};
