// kj_ptn: one row of the pile-design case table (gaibu.kj_ptn, limit-state runs only).
// Pile-design case a (a >= antei_cnt) is described by row a - antei_cnt.
#pragma once

struct kj_ptn_row {
    int kind;   // 0 permanent, 1 wave, 2 V and 3 H of the other force at wave time,
                // 4 seismic, 5 V and 6 H of the other force at seismic time
    int tide;   // tide-level index 0..3
    int side;   // 0 crest side, 1 trough side
    int eq;     // 1 for kinds 4, 5 and 6, else 0
    int link;   // stability case whose loads and water level the row takes
};
