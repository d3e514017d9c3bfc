// KOBU run as the front end runs it: no arguments, in a folder holding TZN_WIN.CAL.
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

using namespace cal_fixture;
using qpx_test::RunResult;
using qpx_test::TempDir;

TEST(Kobu, ReadsEveryFixtureAndEndsWithZero) {
    for (const char* name : {"goda.cal", "kuroda.cal"}) {
        TempDir dir;
        write(dir, corrosion_as_checked(load(name)));
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        EXPECT_EQ(r.exit_code, 0) << name << ": " << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(dir.exists("chwrite")) << name;
        EXPECT_EQ(dir.read("chwrite"), "");
    }
}

TEST(Kobu, RefusedInputEndsWithOneAndItsMessage) {
    TempDir dir;
    write(dir, replace_line(load("goda.cal"), "$打設工法", "       4    $打設工法"));
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "入力データファイル[TZN_WIN.CAL]の83行目：打設工法の値 4 は使えません\n");
}

// What the check list refuses in the input, the engine refuses too, naming the line and the item
// or the value: a letter in a number, a switch outside its codes, a value where the label text
// should begin, a data line after the last line of the layout (the file read out of step).
TEST(Kobu, DamagedInputIsRefusedAtItsLine) {
    const struct {
        const char* marker;   // nullptr: line is added after the last line of the file
        const char* line;
        const char* message;
    } cases[] = {
        {"$上部工天端", "  13.x00    $上部工天端", "9行目：値[13.x00]が数値ではありません"},
        {"$杭先端支持方法", "       0    $杭先端支持方法", "84行目：杭先端支持方法の値 0 は使えません"},
        {"$打設工法", "     2.5    $打設工法", "83行目：打設工法の値[2.5]が整数ではありません"},
        {"$設計基準", "       1       1    $設計基準", "5行目：余分な値[1]があります"},
        {nullptr, "1.000", "161行目：データの終わりの後に値[1.000]があります"},
        {nullptr, "$ note\n\n    -   $ zero", "163行目：データの終わりの後に値[-]があります"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string cal = corrosion_as_checked(load("goda.cal"));
        write(dir, c.marker ? replace_line(cal, c.marker, c.line) : cal + c.line + "\n");
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        EXPECT_EQ(r.exit_code, 1) << c.line;
        EXPECT_EQ(r.err, std::string("入力データファイル[TZN_WIN.CAL]の") + c.message + "\n");
        EXPECT_FALSE(dir.exists("cwall.sik"));
    }
}

// The front end writes nothing after the last data line; labels and blank lines there (an
// editor's note, a doubled line end) hold no value and leave the run as it was.
TEST(Kobu, LabelsAndBlankLinesAfterTheLastLineAreRead) {
    TempDir dir;
    write(dir, corrosion_as_checked(load("goda.cal")) + "$ note\n\n   \n$\n");
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// A FIFO, a directory or a device in place of the input is no input: refused at once (the test
// would hang on a reader that waited for a writer).
TEST(Kobu, InputThatIsNoRegularFileIsNotFound) {
    for (const char* kind : {"fifo", "directory", "device"}) {
        TempDir dir;
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(mkfifo((dir / "TZN_WIN.CAL").c_str(), 0600), 0);
        }
        if (std::string(kind) == "directory") std::filesystem::create_directory(dir / "TZN_WIN.CAL");
        if (std::string(kind) == "device") std::filesystem::create_symlink("/dev/zero", dir / "TZN_WIN.CAL");
        const RunResult r = qpx_test::run_program("KOBU", dir.path(), 20);
        EXPECT_EQ(r.exit_code, 1) << kind;
        EXPECT_EQ(r.err, "指定されたデータファイルが見つかりません\n") << kind;
    }
}

// An optional input that is there but no regular file the engine can read is named, never taken
// for absent (the run would go on with defaults the user did not choose); a FIFO is refused at
// once, not waited on (the timeout fails a run that hangs). Its name may be spelled in any case.
TEST(Kobu, OptionalInputThatIsNoReadableFileIsNamed) {
    const bool root = geteuid() == 0;   // root reads a file without read permission
    for (const char* name : {"PROGSW.DAT", "GbKju.kj", "JIJYU.DAT"}) {
        for (const char* kind : {"fifo", "directory", "device", "unreadable"}) {
            if (std::string(kind) == "unreadable" && root) continue;
            SCOPED_TRACE(std::string(name) + " as " + kind);
            TempDir dir;
            write(dir, corrosion_as_checked(load("goda.cal")));
            std::string lower = name;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            const std::filesystem::path at = dir / lower;
            if (std::string(kind) == "fifo") {
                ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
            }
            if (std::string(kind) == "directory") std::filesystem::create_directory(at);
            if (std::string(kind) == "device") std::filesystem::create_symlink("/dev/zero", at);
            if (std::string(kind) == "unreadable") {
                dir.write(lower, "3.0\r\n2.0\r\n");
                ASSERT_EQ(chmod(at.c_str(), 0), 0);
            }
            const RunResult r = qpx_test::run_program("KOBU", dir.path(), 60);
            EXPECT_EQ(r.exit_code, 1);
            EXPECT_EQ(r.err, std::string("ファイル[") + name + "]がオープンできません\n");
            EXPECT_FALSE(dir.exists("cwall.sik"));
        }
    }
}

TEST(Kobu, MissingInputFile) {
    TempDir dir;
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "指定されたデータファイルが見つかりません\n");
}

TEST(Kobu, InputNamedInOtherCaseIsFound) {
    TempDir dir;
    write(dir, corrosion_as_checked(load("goda.cal")));
    std::filesystem::rename(dir / "TZN_WIN.CAL", dir / "tzn_win.cal");
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

// The seismic level's still water below the curtain-plate bottom: no dynamic pressure acts on the
// plate, and the run stops saying so (the front end shows the message), with exit code 1.
TEST(Kobu, PlateBottomAboveStillWaterOfTheSeismicLevelStopsWithAMessage) {
    TempDir dir;
    std::string t = corrosion_as_checked(load("goda.cal"));
    t = replace_line(t, "$検討SW", "       1       1       2       3    $検討SW");  // seismic at L.W.L 0.0
    t = replace_line(t, "$ｶｰﾃﾝ版下端", "   0.500    $ｶｰﾃﾝ版下端");
    write(dir, t);
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "入力データファイル[TZN_WIN.CAL]の11行目：カーテン版下端高が地震時を検討するL.W.Lの潮位より上にあります（（動水圧）カーテン版下端が静水面より上にあります）\n");
}

// Bad design inputs that the engine cannot compute stop the run with their message and exit
// code 1, and leave no result file begun for the report to read.
TEST(Kobu, UncomputableDesignStopsWithoutHalfWrittenFiles) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> lines;   // marker, replacement
        const char* message;   // its beginning: the sum reached depends on the upper layers
    };
    const Case cases[] = {
        {"plate section smaller than the pile",
         {{"$寸法 ａ", "   0.300                    $寸法 ａ:高さ１"},
          {"$寸法 ｃ", "   1.000                    $寸法 ｃ:幅１  "},
          {"$寸法 ｂ", "   0.500                    $寸法 ｂ:高さ２"}},
         // 1.0 x 0.3 + (0.4 + 0.25) x 0.5: d from 2 x 0.5 tan(atan(2) / 2) = 0.62 -> 0.3 -> 0.4
         "入力データファイル[TZN_WIN.CAL]の60行目：カーテン版の寸法から求めた断面積 0.625 m2 が前杭（杭径 1500.0 mm）の断面積 1.767 m2 以下です（カーテン版の重量が計算できません）\n"},
        {"lowest rear layer without K",
         {{" -22.000   0.000   0.000   3   4  40", " -22.000  50.000   0.000   3   4   0           0.000"}},
         "入力データファイル[TZN_WIN.CAL]の130行目：土質常数の最下層（第2層）のK値が 0 のため、後杭の根入れ長が求まりません（波圧時 H.H.W.L 波の山が作用、βLの合計 "},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string t = corrosion_as_checked(load("goda.cal"));
        for (const auto& [marker, line] : c.lines) t = replace_line(t, marker, line);
        write(dir, t);
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        EXPECT_EQ(r.exit_code, 1) << c.what;
        EXPECT_EQ(r.err.substr(0, std::string(c.message).size()), c.message) << c.what;
        for (const char* f : {"K_NEIRE.SIK", "K_TUGIT.SIK", "katamo.dat", "cwall.sik", "kuihan.sik", "cwall2.sik"})
            EXPECT_FALSE(dir.exists(f)) << c.what << ": " << f;
    }
}

// A new project as the template gives it runs through, and its curtain plate weighs what its
// section less the pile hole gives: 3.0 x 0.8 + (1.0 + 0.8) x 1.6 - 1.767 = 3.513 m2, 84.312 kN/m
// in air (x 24.0), 48.831 submerged (x 13.9), 12.647 seismic (x 0.15), at every tide level.
TEST(Kobu, TemplateProjectCarriesItsPlateDown) {
    TempDir dir;
    std::filesystem::copy_file(NEWFILE_QZ2, dir.path() / "TZN_WIN.CAL");
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::istringstream in(dir.read("cwall.sik"));
    int blocks = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(sj("$cw_jijyu.h  カーテンウオールの重量"), 0) != 0) continue;
        std::string name, area, weights;
        std::getline(in, name);
        std::getline(in, area);
        std::getline(in, weights);
        EXPECT_EQ(area.rfind("3.513000 ", 0), 0u) << area;
        EXPECT_EQ(weights.rfind("0.000000 84.312000 48.831000 0.000000 12.647000 ", 0), 0u) << weights;
        ++blocks;
    }
    EXPECT_EQ(blocks, 3);   // H.H.W.L., H.W.L., L.W.L.
}

// Inputs that once made KOBU hang (a wave period of 1e308 sent the wavelength search to infinity,
// from a tide level and from a serviceability row), overflow an int (a curtain-plate dimension
// of 1e9 m) or write -2147483648 as an N value that the report reads and end with exit 0. Each
// is now refused by the input reader, naming the item, at once.
TEST(Kobu, AbsurdNumbersAreRefusedAtOnceByName) {
    struct Case { const char* file; const char* message; };
    const Case cases[] = {
        {"hang_namicho_tide_period.cal", "27行目：周期の値[1e308]が範囲 0 ～ 100 の外です"},
        {"hang_namicho_tide_period_short.cal", "23行目：周期の値[77777777777777777771e3077777777777777777777777777777777777777777777777777777777777777777]が範囲 0 ～ 100 の外です"},
        {"hang_namicho_service_row_period.cal", "124行目：周期の値[1e308]が範囲 0 ～ 100 の外です"},
        {"ub_inp_shape_71_curtain_b.cal", "61行目：カーテン版の寸法の値[1e9]が範囲 0 ～ 1000 の外です"},
        {"ub_inp_shape_71_curtain_b_short.cal", "52行目：カーテン版の寸法の値[2.0001e308]が範囲 0 ～ 1000 の外です"},
        {"ub_p_cwall_42_soil_n.cal", "92行目：Ｎ値の値[1e308]が整数ではありません"},
    };
    const std::filesystem::path data = std::filesystem::path(ENGINE_TEST_DATA) / "absurd";
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::copy_file(data / c.file, dir / "TZN_WIN.CAL");
        const auto start = std::chrono::steady_clock::now();
        const RunResult r = qpx_test::run_program("KOBU", dir.path(), 10);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(r.exit_code, 1) << c.file;
        EXPECT_EQ(r.err, std::string("入力データファイル[TZN_WIN.CAL]の") + c.message + "\n") << c.file;
        // A refusal takes milliseconds; the bound leaves room for a loaded machine under the
        // sanitizers, and the search that once ran away never ends at all.
        EXPECT_LT(took, std::chrono::seconds(5)) << c.file;
        EXPECT_FALSE(dir.exists("cwall.sik")) << c.file;
    }
}

// A calculation input saved in another encoding hides its headings in bytes the file cannot
// hold: the engine and the check list name those bytes at their line with the item whose text
// (or heading) holds them, not the heading they did not find; a heading missing from a sound cp932 file is still named as missing.
namespace {

// goda.cal as the front end writes it, with a lead byte without its second byte in the title's
// heading, right after its "$".
std::string broken_heading() {
    std::string t = qpx_test::crlf(sj(load("goda.cal")));
    const std::string heading = sj("$業務名称");
    return t.replace(t.find(heading) + 1, 0, "\x82 ");
}

}  // namespace

TEST(Kobu, InputInAnotherEncodingIsNamedForItsBytes) {
    const struct {
        const char* what;
        std::string text;
        bool as_cp932;   // written as the front end writes it
        const char* fault;   // the words after the line
    } cases[] = {
        {"UTF-8, a lead byte without its second byte", load("goda.cal"), false, "3行目：業務名称に２バイト目の欠けた文字があります"},
        {"UTF-8, a byte that is no character", load("stress.cal"), false, "3行目：業務名称に文字にならないバイトがあります"},
        // The heading itself holds the broken character: named as the heading of its item.
        {"cp932, a lead byte in the heading", broken_heading(), false,
         "2行目：業務名称の見出しに２バイト目の欠けた文字があります"},
        {"cp932 without the heading", replace_line(load("goda.cal"), "$業務名称", "$"), true,
         "3行目：見出し[$業務名称]の行がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.as_cp932)
            write(dir, c.text);
        else
            dir.write("TZN_WIN.CAL", c.text);
        dir.write("CAL_DATA", "CASE1\r\n");
        dir.write("TIMEDATE", "26/12/14\r\n08:00:00\r\n");
        const RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
        EXPECT_EQ(check.exit_code, 1);
        EXPECT_EQ(check.err, std::string("入力データファイル[TZN_WIN.CAL]の") + c.fault + "\n");
        const RunResult calc = qpx_test::run_program("KOBU", dir.path());
        EXPECT_EQ(calc.exit_code, 1);
        EXPECT_EQ(calc.err, std::string("入力データファイル[TZN_WIN.CAL]の") + c.fault + "\n");
    }
}

// A fishing-port standing trough whose depth D' = HD - delta is 0 or less has no trough
// pressure: refused at the tide level's line with its wave, never as a fault of the curtain
// plate. L.W.L. -2.800 over the mound at -6.000 (h 3.2 m), HD 6.000, T 7.0 s (L 37.475 m):
// delta = pi 6^2 / L / tanh(2 pi h / L) = 6.155 m.
TEST(Kobu, AStandingTroughWithoutDepthIsRefusedAtItsTideLevel) {
    std::string cal = set_input("fishing_breaking");
    const auto put = [&](int n, const std::string& line) {
        size_t at = 0;
        for (int k = 1; k < n; ++k) at = cal.find('\n', at) + 1;
        cal = cal.substr(0, at) + line + "\r" + cal.substr(cal.find('\n', at));
    };
    put(17, "  -2.800");
    put(24, "   2.500   3.800   1.000   0.000");
    put(25, "   4.500   5.000   6.000   0.000");
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "入力データファイル[TZN_WIN.CAL]の17行目：L.W.Lの潮位では重複波の引き波の作用深さ D'=HD-δ が 0 以下になり、"
                     "引き波圧が定まりません（設計波高 HD=6.000m、δ=6.155m、D'=-0.155m、水深 3.200m、波長 37.475m）。"
                     "潮位か設計波高を確認してください\n");
}

// A free or hinged tip a few centimetres in the ground lets the pile turn about it: the pile
// solution refuses the head at the line of the pile lengths, naming the pile, its typed length,
// its embedment (length - head embedment 1.0 - (2.0 - -8.0)) and its tip, and the changes that
// make it stand, each the least that does. The fishing-port set with its support layer at the
// seabed, so that so short a pile is taken, over short piles, both tips and a stiff and a soft
// soil: every change a refusal names, made alone in the input, lets the pile stand (the run
// goes on past it; a pile that stands may still bend too far).
TEST(Kobu, APileHeadThatCannotBeSolvedNamesWhatMakesItStand) {
    const auto input = [](double length, int tip, double e0) {
        std::string cal = set_input("fishing_breaking");
        const auto put = [&](int n, const std::string& line) {
            size_t at = 0;
            for (int k = 1; k < n; ++k) at = cal.find('\n', at) + 1;
            cal = cal.substr(0, at) + line + "\r" + cal.substr(cal.find('\n', at));
        };
        char line[96];
        std::snprintf(line, sizeof line, "  %.3f  30.000", length);
        put(72, line);
        put(83, "       " + std::to_string(tip));
        std::snprintf(line, sizeof line, "  -8.000  20.000   2.000   3   5   3          %.1f", e0);
        put(92, line);   // the support layer at the seabed, its E0
        put(93, " -18.000   0.000   0.000   1   4  40           0.000");
        return cal;
    };
    const auto kobu = [](const std::string& cal) {
        TempDir dir;
        dir.write("TZN_WIN.CAL", cal);
        return qpx_test::run_program("KOBU", dir.path());
    };
    const std::string head = "入力データファイル[TZN_WIN.CAL]の72行目：前杭（杭長 ";
    // Two refusals word for word.
    const struct {
        double length;
        int tip;
        const char* refusal;   // after head
    } words[] = {
        {11.010, 1,
         "11.010 m、地盤への根入れ 0.010 m、杭先端支持方法 自由）：杭頭の行列の逆行列が求められません。地盤が杭を支えきれません。"
         "杭長を 11.107 m 以上（地盤への根入れ 0.107 m 以上）にするか、土質常数のK値を 100000 倍以上にしてください\n"},
        {11.300, 2,
         "11.300 m、地盤への根入れ 0.300 m、杭先端支持方法 ヒンジ）：杭頭の行列の逆行列が求められません。地盤が杭を支えきれません。"
         "杭長を 11.346 m 以上（地盤への根入れ 0.346 m 以上）にするか、土質常数のK値を 10 倍以上にしてください\n"},
    };
    for (const auto& w : words) {
        const RunResult r = kobu(input(w.length, w.tip, 2800.0));
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, head + w.refusal);
    }
    // Every change each refusal names, applied alone.
    const std::regex longer("杭長を ([0-9.]+) m 以上"), tip_named("杭先端支持方法を(自由|ヒンジ)に"), stiffer("K値を ([0-9]+) 倍以上");
    int refused = 0, applied = 0;
    for (double embed : {0.010, 0.050, 0.120, 0.300})
        for (int tip : {1, 2})
            for (double e0 : {2800.0, 28.0}) {
                const RunResult r = kobu(input(11.0 + embed, tip, e0));
                if (r.err.rfind(head, 0) != 0) continue;
                ++refused;
                std::vector<std::pair<std::string, std::string>> changes;   // what, the input with it
                for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), longer); it != std::sregex_iterator(); ++it)
                    changes.emplace_back("longer", input(std::stod((*it)[1]), tip, e0));
                for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), tip_named); it != std::sregex_iterator(); ++it)
                    changes.emplace_back("tip", input(11.0 + embed, (*it)[1] == "自由" ? 1 : 2, e0));
                for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), stiffer); it != std::sregex_iterator(); ++it)
                    changes.emplace_back("stiffer", input(11.0 + embed, tip, e0 * std::stod((*it)[1])));
                EXPECT_FALSE(changes.empty()) << r.err;
                for (const auto& [what, cal] : changes) {
                    ++applied;
                    const RunResult cured = kobu(cal);
                    EXPECT_EQ(cured.err.rfind("入力データファイル[TZN_WIN.CAL]の72行目：前杭（", 0), std::string::npos)
                        << what << " for " << r.err << " gave " << cured.err;
                }
            }
    EXPECT_GE(refused, 8);
    EXPECT_GE(applied, 12);
}
