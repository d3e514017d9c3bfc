// The per-case tables of the pile analysis: seismic and crest flags, the case resultants per
// pile row, the subgrade doubling flag, and the front-pile length and concrete modulus that
// the pile-group stiffness takes.
#include "case_tbl.h"

#include "alloc.h"
#include "gaibu.h"
#include "numeric.h"

#include <cmath>

namespace {

bool is_trough_kind(int kind) { return kind == 2 || kind == 4; }

// Row of kj_ptn that describes pile-design case a.
const kj_ptn_row& ptn_of(int a) { return gaibu.kj_ptn[a - gaibu.antei_cnt]; }

}  // namespace

void set_p_ki_case(p_ki_case& pk) {
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        if (a < gaibu.nami_cnt) {
            pk.eq[a] = 0;
            pk.crest[a] = is_trough_kind(gaibu.case_kind[a]) ? 0 : 1;
        } else if (a < gaibu.antei_cnt) {
            pk.eq[a] = 1;
            pk.crest[a] = a == gaibu.nami_cnt ? 1 : 0;
        } else {
            pk.eq[a] = ptn_of(a).eq;
            pk.crest[a] = 1 - ptn_of(a).side;
        }
    }
    pk.cnt = gaibu.case_cnt;
}

void set_ka_case(ka_case& kc, const std::vector<kui_f>& kf, const kui_hai& hai) {
    mlkacase(kc, gaibu.case_cnt);
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        const kui_f& f = kf[a];
        kc.no[a] = a;
        kc.v[a] = f.v[1];
        kc.h[a] = -f.h[1];
        kc.m[a] = f.mv[1];
        // A case without a vertical load has no resultant to place: its arm stays 0 and the
        // whole horizontal moment acts about the group centre. A net uplift has a resultant like
        // any other load: its moment about the centre must reach the piles, or the cap would not
        // be in equilibrium.
        if (std::fabs(kc.v[a]) > 0.00001) {
            kc.arm[a] = rnd_dec((f.mv[1] + f.mh[1]) / kc.v[a], 3);
            kc.ecc[a] = rnd_dec(hai.cen - kc.arm[a], 3);
            kc.mc[a] = rnd_dec(kc.v[a] * kc.ecc[a], 3);
        } else {
            kc.arm[a] = 0.0;
            kc.ecc[a] = hai.cen;
            kc.mc[a] = -f.mh[1];
        }
    }
    kc.cnt = gaibu.case_cnt;
}

int nibai_of_case(const p_ki_case& pk, int a) {
    if (a >= gaibu.antei_cnt) return ptn_of(a).eq;
    if (pk.eq[a] == 1) return 1;
    return is_trough_kind(gaibu.case_kind[a]) && gaibu.yoatsu_sw[gaibu.case_tide[a]] == 1 ? 1 : 0;
}

double kui_len_sum(const kui_hai& hai) { return hai.h_push[0] + hai.ume[0]; }

double ec_sup(double fck) {
    static const double kFck[] = {18, 21, 24, 27, 30, 40, 50, 60, 70, 80};
    static const double kEc[] = {2.2e7, 2.35e7, 2.5e7, 2.65e7, 2.8e7, 3.1e7, 3.3e7, 3.5e7, 3.7e7, 3.8e7};
    constexpr int n = sizeof kFck / sizeof kFck[0];
    if (fck < kFck[0]) return kEc[0];
    // The table ends at 80; stronger concrete keeps the last value rather than an extrapolation.
    for (int i = 1; i < n; ++i)
        if (fck < kFck[i]) return (fck - kFck[i - 1]) * (kEc[i] - kEc[i - 1]) / (kFck[i] - kFck[i - 1]) + kEc[i - 1];
    return kEc[n - 1];
}
