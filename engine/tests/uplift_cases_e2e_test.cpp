// The uplift acts only in the trough cases a run builds: the uplift switch of a tide level whose
// trough is not studied applies no load, so it neither switches the negative-skin-friction check
// off nor leaves an uplift pattern in the results. Through the real KOBU, on the report's sets.
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

using qpx_test::RunResult;
using qpx_test::TempDir;
using cal_fixture::set_input;

namespace {

// The input with the first `n` characters of line `line` (from 1) replaced by `head`.
std::string with_head(const std::string& text, int line, const std::string& head) {
    size_t at = 0;
    for (int k = 1; k < line; ++k) at = text.find('\n', at) + 1;
    return text.substr(0, at) + head + text.substr(at + head.size());
}

// The whole number on the data line after the line that begins with label.
int after(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return -1;
    const size_t next = text.find('\n', at) + 1;
    return std::stoi(text.substr(next, text.find('\n', next) - next));
}

}  // namespace

// Line 30 holds the trough switches, line 31 the uplift switches of the four tide levels.
TEST(UpliftCases, OnlyABuiltTroughCaseCarriesTheUplift) {
    const struct Row {
        const char* set;
        const char* troughs;   // line 30's switches, or null as shipped
        int negative_check;    // the negative-skin-friction check made (1) or not (0)
        int patterns;          // uplift patterns in cwall.sik
    } rows[] = {
        // every level's uplift switch on, the arbitrary level's trough not studied: the check
        // stays, and only the three troughs carry the uplift
        {"fishing_goda", nullptr, 1, 3},
        {"seismic_submerged", nullptr, 1, 3},
        // H.W.L's trough carries it; the arbitrary level's switch is on with no trough
        {"limit_goda_fatigue", nullptr, 1, 1},
        // every studied level with its trough and uplift: no negative friction to check
        {"fishing_goda", "       1       1       1       1", 0, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.set) + (r.troughs ? " with every trough" : ""));
        std::string cal = set_input(r.set);
        ASSERT_NE(cal.find(sj("$引き波SW")), std::string::npos);
        if (r.troughs) cal = with_head(cal, 30, r.troughs);
        TempDir dir;
        dir.write("TZN_WIN.CAL", cal);
        const RunResult run = qpx_test::run_program("KOBU", dir.path());
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(after(dir.read("kuihan.sik"), sj("$ 負の周辺摩擦の検討")), r.negative_check);
        EXPECT_EQ(after(dir.read("cwall.sik"), sj("$揚圧力パターン数")), r.patterns);
    }
}

namespace {

// The input with line `line` (from 1) begun by `head` in place of as many characters.
struct Edit {
    int line;
    const char* head;
};

// The chain up to the report on the set with the edits; the report's summary (CW_KEKKA.DAT) in
// UTF-8 and KJ_MAX.DAT.
struct Chain {
    std::string kekka, kj_max;
};
Chain run_chain(const char* set, std::initializer_list<Edit> edits) {
    std::string cal = set_input(set);
    for (const Edit& e : edits) cal = with_head(cal, e.line, e.head);
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
    dir.write("CAL_DATA", "CASE1\r\n");
    dir.write("TIMEDATE", "26/12/14\r\n12:00:00\r\n");
    for (const char* p : {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA"}) {
        const RunResult run = qpx_test::run_program(p, dir.path());
        EXPECT_EQ(run.exit_code, 0) << p << ": " << run.err;
        if (run.exit_code != 0) return {};
    }
    return {to_utf8(dir.read("CW_KEKKA.DAT")), dir.read("KJ_MAX.DAT")};
}

}  // namespace

// The limit-state joint takes the uplift of a trough with its wave load and a force towards the
// sea with its sign; the pull-out checks those loads call for are made. By hand:
// - limit_goda_fatigue as shipped, front pile, H.W.L trough with uplift: N = 885.635 x 1.0 +
//   (-5,018.615) x 1.2 = -5,136.702 kN; l = P γb / (Ψ fbod) gives 1.703 > 1.000 (1.370 with the
//   wave unfactored).
// - limit_kuroda_inner with both piles 50 m, embedment 1.500 and the rear pull-out effective
//   height 0.300, rear pile, H.H.W.L trough with uplift: N = 637.930 - 2,710.622 x 1.2 =
//   -2,614.816 kN; Vpcd = 1.35 x 0.96 x 1.18 x 860.2 x 6.5973 x 0.3 / 1.3 = 2,002.8 kN and
//   1.1 x 2,614.816 / 2,002.8 = 1.44.
// - the same without uplift and with the wave-time force H -600 kN/m at y 4.000: N = 637.930 -
//   344.812 x 1.2 - 2,805.098 = -2,580.942 kN; 1.1 x 2,580.942 / 2,002.8 = 1.42 (1.38 with the
//   wave unfactored).
TEST(UpliftCases, TheLimitStateJointTakesTheUpliftAndASeawardForce) {
    const Edit piles[] = {{72, "  50.000  50.000"}, {73, "   1.500   1.500"}, {77, "   1.000   0.300"}};
    const struct Row {
        const char* what;
        Chain run;
        const char* verdict;   // a line of the summary
        int field;             // the field of KJ_MAX.DAT's first line: the design pull
        const char* pull;
    } rows[] = {
        {"fatigue set", run_chain("limit_goda_fatigue", {}),
         "杭とフーチングの結合 前杭 押し込み力／引き抜き力に対する照査 l 1.703 > 1.000 (m) OUT", 3, "-5136.702"},
        {"inner set, uplift", run_chain("limit_kuroda_inner", {piles[0], piles[1], piles[2]}),
         "杭とフーチングの結合 後杭 引き抜きせん断 1.44 > 1.00 OUT", 7, "-2614.816"},
        {"inner set, seaward force",
         run_chain("limit_kuroda_inner", {piles[0], piles[1], piles[2], {31, "       2       2       2       2"},
                                          {36, "      0.000      0.000   -600.000      4.000"}}),
         "杭とフーチングの結合 後杭 引き抜きせん断 1.42 > 1.00 OUT", 7, "-2580.942"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NE(r.run.kekka.find(r.verdict), std::string::npos) << r.run.kekka;
        const std::string first = r.run.kj_max.substr(0, r.run.kj_max.find('\r'));
        size_t at = 0;
        for (int f = 0; f < r.field; ++f) at = first.find(' ', at) + 1;
        EXPECT_EQ(first.substr(at, first.find(' ', at) - at), r.pull) << first;
    }
}
