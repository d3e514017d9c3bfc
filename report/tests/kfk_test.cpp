// The pile-footing joint chapter by both design methods: the lists of fixture runs (golden files,
// the list grammar and the run check), and small hand-filled tables and files for the choices,
// the marks, the field numbers and the files read.
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "gkt.h"
#include "kfk.h"
#include "kj_sekkei.h"
#include "list_grammar.h"
#include "p_cwall2.h"
#include "rd_files.h"
#include "rd_kj.h"
#include "report_run.h"
#include "round_trip.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

// ---- Fixture runs -------------------------------------------------------------------------

// CW_CHK10 holds only the first load pair; the line of a combination still carries the second
// pair's four fields, which that page has no room for.
std::vector<AllowedField> second_pair_fields() {
    std::vector<AllowedField> a;
    for (int base = 0; base < 60; base += 10)
        for (int j = 4; j < 8; ++j) a.push_back({"CW_CHK10.PFM", base + j, "wr_kfk_limit"});
    return a;
}

TEST(Kfk, ListsOfFixtureRunsAsGolden) {
    struct Row {
        const char* set;
        const char* list;
    } rows[] = {{"allow_goda_driven", "CW_18KFK.PDT"}, {"limit_kuroda_inner", "CW_17KFK.PDT"}};
    for (const Row& row : rows) {
        auto dir = report_run(row.set);
        const std::string got = dir->read(row.list);
        EXPECT_EQ(got, golden(std::string(row.set) + "_" + row.list, got)) << row.set;
        EXPECT_EQ(list_grammar_error(got), "") << row.set;
        for (const std::string& p : check_run(dir->path(), second_pair_fields()))
            if (p.find("KFK") != std::string::npos || p.find("GKT") != std::string::npos ||
                p.find("CHK") != std::string::npos)
                ADD_FAILURE() << row.set << ": " << p;
    }
}

// ---- Allowable-stress method --------------------------------------------------------------

JointPile pushed_pile() {
    JointPile j;
    j.push_sw = 1;
    j.end_sw = 1;
    j.sig_cv = 1.25, j.sig_ch = 3.5, j.sig_cak = 7.2;
    j.tau_v = 0.3, j.tau_vt = 0.2, j.tau_hp = 0.4, j.tau_a = 0.9, j.tau_at = 0.85;
    j.p_push = 1234.5678, j.p_pull = 321.5, j.h_hor = 98.765, j.m_head = 456.789;
    j.cv_v = 1234.5678, j.cv_h = 98.765, j.cv_m = -456.789;
    j.emb_l = 1000, j.k_dia = 1200, j.k_h = 900, j.k_h2 = 1141.5, j.k_ht = 950;
    return j;
}

JointCase joint_case(const char* name, double level, int kind, int side, int uplift) {
    JointCase c;
    c.key = {name, level, kind, side, uplift};
    c.p = {pushed_pile(), pushed_pile()};
    return c;
}

Report allowable(int cases) {
    Report r;
    r.rep_title = "P";
    r.cw.pile_rows = 2;
    r.cw.fck_sup = 24;
    r.kh.ki_case_cnt = cases;
    for (int c = 0; c < cases; ++c) r.c2.kfk.push_back(joint_case("H.W.L", 1.8, 0, 1, 2));
    r.c2.kfk_cnt = cases;
    return r;
}

std::vector<std::string> allowable_list(const Report& r) {
    TempDir dir;
    wr_kfk_allow(r, dir.path());
    return crlf_lines(dir.read(case_list_name(r.kh.ki_case_cnt, "KFK")));
}

// The lines from the first one equal to from up to the next page line.
std::vector<std::string> page_block(const std::vector<std::string>& l, const std::string& from, size_t nth = 0) {
    auto at = l.begin();
    for (size_t k = 0; k <= nth; ++k) {
        at = std::find(k == 0 ? l.begin() : at + 1, l.end(), from);
        if (at == l.end()) return {};
    }
    auto end = std::find_if(at + 1, l.end(), [](const std::string& s) { return s.rfind("$", 0) == 0; });
    return {at, end};
}

TEST(KfkAllow, ThreeCasesGiveList14InBothMethods) {
    TempDir dir;
    wr_kfk_allow(allowable(3), dir.path());
    EXPECT_TRUE(dir.exists("CW_14KFK.PDT"));
    EXPECT_EQ(dir.read("CW_14KFK.PDT").substr(0, 22), sj("杭とﾌｰﾁﾝｸﾞの結合計算") + "\r\n");
    dir.write("KJ_MAXA.DAT", "");
    dir.write("KJ_MAXB.DAT", "");
    dir.write("KJ_MAX.DAT", "1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n");
    std::filesystem::remove(dir.path() / "CW_14KFK.PDT");
    Report r = allowable(3);
    wr_kfk_limit(r, dir.path());
    EXPECT_EQ(dir.read("CW_14KFK.PDT").substr(0, 22), sj("杭とﾌｰﾁﾝｸﾞの結合計算") + "\r\n");
}

// The pages of each pile follow its push switch and end flag; the rear pile starts a sheet.
TEST(KfkAllow, PagesOfEachPileByItsSwitches) {
    Report r = allowable(2);
    r.c2.kfk[0].p[0].push_sw = 2;   // front pile pulled out
    r.c2.kfk[0].p[1].end_sw = 0;    // rear pile away from the footing end
    const auto l = allowable_list(r);
    std::vector<std::string> pages;
    bool in_cases = false;
    for (const std::string& s : l) {
        if (s == sj("$M1 各検討ケース毎の杭頭部の検討")) in_cases = true;
        if (in_cases && s.rfind("$", 0) == 0 && s.rfind("$M", 0) != 0) pages.push_back(s);
    }
    const std::vector<std::string> want = {
        "$1  BLANK00.PFM",  "$0  CW_KFK08.PFM", "$0  CW_KFK03.PFM", "$0  CW_KFK04.PFM", "$0  CW_KFK05.PFM",
        "$1  CW_KFK02.PFM", "$0  CW_KFK04.PFM", "$1  CW_KFK08.PFM", "$0  CW_KFK02.PFM", "$0  CW_KFK04.PFM",
        "$0  CW_KFK05.PFM", "$1  CW_KFK02.PFM", "$0  CW_KFK04.PFM", "$0  CW_KFK05.PFM", "$E"};
    EXPECT_EQ(pages, want);
    const auto pulled = page_block(l, "$0  CW_KFK03.PFM");
    const std::vector<std::string> pulled_want = {"$0  CW_KFK03.PFM", "00  " + sj("前 杭"), "01   321.500",
                                                  "02  1200.0", "03   950.0", "04   0.20", "05   0.85",
                                                  "06  " + sj("≦ "), "07  OK "};
    EXPECT_EQ(pulled, pulled_want);
    EXPECT_TRUE(has_line(l, sj("$M2 波圧時  H.W.L( +1.800m)  波の山が作用                ")));
}

// Each stress against its allowable one: above fails with a plain ">", equal and below pass.
TEST(KfkAllow, AStressEqualToItsAllowablePasses) {
    struct Row {
        double value;
        const char* mark;
        const char* verdict;
    } rows[] = {{7.21, ">  ", "OUT"}, {7.2, "≦ ", "OK "}, {7.19, "≦ ", "OK "}};
    for (const Row& row : rows) {
        Report r = allowable(1);
        JointPile& j = r.c2.kfk[0].p[0];
        j.sig_cv = j.sig_ch = row.value;
        j.tau_v = j.tau_hp = row.value * 0.125, j.tau_a = 0.9;
        const auto l = allowable_list(r);
        const auto push = page_block(l, "$0  CW_KFK02.PFM");
        ASSERT_EQ(push.size(), 13u);
        EXPECT_EQ(push[6], "05  " + sj(row.mark)) << row.value;
        EXPECT_EQ(push[7], std::string("06  ") + row.verdict) << row.value;
        EXPECT_EQ(push[11], "10  " + sj(row.mark)) << row.value;
        EXPECT_EQ(push[12], std::string("11  ") + row.verdict) << row.value;
        for (const char* page : {"$0  CW_KFK04.PFM", "$0  CW_KFK05.PFM"}) {
            const auto b = page_block(l, page);
            ASSERT_EQ(b.size(), 9u) << page;
            EXPECT_EQ(b[7], "06  " + sj(row.mark)) << page << row.value;
            EXPECT_EQ(b[8], std::string("07  ") + row.verdict) << page << row.value;
        }
    }
}

// The case text of the forces table is padded to 18 bytes; a longer one gets as many blanks
// after it as it is longer.
TEST(KfkAllow, CaseTextPaddedTo18Bytes) {
    struct Row {
        const char* name;
        double level;
        const char* want;
    } rows[] = {{"L.W.L", -0.25, "L.W.L ( -0.250m)  "},
                {"H.H.W.L", 1.5, "H.H.W.L ( +1.500m)"},
                {"M.S.L.", 1.0, "M.S.L. ( +1.000m) "},
                {"LEVEL.1234", -12.5, "LEVEL.1234 (-12.500m)   "}};
    for (const Row& row : rows) {
        EXPECT_EQ(kfk_tide_text(row.name, row.level), row.want);
        Report r = allowable(1);
        r.c2.kfk[0].key.name = row.name;
        r.c2.kfk[0].key.level = row.level;
        EXPECT_TRUE(has_line(allowable_list(r), std::string("98    ") + row.want)) << row.name;
    }
}

// The design conditions: the texts of each kind and side, the forces in their fields, and the
// allowable stresses of the first record's front pile.
TEST(KfkAllow, DesignConditions) {
    Report r = allowable(2);
    r.c2.kfk[1] = joint_case("L.W.L", 0, 1, 2, 1);
    r.c2.kfk[1].p[1].cv_m = 7;
    r.c2.kfk[1].p[0].sig_cak = 99;   // not the first record: not shown
    const auto l = allowable_list(r);
    const auto second = page_block(l, "$0  CW_KFK07.PFM", 1);
    const std::vector<std::string> want = {
        "$0  CW_KFK07.PFM", "97  " + sj("地震時              "), "98    L.W.L ( +0.000m)  ",
        "99  " + sj("    港内側から作用  "), "01    1234.568", "02      98.765", "03    -456.789", "04    1234.568",
        "05      98.765", "06       7.000"};
    EXPECT_EQ(second, want);
    EXPECT_EQ(page_block(l, "$0  CW_KFK07.PFM")[3], "99  " + sj("    波の山が作用    "));
    EXPECT_EQ(page_block(l, "$0  CW_KFK10.PFM"),
              (std::vector<std::string>{"$0  CW_KFK10.PFM", "00  " + sj("σ") + "$Sck$Z =  24.00 N/mm$U2$Z",
                                        "01  " + sj("σ") + "$Sca$Z =   7.20 N/mm$U2$Z",
                                        "02  " + sj("τ") + "$Sa$Z  =   0.90 N/mm$U2$Z",
                                        "03  " + sj("τ") + "$Sat$Z =   0.85 N/mm$U2$Z"}));
    EXPECT_TRUE(has_line(l, sj("$M2 地震時  L.W.L( +0.000m)  港内側から作用（揚圧力が作用）")));
    EXPECT_TRUE(has_line(l, "$0                  CW_KFK.PZK"));
}

// The pile head of CWALL2.SIK through the engine's own writer: the edge distance h' arrives in
// cm and is shown in mm as 10 times its value; the other dimensions are metres.
TEST(KfkAllow, EdgeDistanceFromTheEngineWriterInMillimetres) {
    Seq s;
    round_trip_gaibu(s, {0});
    gaibu.sekkei_sw = 0;
    kui_hai hai{};
    hai.n = 2;
    for (int p = 0; p < 2; ++p) {
        hai.dia[p] = 1.2, hai.ume_v[p] = 1.0, hai.h_push[p] = 0.9, hai.h_pull[p] = 0.95;
        hai.edge[p] = 114.15;   // cm, as the design checks leave it
    }
    ka_case kc{};
    kc.cnt = 1;
    std::vector<std::array<kui_tou, 2>> tou(1);
    tou[0][0].dir = tou[0][1].dir = 1;
    cw_kisnk ks{};
    gkui_t gk[2][2]{};
    cw_kg kg{};
    TempDir dir;
    in_folder(dir.path(), [&] { p_cwall2(hai, kc, tou, ks, gk, kg); });
    Report r = allowable(1);
    r.c2 = {};
    rd_cwall2(r, dir.path());
    const auto dims = page_block(allowable_list(r), "$0  CW_KFK09.PFM");
    const std::vector<std::string> want = {"$0  CW_KFK09.PFM", "01      1200", "02    1000.0", "03     900.0",
                                           "04     950.0",     "05    1141.5", "11      1200", "12    1000.0",
                                           "13     900.0",     "14     950.0", "15    1141.5"};
    EXPECT_EQ(dims, want);

    // Without a joint record the design page has nothing to show: the file is refused.
    kc.cnt = 0;
    tou.clear();
    in_folder(dir.path(), [&] { p_cwall2(hai, kc, tou, ks, gk, kg); });
    EXPECT_NE(fatal_message([&] { rd_cwall2(r, dir.path()); }).find("CWALL2.SIK"), std::string::npos);
}

}  // namespace
