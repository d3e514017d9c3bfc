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
#include <array>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

// KJ_DES.DAT with the given lines first (each "level side n" and eight numbers and the value)
// and no combination for the rest of its sixteen.
std::string kj_des_lines(std::initializer_list<std::string> first = {}) {
    std::string s;
    for (const std::string& l : first) s += l + "\n";
    for (size_t k = first.size(); k < 16; ++k) s += "-1 -1 0 0 0 0 0 0 0 0 0 0\n";
    return s;
}

// ---- Fixture runs -------------------------------------------------------------------------

// CW_CHK10 holds only the first load pair; the line of a combination still carries the second
// pair's four fields, which that page has no room for.
std::vector<AllowedField> second_pair_fields() {
    std::vector<AllowedField> a;
    for (int base = 0; base < 60; base += 10)
        for (int j = 4; j < 8; ++j) a.push_back({"CW_CHK10.PFM", base + j, "wr_kfk_limit"});
    return a;
}

// The joint list of a run of each design method as golden; the run check over the pages of the
// joint, rigid-body and embedment chapters.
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
            for (const char* mine : {"KFK", "GKT", "CHK", "GTC", "NIR", "KU_"})
                if (p.find(mine) != std::string::npos) ADD_FAILURE() << row.set << ": " << p;
    }
}

// In both limit-state sets the seismic block pulls each pile out in some combination and pushes
// it towards its footing edge in another, behind larger opposite forces of the same cells: each
// pile of that block gets the pull-out check and the horizontal punching check besides the
// push-in, embedment and bending checks.
TEST(Kfk, SeismicBlockOfTheLimitStateSetsChecksPullAndEdge) {
    for (const char* set : {"limit_kuroda_inner", "road_h14_slip"}) {
        SCOPED_TRACE(set);
        auto dir = report_run(set);
        const auto l = crlf_lines(dir->read("CW_17KFK.PDT"));
        const auto seismic = std::find(l.begin(), l.end(), sj("$M2 地震時"));
        ASSERT_NE(seismic, l.end());
        const auto rear = std::find(seismic, l.end(), "$1  CW_GKT08.PFM");
        ASSERT_NE(rear, l.end());
        for (const auto& [from, to] : {std::pair{seismic, rear}, std::pair{rear, l.end()}}) {
            const std::vector<std::string> pile(from, to);
            auto has = [&](const std::string& line) { return std::count(pile.begin(), pile.end(), line); };
            EXPECT_EQ(has(sj("98  押し抜きせん断")), 1);
            EXPECT_EQ(has(sj("98  引き抜きせん断")), 1);
            EXPECT_EQ(has("$0  CW_GKT05.PFM"), 1);
            EXPECT_EQ(has("$0  CW_GKT07.PFM"), 1);
        }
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
    dir.write("KJ_DES.DAT", kj_des_lines());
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
                                                  "02  1200.0", "03   950.0", "04    0.20", "05   0.85",
                                                  "06  " + sj("≦ "), "07  OK "};
    EXPECT_EQ(pulled, pulled_want);
    EXPECT_TRUE(has_line(l, sj("$M2 波圧時  H.W.L( +1.800m)  波の山が作用                ")));
}

// Each stress against its allowable one: above fails with a plain ">", equal and below pass, each
// judged on its own value; σch is printed with the decimals that show its side of 7.20 (7.2047
// is 7.205 > 7.20, never 7.20 beside OUT; 7.19996 is 7.19996).
TEST(KfkAllow, AStressEqualToItsAllowablePasses) {
    struct Row {
        double value;
        const char* mark;
        const char* verdict;
        const char* sig_ch;
    } rows[] = {{7.21, ">  ", "OUT", "04    7.21"},    {7.2, "≦ ", "OK ", "04    7.20"},
                {7.19, "≦ ", "OK ", "04    7.19"},    {7.2047, ">  ", "OUT", "04   7.205"},
                {7.19996, "≦ ", "OK ", "04  7.19996"}};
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
        EXPECT_EQ(page_block(l, "$0  CW_KFK04.PFM")[5], row.sig_ch) << row.value;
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

// A force wider than its field on a text page loses decimals, never its leading digits.
TEST(KfkAllow, WideForcesKeepTheirLeadingDigits) {
    Report r = allowable(1);
    r.c2.kfk[0].p[0].p_push = 12345.6789;
    r.c2.kfk[0].p[0].m_head = -23456.7891;
    const auto l = allowable_list(r);
    EXPECT_EQ(page_block(l, "$0  CW_KFK02.PFM")[2], "01  12345.68");
    EXPECT_EQ(page_block(l, "$0  CW_KFK04.PFM")[4], "03  -23456.8");
    EXPECT_EQ(fit_fixed(8, 3, 1234.5678), "1234.568");
    EXPECT_EQ(fit_fixed(5, 2, 123456789.0), "1e+08");
}

// The pile head of CWALL2.SIK through the engine's own writer: the edge distance h' arrives in
// cm and is shown in mm as 10 times its value; the other dimensions are metres.
TEST(KfkAllow, EdgeDistanceFromTheEngineWriterInMillimetres) {
    Seq s;
    round_trip_gaibu(s, {0});
    gaibu.sekkei_sw = 0;
    kui_hai hai{};
    round_trip_walls(hai);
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
    // The pile analysis's case, named as the joint's record names it (the reader holds the two
    // to each other).
    const auto written = crlf_lines(dir.read("cwall2.sik"));
    const auto head = std::find(written.begin(), written.end(), sj("$ケース番号  0"));
    ASSERT_NE(head, written.end());
    std::istringstream key(*(head + 1));
    r.kh.ksj.resize(1);
    CaseKey& k = r.kh.ksj[0].key;
    key >> k.name >> k.level >> k.kind >> k.side >> k.uplift;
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

// ---- Limit-state method -------------------------------------------------------------------

// A line of KJ_MAXA.DAT or KJ_MAXB.DAT with the third and fourth load values given.
std::string kj_line(int a, int b, int c, int d, double third = 0, double fourth = 0) {
    return cfmt("%d %d %d %d 100.000 1.100 -20.500 1.200 %1.4f 1.000 %1.4f 1.000 %1.3f\n", a, b, c, d, third, fourth,
                100 * 1.1 - 20.5 * 1.2 + third + fourth);
}

std::string kj_cell(int a, int b, double third = 0, double fourth = 0) {
    std::string s;
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 3; ++d) s += kj_line(a, b, c, d, third, fourth);
    return s;
}

const char* const kKjMax = "1 2 3 4 5 6 7 8\n9 9 9 9 9 9 9 9\n11 12 13 14 15 16 17 18\n9 9 9 9 9 9 9 9\n";

// A folder with the four joint-check files.
void kj_files(const TempDir& dir, const std::string& a, const std::string& b, const std::string& max = kKjMax,
              const std::string& des = kj_des_lines()) {
    dir.write("KJ_MAXA.DAT", a);
    dir.write("KJ_MAXB.DAT", b);
    dir.write("KJ_MAX.DAT", max);
    dir.write("KJ_DES.DAT", des);
}

// The study switches of the tide levels and the levels with a trough wave case: the cells of
// the combination files follow from them. The default studies no level, so that empty
// combination files are the whole of them.
Report limit_state(std::array<int, 4> study = {4, 4, 4, 4}, std::initializer_list<int> troughs = {}) {
    Report r;
    for (int t = 0; t < 4; ++t) {
        r.cw.study_sw[t] = study[static_cast<size_t>(t)];
        if (study[static_cast<size_t>(t)] > 2) continue;
        r.cw.ha.push_back({"", 0, 1, 1});
        if (std::find(troughs.begin(), troughs.end(), t) != troughs.end()) r.cw.ha.push_back({"", 0, 1, 2});
    }
    r.cw.nami_cnt = static_cast<int>(r.cw.ha.size());
    r.rep_title = "P";
    r.cw.pile_rows = 2;
    r.cw.sekkei_sw = 1;
    r.cw.tide_name = "M.S.L";
    r.cw.kui_dia[0] = 1.2, r.cw.kui_dia[1] = 0.8;
    r.kh.ki_case_cnt = 3;
    r.cw.jisin_sw = 1;
    return r;
}

std::vector<std::string> limit_list(const Report& r, const TempDir& dir) {
    wr_kfk_limit(r, dir.path());
    return crlf_lines(dir.read("CW_14KFK.PDT"));
}

// The two-pair table is chosen for the whole file when any line has a second load pair; each
// file decides for itself.
TEST(KfkLimit, TwoPairTableDecidedOverTheWholeFile) {
    // Wave cells: level 0 crest, level 1 crest and trough, level 2 crest; seismic: level 2.
    const std::string wave = kj_cell(0, 0) + kj_cell(1, 0) + kj_cell(1, 1) + kj_cell(2, 0);
    const std::string seismic = kj_cell(2, 0) + kj_cell(2, 1);
    // The same files with one line (the rear pile's M of the last cell) given a second load.
    auto with_second = [](std::string f, double third, double fourth) {
        const size_t last = f.rfind('\n', f.size() - 2) + 1;
        const int a = f[last] - '0', b = f[last + 2] - '0';
        return f.substr(0, last) + kj_line(a, b, 1, 2, third, fourth);
    };
    struct Row {
        std::string wave, seismic;
        const char* wave_page;
        const char* seismic_page;
    } rows[] = {
        {wave, seismic, "CW_CHK10.PFM", "CW_CHK10.PFM"},
        {with_second(wave, 0.0002, 0), seismic, "CW_CHK11.PFM", "CW_CHK10.PFM"},
        {wave, with_second(seismic, 0, 0.0002), "CW_CHK10.PFM", "CW_CHK11.PFM"},
        // A second load acting against the first is shown as well.
        {with_second(wave, -0.0002, 0), seismic, "CW_CHK11.PFM", "CW_CHK10.PFM"},
        {with_second(wave, 0.0001, 0), seismic, "CW_CHK10.PFM", "CW_CHK10.PFM"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        kj_files(dir, row.wave, row.seismic);
        const auto l = limit_list(limit_state({1, 1, 2, 4}, {1}), dir);
        std::vector<std::string> pages;
        for (const std::string& s : l)
            if (s.rfind("$0  CW_CHK1", 0) == 0) pages.push_back(s.substr(4));
        ASSERT_EQ(pages.size(), 6u);
        for (size_t k = 0; k < pages.size(); ++k)
            EXPECT_EQ(pages[k], k < 4 ? row.wave_page : row.seismic_page) << k;
    }
}

// The fields of a line are numbered by its pile and force; its page is headed by its tide level
// (the arbitrary one by its name) and side.
TEST(KfkLimit, FieldsNumberedByPileAndForce) {
    TempDir dir;
    // Wave: level 0 (also studied for earthquakes), level 1, the arbitrary level 3 with its
    // trough; seismic: both sides of level 0.
    kj_files(dir, kj_cell(0, 0) + kj_cell(1, 0) + kj_cell(3, 0) + kj_cell(3, 1), kj_cell(0, 0) + kj_cell(0, 1));
    const auto l = limit_list(limit_state({2, 1, 4, 1}, {3}), dir);
    const auto second = page_block(l, "$0  CW_CHK10.PFM", 1);
    ASSERT_EQ(second.size(), 2u + 6 * 9);
    EXPECT_EQ(second[1], "99  " + sj("波圧作用時 H.W.L 波の山が作用する場合  "));
    // The rear pile's M (pile 1, force 2) fills fields 50 to 58.
    const std::vector<std::string> rear_m = {"50     100.000", "51  1.10", "52     -20.500", "53  1.20", "54       0.000",
                                             "55  1.00",       "56       0.000", "57  1.00", "58      85.400"};
    EXPECT_EQ(std::vector<std::string>(second.end() - 9, second.end()), rear_m);
    EXPECT_EQ(second[2], "00     100.000");
    EXPECT_EQ(page_block(l, "$0  CW_CHK10.PFM", 3)[1], "99  " + sj("波圧作用時 M.S.L 波の谷が作用する場合  "));
    EXPECT_EQ(page_block(l, "$0  CW_CHK10.PFM", 5)[1], "99  " + sj("地震時 H.H.W.L 港内側から作用する場合"));
    // A new page for each new tide level and side only, behind a blank page.
    EXPECT_EQ(std::count(l.begin(), l.end(), "$0  CW_CHK10.PFM"), 6);
}

// Where no level is studied for earthquakes the engine writes KJ_MAXB.DAT empty: no seismic
// combination page.
TEST(KfkLimit, EmptySeismicFileWithoutASeismicLevelGivesNoPages) {
    TempDir dir;
    kj_files(dir, kj_cell(0, 0) + kj_cell(2, 0), "");
    const auto l = limit_list(limit_state({1, 4, 1, 4}), dir);
    EXPECT_EQ(std::count(l.begin(), l.end(), "$0  CW_CHK10.PFM"), 2);
    EXPECT_EQ(page_block(l, "$0  CW_CHK10.PFM", 1)[1], "99  " + sj("波圧作用時 L.W.L 波の山が作用する場合  "));
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("99  " + sj("地震時"), 0) == 0; }),
              0);
}

// The design values: H, V+, V- and M of each pile from lines 1 and 3 of KJ_MAX.DAT.
TEST(KfkLimit, DesignValuesOfBothSituations) {
    TempDir dir;
    kj_files(dir, "", "");
    const auto l = limit_list(limit_state(), dir);
    std::vector<std::string> v_plus;
    for (size_t k = 0; k < 4; ++k) v_plus.push_back(page_block(l, "$0  GKT_SYO2.PFM", k).at(3));
    EXPECT_EQ(v_plus, (std::vector<std::string>{"02       1.000", "02       5.000", "02      11.000", "02      15.000"}));
    EXPECT_EQ(page_block(l, "$0  GKT_SYO2.PFM", 3),
              (std::vector<std::string>{"$0  GKT_SYO2.PFM", "00  " + sj("後杭"), "01      16.000", "02      15.000",
                                        "03      18.000", "04      17.000"}));
    EXPECT_EQ(page_block(l, "$0  GKT_SYO1.PFM", 1)[1], "99  " + sj("[地震時]"));
}

// Each design value is printed with the combination it comes from: the tide level and side, and
// its loads times their factors joined by the loads' signs; a value that no combination gives
// (no pull, no push) says so. The order is the summary table's: H, V+, V-, M.
TEST(KfkLimit, DesignValuesWithTheirCombinations) {
    TempDir dir;
    const std::string des = kj_des_lines({
        // wave time, front pile: V+ from H.W.L's trough with four terms, H from H.H.W.L's crest,
        // M from the arbitrary level's crest, no pull
        "1 1 4 575.664 1.1 351.982 1.2 -20.5 1.0 0.25 0.8 1037.309",
        "0 0 2 -0.513 1.0 286.267 1.2 0 0 0 0 343.008",
        "3 0 2 65.039 1.1 5431.841 1.2 0 0 0 0 6589.752",
        "-1 -1 0 0 0 0 0 0 0 0 0 0",
        // wave time, rear pile: nothing; seismic time, front pile: the pull of the seismic side 0
        "-1 -1 0 0 0 0 0 0 0 0 0 0", "-1 -1 0 0 0 0 0 0 0 0 0 0", "-1 -1 0 0 0 0 0 0 0 0 0 0",
        "-1 -1 0 0 0 0 0 0 0 0 0 0", "-1 -1 0 0 0 0 0 0 0 0 0 0", "-1 -1 0 0 0 0 0 0 0 0 0 0",
        "-1 -1 0 0 0 0 0 0 0 0 0 0", "0 0 2 576.127 1.0 -705.949 1.0 0 0 0 0 -129.823",
    });
    kj_files(dir, "", "", kKjMax, des);
    Report r = limit_state();
    r.cw.tide_name = "ARB";
    const auto l = limit_list(r, dir);
    // the block of the wave time's front pile: its heading, then H, V+, V-, M
    std::vector<std::string> front;
    auto at = std::find(l.begin(), l.end(), "$0  GKT_SYO3.PFM");
    ASSERT_NE(at, l.end());
    for (auto it = at; it != l.end() && front.size() < 24; ++it) front.push_back(*it);
    EXPECT_EQ(front, (std::vector<std::string>{
                         "$0  GKT_SYO3.PFM", "00  " + sj("前杭"),
                         "$0  GKT_SYO4.PFM", "00  H", "01     343.008", "02  kN",
                         "03  " + sj("波圧作用時 H.H.W.L 波の山が作用する場合"), "04  -0.513 x 1.00 + 286.267 x 1.20",
                         "$0  GKT_SYO4.PFM", "00  V(+)", "01    1037.309", "02  kN",
                         "03  " + sj("波圧作用時 H.W.L 波の谷が作用する場合"),
                         "04  575.664 x 1.10 + 351.982 x 1.20 - 20.500 x 1.00 + 0.250 x 0.80",
                         "$0  GKT_SYO5.PFM", "00  V(-)", "01       0.000", "02  kN",
                         "$0  GKT_SYO4.PFM", "00  M", "01    6589.752", "02  " + sj("kN・m"),
                         "03  " + sj("波圧作用時 ARB 波の山が作用する場合"), "04  65.039 x 1.10 + 5431.841 x 1.20"}));
    // the seismic front pile's pull, from the seaward side
    const auto seismic = page_block(l, "$0  GKT_SYO3.PFM", 2);
    ASSERT_FALSE(seismic.empty());
    auto v_minus = std::find(l.begin(), l.end(), "04  576.127 x 1.00 - 705.949 x 1.00");
    ASSERT_NE(v_minus, l.end());
    EXPECT_EQ(*(v_minus - 1), "03  " + sj("地震時 H.H.W.L 港外側から作用する場合"));
    EXPECT_EQ(*(v_minus - 3), "01    -129.823");
    EXPECT_EQ(std::count(l.begin(), l.end(), "$0  GKT_SYO3.PFM"), 4);
    EXPECT_EQ(list_grammar_error(dir.read("CW_14KFK.PDT")), "");
}

// A run without a seismic situation shows neither seismic design values nor seismic checks (the
// engine leaves zeros there, which would read as a seismic check made and passed).
TEST(KfkLimit, NoSeismicPagesWithoutASeismicSituation) {
    for (int jisin_sw : {0, 1}) {
        Report r = limit_state();
        r.cw.jisin_sw = jisin_sw;
        TempDir dir;
        kj_files(dir, "", "");
        const auto l = limit_list(r, dir);
        const int seismic = jisin_sw > 0 ? 1 : 0;
        EXPECT_EQ(std::count(l.begin(), l.end(), "99  " + sj("[地震時]")), seismic) << jisin_sw;
        EXPECT_EQ(std::count(l.begin(), l.end(), sj("$M2 地震時")), seismic) << jisin_sw;
        EXPECT_EQ(std::count(l.begin(), l.end(), "$0  GKT_SYO2.PFM"), 2 + 2 * seismic) << jisin_sw;
        EXPECT_EQ(std::count(l.begin(), l.end(), "$1  CW_GKT08.PFM"), 1 + seismic) << jisin_sw;
        // The wave checks stay, and the list still ends properly.
        EXPECT_EQ(std::count(l.begin(), l.end(), sj("$M2 波圧作用時")), 1) << jisin_sw;
        EXPECT_EQ(l.back(), "$E");
        EXPECT_EQ(list_grammar_error(dir.read("CW_14KFK.PDT")), "") << jisin_sw;
    }
}

JointLimit joint_limit() {
    JointLimit g;
    g.f_push = g.f_pull = g.f_emb = g.f_bend = g.f_hor = 1;
    g.end_sw = 1;
    g.c_push = 0.5, g.c_pull = 0.6;
    g.l_emb = 0.7, g.l_bend = 0.8, g.l_have = 1.0;
    g.tau_hor = 100, g.tau_lim = 600;
    return g;
}

// The check pages of one load kind and pile: which are written by the flags, their running
// numbers from 1 for each kind and pile, and the verdict of a value equal to its limit.
TEST(KfkLimit, ChecksByTheirFlagsNumberedPerKindAndPile) {
    Report r = limit_state();
    for (auto& kind : r.c2.gkt)
        for (JointLimit& g : kind) g = joint_limit();
    JointLimit& front_wave = r.c2.gkt[0][0];
    front_wave.f_push = front_wave.f_pull = front_wave.f_hor = 0;   // embedment and bending only
    JointLimit& rear_wave = r.c2.gkt[0][1];
    rear_wave.end_sw = 0;    // horizontal punching asked for, but not at the footing end
    rear_wave.c_push = 1.0;  // exactly at its limit
    rear_wave.c_pull = 1.0001;
    TempDir dir;
    kj_files(dir, "", "");
    const auto l = limit_list(r, dir);
    const auto from = std::find(l.begin(), l.end(), sj("$M1 各検討ケース毎の杭頭部の検討"));
    std::vector<std::string> got;
    for (auto it = from; it != l.end(); ++it)
        if (it->rfind("$", 0) == 0 || it->rfind("99  ", 0) == 0) got.push_back(*it);
    const std::vector<std::string> want = {
        sj("$M1 各検討ケース毎の杭頭部の検討"), "$1  BLANK00.PFM", sj("$M2 波圧作用時"), "$0  BLANK00.PFM",
        "$0  CW_GKT08.PFM", "$0  CW_GKT05.PFM", "99   1)", "$0  CW_GKT06.PFM    CW_GKT01.PZK", "99   2)",
        "$1  CW_GKT08.PFM", "$0  CW_GKT04.PFM", "99   1)", "$0  CW_GKT04.PFM", "99   2)", "$0  CW_GKT05.PFM",
        "99   3)", "$0  CW_GKT06.PFM    CW_GKT01.PZK", "99   4)",
        sj("$M2 地震時"), "$1  BLANK00.PFM", "$0  CW_GKT08.PFM", "$0  CW_GKT04.PFM", "99   1)",
        "$0  CW_GKT04.PFM", "99   2)", "$0  CW_GKT05.PFM", "99   3)", "$0  CW_GKT06.PFM    CW_GKT01.PZK", "99   4)",
        "$0  CW_GKT07.PFM", "99   5)", "$1  CW_GKT08.PFM", "$0  CW_GKT04.PFM", "99   1)", "$0  CW_GKT04.PFM",
        "99   2)", "$0  CW_GKT05.PFM", "99   3)", "$0  CW_GKT06.PFM    CW_GKT01.PZK", "99   4)", "$0  CW_GKT07.PFM",
        "99   5)", "$E"};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(has_line(l, sj("00   [前  杭]")));
    // The rear pile of the wave kind: punching at exactly 1.00 passes, pulling out above it fails
    // and shows the decimal that puts it above the page's 1.0.
    const auto rear = std::find(l.begin(), l.end(), "$1  CW_GKT08.PFM");
    const auto push = page_block({rear, l.end()}, "$0  CW_GKT04.PFM");
    ASSERT_EQ(push.size(), 22u);
    EXPECT_EQ(push[2], "98  " + sj("押し抜きせん断"));
    EXPECT_EQ(push[19], "17    1.00");
    EXPECT_EQ(push[20], "20  " + sj("≦ "));
    EXPECT_EQ(push[21], "21  OK ");
    const auto pull = page_block({rear, l.end()}, "$0  CW_GKT04.PFM", 1);
    ASSERT_EQ(pull.size(), 22u);
    EXPECT_EQ(pull[2], "98  " + sj("引き抜きせん断"));
    EXPECT_EQ(pull[19], "17  1.0001");
    EXPECT_EQ(pull[20], "20  >  ");
    EXPECT_EQ(pull[21], "21  OUT");
}

// A punching ratio a hair from the page's 1.0 is judged on its own value and printed with the
// decimals that show its side, so that "ratio mark 1.0" is true of the printed digits; a ratio
// away from 1 prints with two decimals, its digits in their old columns.
TEST(KfkLimit, APunchingRatioAHairFromOneShowsItsSide) {
    struct Row {
        double c;
        const char *text, *mark, *verdict;
    } rows[] = {{1.000001, "17  1.000001", ">  ", "OUT"},
                {0.99995, "17  0.99995", "≦ ", "OK "},
                {1.0, "17    1.00", "≦ ", "OK "},
                {0.998, "17   0.998", "≦ ", "OK "},
                {0.5, "17    0.50", "≦ ", "OK "}};
    for (const Row& row : rows) {
        Report r = limit_state();
        r.c2.gkt[0][0] = joint_limit();
        r.c2.gkt[0][0].c_push = row.c;
        TempDir dir;
        kj_files(dir, "", "");
        const auto push = page_block(limit_list(r, dir), "$0  CW_GKT04.PFM");
        ASSERT_EQ(push.size(), 22u);
        EXPECT_EQ(push[19], row.text) << row.c;
        EXPECT_EQ(push[20], "20  " + sj(row.mark)) << row.c;
        EXPECT_EQ(push[21], std::string("21  ") + row.verdict) << row.c;
    }
}

// The embedment page writes its field 09 before 04, as the page's formula reads.
TEST(KfkLimit, EmbedmentPageFieldOrder) {
    Report r = limit_state();
    r.c2.gkt[0][0] = joint_limit();
    TempDir dir;
    kj_files(dir, "", "");
    const auto emb = page_block(limit_list(r, dir), "$0  CW_GKT05.PFM");
    std::vector<std::string> nn;
    for (const std::string& s : emb) nn.push_back(s.substr(0, 2));
    EXPECT_EQ(nn, (std::vector<std::string>{"$0", "99", "01", "02", "03", "09", "04", "05", "06", "07", "08", "20", "21"}));
}

// Each missing file ends the run with its own name; a short KJ_MAX.DAT, an index out of range,
// and a combination file that is not the complete set of groups the study switches call for,
// are malformed with the file and line named; no list is begun. The run studies level 0 for
// waves and earthquakes: one wave cell, two seismic cells.
TEST(KfkLimit, MissingOrDamagedFilesAreNamed) {
    const std::string ok = kj_cell(0, 0);
    const std::string ok_b = kj_cell(0, 0) + kj_cell(0, 1);
    const std::string line6 = ok.substr(0, ok.rfind('\n', ok.size() - 2) + 1);   // the first five lines
    auto swap_first_two = [](const std::string& f) {
        const size_t one = f.find('\n') + 1, two = f.find('\n', one) + 1;
        return f.substr(one, two - one) + f.substr(0, one) + f.substr(two);
    };
    struct Row {
        const char* missing;
        std::string a, b, max;
        const char* message;
    } rows[] = {
        {"KJ_MAXA.DAT", ok, ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)が見つかりません。"},
        {"KJ_MAXB.DAT", ok, ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXB.DAT)が見つかりません。"},
        {"KJ_MAX.DAT", ok, ok_b, kKjMax, "報告書作成用ファイル(KJ_MAX.DAT)が見つかりません。"},
        {"KJ_DES.DAT", ok, ok_b, kKjMax, "報告書作成用ファイル(KJ_DES.DAT)が見つかりません。"},
        {nullptr, ok, ok_b, "1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n1 2 3 4 5 6 7 8\n",
         "報告書作成用ファイル(KJ_MAX.DAT)の4行目：ファイルが途中で終わっています"},
        {nullptr, ok + kj_line(4, 0, 0, 0), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の7行目：データの終わりの後に値[4]があります"},
        {nullptr, ok, kj_line(0, 2, 0, 0), kKjMax, "報告書作成用ファイル(KJ_MAXB.DAT)の1行目：値[2]が0ではありません"},
        {nullptr, ok, kj_line(0, 0, 2, 0), kKjMax, "報告書作成用ファイル(KJ_MAXB.DAT)の1行目：値[2]が0ではありません"},
        {nullptr, kj_line(0, 0, 0, 3), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値[3]が0ではありません"},
        {nullptr, kj_line(-1, 0, 0, 0), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値[-1]が0ではありません"},
        // A group one line short, a line doubled or added, a line of a level or side the run does
        // not study, two lines swapped.
        {nullptr, line6, ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の6行目：ファイルが途中で終わっています"},
        {nullptr, ok.substr(0, ok.find('\n') + 1) + ok, ok_b, kKjMax,
         "報告書作成用ファイル(KJ_MAXA.DAT)の2行目：値[0]が1ではありません"},
        {nullptr, ok + ok, ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の7行目：データの終わりの後に値[0]があります"},
        {nullptr, kj_cell(1, 0), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値[1]が0ではありません"},
        {nullptr, ok + kj_cell(0, 1), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の7行目：データの終わりの後に値[0]があります"},
        {nullptr, ok, kj_cell(0, 0) + kj_cell(0, 1) + kj_cell(1, 0), kKjMax,
         "報告書作成用ファイル(KJ_MAXB.DAT)の13行目：データの終わりの後に値[1]があります"},
        {nullptr, swap_first_two(ok), ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値[1]が0ではありません"},
        // An empty file where the run studies the level, an emptied line, a line a field short
        // or long.
        {nullptr, "", ok_b, kKjMax, "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：ファイルが途中で終わっています"},
        {nullptr, ok, kj_cell(0, 0), kKjMax, "報告書作成用ファイル(KJ_MAXB.DAT)の7行目：ファイルが途中で終わっています"},
        {nullptr, ok, "", kKjMax, "報告書作成用ファイル(KJ_MAXB.DAT)の1行目：ファイルが途中で終わっています"},
        {nullptr, "\n" + ok.substr(ok.find('\n') + 1), ok_b, kKjMax,
         "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値が足りません"},
        {nullptr, ok.substr(0, ok.find(" 85.400\n")) + "\n" + ok.substr(ok.find('\n') + 1), ok_b, kKjMax,
         "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：値が足りません"},
        {nullptr, ok.substr(0, ok.find('\n')) + " 1.000\n" + ok.substr(ok.find('\n') + 1), ok_b, kKjMax,
         "報告書作成用ファイル(KJ_MAXA.DAT)の1行目：余分な値[1.000]があります"},
        {nullptr, ok, ok_b, "1 2 3 4 5 6 7\n9 9 9 9 9 9 9 9\n11 12 13 14 15 16 17 18\n9 9 9 9 9 9 9 9\n",
         "報告書作成用ファイル(KJ_MAX.DAT)の1行目：値が足りません"},
        {nullptr, ok, ok_b, "1 2 3 4 5 6 7 8 9\n9 9 9 9 9 9 9 9\n11 12 13 14 15 16 17 18\n9 9 9 9 9 9 9 9\n",
         "報告書作成用ファイル(KJ_MAX.DAT)の1行目：余分な値[9]があります"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        kj_files(dir, row.a, row.b, row.max);
        if (row.missing) std::filesystem::remove(dir.path() / row.missing);
        EXPECT_EQ(fatal_message([&] { wr_kfk_limit(limit_state({2, 4, 4, 4}), dir.path()); }), sj(row.message))
            << row.a << "|" << row.b;
        EXPECT_FALSE(dir.exists("CW_14KFK.PDT")) << row.message;
    }
    // KJ_DES.DAT a line short or long, a level, side or term count out of range, a level with no
    // terms, terms with no level, a line added.
    const std::string none = "-1 -1 0 0 0 0 0 0 0 0 0 0";
    const struct {
        std::string des;
        const char* line;
        const char* why;
    } des_rows[] = {
        {kj_des_lines().substr(0, kj_des_lines().rfind(none)), "16", "ファイルが途中で終わっています"},
        {kj_des_lines({"0 0 2 1 1 1 1 0 0 0 0"}), "1", "値が足りません"},
        {kj_des_lines({"0 0 2 1 1 1 1 0 0 0 0 2 9"}), "1", "余分な値[9]があります"},
        {kj_des_lines({"4 0 2 1 1 1 1 0 0 0 0 2"}), "1", "値[4]は-1、0、1、2、3のどれでもありません"},
        {kj_des_lines({none, "0 2 2 1 1 1 1 0 0 0 0 2"}), "2", "値[2]は-1、0、1のどれでもありません"},
        {kj_des_lines({"0 0 1 1 1 1 1 0 0 0 0 2"}), "1", "値[1]は0、2、3、4のどれでもありません"},
        {kj_des_lines({"0 0 0 1 1 1 1 0 0 0 0 2"}), "1", "潮位[0]、側[0]、項の数[0]が組合せのあるなしで食い違っています"},
        {kj_des_lines({"-1 -1 2 1 1 1 1 0 0 0 0 2"}), "1", "潮位[-1]、側[-1]、項の数[2]が組合せのあるなしで食い違っています"},
        {kj_des_lines() + none + "\n", "17", "データの終わりの後に値[-1]があります"},
    };
    for (const auto& row : des_rows) {
        TempDir dir;
        kj_files(dir, ok, ok_b, kKjMax, row.des);
        EXPECT_EQ(fatal_message([&] { wr_kfk_limit(limit_state({2, 4, 4, 4}), dir.path()); }),
                  sj(std::string("報告書作成用ファイル(KJ_DES.DAT)の") + row.line + "行目：" + row.why))
            << row.des;
        EXPECT_FALSE(dir.exists("CW_14KFK.PDT"));
    }
    // The sound files give the list.
    TempDir dir;
    kj_files(dir, ok, ok_b);
    EXPECT_FALSE(limit_list(limit_state({2, 4, 4, 4}), dir).empty());
}

// Every level studied for waves and earthquakes with its trough: the largest set the engine
// writes, eight cells of six lines in each file, is read whole.
TEST(KfkLimit, TheLargestSetOfCombinationsIsRead) {
    std::string all;
    for (int t = 0; t < 4; ++t) all += kj_cell(t, 0) + kj_cell(t, 1);
    TempDir dir;
    dir.write("KJ_MAXA.DAT", all);
    dir.write("KJ_MAXB.DAT", all);
    const Report r = limit_state({2, 2, 2, 2}, {0, 1, 2, 3});
    EXPECT_EQ(rd_kjmaxab(dir.path(), "KJ_MAXA.DAT", kj_cells(r.cw, 0)).size(), 48u);
    EXPECT_EQ(rd_kjmaxab(dir.path(), "KJ_MAXB.DAT", kj_cells(r.cw, 1)).size(), 48u);
}

// KJ_MAXA.DAT, KJ_MAXB.DAT and KJ_MAX.DAT from the engine's own writer, read back field by field.
TEST(KfkLimit, JointCheckFilesFromTheEngineWriter) {
    reset_gaibu();
    Gaibu& g = gaibu;
    const int kento[4] = {1, 2, 2, 3};   // wave at levels 0..2, seismic at 1 and 2, level 3 not studied
    for (int t = 0; t < 4; ++t) g.kento_sw[t] = kento[t], g.hikinami_sw[t] = t == 1 ? 1 : 0;
    double v = 0.125;
    for (auto& a : g.kj_pf)
        for (auto& b : a)
            for (auto& c : b)
                for (auto& d : c)
                    for (double& x : d) x = (v += 1.5);
    for (auto& a : g.kj_max)
        for (auto& b : a)
            for (auto& c : b)
                for (auto& d : c)
                    for (double& x : d) x = -(v += 2.25);
    for (auto* tbl : {&g.kj_des, &g.kj_sekkei})
        for (auto& a : *tbl)
            for (auto& b : a)
                for (double& x : b) x = (v += 0.5);
    TempDir dir;
    in_folder(dir.path(), [] { p_kj_max(); });

    // The report knows the troughs by the wave cases of CWALL.SIK.
    const Report r = limit_state({kento[0], kento[1], kento[2], kento[3]}, {1});
    for (int u = 0; u < 2; ++u) {
        const auto got = rd_kjmaxab(dir.path(), u == 0 ? "KJ_MAXA.DAT" : "KJ_MAXB.DAT", kj_cells(r.cw, u));
        size_t at = 0;
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s < 2; ++s) {
                if (!kj_level_used(u, t) || !kj_side_used(u, t, s)) continue;
                for (int p = 0; p < 2; ++p)
                    for (int c = 0; c < 3; ++c, ++at) {
                        ASSERT_LT(at, got.size());
                        const KjCombination& k = got[at];
                        EXPECT_EQ(k.a, t);
                        EXPECT_EQ(k.b, s);
                        EXPECT_EQ(k.c, p);
                        EXPECT_EQ(k.d, c);
                        double want[8];
                        kj_gov_terms(u, c, p, t, s, want);
                        for (int j = 0; j < 8; ++j) EXPECT_EQ(cfmt("%1.3f", k.v[static_cast<size_t>(j)]), cfmt("%1.3f", want[j]));
                        EXPECT_EQ(cfmt("%1.3f", k.v[8]), cfmt("%1.3f", g.kj_max[u][c][p][t][s]));
                    }
            }
        EXPECT_EQ(at, got.size());
    }
    const KjDesign d = rd_kjmax(dir.path());
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 4; ++q) {
                EXPECT_EQ(cfmt("%1.3f", d[static_cast<size_t>(2 * u)][static_cast<size_t>(4 * p + q)]),
                          cfmt("%1.3f", g.kj_des[u][p][q]));
                EXPECT_EQ(cfmt("%1.3f", d[static_cast<size_t>(2 * u + 1)][static_cast<size_t>(4 * p + q)]),
                          cfmt("%1.3f", g.kj_sekkei[u][p][q]));
            }
    // the combinations of the design values, formed from these forces
    for (auto& a : g.lsf_tbl)
        for (double& x : a) x = 1.25;
    for (int& n : g.lsf_eq) n = 1;
    kj_design();
    in_folder(dir.path(), [] { p_kj_max(); });
    const KjSources src = rd_kjdes(dir.path());
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 4; ++q) {
                const kj_source& want = kj_des_source(u, p, q);
                const KjSource& got = src[static_cast<size_t>(u)][static_cast<size_t>(p)][static_cast<size_t>(q)];
                EXPECT_EQ(got.level, want.t);
                EXPECT_EQ(got.side, want.g);
                EXPECT_EQ(got.n, want.n);
                for (size_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(cfmt("%1.3f", got.f[i]), cfmt("%1.3f", want.f[i]));
                    EXPECT_EQ(cfmt("%1.3f", got.gam[i]), cfmt("%1.3f", want.gam[i]));
                }
                EXPECT_EQ(cfmt("%1.3f", got.value), cfmt("%1.3f", want.value));
            }
}

// The standard figure is pure data: byte for byte the drawing the chapter places.
TEST(KfkLimit, StandardFigureByteForByte) {
    TempDir dir;
    kj_files(dir, "", "");
    limit_list(limit_state(), dir);
    const std::string got = dir.read("GKT_ZU.PZK");
    EXPECT_EQ(got, golden("GKT_ZU.PZK", got));
}

}  // namespace

namespace {

// The new-project file with the wave case's V -2488.035 kN/m at x 2.000 pulls the front pile so
// that the joint's τvt is 0.90000007 against 0.90. The engine writes it with the digits that keep
// it over (0.9000001, not 0.900000); the page shows it over its limit with those digits and OUT,
// in its widened field; the results summary names it in the same digits.
TEST(KfkAllow, JointJustOverItsAllowableThroughTheChain) {
    auto dir = report_run("NEWFILE+wave-v=-2488.035");
    const std::string sik = dir->read("cwall2.sik");
    EXPECT_NE(sik.find("\r\n0.0 0.9000001 "), std::string::npos) << "τvt as the engine writes it";
    std::vector<std::string> list;
    for (const auto& e : std::filesystem::directory_iterator(dir->path()))
        if (e.path().filename().string().find("KFK.PDT") != std::string::npos) list = crlf_lines(dir->read(e.path().filename().string()));
    ASSERT_FALSE(list.empty());
    // CW_KFK03: the value, the limit, the mark and the verdict.
    const auto at = std::find(list.begin(), list.end(), "04  0.9000001");
    ASSERT_NE(at, list.end());
    ASSERT_LT(at + 3, list.end());
    EXPECT_EQ(at[1], "05   0.90");
    EXPECT_EQ(at[2], "06  >  ");
    EXPECT_EQ(at[3], "07  OUT");
    const std::string summary = cp932_to_utf8(dir->read("CW_KEKKA.DAT")).value_or("?");
    EXPECT_NE(summary.find("杭とフーチングの結合 前杭 引抜きせん断応力度 τvt 0.9000001 > 0.90 (N/mm2) OUT\r\n"),
              std::string::npos)
        << summary;
}

}  // namespace
