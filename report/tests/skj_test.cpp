// The input-conditions chapter: the fixture's list and pages as golden files, and the
// conditions that change the pages, from a hand-set report state.
#include "cp932.h"
#include "engine_run.h"
#include "report_run.h"
#include "skj.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using qpx_test::TempDir;

namespace {

const char* const skj_files[] = {"CW_00SKJ.PDT", "CW_SKJ00.PFM", "CW_SKJ01.PFM", "CW_SKJ02.PFM",
                                 "CW_SKJ03.PFM", "CW_SKJ04.PFM", "CW_SKJ05.PFM", "CW_SKJ.PFM"};

TEST(Skj, ListAndPagesOfTheFixtureAsGolden) {
    // limit_kuroda_inner: port standard with kh given directly, L.W.L. and the arbitrary level not
    // studied, mound at the ground, four and five corrosion ranges.
    // allow_goda_driven: no seismic case (one-column stresses, no seismic heading), all four tide
    // levels with a named arbitrary level, SKK490 piles.
    // fishing_inner_uplift and fishing_inner_plain: fishing-port standard without seismic cases,
    // a mound above the ground, the arbitrary level not studied, SKK400 piles.
    // fishing_seismic: a seismic case under the fishing-port standard with kh the product of its
    // factors (the factor form on both seismic pages), SKK490 below the rear pile's joint.
    // port_breaking: no seismic case, L.W.L. and the arbitrary level not studied, the front pile's
    // corrosion beginning with a rate of 0; fishing_breaking changes only wave inputs of
    // fishing_inner_plain. fishing_goda is the Goda fixture under the fishing-port standard: its
    // seismic blocks keep the factor form, chosen by the seismic input mode.
    const struct {
        const char* fixture;
        const char* prefix;
    } sets[] = {{"port_goda_allowable_seismic", "goda_allowable_"},
                {"limit_kuroda_inner", "limit_kuroda_inner_"},
                {"allow_goda_driven", "allow_goda_driven_"},
                {"fishing_inner_uplift", "fishing_inner_uplift_"},
                {"fishing_inner_plain", "fishing_inner_plain_"},
                {"fishing_seismic", "fishing_seismic_"},
                {"port_breaking", "port_breaking_"},
                {"fishing_breaking", "fishing_inner_plain_"},
                {"fishing_goda", "goda_allowable_"}};
    for (const auto& s : sets) {
        auto dir = report_run(s.fixture);
        for (const char* name : skj_files) {
            const std::string got = dir->read(name);
            EXPECT_EQ(got, golden(std::string(s.prefix) + name, got)) << s.fixture << " " << name;
        }
    }
}

Report base() {
    Report r;
    CwallTables& c = r.cw;
    c.kijun_sw = 1;
    c.seis_mode = 1;
    c.seis_fac[0] = 0.15, c.seis_fac[1] = 1.0, c.seis_fac[2] = 1.2;
    c.shindo = 0.18;
    c.pile_rows = 2;
    c.tide_lv[0] = 2.5, c.tide_lv[1] = 1.9, c.tide_lv[2] = 0.0, c.tide_lv[3] = 1.0;
    c.tide_name = "ARB";
    c.sup_top = 6.0, c.sup_btm = 3.0, c.cw_btm_lv = -4.0, c.mound_lv = -8.0, c.ground_lv = -10.0;
    c.service_life = 50;
    c.fck_sup = 24, c.fck_cw = 30;
    c.pile[0] = c.pile[1] = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 1);
    c.jisin_sw = 1;
    for (CorrosionSide& s : c.fsk) {
        s.n = 1;
        s.z_top = {3.0};
        s.z_btm = {-10.0};
        s.c_rate = {0.3};
    }
    return r;
}

std::vector<std::string> lines(const TempDir& dir, const char* name) { return crlf_lines(dir.read(name)); }

TEST(Skj, ConditionsShapeThePages) {
    struct Row {
        const char* what;
        std::function<void(CwallTables&)> set;
        const char* page;
        int count;
        std::string present, absent;
    } rows[] = {
        {"mound", [](CwallTables&) {}, "CW_SKJ00.PFM", 12,
         sj("   マウンド天端高                                            -8.000 m"), ""},
        {"no mound", [](CwallTables& c) { c.mound_lv = c.ground_lv + 0.000001; }, "CW_SKJ00.PFM", 10, "",
         sj("   マウンド天端高                                            -8.000 m")},
        {"H.W.L. not studied", [](CwallTables& c) { c.study_sw[1] = 3; c.study_sw[3] = 4; }, "CW_SKJ01.PFM", 8,
         "   ARB     " + std::string(49, ' ') + " +1.000 m",
         "   H.W.L.                                                    +1.900 m"},
        {"long tide name", [](CwallTables& c) { c.tide_name = "ARBITRARY"; }, "CW_SKJ01.PFM", 10,
         "   ARBITRARY" + std::string(49, ' ') + " +1.000 m", ""},   // pushed one column right
        {"kh product", [](CwallTables&) {}, "CW_SKJ02.PFM", 7,
         "                                0.15 x 1.00 x 1.20 = 0.180  = 0.18", ""},
        {"kh given", [](CwallTables& c) { c.seis_mode = 2; }, "CW_SKJ02.PFM", 3,
         "                                                              0.18", ""},
        {"two columns", [](CwallTables&) {}, "CW_SKJ03.PFM", 7,
         sj("   上部工コンクリート                             9.0 N/mm$U2$Z    13.5 N/mm$U2$Z"), ""},
        {"one column", [](CwallTables& c) { c.jisin_sw = 0; }, "CW_SKJ03.PFM", 7,
         sj("   上部工コンクリート                                             9 N/mm$U2$Z"), ""},
        {"grade changes at the joint",
         [](CwallTables& c) { c.pile[0] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 2, 1); }, "CW_SKJ03.PFM", 8,
         sj("   鋼管杭   前杭 (SKK490)                       185.0 N/mm$U2$Z   277.5 N/mm$U2$Z"),
         ""},
        {"no curtain concrete", [](CwallTables& c) { c.cw_kind = 1; }, "CW_SKJ03.PFM", 6, "",
         sj("   カーテンウォールコンクリート                  11.0 N/mm$U2$Z    16.5 N/mm$U2$Z")},
        {"corrosion", [](CwallTables& c) { c.fsk[1].n = 0; }, "CW_SKJ04.PFM", 6,
         sj("                                          +3.000 ～ -10.000   0.300 mm/年"), ""},
    };
    for (const Row& row : rows) {
        TempDir dir;
        Report r = base();
        row.set(r.cw);
        wr_skj(r, dir.path());
        const auto l = lines(dir, row.page);
        ASSERT_GE(l.size(), 2u) << row.what;
        EXPECT_EQ(l[0], row.page) << row.what;
        EXPECT_EQ(l[1], std::to_string(row.count)) << row.what;
        EXPECT_EQ(l.size(), static_cast<size_t>(row.count) + 2) << row.what;
        if (!row.present.empty()) {
            EXPECT_TRUE(has_line(l, row.present)) << row.what;
        }
        if (!row.absent.empty()) {
            EXPECT_FALSE(has_line(l, row.absent)) << row.what;
        }
    }
}

TEST(Skj, ListLeavesOutTheSeismicPageWithoutSeismicCases) {
    for (int jisin : {0, 1}) {
        TempDir dir;
        Report r = base();
        r.cw.jisin_sw = jisin;
        wr_skj(r, dir.path());
        const auto l = lines(dir, "CW_00SKJ.PDT");
        EXPECT_EQ(has_line(l, sj("$M1 設計震度")), jisin > 0);
        EXPECT_EQ(has_line(l, "$0  CW_SKJ02.PFM"), jisin > 0);
        EXPECT_TRUE(dir.exists("CW_SKJ02.PFM"));
        EXPECT_EQ(l.back(), "$E");
        EXPECT_TRUE(has_line(l, "$1                  ZM_KNT.PZK"));
    }
}

TEST(Skj, BelowTheJointAndTheStateForLaterChapters) {
    TempDir dir;
    Report r = base();
    r.cw.pile[0] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 2, 1);   // SKK490 above the joint, SKK400 below
    r.cw.pile[1] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 2, 2);
    wr_skj(r, dir.path());
    const auto l = lines(dir, "CW_SKJ03.PFM");
    EXPECT_TRUE(has_line(l, "                 (SKK400)                       140.0 N/mm$U2$Z   210.0 N/mm$U2$Z"));
    EXPECT_EQ(r.service_life_copy, 50);
    const auto all = lines(dir, "CW_SKJ.PFM");
    EXPECT_EQ(all[0], "cw_skj.pfm");
    EXPECT_EQ(all[1], std::to_string(all.size() - 2));
    EXPECT_TRUE(has_line(all, sj(" 1-4.許容応力度")));
    EXPECT_TRUE(has_line(all, sj(" 1-6.耐用年数                                                   50 年")));
}

TEST(Skj, CombinedPageShowsTheSeismicCoefficientByTheSeismicMode) {
    // The design standard does not decide: a port structure whose kh was given directly shows
    // kh alone, a fishing-port one whose kh is the product shows the factors.
    const std::string product = "                                0.15 x 1.00 x 1.20 = 0.180  = 0.18";
    const std::string given = sj(" 1-3.設計震度                                                 0.18");
    struct Case {
        int kijun, mode, jisin;
        bool product, given;
        int count;   // text lines: 53 with the product form, 49 with kh alone, 46 without seismic cases
    } cases[] = {{1, 1, 1, true, false, 53}, {1, 0, 1, false, true, 49}, {2, 1, 1, true, false, 53},
                 {2, 0, 1, false, true, 49}, {1, 1, 0, false, false, 46}};
    for (const Case& k : cases) {
        TempDir dir;
        Report r = base();
        r.cw.kijun_sw = k.kijun;
        r.cw.seis_mode = k.mode;
        r.cw.jisin_sw = k.jisin;
        wr_skj(r, dir.path());
        const auto all = lines(dir, "CW_SKJ.PFM");
        EXPECT_EQ(has_line(all, product), k.product) << k.kijun << k.mode;
        EXPECT_EQ(has_line(all, sj(" 1-3.設計震度")), k.product) << k.kijun << k.mode;
        EXPECT_EQ(has_line(all, given), k.given) << k.kijun << k.mode;
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[1], std::to_string(k.count)) << k.kijun << k.mode;
        EXPECT_EQ(all.size(), static_cast<size_t>(k.count) + 2) << k.kijun << k.mode;
    }
}

}  // namespace

namespace {

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

// The edge cases of the chapter, each page whole: its name, its count and every line, typed
// from the page formats.
TEST(Skj, PagesByteForByte) {
    const std::string n2 = " N/mm$U2$Z", two_head = sp(52) + "波圧時" + sp(8) + "地震時";
    struct Row {
        const char* what;
        std::function<void(CwallTables&)> set;
        const char* page;
        std::vector<std::string> text;   // UTF-8
    } rows[] = {
        {"mound equal to the ground", [](CwallTables& c) { c.mound_lv = c.ground_lv + 0.000001; }, "CW_SKJ00.PFM",
         {"", "   天端高" + sp(51) + " +6.000 m", "", "   上部工下端高" + sp(45) + " +3.000 m", "",
          "   カーテン版下端高" + sp(41) + " -4.000 m", "", "   地盤高" + sp(51) + "-10.000 m", "", ""}},
        {"H.W.L. not studied", [](CwallTables& c) { c.study_sw[1] = 3; c.study_sw[3] = 4; }, "CW_SKJ01.PFM",
         {"", "   H.H.W.L." + sp(49) + " +2.500 m", "", "   L.W.L." + sp(51) + " +0.000 m", "",
          "   ARB     " + sp(49) + " +1.000 m", "", ""}},
        {"long tide name", [](CwallTables& c) { c.study_sw[0] = c.study_sw[1] = c.study_sw[2] = 3; c.tide_name = "ARBITRARY"; },
         "CW_SKJ01.PFM", {"", "   ARBITRARY" + sp(49) + " +1.000 m", "", ""}},
        {"kh the product", [](CwallTables&) {}, "CW_SKJ02.PFM",
         {"", sp(47) + "地域別震度" + sp(4) + " 0.15", sp(45) + "地盤種別震度" + sp(4) + " 1.00",
          sp(47) + "重要度係数" + sp(4) + " 1.20", sp(31) + " 0.15 x 1.00 x 1.20 = 0.180  = 0.18", "", ""}},
        {"kh given", [](CwallTables& c) { c.seis_mode = 0; }, "CW_SKJ02.PFM", {sp(61) + " 0.18", "", ""}},
        {"no seismic case: one column", [](CwallTables& c) { c.jisin_sw = 0; }, "CW_SKJ03.PFM",
         {sp(66) + "波圧時", "   上部工コンクリート" + sp(41) + "    9" + n2,
          "   カーテンウォールコンクリート" + sp(31) + "   11" + n2, "   鋼管杭   前杭 (SKK400)" + sp(37) + "140.0" + n2,
          "            後杭 (SKK400)" + sp(37) + "140.0" + n2, "", ""}},
        {"grade changes at the front joint",
         [](CwallTables& c) { c.pile[0] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 2, 1); }, "CW_SKJ03.PFM",
         {two_head, "   上部工コンクリート" + sp(27) + "  9.0" + n2 + "    13.5" + n2,
          "   カーテンウォールコンクリート" + sp(17) + " 11.0" + n2 + "    16.5" + n2,
          "   鋼管杭   前杭 (SKK490)" + sp(23) + "185.0" + n2 + "   277.5" + n2,
          sp(17) + "(SKK400)" + sp(23) + "140.0" + n2 + "   210.0" + n2,
          "            後杭 (SKK400)" + sp(23) + "140.0" + n2 + "   210.0" + n2, "", ""}},
        {"curtain-wall kind 1", [](CwallTables& c) { c.cw_kind = 1; }, "CW_SKJ03.PFM",
         {two_head, "   上部工コンクリート" + sp(27) + "  9.0" + n2 + "    13.5" + n2,
          "   鋼管杭   前杭 (SKK400)" + sp(23) + "140.0" + n2 + "   210.0" + n2,
          "            後杭 (SKK400)" + sp(23) + "140.0" + n2 + "   210.0" + n2, "", ""}},
        {"rear pile without ranges", [](CwallTables& c) { c.fsk[1].n = 0; }, "CW_SKJ04.PFM",
         {"", "   前  杭", sp(41) + " +3.000 ～ -10.000   0.300 mm/年", "", "   後  杭", ""}},
        {"service life", [](CwallTables&) {}, "CW_SKJ05.PFM", {sp(64) + "50 年"}},
    };
    for (const Row& row : rows) {
        TempDir dir;
        Report r = base();
        row.set(r.cw);
        wr_skj(r, dir.path());
        std::string want = std::string(row.page) + "\r\n" + std::to_string(row.text.size()) + "\r\n";
        for (const std::string& t : row.text) want += sj(t) + "\r\n";
        EXPECT_EQ(dir.read(row.page), want) << row.what;
    }
}
