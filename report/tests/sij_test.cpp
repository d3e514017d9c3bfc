// The bearing-capacity chapter from a hand-set report state: which pages each kind of pile row
// takes under each installation method, the verdict blocks, and the edge cases of its rows.
#include "cp932.h"
#include "list_writer.h"
#include "report_run.h"
#include "sij.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using qpx_test::TempDir;

namespace {

// One pile row with distinct values; no layer is dashed.
Bearing row(int pull, int bcode, int slip) {
    // Every quantity a page prints is nonzero except sj_tau, so a row starts with no slip layer
    // and no dashes. A test then overwrites only the members it is about.
    Bearing b;
    b.pull = pull;
    b.bcode = bcode;
    b.slip_sw = slip;
    // nl has to agree with the length of the per-layer vectors below, which hold one element each.
    b.nl = 1;
    b.sj_l = {2.5};
    b.sj_n = {10};
    b.sj_2nl = {50};
    b.sj_ca = {20};
    b.sj_cal = {50};
    b.sj_tau = {0};
    b.sum_nl = 50, b.sum_cal = 50;
    b.tipv[0] = 1.1, b.tipv[1] = 2.2, b.tipv[2] = 3.3, b.tipv[3] = 4.4, b.tipv[4] = 5.5;
    // With these defaults the push-in check passes even with the plate: 800 + 100 + 60 = 960
    // against an ra of 1600.
    b.sj_b = 1.0, b.sj_u = 3.1416, b.sj_f = 2.5, b.ru = 4000, b.ra = 1600, b.p_ax = 800;
    b.w_chk = 100, b.wc = 60;
    return b;
}

// dasetsu picks the rule set: 1 is the driven rules, 2 the road rules, and the tests treat 0, 3
// and 4 as the fishing-port rules. A cwwt of 1 adds the curtain plate to the front pile. Passing 0
// for cases leaves ksj empty.
Report report(int dasetsu, int cwwt, int cases = 1) {
    Report r;
    r.rep_title = "T";
    r.cw.dasetsu_sw = dasetsu;
    r.cw.cwwt_sw = cwwt;
    // This count must equal the number of entries pushed into ksj below; list_of also builds the
    // list's file name from it.
    r.kh.ki_case_cnt = cases;
    r.kh.kui_cnt = 2;
    for (int c = 0; c < cases; ++c) {
        BearingCase k;
        k.key = {"H.W.L", 1.5, 0, 1, 2};
        // Index 0 is the front pile and index 1 the rear one; both start as push-in rows without a
        // slip layer.
        k.p = {row(0, 0, 0), row(0, 0, 0)};
        r.kh.ksj.push_back(k);
    }
    return r;
}

// Runs the chapter writer into a temporary directory and returns its list split into lines. The
// text is read before the directory object goes out of scope.
std::vector<std::string> list_of(const Report& r) {
    TempDir d;
    wr_sij(r, d.path());
    return crlf_lines(d.read(case_list_name(r.kh.ki_case_cnt, "SIJ")));
}

// The lines of the front pile's row after its sum page, up to the rear pile's table page.
std::vector<std::string> front_tail(const std::vector<std::string>& l) {
    size_t at = 0;
    while (at < l.size() && l[at] != "$0  CW_SIJ04.PFM") ++at;
    // Steps over the sum page's own line and the two lines after it. If the page was not found, at
    // is already past the end and the result is empty.
    at += 3;
    std::vector<std::string> out;
    // The rear pile's table page starts with $1, while the front pile's own pages here start with
    // $0, so the first $1 page of this chapter marks the end.
    for (; at < l.size() && l[at].rfind("$1  CW_SIJ", 0) != 0; ++at) out.push_back(l[at]);
    return out;
}

std::vector<std::string> pages(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    // Only $0 lines count as pages here. The four-character prefix is cut off, but a companion
    // .PZK name on the same line stays and is part of the comparison.
    for (const std::string& l : lines)
        if (l.rfind("$0  ", 0) == 0) out.push_back(l.substr(4));
    return out;
}

// The same two-digit field numbers recur under many pages, so a field is looked up together with
// its page: only lines between that page's line and the next $ line are considered, and the first
// match wins.
std::string at_field(const std::vector<std::string>& lines, const std::string& page, const char* nn) {
    bool in = false;
    for (const std::string& l : lines) {
        // The text from the fifth character on must equal the page name exactly, whichever of $0
        // or $1 precedes it.
        if (l[0] == '$') in = l.substr(4) == page;
        else if (in && l.compare(0, 2, nn) == 0) return l;
    }
    return "(none)";
}

TEST(Sij, PagesOfEachKindOfRow) {
    const struct Row {
        const char* what;
        // h14 separates the 1996 and 2002 forms of the road rules. The plate swaps CW_SIJ24 for
        // CW_SIJ25 and CW_SIJ30 on driven and road push-in rows, but under the fishing-port rules
        // it just inserts CW_SIJ25.
        int dasetsu, h14, pull, bcode, cwwt, slip;
        std::vector<std::string> pages;   // of the front pile after the sums
        // A slip layer shows up as the extra Στi・Li term. The fishing push-in form has no blank
        // after the plus sign, unlike the others, and the match is exact.
        const char* f99;                  // its field-99 line
    } rows[] = {
        {"driven push sand", 1, 0, 0, 0, 0, 0, {"CW_SIJ05.PFM    CW_SIJ05.PZK", "CW_SIJ40.PFM", "CW_SIJ24.PFM"}, "99  )・U"},
        {"driven push clay, plate, slip", 1, 0, 0, 1, 1, 1, {"CW_SIJ06.PFM", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ30.PFM"},
         "99  + Στi・Li )・U"},
        {"driven pull, plate", 1, 0, 1, 0, 1, 0,
         {"CW_SIJ07.PFM", "CW_SIJ27.PFM", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ43.PFM", "CW_SIJ32.PFM"}, "99  )・U"},
        {"driven pull clay", 1, 0, 1, 1, 0, 1, {"CW_SIJ07.PFM", "CW_SIJ26.PFM", "CW_SIJ40.PFM", "CW_SIJ42.PFM", "CW_SIJ32.PFM"},
         "99  + Στi・Li )・U"},
        {"road push 1996, final driving", 2, 0, 0, 1, 0, 0,
         {"CW_SIJ05.PFM", "CW_SIJ11.PFM", "CW_SIJ07.PFM", "CW_SIJ40.PFM", "CW_SIJ24.PFM"}, "99  )"},
        {"road push 2002, jet mixing in gravel, plate", 2, 1, 0, 3, 1, 0,
         {"CW_SIJ06.PFM", "CW_SIJ12.PFM", "CW_SIJ07.PFM", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ30.PFM"}, "99  )"},
        {"road push, concrete in clay, slip", 2, 0, 0, 5, 0, 1,
         {"CW_SIJ05.PFM", "CW_SIJ14.PFM", "CW_SIJ07.PFM", "CW_SIJ40.PFM", "CW_SIJ24.PFM"}, "99  + Στi・Li )"},
        {"road push, code 6", 2, 0, 0, 6, 0, 0,
         {"CW_SIJ05.PFM", "CW_SIJ15.PFM", "CW_SIJ07.PFM", "CW_SIJ40.PFM", "CW_SIJ24.PFM"}, "99  )"},
        {"road pull 1996, plate, slip", 2, 0, 1, 1, 1, 1,
         {"CW_SIJ08.PFM", "CW_SIJ27.PFM", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ43.PFM", "CW_SIJ32.PFM"}, "99  + Στi・Li )"},
        {"road pull 2002", 2, 1, 1, 1, 0, 0, {"CW_SIJ09.PFM", "CW_SIJ26.PFM", "CW_SIJ40.PFM", "CW_SIJ42.PFM", "CW_SIJ32.PFM"},
         "99  )"},
        {"fishing push, plate", 3, 0, 0, 0, 1, 0,
         {"CW_SIJ05.PFM    CW_SIJ05.PZK", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ07.PFM", "CW_SIJ32.PFM"}, "99  )・ψ} - W"},
        {"fishing push, slip (dasetsu_sw 0)", 0, 0, 0, 1, 0, 1,
         {"CW_SIJ05.PFM    CW_SIJ05.PZK", "CW_SIJ40.PFM", "CW_SIJ07.PFM", "CW_SIJ32.PFM"}, "99  +Στi・Li )・ψ} - W"},
        {"fishing pull, plate, slip (dasetsu_sw 4)", 4, 0, 1, 0, 1, 1,
         {"CW_SIJ06.PFM", "CW_SIJ40.PFM", "CW_SIJ25.PFM", "CW_SIJ08.PFM", "CW_SIJ32.PFM"}, "99  + Στi・Li )・ψ + W"},
        {"fishing pull", 3, 0, 1, 0, 0, 0, {"CW_SIJ06.PFM", "CW_SIJ40.PFM", "CW_SIJ08.PFM", "CW_SIJ32.PFM"}, "99  )・ψ + W"},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu, t.cwwt);
        r.cw.h14_sw = t.h14;
        // Only the front pile changes. The rear pile stays a plain push-in row, so its table page
        // still closes the range that front_tail cuts out.
        r.kh.ksj[0].p[0] = row(t.pull, t.bcode, t.slip);
        const auto tail = front_tail(list_of(r));
        std::vector<std::string> want;
        // Expected text is typed as UTF-8 and goes through sj so that it can be compared with the
        // bytes of the list.
        for (const std::string& p : t.pages) want.push_back(sj(p));
        EXPECT_EQ(pages(tail), want) << t.what;
        EXPECT_NE(std::find(tail.begin(), tail.end(), sj(t.f99)), tail.end()) << t.what;
    }
}

TEST(Sij, HeadingPagesAndTheFirstRowsOfAList) {
    // No case: the frame and the four heading lines only.
    EXPECT_EQ(list_of(report(1, 0, 0)),
              (std::vector<std::string>{sj("支持力の検討"), "   0   0   0   0   0   0        T", sj("$M0 支持力の検討"),
                                        "$1  BLANK00.PFM", sj("$M1 軸方向押し込み支持力"), "$0  CW_SIJ00.PFM    CW_SIJ00.PZK",
                                        sj("$M1 軸方向引き抜き支持力"), "$1  CW_SIJ01.PFM", "$E"}));
    // One slip-layer row, the rear pile of the second case, switches the heading pages of the
    // whole chapter; every row's table page still follows its own flag.
    for (int dasetsu : {1, 2, 3}) {
        // Two cases of two piles give four rows, and the flag set below belongs to the last of
        // them.
        Report r = report(dasetsu, 0, 2);
        r.kh.ksj[1].p[1].slip_sw = 1;
        const auto l = list_of(r);
        EXPECT_EQ(l[5], "$0  CW_SIJ50.PFM") << dasetsu;
        EXPECT_EQ(l[7], dasetsu == 1 ? "$1  CW_SIJ51.PFM" : "$0  CW_SIJ51.PFM") << dasetsu;
        std::vector<std::string> tables;
        for (const std::string& s : l)
            if (s.find("CW_SIJ02") != std::string::npos || s.find("CW_SIJ52") != std::string::npos) tables.push_back(s);
        // The order is front, rear, front, rear. Each front table continues the sheet and each
        // rear one starts a new one; only the flagged last row takes CW_SIJ52.
        EXPECT_EQ(tables, (std::vector<std::string>{"$0  CW_SIJ02.PFM", "$1  CW_SIJ02.PFM", "$0  CW_SIJ02.PFM",
                                                     "$1  CW_SIJ52.PFM"}))
            << dasetsu;
    }
    // Without a slip layer the road rules keep CW_SIJ00 but drop the .PZK companion, and the
    // pull-out heading stays on the same sheet instead of opening one with $1.
    EXPECT_EQ(list_of(report(2, 0))[5], "$0  CW_SIJ00.PFM");
    EXPECT_EQ(list_of(report(2, 0))[7], "$0  CW_SIJ01.PFM");
    EXPECT_EQ(list_of(report(3, 0))[7], "$0  CW_SIJ01.PFM");
}

TEST(Sij, CaseHeadings) {
    Report r = report(2, 0, 2);
    r.cw.h14_sw = 1;
    // A negative level checks the sign and the three decimals: -0.25 has to appear as -0.250m,
    // where the first case's 1.5 appears as +1.500m.
    r.kh.ksj[1].key = {"L.W.L", -0.25, 1, 2, 1};
    const auto l = list_of(r);
    const std::vector<std::string> want_first = {
        sj("$M1 検討ケース毎の支持力の検討"), "$1  BLANK00.PFM",
        sj("$M2 波圧時  H.W.L( +1.500m)  波の山が作用") + std::string(16, ' '), "$0  BLANK00.PFM", "$0  CW_SIJ02.PFM",
        sj("01  2・Ni・Li"), sj("02  0.8・Cai・Li"), sj("00  〔前 杭〕軸方向押し込み支持力")};
    // The first eight lines are the chapter heading checked in the previous test, so the case part
    // starts at index 8.
    EXPECT_EQ(std::vector<std::string>(l.begin() + 8, l.begin() + 16), want_first);
    // The uplift note with its surrounding blanks takes 16 bytes, as each of its six Japanese
    // characters takes two; the first case, without the note, has 16 blanks there.
    EXPECT_TRUE(has_line(l, sj("$M2 地震時  L.W.L( -0.250m)  港内側から作用 (揚圧力が作用) ")));
    EXPECT_TRUE(has_line(l, sj("00  〔後 杭〕軸方向押し込み支持力")));
    // The second case's heading opens a new sheet.
    const auto h = std::find(l.begin(), l.end(), sj("$M2 地震時  L.W.L( -0.250m)  港内側から作用 (揚圧力が作用) "));
    ASSERT_NE(h, l.end());
    EXPECT_EQ(*(h + 1), "$1  BLANK00.PFM");
    // Titles of the driven rules name the bearing layer of a push-in row.
    Report d = report(1, 0);
    // The rear pile gets bcode 1 and the front keeps 0, so one list shows both the clay and the
    // sand title.
    d.kh.ksj[0].p[1] = row(0, 1, 0);
    const auto dl = list_of(d);
    EXPECT_TRUE(has_line(dl, sj("00  〔前 杭〕軸方向押し込み支持力 (支持層 : 砂質土)")));
    EXPECT_TRUE(has_line(dl, sj("00  〔後 杭〕軸方向押し込み支持力 (支持層 : 粘性土)")));
}

TEST(Sij, LayerRows) {
    const struct Row {
        const char* what;
        int dasetsu;
        // n governs fields 02 and 03, ca fields 04 and 05. Each pair is dashed together once its
        // value falls below 0.0001; the limit itself still prints, though it rounds to 0.
        double n, ca;
        // A nonzero tau forces three decimals on both values, overriding the whole-number N and
        // the fishing port's single decimal.
        int tau;
        std::vector<const char*> fields;   // 02 to 05
    } rows[] = {
        {"sand layer", 1, 12.4, 0, 0, {"02      12", "03      50.0", "04   ───", "05  ────"}},
        {"clay layer", 2, 0, 35.25, 0, {"02  ───", "03  ────", "04   35.250", "05      50.0"}},
        {"values of exactly 0.0001 are printed", 1, 0.0001, 0.0001, 0, {"02       0", "03      50.0", "04    0.000", "05      50.0"}},
        {"below 0.0001 dashed", 1, 0.00009, 0.00009, 0, {"02  ───", "03  ────", "04   ───", "05  ────"}},
        {"slip layer: tau with three decimals", 1, 15.0, 15.0, 1, {"02  15.000", "03      50.0", "04   15.000", "05      50.0"}},
        {"fishing port: Nc with one decimal", 3, 4.0, 2.5, 0, {"02       4", "03      50.0", "04      2.5", "05      50.0"}},
        {"fishing port slip layer: three decimals", 3, 0, 12.0, 1, {"02  ───", "03  ────", "04   12.000", "05      50.0"}},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu, 0);
        Bearing& b = r.kh.ksj[0].p[0];
        // The layer products stay at 50 from row(), although 2 x 12.4 x 2.5 would be 62. Fields 03
        // and 05 print the stored values and do not recompute them.
        b.sj_n = {t.n};
        b.sj_ca = {t.ca};
        b.sj_tau = {t.tau};
        const auto l = list_of(r);
        // The first match is the front pile's layer page, the pile changed above. Layer number,
        // thickness and the four fields follow it in fixed order.
        const auto at = std::find(l.begin(), l.end(), "$0  CW_SIJ03.PFM");
        ASSERT_NE(at, l.end());
        EXPECT_EQ(*(at + 1), "00    1") << t.what;
        EXPECT_EQ(*(at + 2), "01    2.500") << t.what;
        std::vector<std::string> want;
        for (const char* f : t.fields) want.push_back(sj(f));
        EXPECT_EQ(std::vector<std::string>(at + 3, at + 7), want) << t.what;
    }
}

TEST(Sij, Verdicts) {
    const struct Row {
        const char* what;
        int dasetsu, pull, cwwt, pile;
        // Driven and road push-in rows need ra to reach p + w_chk, plus wc when the front pile
        // carries the plate: 800 + 100 + 60 = 960. Pull-out and fishing-port rows compare ra with
        // |p| alone. Equality passes.
        double ra, p;
        // Trailing blanks are compared too: the mark < is followed by one blank on CW_SIJ24 but by
        // two on CW_SIJ30 and CW_SIJ32.
        std::vector<const char*> block;
    } rows[] = {
        {"Ra equal to P + W", 1, 0, 0, 0, 900, 800,
         {"$0  CW_SIJ24.PFM", "00    900.0", "01   800.000", "02  100.000", "03   900.000", "04  ≧ ", "05  OK    "}},
        // Ra a hair short shows it in its digits: its field holds them ("900.0 < 900.000" did not).
        {"Ra just below P + W", 1, 0, 0, 0, 899.9999, 800,
         {"$0  CW_SIJ24.PFM", "00  899.9999", "01   800.000", "02  100.000", "03   900.000", "04  < ", "05  OUT   "}},
        {"Ra a millionth below P + W at five digits", 1, 0, 0, 0, 12099.999999, 12000,
         {"$0  CW_SIJ24.PFM", "00  12099.999999", "01  12000.00", "02  100.000", "03  12100.000", "04  < ",
          "05  OUT   "}},
        {"with the plate, equal", 2, 0, 1, 0, 960, 800,
         {"$0  CW_SIJ30.PFM", "00    960.0", "01   800.000", "02  100.000", "03   960.000", "04  ≧ ", "05  OK    ",
          "06   60.000"}},
        {"with the plate, short", 2, 0, 1, 0, 959, 800,
         {"$0  CW_SIJ30.PFM", "00    959.0", "01   800.000", "02  100.000", "03   960.000", "04  <  ", "05  OUT   ",
          "06   60.000"}},
        {"rear pile never carries the plate", 1, 0, 1, 1, 900, 800,
         {"$0  CW_SIJ24.PFM", "00    900.0", "01   800.000", "02  100.000", "03   900.000", "04  ≧ ", "05  OK    "}},
        {"pull-out shows |P|", 2, 1, 0, 0, 300, -250,
         {"$0  CW_SIJ32.PFM", "00    300.0", "01   250.000", "02  ≧ ", "03  OK    "}},
        {"pull-out short", 1, 1, 1, 0, 249.9, -250,
         {"$0  CW_SIJ32.PFM", "00    249.9", "01   250.000", "02  <  ", "03  OUT   "}},
        {"fishing port: push-in also against |P|", 3, 0, 1, 0, 800, 800,
         {"$0  CW_SIJ32.PFM", "00    800.0", "01   800.000", "02  ≧ ", "03  OK    "}},
    };
    for (const Row& t : rows) {
        Report r = report(t.dasetsu, t.cwwt);
        // w_chk and wc are not in the table; they stay at the 100 and 60 set by row().
        Bearing& b = r.kh.ksj[0].p[static_cast<size_t>(t.pile)];
        b.pull = t.pull;
        b.ra = t.ra;
        b.p_ax = t.p;
        const auto l = list_of(r);
        std::vector<std::string> want;
        for (const char* s : t.block) want.push_back(sj(s));
        // The pile's verdict block ends its row.
        auto end = t.pile == 0 ? std::find(l.begin(), l.end(), "$1  CW_SIJ02.PFM") : l.end() - 1;
        // Counts back from the end of the pile's row by the length of the expected block. The
        // front row ends where the rear table page begins, the rear row just before the closing
        // $E.
        EXPECT_EQ(std::vector<std::string>(end - static_cast<long>(want.size()), end), want) << t.what;
    }
}

TEST(Sij, CurtainPlateAndWeightBlocks) {
    // Vertical and inclined front piles; |θ| in field 06 of both pages.
    for (const auto& [angle, page, theta] : {std::tuple{0.0, "CW_SIJ25.PFM", "06   0.000"},
                                             std::tuple{0.00009, "CW_SIJ25.PFM", "06   0.000"},
                                             std::tuple{-5.0, "CW_SIJ31.PFM", "06   5.000"}}) {
        Report r = report(1, 1);
        // An angle of 0.00009 still counts as vertical and takes CW_SIJ25, while -5 takes CW_SIJ31
        // and prints without its sign.
        r.cw.kui_ang[0] = angle;
        r.cw.kui_ang[1] = 10;   // the rear pile's angle plays no part
        const auto l = list_of(r);
        EXPECT_EQ(at_field(l, page, "06"), theta) << angle;
        // Both pages are counted over the whole list, so a plate page for the rear pile, or both
        // forms for the front one, would fail.
        EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.find("CW_SIJ25") != s.npos ||
                                                                                          s.find("CW_SIJ31") != s.npos; }),
                  1)
            << angle;
    }
    // Corroded weight: one value; two parts: CW_SIJ41 with all eleven lines.
    Report r = report(1, 0);
    // The corroded weight goes on the front pile and the two-part weight on the rear, so one list
    // covers both blocks.
    r.kh.ksj[0].p[0].wcorr_sw = 1;
    r.kh.ksj[0].p[0].w_corr = 123.4567;
    r.kh.ksj[0].p[1].two_sw = 1;
    r.kh.ksj[0].p[1].w_tot = 99.5;
    const auto l = list_of(r);
    EXPECT_EQ(at_field(l, "CW_SIJ44.PFM", "00"), "00  123.457");
    EXPECT_EQ(at_field(l, "CW_SIJ41.PFM", "21"), "21   99.500");
    // The fishing-port result lines: the front pile's plate with its sign, the rear pile's
    // field ten blanks.
    Report f = report(3, 1);
    // The front pile remains push-in, where the plate's 60 is printed with a minus sign; the rear
    // becomes pull-out and, having no plate, must leave its field blank.
    f.kh.ksj[0].p[1] = row(1, 0, 0);
    const auto fl = list_of(f);
    EXPECT_TRUE(has_line(fl, "07  - 60.000"));
    EXPECT_TRUE(has_line(fl, "04          "));
}

}  // namespace
