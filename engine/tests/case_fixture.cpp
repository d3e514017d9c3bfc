// Setting up the engine's load cases of given tide levels for the load-case tests.
#include "case_fixture.h"

#include "gaibu.h"

// For example, levels {0, 1, 1} and {2, 2, 0} with kh 0.1 give, as tide and kind, the wave cases
// (0, 1), (0, 2), (2, 1), then the seismic cases (2, 1) and (2, 2); nami_cnt is 3 and case_cnt 5.
void setup_cases(const std::vector<LevelSpec>& levels, double kh, int sekkei) {
    reset_gaibu();
    gaibu.deg_rad = 0.01745329252;
    gaibu.sekkei_sw = sekkei;
    for (int t = 0; t < 4; ++t) gaibu.kento_sw[t] = 3;
    int n = 0, seismic = -1;
    for (const LevelSpec& l : levels) {
        gaibu.kento_sw[l.tide] = l.kento;
        gaibu.tide_use[l.tide] = l.kento;
        gaibu.hikinami_sw[l.tide] = l.trough;
        gaibu.case_tide[n] = l.tide;
        gaibu.case_kind[n++] = 1;
        if (l.trough) {
            gaibu.case_tide[n] = l.tide;
            gaibu.case_kind[n++] = 2;
        }
        if (l.kento == 2) seismic = l.tide;
    }
    // Taken before the seismic cases are added, so that indices below nami_cnt are wave cases.
    gaibu.nami_cnt = n;
    gaibu.shindo = kh;
    if (kh != 0.0 && seismic >= 0) {
        for (int kind = 1; kind <= 2; ++kind) {
            gaibu.case_tide[n] = seismic;
            gaibu.case_kind[n++] = kind;
        }
    }
    gaibu.case_cnt = gaibu.antei_cnt = n;
}
