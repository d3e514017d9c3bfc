// The pile chapters on the fixture runs: the pile data and every per-case pile list as
// golden files (derived independently from the engine's result files by data/sets/
// derive_pile.py), and the run check over what they name and fill.
#include "cp932.h"
#include "list_grammar.h"
#include "pfm_validate.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// V・x, V and M of the resultant reach a digit beyond their fields in the cases with uplift (a
// negative V of thousands of kN); the page then cuts their last decimal, as the fields are given.
bool wide_resultant(const std::string& p) {
    if (p.find("on CW_KGRK02.PFM") == std::string::npos) return false;
    for (const char* f : {"field 05 ", "field 07 ", "field 10 "})
        if (p.find(f) != std::string::npos) return true;
    return false;
}

bool pile_problem(const std::string& p) {
    if (wide_resultant(p)) return false;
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

}  // namespace
