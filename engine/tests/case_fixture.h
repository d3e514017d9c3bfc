// Small engine states for the load-case tests: the wave and seismic cases of a few tide levels,
// set up the way the input reader and the stability driver leave them.
#pragma once

#include <vector>

struct LevelSpec {
    int tide;       // tide-level index 0..3
    int kento;      // 1 waves, 2 waves and earthquake
    int trough;     // 1 when the trough is studied
};

// Clears gaibu and enters the wave cases of the levels (crest, then trough where studied) and,
// when kh is not 0, the two seismic cases at the level with kento 2; antei_cnt = case_cnt.
void setup_cases(const std::vector<LevelSpec>& levels, double kh, int sekkei = 1);
