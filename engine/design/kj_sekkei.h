// Design pile forces of the limit-state method and the joint-check files. The pile-head forces
// of the pile-design cases (one case per load kind, tide level and side) are resolved into
// vertical and horizontal components, combined with the partial factors of each kind, the
// governing combination of every component, pile, tide level and side is kept (for the files),
// and the design values of each pile at wave time and at seismic time are taken over every
// combination of every level and side; the member design reads them from gaibu.kj_sekkei. Every
// file is written in the working folder; one that cannot be created ends the run with a message
// naming it.
#pragma once

#include "files.h"
#include "ka_case.h"
#include "kui_f.h"
#include "kui_hai.h"
#include "pile.h"

#include <string>
#include <string_view>
#include <vector>

// The two combination times: 0 wave time, 1 seismic time. Each combines the pile forces of
// four load kinds, term i with the factors of lsf_tbl row rows[i], over the tide levels and
// sides that time studies.
struct kj_time {
    int kinds[4];   // load kinds of the terms P0..P3
    int rows[4];    // lsf_tbl rows of their factors; lsf_eq of the row counts them
};
const kj_time& kj_time_of(int u);
bool kj_level_used(int u, int t);          // tide level t is combined at time u
bool kj_side_used(int u, int t, int g);    // side g of a used level is combined at time u

// Calls f(t, g) for each used (tide level, side) of time u, in file order.
template <class F>
void kj_each_used_cell(int u, F&& f) {
    for (int t = 0; t < 4; ++t) {
        if (!kj_level_used(u, t)) continue;
        for (int g = 0; g < 2; ++g)
            if (kj_side_used(u, t, g)) f(t, g);
    }
}

// Pile force of term i of time u for component c, pile p, level t and side g (kinds 0 and 1
// are stored per tide level, the other kinds once per side).
double kj_term(int u, int i, int c, int p, int t, int g);

// The governing combination of time u, component c, pile p, level t, side g as four pairs
// (term force, its factor), the factors by the indices kept in kj_idx.
void kj_gov_terms(int u, int c, int p, int t, int g, double (&out)[8]);

// Names of the files' columns (cp932).
const std::string& kj_comp_name(int c);    // "Ｎ", "Ｓ", "Ｍ"
const std::string& kj_pile_name(int p);    // "前杭", "後杭"
const std::string& kj_side_name(int g);    // "港外", "港内"

// Creates a check or result file of the joint check in the working folder; fatal
// "ファイル[name]をオープンできません (cwall)" when it cannot be created.
void kj_open(TextWriter& f, std::string_view name);

// The pile-head forces of pile p in case a resolved by the pile's inclination: [0] vertical
// C N - S S, [1] horizontal C S + S N, [2] the moment M (kN, kN m); zeros when the case has no
// pile-head results.
void kj_resolve(const ka_case& kc, const kui_hai& hai, int a, int p, double (&out)[3]);

// KJ_CHECK.CSV: the loads per metre and per pile spacing of every pile-design case (empty
// without them). Written before the pile analysis.
void p_kj_check(const std::vector<kui_f>& kf);

// VHM_CHK.CSV: per case the case loads, and per pile the resolved forces, the pile-head forces
// and the values V*, H*, M* of the pile analysis.
void p_vhm_chk(const ka_case& kc, const kui_hai& hai, const star_tbl& st);

// Fills gaibu.kj_pf, kj_max, kj_idx, kj_des and kj_sekkei from the pile-design cases and writes
// KJ_PTN.CSV (every combination), KJ_MAXA.DAT, KJ_MAXB.DAT, KJ_MAX.CSV, KJ_MAX.DAT and KJ_DES.DAT.
void set_kj_sekkei(const ka_case& kc, const kui_hai& hai);

// The parts of set_kj_sekkei, in the order it runs them.
void kj_pile_forces(const ka_case& kc, const kui_hai& hai);   // kj_pf
void kj_combine(TextWriter& ptn);                              // kj_max, kj_idx; KJ_PTN.CSV lines
void kj_design();                                              // kj_des, kj_sekkei (below)
void p_kj_max();                                               // KJ_MAXA.DAT .. KJ_DES.DAT

// kj_des[u][p] (kj_design), time u and pile p, over every combination of every used level and
// side: [0] the largest N (0 when none pushes), [3] the smallest N (0 when none pulls), [2] the M
// of largest magnitude, [1] the largest horizontal force towards the pile's own footing edge, or,
// when no combination pushes it that way, the horizontal force of largest magnitude. A tie keeps
// the earlier combination.

// The combination a design value comes from: its tide level t and side g (-1 when no combination
// gives the value, which is then 0), its n terms as (force, factor) pairs and the value.
struct kj_source {
    int t = -1, g = -1, n = 0;
    double f[4] = {}, gam[4] = {};
    double value = 0.0;
};
// The combination of kj_des[u][p][q] (kj_design).
const kj_source& kj_des_source(int u, int p, int q);
