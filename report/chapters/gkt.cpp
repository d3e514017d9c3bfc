// Writing the joint chapter by the limit-state method: conditions, combinations, each load's checks
#include "gkt.h"

#include "cfmt.h"
#include "cp932.h"
#include "zm_gkt.h"

#include <cmath>
#include <string>

namespace {

// The mark and the verdict of a value against its limit, equal passing.
void verdict_fields(ListWriter& w, const Relation& r) {
    w.text(20, r.ok ? mark_le() : std::string(">  "));
    w.text(21, verdict(r.ok));
}

// A length under check and the pile's embedment in the fields 7 and 8 ("%6.3f" each, with the
// decimals that show the value's side where it would print like its limit); then the mark and
// the verdict.
void length_checked(ListWriter& w, double value, double limit) {
    const Relation r = w.relation(7, 8, value, limit, Bound::at_most, 6, 3, 6, 3);
    w.text(7, r.value);
    w.text(8, r.limit);
    verdict_fields(w, r);
}

// The running number of the checks of one load kind and pile.
void item(ListWriter& w, int& n) { w.field(99, " %d)", n++); }

// The punching-shear check by pushing in or by pulling out: the values of that check with the
// ones both share.
struct Punching {
    const char* name;
    double d, bd, p, bp, br, up, gb, v, gi, sd, c;
};

void punching(ListWriter& w, const JointLimit& g, const Punching& s, int& n) {
    w.page(0, "CW_GKT04.PFM");
    item(w, n);
    w.text(98, sj(s.name));
    w.fixed(1, 5, 2, s.d);
    w.fixed(2, 5, 2, s.bd);
    w.fixed(3, 8, 6, s.p);
    w.fixed(4, 5, 2, s.bp);
    w.fixed(5, 5, 2, g.g_dia);
    w.fixed(6, 8, 4, g.g_u);
    w.fixed(7, 5, 2, s.br);
    w.fixed(8, 5, 1, g.fck);
    w.fixed(9, 5, 2, g.gam_m);
    w.fixed(10, 6, 1, g.fcd);
    w.fixed(11, 6, 1, g.fpcd);
    w.fixed(12, 8, 4, s.up);
    w.fixed(13, 5, 2, s.gb);
    w.fixed(14, 8, 1, s.v);
    w.fixed(15, 5, 2, s.gi);
    w.fixed(16, 8, 3, s.sd);
    // Against the page's own "1.0" (text of the page, no field: -1): a ratio that would print as
    // 1.00 gains the decimals that show its side (1.000001, 0.99995) as far as its field of eight
    // holds them; it stands right-aligned in six, its digits where they stood in the narrower
    // field before.
    const Relation r = w.relation(17, -1, s.c, 1.0, Bound::at_most, 6, 2, 0, 1);
    w.text(17, r.value);
    verdict_fields(w, r);
}

void embedment(ListWriter& w, const JointLimit& g, int& n) {
    w.page(0, "CW_GKT05.PFM");
    item(w, n);
    w.fixed(1, 5, 2, g.g_dia);
    w.fixed(2, 8, 4, g.g_u);
    w.fixed(3, 5, 1, g.fck);
    w.fixed(9, 5, 2, g.gam_m);
    w.fixed(4, 6, 1, g.fbod);
    w.fixed(5, 8, 3, g.p_emb);
    w.fixed(6, 5, 2, g.gb_emb);
    length_checked(w, g.l_emb, g.l_have);
}

void bending(ListWriter& w, const JointLimit& g, int& n) {
    w.page_with_drawing(0, "CW_GKT06.PFM", "CW_GKT01.PZK");
    item(w, n);
    w.fixed(0, 5, 1, g.fck);
    w.fixed(1, 5, 2, g.gam_m);
    w.fixed(2, 6, 1, g.fad);
    w.fixed(3, 10, 3, g.m_bend);
    w.fixed(4, 5, 2, g.g_dia);
    w.fixed(5, 5, 2, g.gb_bend);
    w.fixed(6, 5, 2, g.gi_bend);
    length_checked(w, g.l_bend, g.l_have);
}

void horizontal_punching(ListWriter& w, const JointLimit& g, int& n) {
    w.page(0, "CW_GKT07.PFM");
    item(w, n);
    w.fixed(0, 5, 1, g.fck);
    w.fixed(1, 5, 2, g.gam_m);
    w.fixed(2, 6, 1, g.fcd);
    w.fixed(3, 6, 1, g.fpcd);
    w.fixed(4, 8, 3, g.h_hor);
    w.fixed(5, 5, 2, g.b_edge);
    w.fixed(6, 6, 2, g.l_have);
    w.fixed(7, 5, 2, g.g_dia);
    const Relation r = w.relation(8, 10, g.tau_hor, g.tau_lim, Bound::at_most, 6, 2, 6, 1);
    w.text(8, r.value);
    w.fixed(9, 5, 2, g.gb_hor);
    w.text(10, r.limit);
    verdict_fields(w, r);
}

// The name of tide level a: the three fixed levels, or the arbitrary one the run named.
std::string tide_level_name(const Report& r, int a) {
    static const char* const fixed[3] = {"H.H.W.L", "H.W.L", "L.W.L"};
    return a < 3 ? std::string(fixed[a]) : r.cw.tide_name;
}

// Any value of the second load pair (the third and the fourth load) off zero.
bool has_second_pair(const std::vector<KjCombination>& lines) {
    for (const KjCombination& l : lines)
        if (std::fabs(l.v[4]) > 0.0001 || std::fabs(l.v[6]) > 0.0001) return true;
    return false;
}

}  // namespace

void gkt_kjmaxab(ListWriter& w, const Report& r, const std::vector<KjCombination>& lines, int k) {
    static const char* const side[2][2] = {{"波の山が作用する場合  ", "波の谷が作用する場合  "},
                                           {"港外側から作用する場合", "港内側から作用する場合"}};
    const char* page = has_second_pair(lines) ? "CW_CHK11.PFM" : "CW_CHK10.PFM";
    for (size_t i = 0; i < lines.size(); ++i) {
        const KjCombination& l = lines[i];
        if (i == 0 || l.a != lines[i - 1].a || l.b != lines[i - 1].b) {
            w.page(0, "BLANK00.PFM");
            w.page(0, page);
            w.text(99, sj(k == 0 ? "波圧作用時" : "地震時") + " " + tide_level_name(r, l.a) + " " + sj(side[k][l.b]));
        }
        const int base = (l.c * 3 + l.d) * 10;
        for (int j = 0; j < 9; ++j) {
            const bool factor = j % 2 == 1 && j < 8;
            w.field(base + j, factor ? "%4.2f" : "%10.3f", l.v[static_cast<size_t>(j)]);
        }
    }
}

namespace {

// The terms of a combination as the engineer writes them: each load times its factor, joined by
// the sign of the load ("576.127 x 1.00 - 705.949 x 1.00").
std::string combination_terms(const KjSource& s) {
    std::string out;
    for (size_t i = 0; i < static_cast<size_t>(s.n); ++i) {
        const bool neg = s.f[i] < 0.0;
        out += i == 0 ? (neg ? "-" : "") : (neg ? " - " : " + ");
        out += cfmt("%.3f x %4.2f", std::fabs(s.f[i]), s.gam[i]);
    }
    return out;
}

// The design values of one pile in situation k, each with the tide level, side and terms of the
// combination it comes from.
void design_sources(ListWriter& w, const Report& r, const std::array<KjSource, 4>& src, int k, int p) {
    static const char* const side[2][2] = {{"波の山が作用する場合", "波の谷が作用する場合"},
                                           {"港外側から作用する場合", "港内側から作用する場合"}};
    // The order of the summary table: H, V+, V-, M (KJ_DES.DAT holds V+, H, M, V-).
    static const struct {
        int q;
        const char* symbol;
        const char* unit;
    } rows[4] = {{1, "H", "kN"}, {0, "V(+)", "kN"}, {3, "V(-)", "kN"}, {2, "M", "kN・m"}};
    w.page(0, "GKT_SYO3.PFM");
    w.text(0, sj(p == 0 ? "前杭" : "後杭"));
    for (const auto& row : rows) {
        const KjSource& s = src[static_cast<size_t>(row.q)];
        w.page(0, s.n > 0 ? "GKT_SYO4.PFM" : "GKT_SYO5.PFM");
        w.text(0, row.symbol);
        w.field(1, "%10.3f", s.value);
        w.text(2, sj(row.unit));
        if (s.n == 0) continue;
        w.text(3, sj(k == 0 ? "波圧作用時" : "地震時") + " " + tide_level_name(r, s.level) + " " + sj(side[k][s.side]));
        w.text(4, combination_terms(s));
    }
}

}  // namespace

void gkt_kjmax(ListWriter& w, const Report& r, const KjDesign& d, const KjSources& src, int kinds) {
    static const char* const situation[2] = {"[波圧作用時]", "[地震時]"};
    for (int k = 0; k < kinds; ++k) {
        const auto& line = d[static_cast<size_t>(2 * k)];
        w.page(0, "GKT_SYO1.PFM");
        w.text(99, sj(situation[k]));
        for (int p = 0; p < 2; ++p) {
            const double* v = line.data() + 4 * p;   // V+, H, M, V-
            w.page(0, "GKT_SYO2.PFM");
            w.text(0, sj(p == 0 ? "前杭" : "後杭"));
            w.field(1, "%10.3f", v[1]);
            w.field(2, "%10.3f", v[0]);
            w.field(3, "%10.3f", v[3]);
            w.field(4, "%10.3f", v[2]);
        }
        for (int p = 0; p < 2; ++p) design_sources(w, r, src[static_cast<size_t>(k)][static_cast<size_t>(p)], k, p);
        w.page(0, "BLANK00.PFM");
    }
}

void gkt_section(ListWriter& w, const Report& r) {
    w.page(0, "GKT_SNP1.PFM");
    for (int p = 0; p < 2; ++p) {
        const PileHead& h = r.c2.jh[static_cast<size_t>(p)];
        w.page(0, "GKT_SNP2.PFM");
        w.text(0, sj(p == 0 ? "前杭" : "後杭"));
        w.field(1, "%8.0f", r.cw.kui_dia[p] * 1000);
        w.field(2, "%8.0f", h.jh_l * 1000);
        w.field(3, "%8.0f", h.jh_h * 1000);
        w.field(4, "%8.6f", h.jh_p);
        w.field(5, "%8.0f", h.jh_ht * 1000);
        w.field(6, "%8.6f", h.jh_pp);
    }
    w.page(0, "BLANK00.PFM");
}

void gkt_case(ListWriter& w, const Report& r, int k, int p) {
    const JointLimit& g = r.c2.gkt[k][p];
    if (p == 0) {
        w.heading(2, sj(k == 0 ? "波圧作用時" : "地震時"));
        w.page(k == 0 ? 0 : 1, "BLANK00.PFM");
        w.page(0, "CW_GKT08.PFM");
        w.text(0, sj(" [前  杭]"));
    } else {
        w.page(1, "CW_GKT08.PFM");
        w.text(0, sj(" [後  杭]"));
    }
    int n = 1;
    if (g.f_push == 1)
        punching(w, g,
                 {"押し抜きせん断", g.d_push, g.bd_push, g.p_push, g.bp_push, g.br_push, g.up_push, g.gb_push,
                  g.v_push, g.gi_push, g.sd_push, g.c_push},
                 n);
    if (g.f_pull == 1)
        punching(w, g,
                 {"引き抜きせん断", g.d_pull, g.bd_pull, g.p_pull, g.bp_pull, g.br_pull, g.up_pull, g.gb_pull,
                  g.v_pull, g.gi_pull, g.sd_pull, g.c_pull},
                 n);
    if (g.f_emb == 1) embedment(w, g, n);
    if (g.f_bend == 1) bending(w, g, n);
    // The horizontal punching applies only to a pile at the end of the footing.
    if (g.f_hor == 1 && g.end_sw == 1) horizontal_punching(w, g, n);
}

void wr_kfk_limit(const Report& r, const std::filesystem::path& dir) {
    // The files are read whole first: the page of each load-combination file depends on all its
    // lines, and a missing or damaged file then stops the run before the list is begun.
    const std::vector<KjCombination> wave = rd_kjmaxab(dir, "KJ_MAXA.DAT", kj_cells(r.cw, 0));
    const std::vector<KjCombination> seismic = rd_kjmaxab(dir, "KJ_MAXB.DAT", kj_cells(r.cw, 1));
    const KjDesign design = rd_kjmax(dir);
    const KjSources sources = rd_kjdes(dir);
    // A run without a seismic situation has no seismic design values: the engine's zeros would
    // show a seismic joint check that was never made, passed.
    const int kinds = r.cw.jisin_sw > 0 ? 2 : 1;

    ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "KFK"), sj("杭とﾌｰﾁﾝｸﾞの結合計算"), r);
    w.heading(0, sj("杭とフーチングの結合計算"));
    w.page(1, "BLANK00.PFM");
    w.page(0, "CW_GKT00.PFM");
    w.field(0, "%d) ", 1);
    w.page(0, "CW_GKT01.PFM");
    w.field(0, "%d) ", 2);
    w.page_with_drawing(0, "CW_GKT02.PFM", "CW_GKT00.PZK");
    w.field(0, "%d) ", 3);
    w.page(0, "CW_GKT03.PFM");
    w.field(0, "%d) ", 4);
    w.heading(1, sj("検討パターン毎の荷重と荷重係数の組み合わせ"));
    w.page(1, "BLANK00.PFM");
    gkt_kjmaxab(w, r, wave, 0);
    gkt_kjmaxab(w, r, seismic, 1);
    w.heading(1, sj("設計用値のまとめ"));
    w.page(1, "BLANK00.PFM");
    gkt_kjmax(w, r, design, sources, kinds);
    zm_gkt(dir);
    w.drawing(0, "GKT_ZU.PZK");
    gkt_section(w, r);
    w.heading(1, sj("各検討ケース毎の杭頭部の検討"));
    w.page(1, "BLANK00.PFM");
    for (int k = 0; k < kinds; ++k)
        for (int p = 0; p < 2; ++p) gkt_case(w, r, k, p);
    w.end();
}
