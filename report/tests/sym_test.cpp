// The negative-skin-friction chapter from a hand-set report state: when it is written, the
// method and row pages by installation method and construction method, the layer tables, the
// skin-friction line of the tip resistance and the stability verdicts.
#include "cp932.h"
#include "list_writer.h"
#include "pfm.h"
#include "report_run.h"
#include "run_check.h"
#include "sym.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

// A pile row with ns shaft rows and nt - ns bearing rows of distinct values.
NegFriction pile(int no, int ns, int nt) {
    NegFriction g;
    g.pile_no = no;
    g.name = "H.W.L";
    g.level = 1.5;
    g.kind = 0;
    g.side = 1;
    g.ns = ns;
    g.nt = nt;
    for (int j = 0; j < nt; ++j) {
        g.f_l.push_back(1.0 + j);
        g.f_n.push_back(10.0);
        g.f_c3.push_back(20.0 * (1 + j));
        g.f_c4.push_back(0.0);
        g.f_c5.push_back(0.0);
        if (j < ns) g.f_tau.push_back(0);
    }
    g.bsum3 = 40.0, g.bsum5 = 12.0, g.ssum3 = 20.0, g.ssum5 = 0.0;
    g.f_b = 1.0, g.f_din = 0.98, g.f_u = 3.142, g.f_ap = 0.785, g.rnf = 62.8, g.rp = 3000.0, g.f_ra = 1000.0;
    g.ftipv[0] = 1.1, g.ftipv[1] = 2.2, g.ftipv[2] = 3.3, g.ftipv[3] = 4.4;
    g.f_sig = 140, g.f_sig15 = 210, g.f_sigf = 210000, g.f_ae = 0.03, g.chk1 = 2437.2, g.chk2 = 6237.2;
    return g;
}

Report report(int dasetsu, int kijun = 1) {
    Report r;
    r.rep_title = "T";
    r.cw.dasetsu_sw = dasetsu;
    r.cw.kijun_sw = kijun;
    r.cw.neg_sw = 1;
    r.kh.ki_case_cnt = 3;
    r.kh.fsm = {pile(1, 2, 3), pile(2, 2, 3)};
    return r;
}

std::vector<std::string> list_of(const Report& r) {
    TempDir d;
    wr_sym(r, d.path());
    return crlf_lines(d.read("CW_13SYM.PDT"));
}

// The lines of one pile row: from its heading to the next heading or the end.
std::vector<std::string> pile_lines(const std::vector<std::string>& l, int p) {
    std::vector<std::string> out;
    int seen = -1;
    for (const std::string& s : l) {
        if (s.rfind(sj("$M1 〔"), 0) == 0) ++seen;
        if (seen == p && s != "$E") out.push_back(s);
    }
    return out;
}

std::vector<std::string> sjs(std::initializer_list<const char*> v) {
    std::vector<std::string> out;
    for (const char* s : v) out.push_back(sj(s));
    return out;
}

TEST(Sym, WrittenOnlyWithNegativeFriction) {
    TempDir d;
    Report r = report(1);
    r.cw.neg_sw = 0;
    wr_sym(r, d.path());
    EXPECT_TRUE(std::filesystem::is_empty(d.path()));
    // Its number is the case count plus ten whatever the chapter holds.
    EXPECT_EQ(case_list_name(3, "SYM"), "CW_13SYM.PDT");
}

TEST(Sym, MethodAndRowPages) {
    const struct Row {
        const char* what;
        int dasetsu, h14, kijun, cons0, cons1;
        std::vector<std::string> method;   // the method page line and its field line
        std::vector<std::string> heads0, heads1;   // each row's lines after its heading up to its first row page
    } rows[] = {
        {"driven, port standard", 1, 0, 1, 0, 0, sjs({"$0  CW_SYM00.PFM    CW_SYM00.PZK", "00  ψ"}),
         sjs({"$1  CW_SYM01.PFM    CW_SYM01.PZK", "00  ψ ", "$0  CW_SYM02.PFM"}),
         sjs({"$1  CW_SYM01.PFM    CW_SYM01.PZK", "00  ψ ", "$0  CW_SYM02.PFM"})},
        {"driven, other standard, rear pile on a slip layer", 1, 0, 2, 0, 1,
         sjs({"$1  CW_SYM31.PFM    CW_SYM00.PZK", "00  U"}),
         sjs({"$1  CW_SYM01.PFM    CW_SYM01.PZK", "00  U  ", "$0  CW_SYM02.PFM"}),
         sjs({"$1  CW_SYM30.PFM", "00  U  ", "$0  CW_SYM36.PFM"})},
        {"road bridge 1996", 2, 0, 1, 0, 0, sjs({"$0  CW_SYM00.PFM"}),
         sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM03.PFM", "01  Nsi・Li", "02  0.5・Cai・Li"}),
         sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM03.PFM", "01  Nsi・Li", "02  0.5・Cai・Li"})},
        {"road bridge 2002, rear pile on a slip layer", 2, 1, 1, 0, 1, sjs({"$1  CW_SYM34.PFM"}),
         sjs({"$1  CW_SYM02.PFM", "$0  CW_SYM03.PFM", "01  2・Nsi・Li", "02  0.8・Cai・Li"}),
         sjs({"$1  CW_SYM30.PFM", "00  U  "})},
        {"road bridge 1996, front pile on a slip layer", 2, 0, 1, 1, 0, sjs({"$1  CW_SYM32.PFM"}),
         sjs({"$1  CW_SYM30.PFM", "00  U  "}),
         sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM03.PFM", "01  Nsi・Li", "02  0.5・Cai・Li"})},
        {"fishing port, kijun_sw 2 still ψ", 3, 0, 2, 0, 0, sjs({"$0  CW_SYM00.PFM    CW_SYM00.PZK"}),
         sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM02.PFM"}), sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM02.PFM"})},
        {"fishing port (dasetsu_sw 0), rear pile on a slip layer", 0, 0, 1, 0, 1,
         sjs({"$1  CW_SYM33.PFM    CW_SYM33.PZK"}), sjs({"$1  CW_SYM01.PFM", "$0  CW_SYM02.PFM"}),
         sjs({"$1  CW_SYM30.PFM", "00  ψ "})},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu, t.kijun);
        r.cw.h14_sw = t.h14;
        r.cw.cons_sw[0] = t.cons0;
        r.cw.cons_sw[1] = t.cons1;
        const auto l = list_of(r);
        ASSERT_GE(l.size(), 6u + t.method.size()) << t.what;
        EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 5),
                  sjs({"$M0 負の周面摩擦力の検討", "$1  BLANK00.PFM", "$M1 負の周面摩擦力の検討方法"}))
            << t.what;
        EXPECT_EQ(std::vector<std::string>(l.begin() + 5, l.begin() + 5 + static_cast<long>(t.method.size())), t.method)
            << t.what;
        for (int p = 0; p < 2; ++p) {
            const auto rl = pile_lines(l, p);
            const auto& want = p == 0 ? t.heads0 : t.heads1;
            ASSERT_GT(rl.size(), want.size()) << t.what;
            EXPECT_EQ(std::vector<std::string>(rl.begin() + 1, rl.begin() + 1 + static_cast<long>(want.size())), want)
                << t.what << " pile " << p;
            const std::string row_page = t.dasetsu == 1 ? "$0  CW_SYM03.PFM" : "$0  CW_SYM04.PFM";
            EXPECT_EQ(rl[1 + want.size()], row_page) << t.what << " pile " << p;
        }
    }
}

TEST(Sym, RowHeadingAndLayerTables) {
    Report r = report(3);
    r.cw.cons_sw[1] = 1;
    NegFriction& g = r.kh.fsm[0];
    g = pile(1, 5, 7);
    g.level = 1.5;
    g.f_c4[0] = 2.5;      // a clay N value: one decimal under the fishing-port rules
    g.f_c5[0] = 62.5;
    g.f_n[1] = 0.00009;   // dashed
    g.f_tau[2] = 1;       // a friction τ: three decimals
    g.f_c4[6] = 3.0;
    g.f_c5[6] = 210.0;
    r.kh.fsm[1].f_c4[0] = 12.0;   // the slip-layer pile: column 4 with three decimals
    r.kh.fsm[1].f_c5[0] = 120.0;
    const auto l = list_of(r);
    const auto front = pile_lines(l, 0);
    EXPECT_EQ(front[0], sj("$M1 〔前 杭〕 波圧時  H.W.L( +1.500m)  波の山が作用"));
    auto field_after = [](const std::vector<std::string>& v, size_t page_index, size_t k) { return v[page_index + k]; };
    std::vector<size_t> rows;
    for (size_t i = 0; i < front.size(); ++i)
        if (front[i] == "$0  CW_SYM04.PFM") rows.push_back(i);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(front.begin() + static_cast<long>(rows[0]) + 1, front.begin() + static_cast<long>(rows[0]) + 7),
              sjs({"00    1", "01    1.000", "02      10", "03      20.0", "04      2.5", "05      62.5"}));
    EXPECT_EQ(std::vector<std::string>(front.begin() + static_cast<long>(rows[1]) + 3, front.begin() + static_cast<long>(rows[1]) + 7),
              sjs({"02  ───", "03  ────", "04   ───", "05  ────"}));
    EXPECT_EQ(field_after(front, rows[2], 3), "02  10.000");
    // The bearing rows go on numbering; their N has no decimals, their Nc one.
    EXPECT_EQ(field_after(front, rows[5], 1), "00    6");
    EXPECT_EQ(field_after(front, rows[5], 3), "02      10");
    EXPECT_EQ(field_after(front, rows[6], 5), "04      3.0");
    // Two bearing rows: one sum row, with the sums, straight after the last bearing row (an
    // empty sum row before it was printed once).
    const auto s47 = std::find(front.begin(), front.end(), "$0  CW_SYM47.PFM");
    ASSERT_NE(s47, front.end());
    EXPECT_EQ(static_cast<size_t>(s47 - front.begin()), rows[6] + 7);   // the row's six fields between
    EXPECT_EQ(std::count(front.begin(), front.end(), "$0  CW_SYM05.PFM"), 1);   // the shaft table's sums
    EXPECT_EQ(*(s47 + 1), "00      40.0");
    EXPECT_EQ(*(s47 + 2), "01      12.0");
    const auto rear = pile_lines(l, 1);
    const auto r0 = std::find(rear.begin(), rear.end(), "$0  CW_SYM04.PFM");
    ASSERT_NE(r0, rear.end());
    EXPECT_EQ(*(r0 + 5), "04   12.000");
}

// A driven pile whose shaft lines stop at the bearing stratum: the rows as read, one shaft row
// and one bearing row numbered after it, without a sum row of the bearing table.
TEST(Sym, DrivenRowThatStopsEarlyAtTheBearingStratum) {
    Report r = report(1);
    r.kh.fsm[0] = pile(1, 1, 2);
    const auto front = pile_lines(list_of(r), 0);
    std::vector<std::string> pages;
    for (const std::string& l : front)
        if (l[0] == '$') pages.push_back(l);
    EXPECT_EQ(pages, sjs({"$M1 〔前 杭〕 波圧時  H.W.L( +1.500m)  波の山が作用", "$1  CW_SYM01.PFM    CW_SYM01.PZK",
                          "$0  CW_SYM02.PFM", "$0  CW_SYM03.PFM", "$0  CW_SYM04.PFM", "$0  CW_SYM05.PFM",
                          "$0  CW_SYM03.PFM", "$0  CW_SYM06.PFM", "$0  CW_SYM07.PFM    CW_SYM07.PZK", "$0  CW_SYM24.PFM"}));
    const auto bearing = std::find(front.begin(), front.end(), "$0  CW_SYM05.PFM");
    ASSERT_NE(bearing, front.end());
    EXPECT_EQ(*(bearing + 2), "00    2");
    EXPECT_EQ(*(bearing + 4), "02    10");   // a driven bearing row's Ns in four columns
}

// A slip layer adds τi・Li without a factor, in the column of its soil: the Rnf,max line of a pile
// with slip layers gives it as the third term its formula names, whichever column holds it, and
// the three terms add up to the table's sums (τ 15 over 11 m is 165.0, never 2 x 15 x 11).
TEST(Sym, SlipLayerTauIsTheThirdTermOfRnfMax) {
    const struct Row {
        const char* what;
        int dasetsu;
        int slip_col;   // 3: a sandy slip layer (N column), 5: a cohesive one
        std::vector<const char*> want;
    } rows[] = {
        {"driven, sandy slip layer", 1, 3,
         {"00   1.000", "01   3.142", "02   100.0", "03     6.0", "06   165.0", "04   851.5"}},
        {"driven, cohesive slip layer", 1, 5,
         {"00   1.000", "01   3.142", "02   100.0", "03     6.0", "06   165.0", "04   851.5"}},
        {"road bridge, sandy slip layer", 2, 3,
         {"00   1.000", "01   3.142", "02   100.0", "03     6.0", "06   165.0", "04   851.5"}},
        {"fishing port, cohesive slip layer", 3, 5,
         {"00   1.000", "01   3.142", "02   100.0", "03     6.0", "06   165.0", "04   851.5"}},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu);
        r.cw.cons_sw[1] = 1;
        NegFriction& g = r.kh.fsm[1];
        g = pile(2, 3, 4);   // shaft rows of 20, 40 and 60 in the N column
        g.f_tau[0] = 1;
        g.f_l[0] = 11.0;
        if (t.slip_col == 3) {
            g.f_n[0] = 15.0, g.f_c3[0] = 165.0;
        } else {
            g.f_n[0] = 0.0, g.f_c3[0] = 0.0, g.f_c4[0] = 15.0, g.f_c5[0] = 165.0;
        }
        g.f_c4[2] = 1.2, g.f_c5[2] = 6.0;
        g.ssum3 = g.f_c3[0] + 40.0 + 60.0;
        g.ssum5 = g.f_c5[0] + 6.0;
        g.rnf = 851.5;   // (100.0 + 6.0 + 165.0) x 3.142 = 851.482
        const auto rear = pile_lines(list_of(r), 1);
        const auto at = std::find(rear.begin(), rear.end(), "$0  CW_SYM35.PFM");
        ASSERT_NE(at, rear.end()) << t.what;
        std::vector<std::string> got;
        for (auto i = at + 1; i != rear.end() && (*i)[0] != '$'; ++i)
            if (i->rfind("05", 0) != 0) got.push_back(*i);
        EXPECT_EQ(got, std::vector<std::string>(t.want.begin(), t.want.end())) << t.what;
        // The head of the slip pile names τi beside N and qu: driven piles get their own head.
        EXPECT_EQ(has_line(rear, "$0  CW_SYM36.PFM"), t.dasetsu == 1) << t.what;
        // The pile without slip layers keeps its two-term line.
        const auto front = pile_lines(list_of(r), 0);
        EXPECT_TRUE(has_line(front, t.dasetsu == 1 ? "$0  CW_SYM06.PFM" : "$0  CW_SYM07.PFM")) << t.what;
        EXPECT_FALSE(has_line(front, "$0  CW_SYM35.PFM")) << t.what;
    }
}

TEST(Sym, BearingSumsAndTheSkinFrictionLine) {
    const struct Row {
        const char* what;
        int dasetsu, fbear;
        double s1, s2;
        const char* line;   // nullptr: no line
        std::vector<const char*> sums;   // the sum row of two bearing rows
    } rows[] = {
        {"driven sand, both", 1, 0, 40, 12, "06  (  40.0 +  12.0) x 3.142 =  3000.0 (kN)", {"00      40.0", "01      12.0"}},
        {"driven sand, S2 only counts", 1, 0, 0.0005, 12, "06    12.0 x  3.142           =  3000.0 (kN)", {"00  ────", "01      12.0"}},
        {"driven clay, S1 only", 1, 1, 40, 0.001, "04    40.0 x  3.142           =  3000.0 (kN)", {"00      40.0", "01  ────"}},
        {"driven clay, both", 1, 1, 40, 12, "04  (  40.0 +   12.0 ) x  3.142    =  3000.0 (kN)", {"00      40.0", "01      12.0"}},
        {"road, both", 2, 0, 40, 12, "03  (  40.0 +   12.0 ) x 3.142  =  3000.0 (kN)", {"00      40.0", "01      12.0"}},
        {"road, S1 only", 2, 1, 40, 0, "03    40.0 x 3.142               =  3000.0 (kN)", {"00      40.0", "01  ────"}},
        {"fishing, both", 3, 0, 40, 12, "04  (  40.0 +   12.0 ) x  3.142  =  3000.0 (kN)", {"00      40.0", "01      12.0"}},
        {"fishing, S2 only", 3, 1, 0, 12, "04    12.0 x 3.142      =  3000.0 (kN)", {"00  ────", "01      12.0"}},
        {"neither counts", 2, 0, 0.001, 0.0005, nullptr, {"00  ────", "01  ────"}},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu);
        r.kh.fsm = {pile(1, 2, 4), pile(2, 2, 4)};   // two bearing rows: a sum row
        for (NegFriction& g : r.kh.fsm) {
            g.fbear = t.fbear;
            g.bsum3 = t.s1;
            g.bsum5 = t.s2;
        }
        const auto front = pile_lines(list_of(r), 0);
        const auto stab = std::find(front.begin(), front.end(), "$0  CW_SYM24.PFM");
        ASSERT_NE(stab, front.end()) << t.what;
        if (t.line)
            EXPECT_EQ(*(stab - 1), t.line) << t.what;
        else
            EXPECT_EQ(stab[-1].substr(0, 4), "02  ") << t.what;   // the tip page's last value
        const char* sum_page = t.dasetsu == 1 ? "$0  CW_SYM04.PFM" : "$0  CW_SYM47.PFM";
        const auto bearing = std::find(front.begin(), front.end(), t.dasetsu == 1 ? "$0  CW_SYM05.PFM" : "$0  CW_SYM06.PFM");
        const auto sum = std::find(bearing, front.end(), sum_page);
        ASSERT_NE(sum, front.end()) << t.what;
        EXPECT_EQ(std::vector<std::string>(sum + 1, sum + 3), sjs({t.sums[0], t.sums[1]})) << t.what;
    }
    // One bearing row (the fixture's): no sum row; the perimeter page follows the row.
    for (int dasetsu : {1, 2, 3}) {
        const auto front = pile_lines(list_of(report(dasetsu)), 0);
        const auto b = std::find(front.begin(), front.end(), dasetsu == 1 ? "$0  CW_SYM05.PFM" : "$0  CW_SYM06.PFM");
        ASSERT_NE(b, front.end());
        const std::string row_page = dasetsu == 1 ? "$0  CW_SYM03.PFM" : "$0  CW_SYM04.PFM";
        const auto row = std::find(b, front.end(), row_page);
        ASSERT_NE(row, front.end());
        const auto next = std::find_if(row + 1, front.end(), [](const std::string& s) { return s[0] == '$'; });
        ASSERT_NE(next, front.end());
        EXPECT_EQ(*next, dasetsu == 1 ? "$0  CW_SYM06.PFM" : "$0  CW_SYM07.PFM") << dasetsu;
    }
}

TEST(Sym, StabilityVerdicts) {
    const struct Row {
        const char* what;
        double ra, chk1, chk2;
        std::vector<const char*> marks;
    } rows[] = {
        {"Ra equal to both", 2437.2, 2437.2, 2437.2, {"11  ≦ ", "12  OK ", "13  ≦ ", "14  OK "}},
        {"Ra above the first by a hair", 2437.2000001, 2437.2, 6237.2, {"11  ＞ ", "12  OUT", "13  ≦ ", "14  OK "}},
        {"Ra above the second", 7000, 8000, 6237.2, {"11  ≦ ", "12  OK ", "13  ＞ ", "14  OUT"}},
    };
    for (const Row& t : rows) {
        Report r = report(2);
        r.kh.fsm[1].f_ra = t.ra;
        r.kh.fsm[1].chk1 = t.chk1;
        r.kh.fsm[1].chk2 = t.chk2;
        const auto l = list_of(r);
        EXPECT_EQ(std::vector<std::string>(l.end() - 5, l.end() - 1), sjs({t.marks[0], t.marks[1], t.marks[2], t.marks[3]}))
            << t.what;
    }
    const auto l = list_of(report(1));
    const auto s = std::find(l.begin(), l.end(), "$0  CW_SYM24.PFM");
    ASSERT_NE(s, l.end());
    EXPECT_EQ(std::vector<std::string>(s + 1, s + 12),
              sjs({"00    1000.0", "01     3000.0", "02      62.8", "03     2437.2", "04   140", "05   210.0", "06  210000",
                   "07   1.000", "08     0.980", "09    0.030", "10     6237.2"}));
    // The inner diameter keeps the decimals the typed wall gives it, so that Ae recomputes:
    // a wall of 14.25 mm in a 1.5 m pile leaves 1.4715 m, one of 0.001 mm 1.499998 m.
    for (const auto& [din, want] : {std::pair{1.4715, "08    1.4715"}, std::pair{1.499998, "08  1.499998"}}) {
        Report r = report(1);
        r.kh.fsm[0].f_din = din;
        const auto w = list_of(r);
        const auto p = std::find(w.begin(), w.end(), "$0  CW_SYM24.PFM");
        ASSERT_NE(p, w.end());
        EXPECT_TRUE(std::find(p, w.end(), want) != w.end()) << din;
    }
}

// A pile that no counted case pushes in is checked with its push-in allowable, and its stability
// page says so under its heading; the other pile's page carries no such line.
TEST(Sym, PushInAllowableOfAPileNoCasePushesIsNamed) {
    Report r = report(1);
    r.kh.fsm[1].ra_push = 1;
    const auto l = list_of(r);
    const std::string note = sj("15  Ra     : 押込み力の作用するケースがないので、常時の押込み許容支持力とする");
    for (int p = 0; p < 2; ++p) {
        const auto rows = pile_lines(l, p);
        const auto s = std::find(rows.begin(), rows.end(), "$0  CW_SYM24.PFM");
        ASSERT_NE(s, rows.end());
        EXPECT_EQ(std::count(rows.begin(), rows.end(), note), p == 1 ? 1 : 0);
        if (p == 1) {
            EXPECT_EQ(*(s + 1), note);
        }
    }
}

// The push-in allowable of such a pile is derived under its check, in the terms of the pile's
// rules and ending in the digits the check printed: Ru = qd Ap + sum U, Ra = Ru / n (the
// fishing-port rules take the pile's and the plate's weights off). The road-bridge example of
// the limit with its 3,996.2 that no page derived: (4,800 x 1.760 + 328.0 x 4.703) / 2.5.
TEST(Sym, PushInAllowableOfAPileNoCasePushesIsDerived) {
    const struct {
        const char* what;
        int dasetsu, h14, slip;
        double ra, qd, ap, u, sum, ru, n, w, wc;
        std::vector<const char*> lines;
    } rows[] = {
        {"road-bridge H8", 2, 0, 0, 3996.2, 4800.0, 1.760, 4.703, 328.0, 9990.6, 2.5, 0, 0,
         {"$0  CW_SYM48.PFM", "07  qd・Ap + ( ΣNi・Li + Σ0.5・Cai・Li )・U", "00    4800.0", "01   1.760",
          "02     328.0", "03   4.703", "04     9990.6", "05  2.5", "06        3996.2"}},
        {"road-bridge H14 with a slip layer", 2, 1, 1, 3996.2, 4800.0, 1.760, 4.703, 328.0, 9990.6, 2.5, 0, 0,
         {"$0  CW_SYM48.PFM", "07  qd・Ap + ( Σ2・Ni・Li + Σ0.8・Cai・Li + Στi・Li )・U", "00    4800.0", "01   1.760",
          "02     328.0", "03   4.703", "04     9990.6", "05  2.5", "06        3996.2"}},
        {"fishing port", 3, 0, 0, 3910.4, 4800.0, 1.760, 4.703, 328.0, 9990.6, 2.5, 41.049, 44.75,
         {"$0  CW_SYM48.PFM", "07  qd・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ", "00    4800.0", "01   1.760",
          "02     328.0", "03   4.703", "04     9990.6", "05  2.5", "08   - W - Wc", "09   - 41.049 - 44.750",
          "06        3910.4"}},
        // A driven pile's Ra is Ru / n unrounded: the check's digits, as its page printed them.
        {"driven", 1, 0, 0, 3996.232, 4800.0, 1.760, 4.703, 328.0, 9990.58, 2.5, 0, 0,
         {"$0  CW_SYM48.PFM", "07  qd・Ap + ( Σ2・Ni・Li + ΣCai・Li )・ψ", "00    4800.0", "01   1.760",
          "02     328.0", "03   4.703", "04     9990.6", "05  2.5", "06        3996.2"}},
    };
    for (const auto& t : rows) {
        Report r = report(t.dasetsu);
        r.cw.h14_sw = t.h14;
        r.cw.cons_sw[1] = t.slip;
        NegFriction& g = r.kh.fsm[1];
        g.ra_push = 1;
        g.f_ra = t.ra, g.chk1 = 5000.0, g.chk2 = 6000.0;
        g.push = {t.qd, t.ap, t.u, t.sum, t.ru, t.n, t.w, t.wc};
        const auto l = list_of(r);
        for (int p = 0; p < 2; ++p) {
            const auto rows_of = pile_lines(l, p);
            const auto s = std::find(rows_of.begin(), rows_of.end(), "$0  CW_SYM48.PFM");
            if (p == 0) {
                EXPECT_EQ(s, rows_of.end()) << t.what;   // the other pile is pushed in
                continue;
            }
            ASSERT_NE(s, rows_of.end()) << t.what;
            std::vector<std::string> want;
            for (const char* w : t.lines) want.push_back(sj(w));
            EXPECT_EQ(std::vector<std::string>(s, rows_of.end()), want) << t.what;
            // Ra as the check's relation printed it, right-aligned in its eight columns.
            const auto c = std::find(rows_of.begin(), rows_of.end(), "$0  CW_SYM24.PFM");
            ASSERT_NE(c, rows_of.end());
            EXPECT_EQ(*(c + 2), "00    " + std::string(t.lines.back()).substr(10)) << t.what;
        }
    }
}

// The stability page holds its values whole at the sizes a large pile reaches: the push-in
// allowable of allow_goda_driven (Ra 10403.8 against Rp 25595.8) and values a digit beyond
// every field the page had. A value past even the widened field keeps its leading digits and
// gives up decimals.
TEST(Sym, StabilityFieldsHoldTheirLargestValuesWhole) {
    const struct Row {
        const char* what;
        double ra, rp, rnf, chk1, sigf, ae, chk2;
        std::vector<const char*> fields;   // 00 .. 03 and 10
    } rows[] = {
        {"allow_goda_driven", 10403.8, 25595.8, 413.9, 20915.9, 352500, 0.104, 36252.1,
         {"00   10403.8", "01    25595.8", "02     413.9", "03    20915.9", "10    36252.1"}},
        {"a digit beyond the old fields", 99999.9, 999999.9, 99999.9, 733333.3, 352500, 9.999, 999999.9,
         {"00   99999.9", "01   999999.9", "02   99999.9", "03   733333.3", "10   999999.9"}},
        {"beyond the widened fields", 1234567.8, 12345678.9, 1234567.8, 9053998.0, 352500, 99.999, 12345678.9,
         {"00  1234567.8", "01   12345679", "02   1234568", "03  9053998.0", "10   12345679"}},
    };
    for (const Row& t : rows) {
        Report r = report(1);
        for (NegFriction& g : r.kh.fsm) {
            g.f_ra = t.ra, g.rp = t.rp, g.rnf = t.rnf, g.chk1 = t.chk1, g.f_sigf = t.sigf, g.f_ae = t.ae;
            g.chk2 = t.chk2;
        }
        TempDir d;
        pfm_all(r, d.path());
        pfm_sym(r, d.path());
        wr_sym(r, d.path());
        for (const std::string& p : check_run(d.path())) ADD_FAILURE() << t.what << ": " << p;
        const auto l = crlf_lines(d.read("CW_13SYM.PDT"));
        const auto s = std::find(l.begin(), l.end(), "$0  CW_SYM24.PFM");
        ASSERT_NE(s, l.end());
        EXPECT_EQ(std::vector<std::string>(s + 1, s + 5), sjs({t.fields[0], t.fields[1], t.fields[2], t.fields[3]}))
            << t.what;
        EXPECT_EQ(*(s + 11), t.fields[4]) << t.what;
    }
}

}  // namespace
