// Member design of the stability cases: the stress checks (nkr_strs.h), then the bearing
// capacity with the negative skin friction, the pile-head joint and the curtain plate. The
// records go to the result writers.
#include "bearing.h"
#include "chk_kuitou.h"
#include "cw_dkei.h"
#include "cw_genkai.h"
#include "gaibu.h"
#include "nkr_strs.h"
#include "set_strs.h"
#include "soil_kui.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// What the bearing routines take of pile p in case c, its walls as the pile's wall rule gives
// them. The negative-friction check uses the allowable stress at the maximum moment of a pile
// without a thickness change, and the base allowable of the steel below the change of a pile
// with one.
ru_pile ru_input(int c, int p, const p_ki_case& pk, const kui_hai& hai, const vhm& v, const p_kui_strs& strs,
                 const pile_wall::Pile& wall) {
    ru_pile in{};
    in.increased = increased_of(pk, c) ? 1 : 0;
    in.d = hai.dia[p];
    in.wall = wall;
    in.sig_a = wall.change ? base_allowable(wall.steel[pile_wall::kBelow]) : strs.sta[p];
    in.n_head = v.hn[p];
    in.lp = hai.l_all[p];
    in.tide = gaibu.tide_lv[gaibu.case_tide[c]];
    in.p = p;
    in.ang = hai.ang[p];
    return in;
}

void bearing(int c, const p_ki_case& pk, std::vector<kui_kiso>& kiso, const kui_hai& hai, dositu (&soil)[2],
             const ka_case& kc, nkr_out& out, const kui_dan (&dan)[2]) {
    const size_t a = static_cast<size_t>(c);
    const vhm& v = vhm_of(kc, c);
    for (int p = 0; p < 2; ++p) {
        const kui_elm& e = kiso[a].elm[p];
        const ru_pile in = ru_input(c, p, pk, hai, v, out.strs[a], dan[p].wall);
        p_neg_f& nf = out.neg[a][p];
        if (gaibu.dasetsu_sw == 1) {
            p_ru_uckm& r = out.uckm[a][p];
            set_soil_kui(p, hai, e.l_tsk, soil[p], r.ls, r.ns, r.cs, r.code, r.nl);
            stuckmra(in, e, r, nf);
        } else {
            p_ru_nkbr& r = out.nkbr[a][p];
            set_soil_kui(p, hai, e.l_tsk, soil[p], r.ls, r.ns, r.cs, r.code, r.nl);
            stnkbrra(in, e, r, nf);
        }
    }
}

// Pile-head joint: per design block (limit state) from the design pile forces, or per case
// (allowable stress) from the pile-head forces turned to vertical and horizontal.
void joints(int cnt, const kui_hai& hai, const ka_case& kc, nkr_out& out) {
    if (gaibu.sekkei_sw == 1) {
        for (int i = 0; i < 2; ++i)
            for (int p = 0; p < 2; ++p) {
                const double* f = gaibu.kj_sekkei[i][p];
                chk_punch_lsd(i, p, f[0], f[3], f[1], f[2], hai, out.gkui[i][p]);
            }
        return;
    }
    for (int c = 0; c < cnt; ++c) {
        const vhm& v = vhm_of(kc, c);
        for (int p = 0; p < 2; ++p) {
            const double cs = std::cos(gaibu.deg_rad * hai.ang[p]);
            const double sn = std::sin(gaibu.deg_rad * hai.ang[p]);
            const double vv = v.hn[p] * cs - v.hs[p] * sn;
            const double hh = v.hs[p] * cs + v.hn[p] * sn;
            chk_kuitou(c, p, vv, hh, v.hm[p], hai, out.tou[static_cast<size_t>(c)][p]);
        }
    }
}

// Curtain plate, designed once. Allowable stress: the case with the largest pressure over its
// allowance factor governs. Limit state: the largest pressure of the wave cases (with its case)
// and of the seismic cases. Strictly greater replaces, so the first of equal values wins.
void curtain_plate(int cnt, const p_ki_case& pk, nkr_out& out) {
    if (gaibu.sekkei_sw == 0) {
        int idx = -1;
        double best = -1.0e38;
        for (int c = 0; c < cnt; ++c) {
            const double f = increased_of(pk, c) || c >= gaibu.nami_cnt ? 1.5 : 1.0;
            const double w = cw_allow_pressure(c) / f;
            if (w > best) {
                best = w;
                idx = c;
            }
        }
        if (idx >= 0) cw_dkei(pk, out.kisnk, idx, best);
        return;
    }
    int wave_idx = 0;
    double pw = -1.0e38;
    double ps = -1.0e38;
    for (int c = 0; c < cnt; ++c) {
        if (c < gaibu.nami_cnt) {
            if (gaibu.cw_p[c] > pw) {
                pw = gaibu.cw_p[c];
                wave_idx = c;
            }
        } else if (gaibu.cw_p[c] > ps) {
            ps = gaibu.cw_p[c];
        }
    }
    cw_genkai(out.kg, pw, ps, wave_idx);
}

}  // namespace

void nkrkei(p_ki_case& pk, dositu (&soil)[2], std::vector<kui_kiso>& kiso, kui_hai& hai, ka_case& kc,
            nkr_out& out, kui_dan (&dan)[2]) {
    const int cnt = std::max(gaibu.case_cnt, 0);
    const size_t n = static_cast<size_t>(cnt);
    if (kiso.size() < n || cnt > pk.cnt || cnt > kDanCaseRoom)
        err_exitf("ケース数が記録と合いません  case_cnt=%d (nkrkei)", cnt);
    out = nkr_out{};
    out.strs.assign(n, p_kui_strs{});
    out.strsr.assign(n, p_kui_strs{});
    out.uckm.assign(n, {});
    out.nkbr.assign(n, {});
    out.neg.assign(n, {});
    out.tou.assign(n, {});
    for (int c = 0; c < cnt; ++c) nkr_strs(c, pk, kiso, hai, kc, out, dan);
    for (int c = 0; c < cnt; ++c) bearing(c, pk, kiso, hai, soil, kc, out, dan);
    // The joint checks read the edge distances in cm.
    for (double& e : hai.edge) e *= 100.0;
    joints(cnt, hai, kc, out);
    curtain_plate(cnt, pk, out);
}
