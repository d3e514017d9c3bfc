// Writing the per-case pile lists: resultant, springs, reactions and each pile's moments.
#include "han.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "ork.h"
#include "zm_kgr.h"
#include "zm_mt.h"

#include <algorithm>
#include <cmath>

namespace {

const char* kind_text(int kind) { return kind == 0 ? "波圧時" : "地震時"; }

std::string han_title(const CaseHead& h) {
    static const char* const side[2][2] = {{"波の山", "波の谷"}, {"港外側", "港内側"}};
    return sj("杭反力/応力 ") + sj(kind_text(h.kind)) + " " + h.name + " " + sj(side[h.kind][h.side - 1]);
}

const char* action_text(const CaseHead& h) {
    if (h.kind == 0) return h.side == 1 ? "波の山が作用" : "波の谷が作用";
    return h.side == 1 ? "港外側から作用" : "港内側から作用";
}

const char* pile_label(int pile) { return pile == 0 ? "〔前 杭〕" : "〔後 杭〕"; }

size_t uz(int i) { return static_cast<size_t>(i); }

// The head of a moment table, repeated on the continuation sheets.
void table_head(ListWriter& w, int pile, const char* page) {
    if (pile == 0) {
        w.heading(3, sj("最大モーメント及び 1m おきのモーメント・せん断力"));
        w.page(1, "BLANK00.PFM");
    }
    w.page(pile == 0 ? 0 : 1, page);
    w.text(0, sj(pile_label(pile)));
    w.head_page(page);
    w.text(0, sj(pile_label(pile)));
}

}  // namespace

std::string kh_note(double theta, int side) {
    if (std::fabs(theta) <= 0.001) return {};
    const double t = side == 1 ? theta : -theta;
    const char* coef = nullptr;
    if (t > 30) return {};
    if (t > 20) coef = "-0.051・θ+0.71";
    else if (t > 10) coef = "-0.039・θ+0.95";
    else if (t > 0) coef = "-0.034・θ+1.00";
    else if (t > -10) coef = "-0.026・θ+1.00";
    else if (t > -20) coef = "-0.024・θ+0.98";
    else if (t > -30) coef = "-0.017・θ+0.84";
    else return {};
    return cfmt("θ=%4.1fﾟ  Kh'= Kh・(%s)", -t, coef);
}

double head_m0(double m_star, double v_star, double x) { return m_star - x * v_star; }

int mmax_place(const std::vector<double>& x, double xm) {
    const int n = static_cast<int>(x.size());
    if (n == 0) return -1;
    if (x[0] > xm) return -1;
    for (int i = 0; i + 1 < n; ++i)
        if (x[uz(i)] <= xm && xm < x[uz(i + 1)]) return i;
    return n - 1;   // x[n-1] <= xm
}

void han_case(ListWriter& w, Report& r, const std::filesystem::path& dir, int c) {
    const CaseHead& h = r.kh.kuh[uz(c)];
    if (c == 0) {
        w.heading(1, sj("検討ケース毎の杭反力の算定"));
        w.page(1, "BLANK00.PFM");
    }
    // The case's stresses are judged against raised allowables when uplift acts: the heading says
    // so, as the bearing and joint chapters' headings of the same case do.
    const bool uplift = uz(c) < r.kh.kou.size() && r.kh.kou[uz(c)].key.uplift == 1;
    w.heading(2, cfmt(sj("%s  %s(%+7.3fm)  %s%s").c_str(), sj(kind_text(h.kind)).c_str(), h.name.c_str(), h.level,
                      sj(action_text(h)).c_str(), uplift ? sj("（揚圧力が作用）").c_str() : ""));
    w.page(c == 0 ? 0 : 1, "BLANK00.PFM");
    zm_kgr(w, r, dir, c);
    w.heading(3, sj("合力の偏心量"));
    w.page(0, "CW_KGRK02.PFM");
    w.field(0, "%6.3f", h.ll[0]);
    w.field(1, "%6.3f", h.ll[1]);
    w.field(2, "%3d", r.kh.kui_cnt);
    w.field(3, "%6.3f", h.sum_li);
    w.field(4, "%6.3f", h.g_ctr);
    // V・x, V and M reach five-digit thousands in cases with uplift: fewer decimals, never a cut.
    w.fixed(5, 9, 3, h.v_x);
    w.text(6, (h.h_y >= 0 ? "+" : "-") + fit_fixed(9, 3, std::fabs(h.h_y)));
    w.fixed(7, 8, 3, h.v_tot);
    w.field(8, "%6.3f", h.x_res);
    w.field(9, "%6.3f", h.e_ecc);
    w.fixed(10, 9, 3, h.m_grp);
    if (h.x_res >= 0) w.field(11, "-%6.3f", h.x_res);
    else w.field(11, "+%6.3f", std::fabs(h.x_res));
    if (h.e_ecc >= 0) w.field(12, "%6.3f  ", h.e_ecc);
    else w.field(12, "(%6.3f)", h.e_ecc);
}

void han_spring(ListWriter& w, const Report& r, int c) {
    const auto& k = r.kh.kba[uz(c)];
    const int side = r.kh.kuh[uz(c)].side;
    const std::string note[2] = {kh_note(r.cw.kui_ang[0], side), kh_note(r.cw.kui_ang[1], side)};
    bool shown[2] = {false, false};
    const int nf = k[0].n, nr = k[1].n;
    w.heading(3, sj("各杭のバネ常数"));
    w.page(1, "BLANK00.PFM");
    w.page(0, "CW_KBET01.PFM");
    for (int a = 0; a < std::max(nf, nr); ++a) {
        w.page(0, a < nf && a < nr ? "CW_KBET02.PFM" : a < nf ? "CW_KBET04.PFM" : "CW_KBET05.PFM");
        for (int q = 0; q < 2; ++q) {
            const Springs& s = k[uz(q)];
            if (a >= s.n) continue;
            w.field(4 * q, "%2d", a + 1);
            w.field(4 * q + 1, "%8.3f", s.hh[uz(a)]);
            w.field(4 * q + 2, "%10.1f", s.kk[uz(a)]);
            w.field(4 * q + 3, "%8.6f", s.bt[uz(a)]);
        }
        for (int q = 0; q < 2; ++q)
            if (a == k[uz(q)].n && !note[q].empty()) {
                w.text(10 + q, sj(note[q]));
                shown[q] = true;
            }
    }
    if (!note[0].empty() || !note[1].empty()) {
        w.page(0, "CW_KBET03.PFM");
        for (int q = 0; q < 2; ++q)
            if (!note[q].empty() && !shown[q]) w.text(10 + q, sj(note[q]));
    }
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_KBET07.PFM");
    for (int q = 0; q < r.kh.kui_cnt; ++q) {
        const Springs& s = k[uz(q)];
        const double v[5] = {s.k1, s.k2, s.k3, s.k4, s.kv};
        for (int j = 0; j < 5; ++j) w.field_2d(5 * q + j, "%12.3f", v[j]);
    }
}

void han_react(ListWriter& w, const Report& r, int c) {
    const Reactions& h = r.kh.khs[uz(c)];
    w.heading(3, sj("杭反力及び杭頭作用力"));
    w.page(1, "BLANK00.PFM");
    w.page(0, "CW_KHAN00.PFM");
    w.field(0, "%10.3f", h.h_ext);
    w.field(1, "%10.3f", h.v_ext);
    w.field(2, "%10.3f", h.m_ext);
    w.page(0, "CW_KHAN01.PFM");
    for (int q = 0; q < r.kh.kui_cnt; ++q) {
        w.field(3 * q + 3, "%10.3f", h.hs[q]);
        w.field(3 * q + 4, "%10.3f", h.vs[q]);
        w.field(3 * q + 5, "%10.3f", h.ms[q]);
    }
    w.page(0, "CW_KHAN02.PFM");
    w.field(9, "%8.3f", h.dx);
    w.field(10, "%8.3f", h.dy);
    w.field(11, "%9.6f", h.alpha);
    w.page(0, "CW_KHAN03.PFM");
    for (int q = 0; q < r.kh.kui_cnt; ++q)
        for (int j = 0; j < 8; ++j) w.field(8 * q + j + 12, "%10.3f", h.head[q][j]);
    // The springs give the head moment from the head's displacement; the loads along the pile
    // (the front pile's wave force) add the pile's own fixed-end moment about its head, M0. The
    // equivalent nodal moment M* above is taken about the origin, x V* away from M0.
    w.page(0, "CW_KHAN04.PFM");
    for (int q = 0; q < 2; ++q)
        if (q < r.kh.kui_cnt) w.field(q, "%10.3f", head_m0(h.ms[q], h.vs[q], r.kh.kua[uz(q)].xpos));
        else w.text(q, "");
}

namespace {

// A row of a moment table: depth, deflection, moment and shear of point k.
void table_row(ListWriter& w, const char* page, const MomentTable& m, size_t k) {
    w.page(0, page);
    w.field(0, "%9.3f ", m.pit[k]);
    w.field(1, "%9.3f ", m.dlt[k]);
    w.field(2, "%9.3f ", m.mom[k]);
    w.field(3, "%9.3f ", m.sen[k]);
}

// The pile-head values under a moment table.
void head_values(ListWriter& w, const MomentTable& m, const char* page) {
    w.head_end();
    w.page(0, page);
    w.field(0, "%9.6f", m.rot);
    w.field(1, "%7.3f", m.disp);
    w.field(2, "%7.3f", m.xh);
    w.field(3, "%9.3f", 2 * m.mh);
    w.field(4, "%9.3f", m.mh);
}

}  // namespace

void han_kms(ListWriter& w, const Report& r, int c, int pile) {
    const MomentTable& m = r.kh.kms[uz(c)][uz(pile)];
    const double prot = r.kh.kua[uz(pile)].prot;
    const std::vector<double> x(m.pit.begin(), m.pit.begin() + m.n);
    const int at = mmax_place(x, m.xf);
    auto mmax = [&] {
        w.page(0, "CW_KMS01.PFM");
        w.field(0, "%9.3f ", m.xf);
        w.field(2, "%9.3f*", m.mf);
        w.text(4, "*Mmax ");
    };
    table_head(w, pile, "CW_KMS00.PFM");
    if (at == -1) mmax();
    for (int i = 0; i < m.n; ++i) {
        const size_t k = uz(i);
        table_row(w, "CW_KMS01.PFM", m, k);
        if (std::fabs(m.pit[k] - prot) < 0.0001) w.text(4, sj("地表面"));
        if (at == i) mmax();
    }
    head_values(w, m, "CW_KMS02.PFM");
}

void han_pms(ListWriter& w, const Report& r, int c, int pile) {
    const MomentTable& m = r.kh.kms[uz(c)][uz(pile)];
    const std::vector<double> x(m.pit.begin(), m.pit.begin() + m.n);
    // Maxima within 0.0001 m of each other share one row, placed by the fixed head's depth, so
    // that a pair straddling a tabulated depth is not written twice.
    const bool combined = std::fabs(m.xf - m.xp) < 0.0001;
    const int at_f = mmax_place(x, m.xf);
    const int at_p = combined ? at_f : mmax_place(x, m.xp);
    const int last = m.n - 1;
    // The rows at one place; inside the table the single rows star their depths as well, and
    // the combined row's note has no trailing blank.
    auto rows = [&](int place) {
        const bool inside = place >= 0 && place < last;
        if (combined) {
            if (at_f != place) return;
            w.page(0, "CW_PMS01.PFM");
            w.field(0, "%9.3f ", m.xf);
            w.field(2, "%9.3f*", m.mf);
            w.field(4, "%9.3f*", m.mp);
            w.text(5, inside ? "*Mmax" : "*Mmax ");
            return;
        }
        const char* depth = inside ? "%9.3f*" : "%9.3f ";
        if (at_f == place) {
            w.page(0, "CW_PMS01.PFM");
            w.field(0, depth, m.xf);
            w.field(2, place == -1 ? "%9.3f " : "%9.3f*", m.mf);
            w.text(5, "*Mmax ");
        }
        if (at_p == place) {
            w.page(0, "CW_PMS01.PFM");
            w.field(0, depth, m.xp);
            w.field(4, place == -1 ? "%9.3f " : "%9.3f*", m.mp);
            w.text(5, "*Mmax ");
        }
    };
    table_head(w, pile, "CW_PMS00.PFM");
    rows(-1);
    for (int i = 0; i < m.n; ++i) {
        table_row(w, "CW_PMS01.PFM", m, uz(i));
        w.field(4, "%9.3f ", m.momp[uz(i)]);
        rows(i);
    }
    head_values(w, m, "CW_PMS02.PFM");
}

void wr_han(Report& r, const std::filesystem::path& dir) {
    for (int c = 0; c < r.kh.ki_case_cnt; ++c) {
        ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "HAN", c), han_title(r.kh.kuh[uz(c)]), r);
        han_case(w, r, dir, c);
        han_spring(w, r, c);
        han_react(w, r, c);
        for (int b = 0; b < r.kh.kui_cnt; ++b) {
            if (r.cw.mt_mode == 0) han_kms(w, r, c, b);
            else han_pms(w, r, c, b);
            zm_mt(w, r, dir, c, b);
        }
        if (r.k2.ork_sw == 0) ork_max(w, r, c);
        else ork_sect(w, r, c);
        w.end();
    }
}
