// MVQKEEKA end to end on the report's fixture sets: KOBU writes the result files, MVQKEEKA runs
// in the same folder, and the folder then holds exactly the section lists of that kind of run,
// each well formed, and the results summary.
#include "cp932.h"
#include "engine_run.h"
#include "list_grammar.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using qpx_test::TempDir;

namespace {

// What a set's run is, read by hand from its input.
struct SetCase {
    const char* name;
    int cases;                 // pile-analysis load cases
    bool uplift, seismic, neg;
};
const SetCase kSets[] = {
    {"allow_goda_driven", 7, true, false, true},
    {"limit_kuroda_inner", 6, true, true, true},
    {"fishing_inner_uplift", 5, true, false, false},
    {"fishing_inner_plain", 5, false, false, false},
    {"port_breaking", 4, true, false, false},
    {"fishing_breaking", 5, false, false, false},
    {"fishing_seismic", 7, false, true, false},
    // uplift at every level, but the arbitrary level has no trough to carry it: negative
    // friction is checked
    {"fishing_goda", 9, true, true, true},
};

std::set<std::string> lists_in(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.size() > 4 && n.substr(n.size() - 4) == ".PDT") out.insert(n);
    }
    return out;
}

// The lists and their titles for a run with n cases.
std::map<std::string, std::string> expected_lists(const SetCase& s) {
    auto nn = [](int k, const char* tag) { return "CW_" + std::string(k < 10 ? "0" : "") + std::to_string(k) + tag + ".PDT"; };
    std::map<std::string, std::string> want = {
        {"CW_00SKJ.PDT", "入力条件"},       {"CW_01HAT.PDT", "波圧の算定"},
        {"CW_04BLK.PDT", "壁体重量の算定"}, {"CW_05TZN.PDT", "ｶｰﾃﾝｳｫｰﾙ重量の算定"},
        {"CW_06GAI.PDT", "外力の集計"},     {"CW_07KUI.PDT", "杭の諸元"},
        {"CW_31GTC.PDT", "上部工剛体チェック"}, {"CW_33NIR.PDT", "杭の根入れ長(参考値)"},
    };
    if (s.uplift) want["CW_02YAT.PDT"] = "揚圧力の算定";
    if (s.seismic) want["CW_03DSA.PDT"] = "動水圧の算定";
    for (int c = 0; c < s.cases; ++c) want[nn(8 + c, "HAN")] = "";   // titled by case
    want[nn(s.cases + 9, "SIJ")] = "支持力の検討";
    if (s.neg) want[nn(s.cases + 10, "SYM")] = "負の周面摩擦の検討";
    want[nn(s.cases + 11, "KFK")] = "杭とﾌｰﾁﾝｸﾞの結合計算";
    want[nn(s.cases + 12, "CWD")] = "ｶｰﾃﾝｳｫｰﾙの断面計算";
    return want;
}

class FixtureSet : public testing::TestWithParam<SetCase> {};

TEST_P(FixtureSet, WritesExactlyItsListsEachWellFormedAndTheSummary) {
    const SetCase& s = GetParam();
    auto dir = report_run(s.name);
    const auto want = expected_lists(s);
    std::set<std::string> names;
    for (const auto& [n, t] : want) names.insert(n);
    EXPECT_EQ(lists_in(dir->path()), names) << s.name;
    for (const auto& [n, title] : want) {
        if (!dir->exists(n)) continue;
        const std::string text = dir->read(n);
        EXPECT_EQ(list_grammar_error(text), "") << s.name << " " << n;
        const auto lines = crlf_lines(text);
        ASSERT_GE(lines.size(), 2u) << n;
        if (title[0] != '\0') EXPECT_EQ(lines[0], sj(title)) << n;
        else EXPECT_EQ(lines[0].substr(0, sj("杭反力/応力 ").size()), sj("杭反力/応力 ")) << n;
        EXPECT_EQ(lines[1], "  24   5  17  14   3   9        PROJECT1") << n;
    }
    const std::string got = dir->read("CW_KEKKA.DAT");
    EXPECT_EQ(got, golden("sets/" + std::string(s.name) + "_CW_KEKKA.DAT", got));
}

INSTANTIATE_TEST_SUITE_P(Sets, FixtureSet, testing::ValuesIn(kSets),
                         [](const testing::TestParamInfo<SetCase>& i) { return std::string(i.param.name); });

// The per-case list titles name the load kind, the tide level and the side.
TEST(FixtureSetLists, CaseTitlesByKindAndSide) {
    auto dir = report_run("limit_kuroda_inner");
    const struct {
        const char* list;
        const char* title;
    } cases[] = {
        {"CW_08HAN.PDT", "杭反力/応力 波圧時 H.H.W.L 波の山"},
        {"CW_09HAN.PDT", "杭反力/応力 波圧時 H.H.W.L 波の谷"},
        {"CW_12HAN.PDT", "杭反力/応力 地震時 H.H.W.L 港外側"},
        {"CW_13HAN.PDT", "杭反力/応力 地震時 H.H.W.L 港内側"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dir->exists(c.list)) << c.list;
        EXPECT_EQ(crlf_lines(dir->read(c.list))[0], sj(c.title)) << c.list;
    }
}

// Without the two embedment-length files there is no embedment-length list; the rest stands.
TEST(FixtureSetLists, NoEmbedmentListWithoutItsFiles) {
    auto dir = engine_run("fishing_inner_plain");
    fs::remove(dir->path() / "K_NEIRE.SIK");
    fs::remove(dir->path() / "K_TUGIT.SIK");
    report_inputs(*dir, "PROJECT1");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(dir->exists("CW_33NIR.PDT"));
    EXPECT_TRUE(dir->exists("CW_31GTC.PDT"));
}

}  // namespace
