// p_ki_case: the case table of the pile analysis, indexed by load case.
#pragma once

constexpr int kKiCaseRoom = 100;

struct p_ki_case {
    int cnt;                    // number of cases (case_cnt; antei_cnt before the member design)
    int eq[kKiCaseRoom];        // 1 seismic case, 0 wave case
    int crest[kKiCaseRoom];     // 1 crest-side case
};
