// The stress checks of the member design: the design forces at the maximum moment and below
// the joint with the curtain-plate weight the front pile carries, the buckling length, and the
// node forces of the section tables, then the allowable-stress checks of all of them.
#include "nkr_strs.h"

#include "cal_items.h"
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "set_strs.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// Curtain-plate weight carried by the front pile above the axis position x (m from the pile
// head) in case c: the part of the plate in air and the part under water above x.
class PlateWeight {
public:
    PlateWeight(const kui_hai& hai, int c) {
        const double cs = std::cos(gaibu.deg_rad * hai.ang[0]);
        lc_ = gaibu.cw_btm / cs;
        lw_ = gaibu.tide_lv[gaibu.case_tide[c]] / cs;
        on_ = gaibu.cwwt_sw == 1;
    }
    double at(double x) const {
        if (!on_) return 0.0;
        double a = 0.0;
        double b = 0.0;
        if (lw_ < 0.0) {
            b = std::min(lc_, x);
        } else if (lw_ >= lc_) {
            a = std::min(lc_, x);
        } else if (x <= lw_) {
            a = x;
        } else {
            a = lw_;
            b = std::min(x, lc_) - lw_;
        }
        return gaibu.cw_w_sub * b + gaibu.cw_w_air * a;
    }

private:
    double lc_ = 0.0;   // plate bottom along the front pile, m
    double lw_ = 0.0;   // water level along the front pile (negative above the head), m
    bool on_ = false;   // the plate weight is carried by the pile
};

// Depth along the pile at which beta x length from the head first passes 1. When it never does,
// the whole layer model counts (the pile is short against its soil).
double z_beta(const kui_elm& e) {
    double s = 0.0;
    double z = 0.0;
    for (int i = 0; i < e.n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double t = rnd_dec(e.beta[k] * e.l[k], 6);
        if (s + t > 1.0) return z + rnd_dec((1.0 + 0.001 - s) / e.beta[k], 3);
        s += t;
        z += e.l[k];
    }
    return e.l_all;
}

// Axis position of the bottom of section i of a section table.
std::vector<double> section_bottoms(const kui_dan& d) {
    std::vector<double> x(static_cast<size_t>(std::max(d.n, 0)));
    double s = 0.0;
    for (size_t i = 0; i < x.size(); ++i) x[i] = (s += d.elm.l[i]);
    return x;
}

// Moment of the head row of pile p's fixed-head table (the head moment when there is no table).
double head_moment(const vhm& v, int p) {
    const kui_1m_tbl* t = v.tab_fix[p].get();
    return t && t->n > 0 && !t->m.empty() ? t->m[0] : v.hm[p];
}

// Stresses at the maximum moment (k 0), just below the joint (k 1) or at the pile head (k 2) of
// pile p in case c.
void point_forces(int k, int p, int c, const vhm& v, const PlateWeight& w, const std::vector<kui_kiso>& kiso,
                  const kui_hai& hai, p_kui_strs& r, double zb) {
    const double xm = k == 0 ? v.x_max[p] : k == 1 ? hai.t_pos[p] : 0.0;
    // The section just below the change must lie on the pile.
    if (k == 1 && kiso[0].elm[p].l_all < xm + 0.01)
        refuse_item(cal_items.t_change, cfmt("%sの杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります（変化位置 %.3fm、"
                                             "杭長 %.3fm）",
                                             p == 0 ? "前杭" : "後杭", hai.t_pos[p] + hai.ume[p], hai.len[p]));
    double ii = 0.0;
    double a = 0.0;
    double d = 0.0;
    get_iad(xm + 0.01, kiso[0].elm[p], ii, a, d);
    r.nf[p] = v.hn[p];
    if (p == 0) {
        r.w_plate[p] = w.at(xm);
        r.nf[p] += r.w_plate[p];
    }
    r.mf[p] = std::fabs(k == 0 ? v.m_max[p] : k == 1 ? v.m_joint[p] : head_moment(v, p));
    const kui_elm& e = kiso[static_cast<size_t>(c)].elm[p];
    r.lk[p] = k == 1 ? 0.0 : rnd_dec(gaibu.zakutsu_sw == 0 ? e.l_tsk : zb, 3);
    r.ri[p] = a > 0.0 ? rnd_dec(std::sqrt(ii / a), 3) : 0.0;
    r.lr[p] = r.ri[p] > 0.0 ? rnd_dec(r.lk[p] / r.ri[p], 3) : 0.0;
    r.ak[p] = a;
    r.zk[p] = d > 0.0 ? 2.0 * ii / d : 0.0;
}

// Pile p of the check at the maximum moment takes the head's check when that is the severer. The
// maximum moment may lie in a stronger section than the head (a corroded head above a thicker
// or uncorroded length), where the smaller moment in the weaker section can govern; and in the
// same section the point carries the curtain-plate weight above it, so a pulled pile's head has
// the larger tension. The record stays that of one location.
void take_pile(p_kui_strs& to, const p_kui_strs& from, int p) {
    to.nf[p] = from.nf[p];
    to.mf[p] = from.mf[p];
    to.lk[p] = from.lk[p];
    to.ri[p] = from.ri[p];
    to.lr[p] = from.lr[p];
    to.sta[p] = from.sta[p];
    to.sca[p] = from.sca[p];
    to.ak[p] = from.ak[p];
    to.zk[p] = from.zk[p];
    to.sc[p] = from.sc[p];
    to.sb[p] = from.sb[p];
    to.ratio[p] = from.ratio[p];
    to.sdif[p] = from.sdif[p];
    to.ssum[p] = from.ssum[p];
    for (int k = 0; k < 9; ++k) to.kst[p][k] = from.kst[p][k];
    to.kcoef[p] = from.kcoef[p];
    to.knum[p] = from.knum[p];
    to.w_plate[p] = from.w_plate[p];
}

// The severer of the two checks of pile p's record: the combined ratio of a pushed pile and the
// tension-side stress |sc - sb| against its allowable value, which governs a pulled pile.
double severity(const p_kui_strs& r, int p) {
    const double t = r.sta[p] > 0.0 ? r.sdif[p] / r.sta[p] : 0.0;
    return std::max(r.ratio[p], t);
}

// Buckling length and slenderness of every section of the table, from the case record.
void section_slenderness(kui_dan& d, double lk) {
    for (int j = 0; j < d.n; ++j) {
        const size_t s = static_cast<size_t>(j);
        d.ri[s] = rnd_dec(d.ri[s], 3);
        d.lk[s] = lk;
        d.lr[s] = d.ri[s] > 0.0 ? rnd_dec(lk / d.ri[s], 3) : 0.0;
    }
}

// Node moments and axial forces of case c: each section takes the larger moment of its two
// nodes and the marked points that fall inside it; the front pile adds the plate weight at the
// point whose moment the section took.
void node_forces(kui_dan& d, int p, int c, const std::vector<double>& wn) {
    std::vector<sect_node>& nd = d.node[c];
    const double x1 = d.mark[0][c], m1 = d.mark[1][c];
    const double x2 = d.mark[2][c], m2 = d.mark[3][c];
    const size_t n_w = wn.empty() ? 0 : wn.size() - 1;
    int state = 0;
    double x_prev = 0.0;
    for (int j = 0; j < d.n && static_cast<size_t>(j + 1) < nd.size(); ++j) {
        const size_t s = static_cast<size_t>(j);
        const double x = x_prev + d.elm.l[s];
        sect_node& a = nd[s];
        a.mflag = 0;
        if (std::fabs(a.mf) < std::fabs(nd[s + 1].mf)) {
            a.mf = nd[s + 1].mf;
            a.mflag = 1;
        }
        bool first_here = false;
        bool first_taken = false;
        if (state == 0 && x_prev <= x1 && x1 < x) {
            if (a.mf < std::fabs(m1)) {
                a.mf = std::fabs(m1);
                first_taken = true;
            }
            first_here = true;
            state = 1;
        }
        if (state == 1 && x_prev <= x2 && x2 < x) {
            if (a.mf < std::fabs(m2)) a.mf = std::fabs(m2);
            state = 2;
        }
        // The weight goes with the moment the section keeps: at the marked point when its moment
        // was taken, else at the node whose moment stands, so that nf and w_plate agree.
        a.w_plate = 0.0;
        if (p == 0 && !wn.empty()) {
            if (first_here && first_taken)
                a.w_plate = wn[n_w];
            else if (a.mflag == 1)
                a.w_plate = wn[s];
            else if (j > 0)
                a.w_plate = wn[s - 1];
            a.nf += a.w_plate;
        }
        x_prev = x;
    }
}

// Plate weights at the bottoms of the front pile's sections and, last, at its first marked
// point of case c.
std::vector<double> node_weights(const kui_dan& d, int c, const PlateWeight& w) {
    std::vector<double> wn;
    for (double x : section_bottoms(d)) wn.push_back(w.at(x));
    wn.push_back(w.at(d.mark[0][c]));
    return wn;
}

}  // namespace

bool increased_of(const p_ki_case& pk, int c) {
    if (pk.eq[c] != 0) return true;
    const int k = gaibu.case_kind[c];
    return (k == 2 || k == 4) && gaibu.yoatsu_sw[gaibu.case_tide[c]] == 1;
}

const vhm& vhm_of(const ka_case& kc, int c) {
    if (static_cast<size_t>(c) >= kc.vhm.size() || !kc.vhm[static_cast<size_t>(c)])
        err_exitf("杭頭の断面力がありません  case=%d (nkrkei)", c);
    return *kc.vhm[static_cast<size_t>(c)];
}

void nkr_strs(int c, const p_ki_case& pk, std::vector<kui_kiso>& kiso, const kui_hai& hai, ka_case& kc,
              nkr_out& out, kui_dan (&dan)[2]) {
    const vhm& v = vhm_of(kc, c);
    const PlateWeight w(hai, c);
    p_kui_strs& r0 = out.strs[static_cast<size_t>(c)];
    p_kui_strs& r1 = out.strsr[static_cast<size_t>(c)];
    std::vector<double> wn;
    p_kui_strs head{};
    bool head_above[2] = {false, false};   // the maximum lies below the head: the head is checked too
    for (int p = 0; p < 2; ++p) {
        r0.kno[p] = r1.kno[p] = p;
        dan[p].kno = p;
        const double zb = z_beta(kiso[static_cast<size_t>(c)].elm[p]);
        if (p == 0) wn = node_weights(dan[0], c, w);
        point_forces(0, p, c, v, w, kiso, hai, r0, zb);
        section_slenderness(dan[p], r0.lk[p]);
        if (gaibu.henka_sw[p] == 1) point_forces(1, p, c, v, w, kiso, hai, r1, zb);
        head_above[p] = v.x_max[p] > 0.0;
        if (head_above[p]) point_forces(2, p, c, v, w, kiso, hai, head, zb);
    }
    r0.n = r1.n = head.n = 2;
    for (int p = 0; p < 2; ++p) node_forces(dan[p], p, c, p == 0 ? wn : std::vector<double>{});
    const bool inc = increased_of(pk, c);
    set_strs(inc, r0, gaibu.kui_type, 0);
    if (head_above[0] || head_above[1]) {
        set_strs(inc, head, gaibu.kui_type, 0);
        for (int p = 0; p < 2; ++p)
            if (head_above[p] && severity(head, p) > severity(r0, p)) take_pile(r0, head, p);
    }
    set_strs(inc, r1, gaibu.kui_type2, 1);
    for (int p = 0; p < 2; ++p) {
        kui_dan& d = dan[p];
        const double jp = d.t_pos;
        double z = 0.0;
        for (int j = 0; j < d.n; ++j) {
            z += d.elm.l[static_cast<size_t>(j)];
            const int grade = (z > jp && jp != 0.0) ? gaibu.kui_type2[p] : gaibu.kui_type[p];
            set_strs2(inc, d, grade, c, j);
        }
    }
}

void cut_at_joint(kui_dan& d) {
    if (d.t_pos == 0.0) return;
    double z = 0.0;
    for (int j = 0; j < d.n; ++j) {
        z += d.elm.l[static_cast<size_t>(j)];
        if (d.t_pos <= z) {
            d.n = j + 1;
            return;
        }
    }
}

void get_iad(double x, const kui_elm& e, double& ii, double& a, double& d) {
    ii = a = d = 0.0;
    if (e.l_all < x) err_exitf("最大モーメントの位置（上部工下面から %.3fm）が上部工下面から杭先端までの長さ %.3fm を超えました", x, e.l_all);
    double s = 0.0;
    for (int k = 0; k < e.n; ++k) {
        const size_t i = static_cast<size_t>(k);
        s += e.l[i];
        if (s >= x) {
            ii = e.i[i];
            a = e.a[i];
            d = e.d[i];
            return;
        }
    }
    err_exitf("最大モーメントの位置（上部工下面から %.3fm）が上部工下面から杭先端までの長さ %.3fm を超えました", x, e.l_all);
}
