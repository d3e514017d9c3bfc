// A value of the calculation input out of all proportion to any structure (a subnormal, 1e-300
// where the value must be positive) is refused by KOBU at its own line, as 0 is there, and no
// program of the chain writes "inf" or "nan" on the way; the least value the front end writes
// (seven decimals) runs through. Through the real programs, on the report's sets.
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

using qpx_test::RunResult;
using qpx_test::TempDir;
using cal_fixture::set_input;
using cal_fixture::with_field;

namespace {

// The files of dir that hold a number that is not one.
std::string files_with_inf_or_nan(const TempDir& dir) {
    static const std::regex no_number("(^|[^A-Za-z])(inf|nan|INF|NAN)([^A-Za-z]|$)");
    std::string found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name == "TZN_WIN.CAL") continue;
        if (std::regex_search(dir.read(name), no_number)) found += name + " ";
    }
    return found;
}

}  // namespace

// The check list holds every real to the engine's number rule as well: what the engine's reader
// refuses (words beginning "値["), the check list refuses at the same line before it writes a
// page, in its own frame of words, never printing a number of sixty digits.
TEST(InputScale, ATinyValueIsRefusedAtItsLineAndNoProgramWritesInf) {
    // A GbKju.kj whose final level (its line 26) each row gives.
    const char* const final_level = "20\n1\n0\n1\n-5\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n{}\n";
    const struct {
        const char* what;
        const char* set;
        int line, field;
        const char* value;
        const char* refusal;   // KOBU's words after the line; "" where the chain runs to its end
        const char* check = nullptr;   // the check list's words where they are not KOBU's
        // One of the engine's optional inputs, written beside the input: the value then stands
        // in it (in place of the {} of the text) and line is its line there.
        const char* file = nullptr;
        const char* text = nullptr;
    } cases[] = {
        {"material factor of the rebar", "limit_goda_fatigue", 102, 0, "4.9e-324", "値[4.9e-324]が小さすぎます"},
        {"material factor of the rebar", "limit_goda_fatigue", 102, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"member factor of the joint", "port_breaking", 109, 1, "1e-320", "値[1e-320]が小さすぎます"},
        {"wave period", "limit_goda_fatigue", 27, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"unit weight in air", "limit_goda_fatigue", 57, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"concrete strength", "limit_goda_fatigue", 69, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"pile pitch", "limit_goda_fatigue", 70, 0, "1e-320", "値[1e-320]が小さすぎます"},
        {"pile diameter", "limit_goda_fatigue", 75, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"tip N", "limit_goda_fatigue", 90, 0, "1e-300", "値[1e-300]が小さすぎます"},
        {"a level, negative", "limit_goda_fatigue", 13, 0, "-1e-300", "値[-1e-300]が小さすぎます"},
        // A literal that underflows is no 0 the file wrote: below the floor like any tiny value.
        {"wave period, an underflowing literal", "limit_goda_fatigue", 27, 0, "1e-400", "値[1e-400]が小さすぎます"},
        {"a level, an underflowing literal", "limit_goda_fatigue", 13, 0, "-0.001e-400", "値[-0.001e-400]が小さすぎます"},
        {"rebar ratio finer than seven decimals", "limit_goda_fatigue", 115, 0, "0.00000009",
         "値[0.00000009]が小さすぎます"},
        {"rebar ratio at the seventh decimal", "limit_goda_fatigue", 115, 0, "0.0000001", ""},
        // The least value taken still gives no bar count: refused at the line of the pitch.
        {"rebar pitch at the seventh decimal", "limit_goda_fatigue", 67, 0, "0.0000001",
         "（鉄筋の本数）実数 1e+10 を整数にできません"},
        // Past the calculation input's limit: a real read as it stands, and a level of a range.
        {"concrete strength", "limit_goda_fatigue", 69, 0, "1e308", "値[1e308]が大きすぎます"},
        {"unit weight in air", "limit_goda_fatigue", 57, 0, "-1e60", "値[-1e60]が大きすぎます"},
        {"a level", "limit_goda_fatigue", 13, 0, "1e308", "海底面高の値[1e308]が範囲 -1000 ～ 1000 の外です",
         "値[1e308]が大きすぎます"},
        // The optional inputs beside it keep the same rule, each refused at its own file and line
        // before any later program reads what it would have made.
        {"final level of the given loads", "allow_goda_driven", 26, 0, "-1e300", "値[-1e300]が大きすぎます", nullptr,
         "GbKju.kj", final_level},
        {"a given load", "allow_goda_driven", 3, 0, "1e-300", "値[1e-300]が小さすぎます", nullptr,
         "GbKju.kj", "20\n1\n{}\n1\n-5\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n-15\n"},
        {"limit of the embedment ratio", "allow_goda_driven", 2, 0, "5e49", "値[5e49]が大きすぎます", nullptr,
         "PROGSW.DAT", "3.0\n{}\n"},
        // Values inside the limit that a later check refuses: named at their own file and line.
        {"a given load ending above its start", "allow_goda_driven", 5, 0, "5",
         "荷重の終わりの標高 5 が始まりの標高 0 より高くなっています", nullptr,
         "GbKju.kj", "20\n1\n0\n1\n{}\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n-15\n"},
        {"limit of the embedment ratio the soil cannot reach", "allow_goda_driven", 1, 0, "300",
         "βLの限界値 300.000 に土質常数の最下層（第3層）まででは達せず、前杭の根入れ長が求まりません"
         "（波圧時 H.H.W.L 波の山が作用、βLの合計 280.648）", nullptr,
         "PROGSW.DAT", "{}\n1.5\n"},
        {"limit of the embedment ratio of 0", "allow_goda_driven", 1, 0, "0", "βLの限界値が 0 以下です", nullptr,
         "PROGSW.DAT", "{}\n1.5\n"},
        // A unit weight is refused at 0 as the calculation input refuses its own; one as the
        // calculation input's runs through; one heavy enough to bend the pile past its limit is
        // named at its line, not as a fault of the pile alone.
        {"unit weight of 0", "allow_goda_driven", 3, 0, "0", "1番目の単位体積重量が 0 以下です", nullptr, "JIJYU.DAT",
         "1\n1\n{}\n"},
        {"unit weight of -0", "allow_goda_driven", 3, 0, "-0.0", "1番目の単位体積重量が 0 以下です", nullptr, "JIJYU.DAT",
         "1\n1\n{}\n"},
        {"unit weight of concrete", "fishing_goda", 3, 0, "24.0", "", nullptr, "JIJYU.DAT", "1\n1\n{}\n"},
        {"unit weight bending the pile too far", "fishing_goda", 3, 0, "2400",
         "前杭の突出部のたわみが 4.0m を超えました（地震時 H.H.W.L 港外側から作用、杭頭ピンの計算、杭頭から 0.000m 下でたわみ "
         "5.8541m）。上部工の単位体積重量が大きすぎるか、杭が短すぎます。単位体積重量、杭長、杭径、杭厚さと土質条件を確認してください",
         nullptr, "JIJYU.DAT", "1\n1\n{}\n"},
        // A given load bends the pile of its case: named at its strongest intensity, with the
        // case's external force among what to check.
        {"a given load bending the pile too far", "allow_goda_driven", 6, 0, "1e6",
         "前杭の突出部のたわみが 4.0m を超えました（波圧時 H.H.W.L 波の山が作用、杭頭固定の計算、杭頭から 0.000m 下でたわみ "
         "371.7212m）。荷重グループ1の荷重が大きすぎるか、杭が短すぎます。この荷重グループの荷重、波圧時の外力（防舷材反力）、杭長、"
         "杭径、杭厚さと土質条件を確認してください",
         nullptr, "GbKju.kj", "20\n1\n0\n1\n-5\n{}\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n-15\n"},
        // The final level ends the dynamic water pressure of the seismic cases on the pile and
        // on the curtain plate: one above still water, or one so deep that the plate cannot
        // carry the pressure, is named there; one that bends the pile, with the seismic
        // coefficient and the seismic case's external force that drive that pressure too.
        {"final level above still water", "fishing_goda", 26, 0, "8",
         "最終行のレベルが地震時を検討するH.H.W.Lの潮位より上にあります（（動水圧）静水面より上にあります）", nullptr,
         "GbKju.kj", final_level},
        {"final level bending the pile too far by the dynamic pressure", "fishing_goda", 26, 0, "-1e6",
         "前杭の突出部のたわみが 4.0m を超えました（地震時 H.H.W.L 港外側から作用、杭頭固定の計算、杭頭から 0.000m 下でたわみ "
         "10.4591m）。最終行のレベルが低すぎて動水圧が大きすぎるか、杭が短すぎます。最終行のレベル、設計震度、"
         "地震時の外力（地震時付加荷重）、杭長、杭径、杭厚さと土質条件を確認してください",
         nullptr, "GbKju.kj", final_level},
        {"final level too deep for the curtain plate", "fishing_goda", 26, 0, "-800",
         "カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（σc=22.0  σca=11.0  σs=473.6  σsa=180.0 N/mm2）"
         "（地震時の動水圧は最終行のレベルまで作用します。最終行のレベルとカーテン版の寸法ａを確認してください）",
         nullptr, "GbKju.kj", final_level},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.value);
        TempDir dir;
        std::string file = "TZN_WIN.CAL";
        if (c.file) {
            file = c.file;
            std::string text = c.text;
            text.replace(text.find("{}"), 2, c.value);
            dir.write(c.file, qpx_test::crlf(text));
            dir.write("TZN_WIN.CAL", set_input(c.set));
        } else {
            dir.write("TZN_WIN.CAL", with_field(set_input(c.set), c.line, c.field, c.value));
        }
        dir.write("CAL_DATA", "CASE1\r\n");
        dir.write("TIMEDATE", "26/12/14\r\n08:00:00\r\n");
        std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
        const RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
        const std::string checked = c.check ? c.check : c.refusal;
        if (!c.file && checked.starts_with("値[")) {
            EXPECT_EQ(check.exit_code, 1);
            EXPECT_EQ(check.err, "入力データファイル[TZN_WIN.CAL]の" + std::to_string(c.line) + "行目：" + checked + "\n");
            EXPECT_FALSE(dir.exists("CW_30CHK.PDT"));
        } else {
            EXPECT_EQ(check.exit_code, 0) << check.err;
        }
        const RunResult calc = qpx_test::run_program("KOBU", dir.path());
        if (*c.refusal) {
            EXPECT_EQ(calc.exit_code, 1);
            EXPECT_EQ(calc.err, "入力データファイル[" + file + "]の" + std::to_string(c.line) + "行目：" + c.refusal + "\n");
        } else {
            ASSERT_EQ(calc.exit_code, 0) << calc.err;
            const RunResult report = qpx_test::run_program("MVQKEEKA", dir.path());
            EXPECT_EQ(report.exit_code, 0) << report.err;
        }
        EXPECT_EQ(files_with_inf_or_nan(dir), "");
    }
}

// A pile of 999 m in the soil of a report's set: its
// tip no longer matters, and it is computed like any pile, front or rear, through the report,
// with no number in any file that is not one.
TEST(InputScale, APileOfTheLongestLengthIsComputed) {
    for (int field : {0, 1}) {
        SCOPED_TRACE(field == 0 ? "front pile" : "rear pile");
        TempDir dir;
        dir.write("TZN_WIN.CAL", with_field(set_input("allow_goda_driven"), 73, field, "999.000"));
        dir.write("CAL_DATA", "CASE1\r\n");
        dir.write("TIMEDATE", "26/12/14\r\n08:00:00\r\n");
        std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
        const RunResult calc = qpx_test::run_program("KOBU", dir.path());
        ASSERT_EQ(calc.exit_code, 0) << calc.err;
        const RunResult report = qpx_test::run_program("MVQKEEKA", dir.path());
        EXPECT_EQ(report.exit_code, 0) << report.err;
        EXPECT_EQ(files_with_inf_or_nan(dir), "");
    }
}
