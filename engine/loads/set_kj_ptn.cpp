// The pile-design load cases of the limit-state method: one case per load kind, tide level and
// side, each analysed with unit weighting, so that the pile forces can be combined afterwards
// with the partial factors of each kind. Rows are appended in a fixed order (the combination
// and the check files rely on it) and each is linked to the stability case whose loads and
// water level it repeats.
#include "case_tbl.h"

#include "gaibu.h"
#include "winmain.h"

#include <cmath>

namespace {

// Smallest force that counts; the tests are strict, so a force of exactly this size adds no
// row. A component counts by its magnitude: a force towards the sea or upward loads the piles
// no less than one towards the harbour or downward.
constexpr double kForceMin = 0.00001;

void add_row(int kind, int tide, int side) {
    if (gaibu.ptn_cnt >= kKjPtnRoom)
        err_exitf("杭設計用の荷重ケース（kj_ptn）が%d件を超えました", kKjPtnRoom);
    kj_ptn_row& r = gaibu.kj_ptn[gaibu.ptn_cnt++];
    r.kind = kind;
    r.tide = tide;
    r.side = side;
    r.eq = kind >= 4 ? 1 : 0;
    r.link = 0;
    ++gaibu.case_cnt;
}

// Rows of the other force at one time (0 wave: kinds 2, 3; 1 seismic: kinds 5, 6).
void add_force_rows(const sonota& so, int time, int tide, int side) {
    if (so.flag <= 0) return;
    const int kind_v = time == 0 ? 2 : 5;
    if (std::fabs(so.v[time]) > kForceMin) add_row(kind_v, tide, side);
    if (std::fabs(so.h[time]) > kForceMin) add_row(kind_v + 1, tide, side);
}

// Side of stability case b: 0 for the crest kinds 1 and 3, 1 otherwise.
int side_of_case(int b) { return gaibu.case_kind[b] == 1 || gaibu.case_kind[b] == 3 ? 0 : 1; }

// The stability case a row repeats: the seismic cases by side; any other row the first case of
// its tide level and side. Without such a case (a trough-side dead-load row of a level studied
// for earthquakes in a run without seismic cases) the row takes the first case of its level:
// the permanent loads do not depend on the side, and that case has the level's water.
int link_of_row(const kj_ptn_row& r) {
    if (r.eq == 1) return gaibu.nami_cnt + r.side;
    for (int b = 0; b < gaibu.antei_cnt; ++b)
        if (gaibu.case_tide[b] == r.tide && side_of_case(b) == r.side) return b;
    for (int b = 0; b < gaibu.antei_cnt; ++b)
        if (gaibu.case_tide[b] == r.tide) return b;
    err_exitf("杭設計用の荷重ケースに対応する安定計算ケースがありません（潮位%d）", r.tide);
}

}  // namespace

void set_kj_ptn(const sonota& so) {
    gaibu.ptn_cnt = 0;
    if (gaibu.sekkei_sw != 1) return;
    for (int t = 0; t < kTideRoom; ++t) {
        const int kento = gaibu.kento_sw[t];
        if (kento != 1 && kento != 2) continue;
        add_row(0, t, 0);
        add_row(1, t, 0);
        add_force_rows(so, 0, t, 0);
        if (gaibu.hikinami_sw[t] == 1 || kento == 2) add_row(0, t, 1);
        if (gaibu.hikinami_sw[t] == 1) {
            add_row(1, t, 1);
            add_force_rows(so, 0, t, 1);
        }
    }
    if (gaibu.shindo > 0.0000001) {
        for (int t = 0; t < kTideRoom; ++t) {
            if (gaibu.kento_sw[t] != 2) continue;
            for (int side = 0; side < 2; ++side) {
                add_row(4, t, side);
                add_force_rows(so, 1, t, side);
            }
        }
    }
    if (gaibu.case_cnt > kKiCaseRoom)
        err_exitf("荷重ケース数%dが%dを超えました", gaibu.case_cnt, kKiCaseRoom);
    for (int j = 0; j < gaibu.ptn_cnt; ++j) gaibu.kj_ptn[j].link = link_of_row(gaibu.kj_ptn[j]);
}
