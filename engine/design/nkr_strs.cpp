// The stress checks of the member design: the design forces at the maximum moment and below
// the joint with the curtain-plate weight the front pile carries, the buckling length, and every
// section of the section tables at its own severest place; the record at the maximum stands for
// the severest check of the whole pile.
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

// Moment of the head row of pile p's fixed-head table (the head moment when there is no table).
double head_moment(const vhm& v, int p) {
    const kui_1m_tbl* t = v.tab_fix[p].get();
    return t && t->n > 0 && !t->m.empty() ? t->m[0] : v.hm[p];
}

// The section of pile p's table on the wall part side that the point x is checked in: the
// section just below the point (the one holding x + 0.01) when it lies on that side, else the
// nearest section of that side (a point at the change, or within a centimetre above it).
size_t section_at(const kui_elm& e, const kui_dan& d, double x, int side) {
    const double at = x + 0.01;
    if (e.l_all < at)
        err_exitf("最大モーメントの位置（上部工下面から %.3fm）が上部工下面から杭先端までの長さ %.3fm を超えました", at, e.l_all);
    const size_t n = std::min(static_cast<size_t>(std::max(e.n, 0)), d.part.size());
    size_t hold = n;
    double s = 0.0;
    for (size_t k = 0; k < n && hold == n; ++k) {
        s += e.l[k];
        if (s >= at) hold = k;
    }
    if (hold == n) err_exitf("最大モーメントの位置（上部工下面から %.3fm）が上部工下面から杭先端までの長さ %.3fm を超えました", at, e.l_all);
    if (d.part[hold] == side) return hold;
    if (side == pile_wall::kAbove) {
        for (size_t k = hold; k-- > 0;)
            if (d.part[k] == side) return k;
    } else {
        for (size_t k = hold + 1; k < n; ++k)
            if (d.part[k] == side) return k;
    }
    err_exitf("杭の断面（%s）が見つかりません（位置 %.3fm）", side == pile_wall::kAbove ? "杭厚変化位置より上" : "杭厚変化位置より下", x);
}

// Stresses at the maximum moment (k 0), just below the joint (k 1) or at the pile head (k 2) of
// pile p in case c, in the section of the wall part side.
void point_forces(int k, int p, int c, int side, const vhm& v, const PlateWeight& w, const std::vector<kui_kiso>& kiso,
                  const kui_hai& hai, const kui_dan& d, p_kui_strs& r, double zb) {
    const double xm = k == 0 ? v.x_max[p] : k == 1 ? d.wall.pos : 0.0;
    // The section just below the change must lie on the pile.
    if (k == 1 && kiso[0].elm[p].l_all < xm + 0.01)
        refuse_item(cal_items.t_change, cfmt("%sの杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります（変化位置 %.3fm、"
                                             "杭長 %.3fm）",
                                             p == 0 ? "前杭" : "後杭", d.wall.pos + hai.ume[p], hai.len[p]));
    const kui_elm& e0 = kiso[0].elm[p];
    const size_t q = section_at(e0, d, xm, side);
    const double ii = e0.i[q], a = e0.a[q], dd = e0.d[q];
    r.nf[p] = v.hn[p];
    r.w_plate[p] = 0.0;
    if (p == 0) {
        // A change at or inside the embedment takes the forces where the pile enters the concrete.
        r.w_plate[p] = w.at(k == 1 ? pile_wall::joint_forces_at(d.wall) : xm);
        r.nf[p] += r.w_plate[p];
    }
    r.mf[p] = std::fabs(k == 0 ? v.m_max[p] : k == 1 ? v.m_joint[p] : head_moment(v, p));
    const kui_elm& e = kiso[static_cast<size_t>(c)].elm[p];
    r.lk[p] = k == 1 ? 0.0 : rnd_dec(gaibu.zakutsu_sw == 0 ? e.l_tsk : zb, 3);
    r.ri[p] = a > 0.0 ? rnd_dec(std::sqrt(ii / a), 3) : 0.0;
    r.lr[p] = r.ri[p] > 0.0 ? rnd_dec(r.lk[p] / r.ri[p], 3) : 0.0;
    r.ak[p] = a;
    r.zk[p] = dd > 0.0 ? 2.0 * ii / dd : 0.0;
    r.x_at[p] = xm;
    r.part[p] = side;
}

// The record's fields of pile p, which the record of the severest place takes whole from the
// check that stands for the pile: its place, the wall part it was checked in and every value of
// the check, so that the record stays that of one location.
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
    to.x_at[p] = from.x_at[p];
    to.part[p] = from.part[p];
}

// The stresses of pile p of a record that holds that pile alone, in the steel given (the other
// pile's entry is checked in the same steel and never read).
void check_in_steel(bool inc, p_kui_strs& one, int steel) {
    const int grade[2] = {steel, steel};
    set_strs(inc, one, grade, 0);
}

double severity(const p_kui_strs& r, int p) { return pile_wall::severity(r.ratio[p], r.sdif[p], r.sta[p]); }

double node_severity(const sect_node& a) { return pile_wall::severity(a.ratio, a.sdif, a.sta); }

// Buckling length and slenderness of every section of the table, from the case record.
void section_slenderness(kui_dan& d, double lk) {
    for (int j = 0; j < d.n; ++j) {
        const size_t s = static_cast<size_t>(j);
        d.ri[s] = rnd_dec(d.ri[s], 3);
        d.lk[s] = lk;
        d.lr[s] = d.ri[s] > 0.0 ? rnd_dec(lk / d.ri[s], 3) : 0.0;
    }
}

// One place along a section where its check may govern: the position and |M|.
struct Candidate {
    double x;
    double m;
};

// The places of section j (from x0 to x1 along the axis) of case c whose moments can be its
// largest: its two nodes, the rows of the fixed-head table and its shear zeros inside it, and the
// marked points inside it.
std::vector<Candidate> section_candidates(const kui_dan& d, int c, const kui_1m_tbl* t, const std::vector<double>& node_m,
                                          int j, double x0, double x1) {
    const size_t s = static_cast<size_t>(j);
    std::vector<Candidate> out{{x0, node_m[s]}, {x1, node_m[s + 1]}};
    auto inside = [&](double x) { return x0 <= x && x <= x1; };
    if (t) {
        const int rows = std::min(t->n, t->room());
        for (int r = 0; r < rows; ++r) {
            const size_t u = static_cast<size_t>(r);
            if (inside(t->x[u])) out.push_back({t->x[u], std::fabs(t->m[u])});
        }
        for (size_t k = 0; k < t->zero_x.size() && k < t->zero_m.size(); ++k)
            if (inside(t->zero_x[k])) out.push_back({t->zero_x[k], std::fabs(t->zero_m[k])});
    }
    // The marked points belong to the section that holds them from its top (the lower node is the
    // next section's top).
    for (int k = 0; k < 2; ++k) {
        const double x = d.mark[2 * k][c];
        if (x0 <= x && x < x1) out.push_back({x, std::fabs(d.mark[2 * k + 1][c])});
    }
    return out;
}

// The check of every section of pile p's table in case c at its severest place: each place is
// checked in the section's own area, modulus, slenderness and steel, with the axial force there
// (the front pile carries the plate weight above the place), and the severer by severity() is
// the section's record (the first of equal ones, from the top node down). mflag is set when the
// record is not at the section's top node.
void section_checks(kui_dan& d, int p, int c, const vhm& v, const PlateWeight& w, bool inc) {
    if (c < 0 || c >= kDanCaseRoom) return;
    std::vector<sect_node>& nd = d.node[c];
    if (d.n < 1 || nd.size() < static_cast<size_t>(d.n) + 1) return;
    std::vector<double> node_m(nd.size());
    for (size_t k = 0; k < nd.size(); ++k) node_m[k] = std::fabs(nd[k].mf);
    const kui_1m_tbl* t = v.tab_fix[p].get();
    double x0 = 0.0;
    for (int j = 0; j < d.n; ++j) {
        const size_t s = static_cast<size_t>(j);
        const double x1 = x0 + d.elm.l[s];
        // The section's own steel, of the wall part it lies in wholly.
        const int grade = d.wall.steel[d.part[s]];
        sect_node best{};
        double best_sev = 0.0;
        bool have = false;
        int k = 0;
        for (const Candidate& q : section_candidates(d, c, t, node_m, j, x0, x1)) {
            sect_node& a = nd[s];
            a.mf = q.m;
            a.w_plate = p == 0 ? w.at(q.x) : 0.0;
            a.nf = v.hn[p] + a.w_plate;
            set_strs2(inc, d, grade, c, j);
            const double sev = node_severity(a);
            if (!have || sev > best_sev) {
                best = a;
                best.mflag = k == 0 ? 0 : 1;
                best.x = q.x;
                best_sev = sev;
                have = true;
            }
            ++k;
        }
        nd[s] = best;
        x0 = x1;
    }
}

// Pile p of the record r takes section j of table d's check of case c: the section's place is
// checked again as a point, in the section's own area, modulus, slenderness and steel and with
// the forces there, by the routine that checks every point of the record, and the record takes
// it whole.
void take_section(p_kui_strs& r, const kui_dan& d, int c, int j, int p, bool inc) {
    const size_t s = static_cast<size_t>(j);
    const sect_node& a = d.node[c][s];
    p_kui_strs one{};
    one.n = 2;
    one.nf[p] = a.nf;
    one.mf[p] = a.mf;
    one.lk[p] = d.lk[s];
    one.ri[p] = d.ri[s];
    one.lr[p] = d.lr[s];
    one.ak[p] = d.a[s];
    one.zk[p] = d.z[s];
    one.w_plate[p] = a.w_plate;
    one.x_at[p] = a.x;
    one.part[p] = d.part[s];
    check_in_steel(inc, one, d.wall.steel[d.part[s]]);
    // A section's combined ratio below 0 (a pulled section whose tension side governs) is kept
    // at 0 in the record, as the summary has always shown it.
    one.ratio[p] = std::max(one.ratio[p], 0.0);
    take_pile(r, one, p);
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
    const bool inc = increased_of(pk, c);
    for (int p = 0; p < 2; ++p) {
        r0.kno[p] = r1.kno[p] = p;
        dan[p].kno = p;
        const double zb = z_beta(kiso[static_cast<size_t>(c)].elm[p]);
        // The maximum, then the head where the maximum lies below it, each in the wall or walls
        // its place lies in; the severest of them stands for the pile.
        bool have = false;
        for (int k : {0, 2}) {
            if (k == 2 && !(v.x_max[p] > 0.0)) continue;
            const int parts = pile_wall::parts_at(dan[p].wall, k == 0 ? v.x_max[p] : 0.0);
            for (int side : {pile_wall::kAbove, pile_wall::kBelow}) {
                if (!pile_wall::holds(parts, side)) continue;
                p_kui_strs one{};
                one.n = 2;
                point_forces(k, p, c, side, v, w, kiso, hai, dan[p], one, zb);
                check_in_steel(inc, one, dan[p].wall.steel[side]);
                if (!have || severity(one, p) > severity(r0, p)) take_pile(r0, one, p);
                have = true;
            }
        }
        section_slenderness(dan[p], r0.lk[p]);
        if (dan[p].wall.change) point_forces(1, p, c, pile_wall::kBelow, v, w, kiso, hai, dan[p], r1, zb);
    }
    r0.n = r1.n = 2;
    // The record below the joint of a pile without one stays empty, with the constants of its one
    // steel.
    const int grade_below[2] = {dan[0].wall.steel[pile_wall::kBelow], dan[1].wall.steel[pile_wall::kBelow]};
    set_strs(inc, r1, grade_below, 1);
    // Every section at its own severest place; a section severer than the maximum point and the
    // head stands for the whole pile in the record at the maximum.
    for (int p = 0; p < 2; ++p) {
        kui_dan& d = dan[p];
        section_checks(d, p, c, v, w, inc);
        if (c >= kDanCaseRoom || d.node[c].size() < static_cast<size_t>(std::max(d.n, 0)) + 1) continue;
        for (int j = 0; j < d.n; ++j)
            if (node_severity(d.node[c][static_cast<size_t>(j)]) > severity(r0, p)) take_section(r0, d, c, j, p, inc);
    }
}
