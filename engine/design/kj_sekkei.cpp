// Design pile forces: the resolved pile-head forces of the pile-design cases, their factored
// combinations and the design values of each pile. Every combination is written to
// KJ_PTN.CSV as it is formed, so an engineer can follow how the governing value arose.
#include "kj_sekkei.h"

#include "cfmt.h"
#include "chk_kuitou.h"
#include "cp932.h"
#include "gaibu.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A pile force smaller than this in magnitude does not open its own factor loop.
constexpr double kForceMin = 0.0001;

const kj_time kTimes[2] = {
    {{0, 1, 2, 3}, {0, 1, 3, 3}},   // wave time: permanent, wave, other force V and H
    {{0, 4, 5, 6}, {0, 2, 4, 4}},   // seismic time: permanent, seismic, other force V and H
};

double factor(int row, int i) { return gaibu.lsf_tbl[row][i]; }

// One candidate combination with n terms and factor indices idx (0 for the missing terms).
struct Cand {
    int n;
    int idx[4];
};

// Its line of KJ_PTN.CSV: names, the n indices, the n pairs (force, factor), the value; the
// columns of absent terms stay empty so the value is always in the same column.
void p_cand(TextWriter& ptn, int c, int p, int t, int g, const Cand& k, const double (&pf)[4],
            const kj_time& tm, double value) {
    std::string s = kj_comp_name(c) + "," + kj_pile_name(p) + "," + gaibu.tide_name[t] + "," + kj_side_name(g);
    for (int i = 0; i < 4; ++i) s += i < k.n ? cfmt(",%d", k.idx[i]) : ",";
    s += ",";
    for (int i = 0; i < 4; ++i)
        s += i < k.n ? cfmt(",%f,%f", pf[i], factor(tm.rows[i], k.idx[i])) : ",,";
    s += cfmt(",,%f\n", value);
    ptn.put(s);
}

// Every combination of one cell in order, handed to f as (candidate, pile forces, value): the
// other-force terms enter only where they are not zero.
template <class F>
void each_cand(int u, int c, int p, int t, int g, F&& f) {
    const kj_time& tm = kTimes[u];
    double pf[4];
    for (int i = 0; i < 4; ++i) pf[i] = kj_term(u, i, c, p, t, g);
    auto count = [&](int i) { return gaibu.lsf_eq[tm.rows[i]]; };
    auto emit = [&](const Cand& k) {
        double value = 0.0;
        for (int i = 0; i < k.n; ++i) value += pf[i] * factor(tm.rows[i], k.idx[i]);
        f(k, pf, value);
    };
    const bool has2 = std::fabs(pf[2]) > kForceMin, has3 = std::fabs(pf[3]) > kForceMin;
    for (int w = 0; w < count(0); ++w) {
        for (int A = 0; A < count(1); ++A) {
            if (!has2 && !has3) {
                emit({2, {w, A, 0, 0}});
                continue;
            }
            for (int B = 0; B < count(2); ++B) {
                if (!has3) {
                    emit({3, {w, A, B, 0}});
                    continue;
                }
                for (int C = 0; C < count(3); ++C) emit({4, {w, A, B, C}});
            }
        }
    }
}

}  // namespace

const kj_time& kj_time_of(int u) { return kTimes[u]; }

bool kj_level_used(int u, int t) { return u == 0 ? gaibu.kento_sw[t] < 3 : gaibu.kento_sw[t] == 2; }

bool kj_side_used(int u, int t, int g) { return u == 1 || g == 0 || gaibu.hikinami_sw[t] == 1; }

double kj_term(int u, int i, int c, int p, int t, int g) {
    const int kind = kTimes[u].kinds[i];
    return gaibu.kj_pf[kind][c][p][kind <= 1 ? t : 0][g];
}

void kj_gov_terms(int u, int c, int p, int t, int g, double (&out)[8]) {
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = kj_term(u, i, c, p, t, g);
        out[2 * i + 1] = factor(kTimes[u].rows[i], gaibu.kj_idx[u][c][p][t][g][i]);
    }
}

const std::string& kj_comp_name(int c) {
    static const char* const k[] = {"Ｎ", "Ｓ", "Ｍ"};
    return sj(k[c]);
}

const std::string& kj_pile_name(int p) { return sj(p == 0 ? "前杭" : "後杭"); }

const std::string& kj_side_name(int g) { return sj(g == 0 ? "港外" : "港内"); }

void kj_resolve(const ka_case& kc, const kui_hai& hai, int a, int p, double (&out)[3]) {
    out[0] = out[1] = out[2] = 0.0;
    if (a >= static_cast<int>(kc.vhm.size()) || !kc.vhm[a]) return;
    const vhm& r = *kc.vhm[a];
    const double rad = hai.ang[p] * gaibu.deg_rad;
    const double cs = std::cos(rad), sn = std::sin(rad);
    out[0] = cs * r.hn[p] - sn * r.hs[p];
    out[1] = cs * r.hs[p] + sn * r.hn[p];
    out[2] = r.hm[p];
}

void kj_pile_forces(const ka_case& kc, const kui_hai& hai) {
    std::memset(gaibu.kj_pf, 0, sizeof gaibu.kj_pf);
    for (int a = gaibu.antei_cnt; a < gaibu.case_cnt; ++a) {
        const kj_ptn_row& r = gaibu.kj_ptn[a - gaibu.antei_cnt];
        for (int p = 0; p < 2; ++p) {
            double f[3];
            kj_resolve(kc, hai, a, p, f);
            // Kinds 0 and 1 are kept per tide level; a later case of another kind and the same
            // side overwrites an earlier one.
            for (int c = 0; c < 3; ++c) gaibu.kj_pf[r.kind][c][p][r.kind <= 1 ? r.tide : 0][r.side] = f[c];
        }
    }
}

void kj_combine(TextWriter& ptn) {
    std::memset(gaibu.kj_max, 0, sizeof gaibu.kj_max);
    std::memset(gaibu.kj_idx, 0, sizeof gaibu.kj_idx);
    for (int u = 0; u < 2; ++u)
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 2; ++p)
                kj_each_used_cell(u, [&](int t, int g) {
                    // Every combination is written; the one of largest magnitude is kept (a tie
                    // keeps the earlier one).
                    each_cand(u, c, p, t, g, [&](const Cand& k, const double (&pf)[4], double value) {
                        p_cand(ptn, c, p, t, g, k, pf, kTimes[u], value);
                        double& best = gaibu.kj_max[u][c][p][t][g];
                        if (std::fabs(value) > std::fabs(best)) {
                            best = value;
                            for (int i = 0; i < 4; ++i) gaibu.kj_idx[u][c][p][t][g][i] = k.idx[i];
                        }
                    });
                });
}

namespace {

kj_source g_src[2][2][4];

kj_source source_of(int u, int t, int g, const Cand& k, const double (&pf)[4], double value) {
    kj_source s;
    s.t = t;
    s.g = g;
    s.n = k.n;
    for (int i = 0; i < k.n; ++i) {
        s.f[i] = pf[i];
        s.gam[i] = factor(kTimes[u].rows[i], k.idx[i]);
    }
    s.value = value;
    return s;
}

}  // namespace

const kj_source& kj_des_source(int u, int p, int q) { return g_src[u][p][q]; }

void kj_design() {
    std::memset(gaibu.kj_des, 0, sizeof gaibu.kj_des);
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p) {
            double* d = gaibu.kj_des[u][p];
            // Each value keeps the combination it comes from, for the report to print with it.
            kj_source* src = g_src[u][p];
            kj_source h_any_src, h_edge_src;
            for (int q = 0; q < 4; ++q) src[q] = kj_source{};
            // The checks of the joint each want their own extreme, whichever combination and cell
            // gives it: the largest push and the largest pull (each 0 when no combination gives
            // one), the moment of largest magnitude, and the horizontal force pushing the pile
            // towards its own footing edge. The governing combination of a cell, kept by
            // magnitude alone, can hide a pull or such a horizontal force behind a larger
            // opposite one.
            double h_any = 0.0, h_edge = 0.0;
            kj_each_used_cell(u, [&](int t, int g) {
                for (int c = 0; c < 3; ++c)
                    each_cand(u, c, p, t, g, [&](const Cand& k, const double (&pf)[4], double m) {
                        auto keep = [&](double& to, kj_source& from) {
                            to = m;
                            from = source_of(u, t, g, k, pf, m);
                        };
                        if (c == 0) {
                            if (m > d[0]) keep(d[0], src[0]);
                            if (m < d[3]) keep(d[3], src[3]);
                        } else if (c == 2) {
                            if (std::fabs(m) > std::fabs(d[2])) keep(d[2], src[2]);
                        } else {
                            if (std::fabs(m) > std::fabs(h_any)) keep(h_any, h_any_src);
                            if (kj_towards_edge(p, m) && std::fabs(m) > std::fabs(h_edge)) keep(h_edge, h_edge_src);
                        }
                    });
            });
            // A pile that no combination pushes towards its edge keeps the force of largest
            // magnitude, whose direction tells the check that there is nothing to check.
            const bool edge = std::fabs(h_edge) > kForceMin;
            d[1] = edge ? h_edge : h_any;
            src[1] = edge ? h_edge_src : h_any_src;
        }
    std::memcpy(gaibu.kj_sekkei, gaibu.kj_des, sizeof gaibu.kj_des);
}

void set_kj_sekkei(const ka_case& kc, const kui_hai& hai) {
    kj_pile_forces(kc, hai);
    TextWriter ptn;
    kj_open(ptn, "KJ_PTN.CSV");
    kj_combine(ptn);
    ptn.close();
    kj_design();
    p_kj_max();
}
