// Writing the negative-skin-friction chapter, pile row by pile row, by the installation method.
#include "sym.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "rnd_unit.h"

#include <string>

namespace {

// Below this a row value is shown as a dash.
constexpr double kTiny = 0.0001;
// A bearing sum at or below this is dashed and left out of the skin-friction term.
constexpr double kSumTiny = 0.001;

enum class Rules { driven, road, fishing };

}  // namespace

ShaftTerms shaft_terms(const NegFriction& g, bool slip) {
    ShaftTerms t{g.ssum3, g.ssum5, 0.0};
    if (!slip) return t;
    double tau3 = 0, tau5 = 0;
    for (size_t j = 0; j < static_cast<size_t>(g.ns) && j < g.f_tau.size(); ++j)
        if (g.f_tau[j] != 0) {
            tau3 += g.f_c3[j];
            tau5 += g.f_c5[j];
        }
    // The sums and the slip rows hold the same tenths: the differences are cleared of the noise
    // of binary fractions, which would print a sum of 0 as -0.0.
    t.sand = rnd_dec(g.ssum3 - tau3, 3) + 0.0;
    t.clay = rnd_dec(g.ssum5 - tau5, 3) + 0.0;
    t.tau = tau3 + tau5;
    return t;
}

namespace {

// The skin-friction term that completes the Rp line of a tip page: its field, and its formats
// with both bearing sums and with one.
struct SkinLine {
    int nn;
    const char* both;
    const char* one;
};
constexpr SkinLine kDrivenSand = {6, "(%6.1f +%6.1f) x%6.3f = %7.1f (kN)", "%6.1f x%7.3f           = %7.1f (kN)"};
constexpr SkinLine kDrivenClay = {4, "(%6.1f + %6.1f ) x%7.3f    = %7.1f (kN)", "%6.1f x%7.3f           = %7.1f (kN)"};
constexpr SkinLine kRoad = {3, "(%6.1f + %6.1f ) x%6.3f  = %7.1f (kN)", "%6.1f x%6.3f               = %7.1f (kN)"};
constexpr SkinLine kFishing = {4, "(%6.1f + %6.1f ) x%7.3f  = %7.1f (kN)", "%6.1f x%6.3f      = %7.1f (kN)"};

class SymWriter {
public:
    SymWriter(const Report& r, ListWriter& w)
        : r_(r), w_(w),
          rules_(r.cw.dasetsu_sw == 1 ? Rules::driven : r.cw.dasetsu_sw == 2 ? Rules::road : Rules::fishing) {}

    void method_page();
    // One pile row p, ending with its stability page: driven piles (sym_case1), inner
    // excavation by the road-bridge or the fishing-port rules (sym_case2).
    void sym_case1(int p);
    void sym_case2(int p);

private:
    bool h14() const { return r_.cw.h14_sw != 0; }
    void heading(const NegFriction& g);
    void row(const NegFriction& g, size_t j, const char* row_page, const char* n_format, const char* c4_format);
    void shaft_rows(const NegFriction& g, const char* row_page, const char* c4_format);
    void bearing_rows(const NegFriction& g, const char* row_page, const char* n_format, const char* c4_format);
    void perimeter_fields(const NegFriction& g, bool slip);
    void sum_or_dash(int nn, double sum);
    void skin_line(const NegFriction& g, const SkinLine& s);
    void qd_lines(const NegFriction& g);
    // The stability page of pile row p, whose perimeter the page names u.
    void sym_result(const NegFriction& g, int p, const std::string& u);
    void push_allowable(const NegFriction& g, int p, const std::string& u, const std::string& ra);

    const Report& r_;
    ListWriter& w_;
    Rules rules_;
};

void SymWriter::method_page() {
    const bool slip = r_.cw.cons_sw[0] + r_.cw.cons_sw[1] > 0;
    switch (rules_) {
    case Rules::driven:
        if (slip)
            w_.page_with_drawing(1, "CW_SYM31.PFM", "CW_SYM00.PZK");
        else
            w_.page_with_drawing(0, "CW_SYM00.PFM", "CW_SYM00.PZK");
        w_.text(0, sj(r_.cw.kijun_sw == 1 ? "ψ" : "U"));
        break;
    case Rules::road:
        if (slip)
            w_.page(1, h14() ? "CW_SYM34.PFM" : "CW_SYM32.PFM");
        else
            w_.page(0, "CW_SYM00.PFM");
        break;
    case Rules::fishing:
        if (slip)
            w_.page_with_drawing(1, "CW_SYM33.PFM", "CW_SYM33.PZK");
        else
            w_.page_with_drawing(0, "CW_SYM00.PFM", "CW_SYM00.PZK");
        break;
    }
}

void SymWriter::heading(const NegFriction& g) {
    static const char* const kind_text[2] = {"波圧時", "地震時"};
    static const char* const side_text[2][2] = {{"波の山が作用", "波の谷が作用"}, {"港外側から作用", "港内側から作用"}};
    w_.heading(1, sj(g.pile_no == 1 ? "〔前 杭〕 " : "〔後 杭〕 ") + sj(kind_text[g.kind]) + "  " + g.name +
                      cfmt("(%+7.3fm)  ", g.level) + sj(side_text[g.kind][g.side - 1]));
}

// One row of the layer tables; the numbers of the bearing rows follow the shaft rows'.
void SymWriter::row(const NegFriction& g, size_t j, const char* row_page, const char* n_format, const char* c4_format) {
    w_.page(0, row_page);
    w_.field(0, "%3d", static_cast<int>(j) + 1);
    w_.field(1, "%7.3f", g.f_l[j]);
    if (g.f_n[j] >= kTiny) {
        w_.field(2, n_format, g.f_n[j]);
        w_.field(3, "%8.1f", g.f_c3[j]);
    } else {
        w_.text(2, sj("───"));
        w_.text(3, sj("────"));
    }
    if (g.f_c4[j] >= kTiny) {
        w_.field(4, c4_format, g.f_c4[j]);
        w_.field(5, "%8.1f", g.f_c5[j]);
    } else {
        w_.text(4, " " + sj("───"));
        w_.text(5, sj("────"));
    }
}

// The shaft rows print a friction τ with three decimals, an N value with none.
void SymWriter::shaft_rows(const NegFriction& g, const char* row_page, const char* c4_format) {
    for (size_t j = 0; j < static_cast<size_t>(g.ns); ++j)
        row(g, j, row_page, g.f_tau[j] != 0 ? "%6.3f" : "%6.0f", c4_format);
}

void SymWriter::bearing_rows(const NegFriction& g, const char* row_page, const char* n_format, const char* c4_format) {
    for (size_t j = static_cast<size_t>(g.ns); j < static_cast<size_t>(g.nt); ++j) row(g, j, row_page, n_format, c4_format);
}

// The perimeter and Rnf,max: B, the perimeter, the shaft sums and Rnf,max. A pile with slip
// layers has its τi・Li apart, as the third term of its formula: the shaft sums hold them in the
// column of the layer's soil (τi・Li of a sandy slip layer in the N column), where the formula's
// first two terms would take them for 2・Nsi・Li or a cohesion term.
void SymWriter::perimeter_fields(const NegFriction& g, bool slip) {
    w_.fixed(0, 6, 3, g.f_b);
    w_.fixed(1, 6, 3, g.f_u);
    const ShaftTerms t = shaft_terms(g, slip);
    w_.fixed(2, 6, 1, t.sand);
    w_.fixed(3, 6, 1, t.clay);
    if (slip) w_.fixed(6, 6, 1, t.tau);
    w_.fixed(4, 6, 1, g.rnf);
}

void SymWriter::sum_or_dash(int nn, double sum) {
    if (sum > kSumTiny)
        w_.field(nn, "%8.1f", sum);
    else
        w_.text(nn, sj("────"));
}

void SymWriter::skin_line(const NegFriction& g, const SkinLine& s) {
    const bool s1 = g.bsum3 > kSumTiny, s2 = g.bsum5 > kSumTiny;
    if (s1 && s2)
        w_.field(s.nn, s.both, g.bsum3, g.bsum5, g.f_u, g.rp);
    else if (s1 || s2)
        w_.field(s.nn, s.one, s1 ? g.bsum3 : g.bsum5, g.f_u, g.rp);
}

void SymWriter::sym_case1(int p) {
    const NegFriction& g = r_.kh.fsm[static_cast<size_t>(p)];
    const std::string s = sj(r_.cw.kijun_sw == 1 ? "ψ " : "U  ");
    const bool slip = r_.cw.cons_sw[p] == 1;
    heading(g);
    if (slip)
        w_.page(1, "CW_SYM30.PFM");
    else
        w_.page_with_drawing(1, "CW_SYM01.PFM", "CW_SYM01.PZK");
    w_.text(0, s);
    // A slip layer's row holds τi and τi・Li: the head names them under the N and qu columns.
    w_.page(0, slip ? "CW_SYM36.PFM" : "CW_SYM02.PFM");
    shaft_rows(g, "CW_SYM03.PFM", "%7.3f");
    w_.page(0, "CW_SYM04.PFM");
    w_.field(0, "%8.1f", g.ssum3);
    w_.field(1, "%8.1f", g.ssum5);
    w_.page(0, "CW_SYM05.PFM");
    bearing_rows(g, "CW_SYM03.PFM", "%4.0f", "%7.3f");
    if (g.nt - g.ns > 1) {
        w_.page(0, "CW_SYM04.PFM");
        sum_or_dash(0, g.bsum3);
        sum_or_dash(1, g.bsum5);
    }
    w_.page(0, slip ? "CW_SYM35.PFM" : "CW_SYM06.PFM");
    perimeter_fields(g, slip);
    w_.text(5, s);
    if (g.fbear == 0) {
        w_.page_with_drawing(0, "CW_SYM07.PFM", "CW_SYM07.PZK");
        w_.text(0, s);
        w_.fixed(1, 4, 1, g.ftipv[0]);
        w_.fixed(2, 4, 1, g.ftipv[1]);
        w_.fixed(3, 5, 2, g.ftipv[2]);
        w_.fixed(4, 6, 3, g.f_b);
        w_.fixed(5, 6, 3, g.f_ap);
        skin_line(g, kDrivenSand);
    } else {
        w_.page(0, "CW_SYM08.PFM");
        w_.text(0, s);
        w_.fixed(1, 6, 3, g.f_b);
        w_.fixed(2, 6, 3, g.f_ap);
        w_.fixed(3, 6, 1, g.ftipv[3]);
        skin_line(g, kDrivenClay);
    }
    sym_result(g, p, s);
}

void SymWriter::sym_case2(int p) {
    const NegFriction& g = r_.kh.fsm[static_cast<size_t>(p)];
    const bool road = rules_ == Rules::road;
    const bool slip = r_.cw.cons_sw[p] == 1;
    const std::string s = sj(road ? "U  " : "ψ ");
    heading(g);
    if (slip) {
        // The slip-layer page opens the shaft table itself.
        w_.page(1, "CW_SYM30.PFM");
        w_.text(0, s);
    } else if (road) {
        w_.page(1, h14() ? "CW_SYM02.PFM" : "CW_SYM01.PFM");
        w_.page(0, "CW_SYM03.PFM");
        w_.text(1, sj(h14() ? "2・Nsi・Li" : "Nsi・Li"));
        w_.text(2, sj(h14() ? "0.8・Cai・Li" : "0.5・Cai・Li"));
    } else {
        w_.page(1, "CW_SYM01.PFM");
        w_.page(0, "CW_SYM02.PFM");
    }
    // The clay N value of the fishing-port rules has one decimal; a friction τ keeps three.
    const char* shaft_c4 = !slip && !road ? "%7.1f" : "%7.3f";
    shaft_rows(g, "CW_SYM04.PFM", shaft_c4);
    w_.page(0, "CW_SYM05.PFM");
    w_.field(0, "%8.1f", g.ssum3);
    w_.field(1, "%8.1f", g.ssum5);
    w_.page(0, "CW_SYM06.PFM");
    if (road) {
        w_.text(1, sj(h14() ? "2・Ns・L" : "Ns・L"));
        w_.text(2, sj(h14() ? "0.8・Ca・L" : "0.5・Ca・L"));
    }
    bearing_rows(g, "CW_SYM04.PFM", "%6.0f", road ? "%7.3f" : "%7.1f");
    if (g.nt - g.ns > 1) {
        // One sum row, with the sums: the shaft table's sum page would add an empty one.
        w_.page(0, "CW_SYM47.PFM");
        sum_or_dash(0, g.bsum3);
        sum_or_dash(1, g.bsum5);
    }
    w_.page(0, slip ? "CW_SYM35.PFM" : "CW_SYM07.PFM");
    w_.text(5, s);
    perimeter_fields(g, slip);
    if (road) {
        if (g.fbear == 0)
            w_.page(0, h14() ? "CW_SYM11.PFM" : "CW_SYM10.PFM");
        else
            w_.page(0, h14() ? "CW_SYM09.PFM" : "CW_SYM08.PFM");
        qd_lines(g);
        w_.page(0, "CW_SYM17.PFM");
        w_.fixed(0, 6, 3, g.f_b);
        w_.fixed(1, 6, 3, g.f_ap);
        w_.fixed(2, 6, 1, g.ftipv[0]);
        skin_line(g, kRoad);
    } else {
        if (g.fbear == 0)
            w_.page_with_drawing(0, "CW_SYM08.PFM", "CW_SYM08.PZK");
        else
            w_.page(0, "CW_SYM09.PFM");
        w_.fixed(0, 6, 3, g.f_b);
        w_.fixed(1, 6, 3, g.f_ap);
        w_.fixed(2, 5, 3, g.ftipv[0]);
        w_.fixed(3, 5, 1, g.ftipv[1]);
        skin_line(g, kFishing);
    }
    sym_result(g, p, s);
}

// The tip treatment of the road-bridge rules: its name, then the page of qd with its values
// (qd is tip value 1, N or qu value 2, a value 3).
void SymWriter::qd_lines(const NegFriction& g) {
    w_.page(0, "CW_SYM12.PFM");
    switch (g.ftip) {
    case 1:
        w_.text(0, sj("最終打撃"));
        w_.page(0, "CW_SYM13.PFM");
        w_.fixed(0, 4, 1, g.ftipv[1]);
        w_.fixed(1, 6, 3, g.ftipv[2]);
        w_.fixed(2, 6, 1, g.ftipv[0]);
        break;
    case 2:
    case 3:
        w_.text(0, sj(g.ftip == 2 ? "セメントミルク噴出攪拌(先端砂層)" : "セメントミルク噴出攪拌(先端砂礫層)"));
        w_.page(0, "CW_SYM14.PFM");
        w_.text(1, g.ftip == 2 ? "150" : "200");
        w_.fixed(0, 4, 1, g.ftipv[1]);
        w_.fixed(2, 6, 1, g.ftipv[0]);
        break;
    case 4:
        w_.text(0, sj("コンクリート打設(砂礫層及び砂層)"));
        w_.page(0, "CW_SYM15.PFM");
        w_.fixed(0, 6, 1, g.ftipv[0]);
        break;
    case 5:
        w_.text(0, sj("コンクリート打設方式(硬質粘性土層)"));
        w_.page(0, "CW_SYM16.PFM");
        w_.fixed(0, 6, 1, g.ftipv[1]);
        w_.fixed(1, 6, 1, g.ftipv[0]);
        break;
    default:
        w_.text(0, sj("コンクリート打設方式(良質な砂礫層)"));
        w_.page(0, "CW_SYM15.PFM");
        w_.fixed(0, 6, 1, g.ftipv[0]);
        break;
    }
}

void SymWriter::sym_result(const NegFriction& g, int p, const std::string& u) {
    w_.page(0, "CW_SYM24.PFM");
    // A pile that no counted case pushes in is checked with its push-in allowable all the same,
    // which the page must say: the case shown pulls it out.
    if (g.ra_push == 1) w_.text(15, sj("Ra     : 押込み力の作用するケースがないので、常時の押込み許容支持力とする"));
    // Ra stands against both limits: it takes the decimals that show its side of either.
    const Relation r1 = w_.relation(0, 3, g.f_ra, g.chk1, Bound::at_most, 8, 1, 9, 1),
                   r2 = w_.relation(0, 10, g.f_ra, g.chk2, Bound::at_most, 8, 1, 9, 1);
    w_.text(0, r1.value.size() >= r2.value.size() ? r1.value : r2.value);
    w_.fixed(1, 9, 1, g.rp);
    w_.fixed(2, 8, 1, g.rnf);
    w_.text(3, r1.limit);
    w_.fixed(4, 4, 0, g.f_sig);
    w_.fixed(5, 6, 1, g.f_sig15);
    w_.fixed(6, 6, 0, g.f_sigf);
    w_.fixed(7, 6, 3, g.f_b);
    // The inner diameter D - 2t with every decimal the typed wall gives it (a wall of 14.25 mm
    // leaves 1.4715 m), so that Ae recomputes.
    w_.fixed(8, 8, typed_decimals(g.f_din, 3, 6), g.f_din);
    w_.fixed(9, 7, 3, g.f_ae);
    w_.text(10, r2.limit);
    // Equality passes.
    w_.text(11, r1.ok ? mark_le() : mark_gt_wide());
    w_.text(12, verdict(r1.ok));
    w_.text(13, r2.ok ? mark_le() : mark_gt_wide());
    w_.text(14, verdict(r2.ok));
    if (g.ra_push == 1) push_allowable(g, p, u, r1.value.size() >= r2.value.size() ? r1.value : r2.value);
}

// Ra of a pile that no counted case pushes in: no bearing page derives it (the cases' bearing
// pages pull the pile out), so it is derived under its check, Ru with the skin-friction terms of
// the pile's rules and Ra = Ru / n (the fishing-port rules take the weights off), ending in the
// digits the check printed.
void SymWriter::push_allowable(const NegFriction& g, int p, const std::string& u, const std::string& ra) {
    const NegFriction::PushTerms& t = g.push;
    const bool fishing = rules_ == Rules::fishing;
    std::string sum;
    switch (rules_) {
    case Rules::driven:
        sum = "Σ2・Ni・Li + ΣCai・Li";
        break;
    case Rules::road:
        sum = h14() ? "Σ2・Ni・Li + Σ0.8・Cai・Li" : "ΣNi・Li + Σ0.5・Cai・Li";
        break;
    case Rules::fishing:
        sum = "Σ2・Ns・Ls + Σ10・Nc・Lc";
        break;
    }
    if (r_.cw.cons_sw[p] == 1) sum += " + Στi・Li";
    const std::string sym = u.substr(0, u.find_last_not_of(' ') + 1);
    w_.page(0, "CW_SYM48.PFM");
    w_.text(7, sj("qd・Ap + ( " + std::string(sum) + " )・") + sym);
    w_.fixed(0, 8, typed_decimals(t.qd, 1, 3), t.qd);
    w_.fixed(1, 6, 3, t.ap);
    w_.fixed(2, 8, typed_decimals(t.sum, 1, 3), t.sum);
    w_.fixed(3, 6, 3, t.u);
    w_.fixed(4, 9, 1, t.ru);
    w_.fixed(5, 3, 1, t.n);
    if (fishing) {
        w_.text(8, " - W - Wc");
        w_.text(9, cfmt(" - %.3f - %.3f", t.w, t.wc));
    }
    // Ra right-aligned in its field, which holds the widest text the check's field holds.
    const size_t at = ra.find_first_not_of(' ');
    w_.text(6, cfmt("%12s", at == std::string::npos ? ra.c_str() : ra.c_str() + at));
}

}  // namespace

void wr_sym(const Report& r, const std::filesystem::path& dir) {
    if (r.cw.neg_sw != 1) return;
    ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "SYM"), sj("負の周面摩擦の検討"), r);
    w.heading(0, sj("負の周面摩擦力の検討"));
    w.page(1, "BLANK00.PFM");
    w.heading(1, sj("負の周面摩擦力の検討方法"));
    SymWriter s(r, w);
    s.method_page();
    for (int p = 0; p < 2; ++p) {
        if (r.cw.dasetsu_sw == 1)
            s.sym_case1(p);
        else
            s.sym_case2(p);
    }
    w.end();
}
