// The pile chapters on the fixture runs: the pile data and every per-case pile list as
// golden files (derived independently from the engine's result files by data/sets/
// derive_pile.py), and the run check over what they name and fill.
#include "cp932.h"
#include "engine_run.h"
#include "list_grammar.h"
#include "pfm_validate.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// allow_goda_driven: joints on both piles, one stress check per pile, fixed-head tables.
// limit_kuroda_inner: pinned-head tables, per-section stresses with the rear pile longer (its
// last sections on the one-pile page), curtain-plate weight on the front pile.
// fishing_inner_uplift, fishing_inner_plain, fishing_breaking: no joint, inner excavation.
// port_breaking: unequal layer counts of the two piles.
// port_goda_limit_seismic: inclined piles with the Kh notes, per-section stresses of equal counts.
// fishing_seismic: seismic cases (increased allowable stresses), a joint on the rear pile only
// with another grade below it. fishing_goda: a joint on both piles under the fishing-port rules.
const char* const kSets[] = {"allow_goda_driven",   "limit_kuroda_inner", "fishing_inner_uplift",
                             "fishing_inner_plain", "port_breaking",      "fishing_breaking",
                             "port_goda_limit_seismic", "fishing_seismic", "fishing_goda"};

// The fields the chapter writes onto pages that lack them: the lower part's constants onto the
// page of piles without joints, and the range of each pile again onto the stress table.
std::vector<AllowedField> pile_allowed() {
    std::vector<AllowedField> a;
    for (int f : {9, 10, 11, 12, 29, 30, 31, 32}) a.push_back({"CW_KSHO5.PFM", f, "kui_spec"});
    for (int f : {33, 34, 35, 36}) a.push_back({"CW_KORK08.PFM", f, "ork_sect"});
    return a;
}

bool pile_problem(const std::string& p) {
    for (const char* tag : {"CW_07KUI", "HAN.PDT", "ZM_KGR", "ZM_MT", "ZM_FSK", "CW_KSHO", "CW_KORK", "CW_KBET",
                            "CW_KHAN", "CW_KMS", "CW_PMS", "CW_KGRK"})
        if (p.find(tag) != std::string::npos) return true;
    return false;
}

TEST(PileLists, ListsOfTheFixtureSetsAsGoldens) {
    for (const char* set : kSets) {
        auto dir = report_run(set);
        const std::string kui = dir->read("CW_07KUI.PDT");
        EXPECT_EQ(kui, golden(std::string(set) + "_CW_07KUI.PDT", kui)) << set;
        int cases = 0;
        for (int c = 0;; ++c) {
            const std::string name = "CW_" + std::string(c + 8 < 10 ? "0" : "") + std::to_string(c + 8) + "HAN.PDT";
            if (!std::filesystem::exists(dir->path() / name)) break;
            ++cases;
            const std::string got = dir->read(name);
            EXPECT_EQ(got, golden(std::string(set) + "_" + name, got)) << set << " " << name;
        }
        EXPECT_GE(cases, 4) << set;
    }
}

TEST(PileLists, FixtureRunsPassTheGrammarAndRunChecksWithOneFigurePerCaseAndPile) {
    for (const char* set : kSets) {
        auto dir = report_run(set);
        for (const std::string& p : check_run(dir->path(), pile_allowed()))
            if (pile_problem(p)) ADD_FAILURE() << set << ": " << p;
        const auto kui = crlf_lines(dir->read("CW_07KUI.PDT"));
        EXPECT_TRUE(has_line(kui, "$1                  ZM_FSK.PZK")) << set;
        int kgr = 0, mt = 0, lists = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir->path())) {
            const std::string n = e.path().filename().string();
            const bool han = n.size() == 12 && n.compare(5, 7, "HAN.PDT") == 0;
            if (han) ++lists;
            if (han || n == "CW_07KUI.PDT") {
                EXPECT_EQ(list_grammar_error(dir->read(n)), "") << set << " " << n;
            }
            const bool fig = n.rfind("ZM_KGR", 0) == 0 || n.rfind("ZM_MT", 0) == 0;
            if (!fig) continue;
            (n[3] == 'K' ? kgr : mt) += 1;
            EXPECT_EQ(pfm_validate(n, dir->read(n), PfmAttrs{}), std::vector<std::string>{}) << set << " " << n;
        }
        EXPECT_EQ(kgr, lists) << set;
        EXPECT_EQ(mt, 2 * lists) << set;
    }
}

// The pile-layout figure of the first case of limit_kuroda_inner: an 8 m by 2.5 m superstructure
// at 312.5 units a metre from (500, 1081), x = 4.547, L1 = 1.5, L2 = 6.5 and H < 0.
TEST(PileLists, PileLayoutFigureAsGolden) {
    auto dir = report_run("limit_kuroda_inner");
    const std::string got = dir->read("ZM_KGR00.PZK");
    EXPECT_EQ(got, golden("limit_kuroda_inner_ZM_KGR00.PZK", got));
}

// limit_kuroda_inner with the rear pile raked +17.8 degrees, case 4, front pile, under the
// section-change method 1: the pinned moment is largest at the ground (588.948 kN m at 12.5 m)
// and falls from there (425.358 at 15 m, 357.823 at 16 m), with only small swings below (-3.610
// at 26.365 m). Half the fixed-head maximum, 379.376, is passed between 15 and 16 m. The table's
// starred row, the drawing's Max= and the section-change position follow the ground's maximum.
TEST(PileLists, PinnedMaximumAtTheGroundAndTheFallBelowIt) {
    qpx_test::TempDir dir;
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "limit_kuroda_inner" / "TZN_WIN.CAL",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cal = text.str();
    const size_t label = cal.find(sj("$傾斜角"));
    ASSERT_NE(label, std::string::npos);
    const size_t start = cal.rfind('\n', label) + 1;
    cal.replace(start, 16, "   0.000  17.800");
    dir.write("TZN_WIN.CAL", cal);
    require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", "limit_kuroda_inner rear 17.8");
    report_inputs(dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", "limit_kuroda_inner rear 17.8");

    const auto l = crlf_lines(dir.read("CW_11HAN.PDT"));
    const auto front = std::find(l.begin(), l.end(), "$0  CW_PMS00.PFM");
    const auto head = std::find(front, l.end(), "$0  CW_PMS02.PFM");
    ASSERT_NE(head, l.end());
    // The pinned maximum's own row follows the ground row, starred.
    const std::vector<std::string> ground = {"$0  CW_PMS01.PFM", "00     12.500 ", "01      0.185 ",
                                             "02   -169.804 ", "03    -61.042 ", "04    588.948 ",
                                             "$0  CW_PMS01.PFM", "00     12.500*", "04    588.948*",
                                             "05  *Mmax "};
    EXPECT_NE(std::search(front, head, ground.begin(), ground.end()), head);
    EXPECT_EQ(std::count(front, head, "05  *Mmax "), 2);   // the fixed head's and the pinned head's
    // The section-change position: between 15 and 16 m, below the maximum; the rows there are
    // nearly straight (-67.2, -67.5 and -66.7 a metre), by straight interpolation 15.681.
    ASSERT_GE(l.end() - head, 6);
    EXPECT_EQ(head[5], "04   -379.376");
    ASSERT_EQ(head[3].substr(0, 4), "02  ");
    const double pos = std::stod(head[3].substr(4));
    EXPECT_GT(pos, 15.0);
    EXPECT_LT(pos, 16.0);
    EXPECT_NEAR(pos, 15.681, 0.01);
    const auto fig = crlf_lines(dir.read("ZM_MT030.PZK"));
    const std::string max_at_ground = "Max=+588.948(kN" + sj("・") + "m)";
    EXPECT_TRUE(std::any_of(fig.begin(), fig.end(), [&](const std::string& s) {
        return s.find(max_at_ground) != std::string::npos;
    }));
}

// The check at the thickness change takes the forces where the pile enters the concrete when the
// change is typed at or inside the embedment (1.000 m in allow_goda_driven), never a moment of 0:
// with the joint's allowable reduced to 33 % the rear pile of case 4 fails there, with the head
// moment of its fixed-head table (the same 1,435.809 that its stress record at the head prints,
// 4.31 / 61 + 60.50 / 61 = 1.062); a change a millimetre below the embedment gives its own
// moment a millimetre down.
TEST(PileLists, CheckAtAChangeAtOrInsideTheEmbedmentTakesTheForcesThere) {
    struct Row {
        const char* pos;
        const char* m;
        const char* ratio;
    };
    const Row rows[] = {{"   1.000   1.000", "18    1435.809", "28   1.062"},
                        {"   0.800   0.800", "18    1435.809", "28   1.062"},
                        {"   1.001   1.001", "18    1435.892", "28   1.062"}};
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "allow_goda_driven" / "TZN_WIN.CAL",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const Row& r : rows) {
        std::string cal = text.str();
        auto set_line = [&](const std::string& label, const std::string& values) {
            const size_t at = cal.find(sj(label));
            ASSERT_NE(at, std::string::npos) << label;
            const size_t start = cal.rfind('\n', at) + 1;
            cal.replace(start, values.size(), values);
        };
        set_line("$杭厚変化位置", r.pos);
        set_line("$継手位置での許容応力度の低減率", "  33.000");
        qpx_test::TempDir dir;
        dir.write("TZN_WIN.CAL", cal);
        require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", r.pos);
        report_inputs(dir, "PROJECT1");
        require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", r.pos);
        const auto l = crlf_lines(dir.read("CW_11HAN.PDT"));
        const auto page = std::find(l.begin(), l.end(), sj("00  〔継手位置〕(許容応力度は33.0%とする)"));
        ASSERT_NE(page, l.end()) << r.pos;
        const auto end = std::find(page, l.end(), "$0  CW_KORK09.PFM");
        EXPECT_NE(std::find(page, end, r.m), end) << r.pos;
        const auto ratio = std::find(page, end, r.ratio);
        ASSERT_NE(ratio, end) << r.pos;
        ASSERT_NE(ratio + 1, end);
        EXPECT_EQ(ratio[1], sj("29  ≧")) << r.pos;
    }
}

// A raked front pile (-12 degrees) prints the levels typed for its boundaries: the corrosion
// ranges' tops, the seabed and the soil layers, each level taken from the axis once. The change
// (11.000 m along the axis below the superstructure bottom at +2.500) and the tip (29.000 m)
// print their levels 2.5 - 11 cos 12 = -8.25966 and 2.5 - 29 cos 12 = -25.86628. Summed from
// rounded lengths they printed -0.999, -8.259, -9.999, -15.499, -23.999 and -25.865. The stress
// tables of each section (port_goda_limit_seismic) give the same levels as the pile constants.
TEST(PileLists, LevelsOfARakedPileAreTheTypedOnes) {
    struct Row {
        std::filesystem::path fixture;
        std::vector<const char*> layers;   // the front pile's layer lines
        const char* stress_list;           // a per-section stress list, or nullptr
    };
    const Row rows[] = {
        {std::filesystem::path(REPORT_TEST_DATA) / "sets" / "fishing_goda",
         {"1層( +2.500～ +1.800)", "2層( +1.800～ -1.000)", "3層( -1.000～ -8.260)", "4層( -8.260～-10.000)",
          "5層(-10.000～-15.500)", "6層(-15.500～-24.000)", "7層(-24.000～-25.866)"},
         nullptr},
        {std::filesystem::path(FIXTURE_DIR) / "port_goda_limit_seismic",
         {"1層( +2.500～ +1.800)", "2層( +1.800～ -1.000)", "3層( -1.000～ -8.260)", "4層( -8.260～-10.000)",
          "5層(-10.000～-20.000)", "6層(-20.000～-25.866)"},
         "CW_08HAN.PDT"},
    };
    for (const Row& row : rows) {
        std::ifstream in(row.fixture / "TZN_WIN.CAL", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string cal = text.str();
        const size_t at = cal.find(sj("$傾斜角"));
        ASSERT_NE(at, std::string::npos) << row.fixture;
        cal.replace(cal.rfind('\n', at) + 1, 8, " -12.000");
        qpx_test::TempDir dir;
        dir.write("TZN_WIN.CAL", cal);
        require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", row.fixture.string());
        report_inputs(dir, "PROJECT1");
        require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", row.fixture.string());
        const auto kui = crlf_lines(dir.read("CW_07KUI.PDT"));
        const auto front = std::find(kui.begin(), kui.end(), sj("00   〔前  杭〕"));
        ASSERT_NE(front, kui.end()) << row.fixture;
        std::vector<std::string> got;
        for (auto l = front + 1; l != kui.end() && *l != sj("00   〔後  杭〕"); ++l)
            if (l->rfind("00  ", 0) == 0) got.push_back(l->substr(5));
        std::vector<std::string> want;
        for (const char* w : row.layers) want.push_back(sj(w));
        EXPECT_EQ(got, want) << row.fixture;
        if (!row.stress_list) continue;
        // Fields 33 and 34 of a section page hold the front pile's upper and lower levels.
        std::set<std::string> levels;
        for (const std::string& w : want) {
            levels.insert(w.substr(w.find('(') + 1, 7));
            levels.insert(w.substr(w.size() - 8, 7));
        }
        int seen = 0;
        for (const std::string& l : crlf_lines(dir.read(row.stress_list)))
            if (l.rfind("33  ", 0) == 0 || l.rfind("34  ", 0) == 0) {
                EXPECT_EQ(levels.count(l.substr(l.size() - 7)), 1u) << l;
                ++seen;
            }
        EXPECT_GE(seen, 8) << row.stress_list;
    }
}

}  // namespace
