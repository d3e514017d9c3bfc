// Writing the pile stress pages of a case: the stress tables and the allowable derivations.
#include "ork.h"

#include "cfmt.h"
#include "checks.h"
#include "cp932.h"
#include "list_writer.h"
#include "pile_wall.h"
#include "steel_grade.h"
#include "relation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

size_t uz(int i) { return static_cast<size_t>(i); }

// The values one stress table and one allowable-stress page show of a pile (or section).
struct Row {
    double n_ax = 0, m_bd = 0, buck_l = 0, gyr_r = 0, slend = 0, sig_ba = 0, sig_ca = 0, a_sec = 0, z_sec = 0,
           sig_n = 0, sig_bc = 0, chk = 0, sig_t = 0;
    const int* ck = nullptr;
    double slope = 0, numer = 0, cw_wt = 0;
};

Row of(const PileStress& s) {
    return {s.n_ax, s.m_bd, s.buck_l, s.gyr_r, s.slend, s.sig_ba, s.sig_ca, s.a_sec, s.z_sec, s.sig_n,
            s.sig_bc, s.chk, s.sig_t, s.ck, s.slope, s.numer, s.cw_wt};
}

Row of(const PileSections& k, const SectionCheck& s, size_t j) {
    return {s.n_ax, s.m_bd, k.s_bl[j], k.s_r[j], k.s_slend[j], s.sig_ba, s.sig_ca, k.s_area[j], k.s_z[j], s.sig_n,
            s.sig_bc, s.chk, s.sig_t, s.ck, s.slope, s.numer, s.cw_wt};
}

// The verdict mark of a row, by the check table's verdict: a value equal to its limit passes.
const char* mark(const StressVerdict& v) { return !v.ok ? "≧" : v.value == v.limit ? "≦" : "< "; }

// The stress table of one pile, fields base + 1 .. base + 16.
void stress_table(ListWriter& w, int base, const Row& s) {
    PileStress judged;
    judged.n_ax = s.n_ax;
    judged.chk = s.chk;
    judged.sig_t = s.sig_t;
    judged.sig_ba = s.sig_ba;
    const StressVerdict v = stress_verdict(judged);
    const int ad = allowable_decimals(s.chk, s.sig_ba, s.sig_ca);
    w.field(base + 1, "%10.3f", s.n_ax);
    w.field(base + 2, "%10.3f", s.m_bd);
    w.field(base + 3, "%10.1f", s.buck_l);
    w.field(base + 4, "%10.1f", s.gyr_r);
    // The slenderness the allowable was formed with (three decimals), not its tenth.
    w.fixed(base + 5, 10, typed_decimals(s.slend, 1, 3), s.slend);
    w.text(base + 6, cfmt("%10.*f", ad, s.sig_ba));
    w.text(base + 7, cfmt("%10.*f", ad, s.sig_ca));
    w.field(base + 8, "%10.1f", s.a_sec);
    w.field(base + 9, "%10.0f", s.z_sec);
    w.field(base + 10, "%10.0f", s.sig_n);
    w.field(base + 11, "%10.0f", s.sig_bc);
    if (!v.tension) {
        // A table cell is twelve columns: a ratio that needs more decimals to show its side has
        // the room.
        const Relation rel = relate(v.value, v.limit, Bound::at_most, 3, 3);
        w.text(base + 12, cfmt("%6s", rel.value.c_str()));
        w.text(base + 13, sj(mark(v)));
        w.text(base + 14, rel.limit + " ");
        w.text(base + 15, "");
        w.text(base + 16, "");
    } else {
        const Relation rel = relate(v.value, v.limit, Bound::at_most, 0, ad);
        w.text(base + 12, "");
        w.text(base + 13, "");
        w.text(base + 14, "");
        w.text(base + 15, cfmt("%5s", rel.value.c_str()));
        w.text(base + 16, sj(mark(v)) + cfmt("%5s ", rel.limit.c_str()));
    }
}

// The derivation of the allowable axial compressive stress of one pile; red is the joint's
// reduction factor below a joint with a reduced allowable stress.
void allow_page(ListWriter& w, int pile, const std::string& grade, bool plain, const Row& s,
                std::optional<double> red = std::nullopt) {
    const std::string title = cfmt(sj(pile == 0 ? "前 杭(%s)" : "後 杭(%s)").c_str(), grade.c_str());
    const int* ck = s.ck;
    const double lr = s.slend;
    // σca as the stress table above prints it, and the reduction factor with every decimal of
    // the typed percentage: the derivation ends in the value the ratio was formed with.
    const std::string sca = fit_fixed(8, allowable_decimals(s.chk, s.sig_ba, s.sig_ca), s.sig_ca);
    const std::string factor = red ? cfmt_typed(*red, 0, 2, 6) : std::string();
    const std::string slend = fit_fixed(7, typed_decimals(lr, 1, 3), lr);
    if (lr <= ck[0]) {
        if (plain && !red) {
            w.page(0, "CW_KORK02.PFM");
            w.text(0, title);
            w.text(1, slend);
            w.field(2, "%3d", ck[0]);
            w.text(3, sca);
            return;
        }
        w.page(0, "CW_KORK05.PFM");
        w.text(0, title);
        w.text(1, slend);
        w.field(2, "%3d", ck[0]);
        w.field(3, "%4d", ck[1]);
        w.text(4, sca);
        if (plain) w.text(8, "x " + factor);
        else if (red) w.text(8, "x 1.5 x " + factor);
        else w.text(8, "x 1.5");
        return;
    }
    if (lr <= ck[3]) {
        w.page(0, plain ? "CW_KORK03.PFM" : "CW_KORK06.PFM");
        w.text(0, title);
        w.field(1, "%3d", ck[0]);
        w.text(2, slend);
        w.field(3, "%3d", ck[3]);
        w.field(4, "%4d", ck[4]);
        w.field(5, "%4.2f", s.slope);
        w.field(6, "%2d)", ck[0]);
        w.text(7, sca);
    } else {
        w.page(0, plain ? "CW_KORK04.PFM" : "CW_KORK07.PFM");
        w.text(0, title);
        w.text(1, slend);
        w.field(2, "%3d", ck[3]);
        w.field(3, "%8.0f", s.numer);
        w.field(4, "%4d", ck[8]);
        w.text(5, sca);
    }
    if (red) w.text(8, sj("・") + factor);
}

// Where the record of the severest place of pile p lies: its distance from the pile head along
// the axis, the side of the thickness change and the steel it was checked in.
std::string place_text(const Report& r, int p, const PileStress& s) {
    const pile_wall::Pile& w = r.cw.pile[uz(p)];
    std::string t = cfmt(sj("杭頭から %.3f m").c_str(), s.x_at);
    if (w.change) t += sj(s.part == pile_wall::kAbove ? "，杭厚変化位置より上" : "，杭厚変化位置より下");
    return t + sj("（") + steel_grade::name_of(w.steel[s.part]) + sj("）");
}

// The name of the steel the section of pile p from level top down to level lo was checked in:
// the steel of the part its middle lies in (pile_wall::section_part), its ends taken along the
// axis from the superstructure bottom (a level is the bottom less cos(angle) times that length).
std::string grade_of(const Report& r, int p, double top, double lo) {
    const pile_wall::Pile& w = r.cw.pile[uz(p)];
    const double c = std::cos(r.cw.kui_ang[uz(p)] * std::numbers::pi / 180.0);
    const double x0 = (r.cw.sup_btm - top) / c, x1 = (r.cw.sup_btm - lo) / c;
    return steel_grade::name_of(w.steel[pile_wall::section_part(w, x0, x1)]);
}

// A wave case without uplift; every other case has the increased allowable stresses.
bool plain_case(const Report& r, int c) {
    const CaseKey& k = r.kh.kou[uz(c)].key;
    return k.kind == 0 && k.uplift == 2;
}

// The caption over a case's stress pages. A case with the increased allowable stresses says why,
// in the words the case headings of the bearing and joint chapters use.
std::string stress_caption(const Report& r, int c) {
    const CaseKey& k = r.kh.kou[uz(c)].key;
    const bool seismic = k.kind != 0, uplift = k.uplift == 1;
    const char* why = seismic && uplift ? "（地震時，揚圧力が作用）"
                      : seismic        ? "（地震時）"
                      : uplift         ? "（揚圧力が作用）"
                                       : "";
    return sj("杭応力の算定") + sj(why);
}

// The check below the joints, from kour.
void below_joint(ListWriter& w, const Report& r, int c) {
    const CwallTables& cw = r.cw;
    if (!(cw.pile[0].change || cw.pile[1].change)) return;
    const StressCase& k = r.kh.kour[uz(c)];
    const bool reduced = cw.joint_red < 100;
    w.page(1, "CW_KORK01.PFM");
    if (reduced) w.text(0, sj("〔継手位置〕(許容応力度は") + cfmt_typed(cw.joint_red, 4, 1, 4) + sj("%とする)"));
    else w.text(0, sj("〔継手位置〕"));
    w.page(0, "CW_KORK08.PFM");
    for (int p = 0; p < r.kh.kui_cnt; ++p)
        if (cw.pile[uz(p)].change) stress_table(w, 16 * p, of(k.p[uz(p)]));
    if (cw.cwwt_sw == 1) {
        w.page(0, "CW_KORKB.PFM");
        w.field(1, "%8.3f", k.p[0].cw_wt);
    }
    w.page(0, "CW_KORK09.PFM");
    for (int p = 0; p < r.kh.kui_cnt; ++p)
        if (cw.pile[uz(p)].change)
            allow_page(w, p, steel_grade::name_of(cw.pile[uz(p)].steel[pile_wall::kBelow]), plain_case(r, c), of(k.p[uz(p)]),
                       reduced ? std::optional(cw.joint_red / 100) : std::nullopt);
}

const char* pile_name(int p) { return p == 0 ? "前  杭" : "後  杭"; }

}  // namespace

void ork_max(ListWriter& w, const Report& r, int c) {
    const StressCase& k = r.kh.kou[uz(c)];
    w.heading(3, stress_caption(r, c));
    w.page(1, "BLANK00.PFM");
    w.page(0, "CW_KORK08.PFM");
    for (int p = 0; p < r.kh.kui_cnt; ++p) stress_table(w, 16 * p, of(k.p[uz(p)]));
    w.page(0, "CW_KORKC.PFM");
    for (int p = 0; p < 2; ++p) w.text(p + 1, p < r.kh.kui_cnt ? place_text(r, p, k.p[uz(p)]) : "");
    if (r.cw.cwwt_sw == 1) {
        w.page(0, "CW_KORKA.PFM");
        w.field(1, "%8.3f", k.p[0].cw_wt);
    }
    w.page(0, "CW_KORK09.PFM");
    for (int p = 0; p < r.kh.kui_cnt; ++p) {
        const PileStress& ps = k.p[uz(p)];
        allow_page(w, p, steel_grade::name_of(r.cw.pile[uz(p)].steel[ps.part]), plain_case(r, c), of(ps));
    }
    below_joint(w, r, c);
}

namespace {

// The level of the bottom of section s of pile p below top: the pile constants' level of the
// layer the section ends with, which is taken from the pile's axis once. Subtracting the
// sections' rounded lengths from the head down would carry their roundings down a raked pile.
// Results without that layer (sections written without the pile constants) keep the lengths.
double section_bottom(const Report& r, int p, int s, double top) {
    const PileSections& k = r.k2.kdn[uz(p)];
    const PileLayers& l = r.kh.kub[uz(p)];
    const int last = uz(s) < k.s_last.size() ? k.s_last[uz(s)] : -1;
    if (last >= 0 && last < l.n && uz(last) < l.l_btm.size()) return l.l_btm[uz(last)];
    return top - k.s_len[uz(s)];
}

}  // namespace

void ork_sect(ListWriter& w, const Report& r, int c) {
    const auto& kdn = r.k2.kdn;
    const bool plain = plain_case(r, c);
    // Each pile's sections run down from the upper end of its side's first corrosion range.
    double top[2];
    for (int p = 0; p < 2; ++p) top[p] = r.cw.fsk[uz(p)].z_top.empty() ? 0.0 : r.cw.fsk[uz(p)].z_top[0];
    auto row = [&](int p, int s) { return of(kdn[uz(p)], kdn[uz(p)].rec[uz(c)][uz(s)], uz(s)); };
    const int nf = kdn[0].n_sec, nr = kdn[1].n_sec, m = std::min(nf, nr);
    w.heading(3, stress_caption(r, c));
    w.page(1, "BLANK00.PFM");
    for (int s = 0; s < m; ++s) {
        double lo[2];
        for (int p = 0; p < 2; ++p) lo[p] = section_bottom(r, p, s, top[p]);
        w.page(s == 0 ? 0 : 1, "CW_KORK00.PFM");
        for (int p = 0; p < r.kh.kui_cnt; ++p) {
            w.field(2 * p + 33, "%+10.3f", top[p]);
            w.field(2 * p + 34, "%+10.3f", lo[p]);
        }
        w.page(0, "CW_KORK08.PFM");
        for (int p = 0; p < r.kh.kui_cnt; ++p) {
            w.field(2 * p + 33, "%+10.3f", top[p]);
            w.field(2 * p + 34, "%+10.3f", lo[p]);
            stress_table(w, 16 * p, row(p, s));
        }
        if (r.cw.cwwt_sw == 1) {
            w.page(0, "CW_KORKA.PFM");
            w.field(1, "%8.3f", row(0, s).cw_wt);
        }
        w.page(0, "CW_KORK09.PFM");
        for (int p = 0; p < r.kh.kui_cnt; ++p) allow_page(w, p, grade_of(r, p, top[p], lo[p]), plain, row(p, s));
        for (int p = 0; p < 2; ++p) top[p] = lo[p];
    }
    const int q = nf > nr ? 0 : 1;
    if (nf != nr && (q == 0 || r.cw.pile_rows != 1)) {
        for (int s = m; s < std::max(nf, nr); ++s) {
            const double lo = section_bottom(r, q, s, top[q]);
            w.page(1, "CW_KORK10.PFM");
            w.field(0, "%-6s", sj(pile_name(q)).c_str());
            w.field(33, "%+10.3f", top[q]);
            w.field(34, "%+10.3f", lo);
            // The one-pile table page, headed by the pile's name, holds the stress fields.
            w.page(0, "CW_KORK11.PFM");
            w.field(0, "%-6s", sj(pile_name(q)).c_str());
            stress_table(w, 0, row(q, s));
            if (r.cw.cwwt_sw == 1 && q == 0) {
                w.page(0, "CW_KORKA.PFM");
                w.field(1, "%8.3f", row(q, s).cw_wt);
            }
            w.page(0, "CW_KORK09.PFM");
            allow_page(w, q, grade_of(r, q, top[q], lo), plain, row(q, s));
            top[q] = lo;
        }
    }
    below_joint(w, r, c);
}
