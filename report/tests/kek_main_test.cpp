// The report run: title and date, and MVQKEEKA end to end after the engine.
#include "cp932.h"
#include "engine_run.h"
#include "kek_main.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <sstream>

using qpx_test::crlf;
using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

TEST(TitleDate, TitleOfAtMost63BytesAndTheDateFields) {
    TempDir dir;
    report_inputs(dir, std::string(80, 'A'));
    Report r;
    rd_title_date(r, dir.path());
    EXPECT_EQ(r.rep_title, std::string(63, 'A'));
    const int want[6] = {24, 5, 17, 14, 3, 9};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.rep_date[k], want[k]) << k;
    dir.write("CAL_DATA", "PROJECT1\n");
    rd_title_date(r, dir.path());
    EXPECT_EQ(r.rep_title, "PROJECT1");
}

TEST(TitleDate, MissingOrShortInputsAreNamed) {
    TempDir dir;
    Report r;
    EXPECT_EQ(fatal_message([&] { rd_title_date(r, dir.path()); }),
              sj("報告書作成用ファイル(CAL_DATA)が見つかりません。"));
    dir.write("CAL_DATA", "P\n");
    EXPECT_EQ(fatal_message([&] { rd_title_date(r, dir.path()); }),
              sj("報告書作成用ファイル(TIMEDATE)が見つかりません。"));
}

// TIMEDATE holds "yy/mm/dd" and "hh:nn:ss", each with its own separators and ranges: the lines
// swapped, a group of one digit or a value no calendar or clock has would print another date on
// every page, so each is refused naming the line.
TEST(TitleDate, AMalformedTimedateIsRefused) {
    const struct {
        const char* text;
        int line;   // 0: read
    } cases[] = {
        {"24/05/17\r\n14:03:09\r\n", 0},
        {"5/5/17\n14:03:09\n", 1},
        {"aa/bb/cc\n14:03:09\n", 1},
        {"24/05/17\n", 2},
        {"24/05/17\n14:03\n", 2},
        {"", 1},
        {"00/12/31\n23:59:09\n", 0},
        {"24/02/29\n00:00:09\n", 0},
        {"14:03:09\n24/05/17\n", 1},
        {"24/05/17\n24/05/17\n", 2},
        {"24-05-17\n14:03:09\n", 1},
        {"24/05/1\n14:03:09\n", 1},
        {"24/05/170\n14:03:09\n", 1},
        {"24/05/17 \n14:03:09\n", 1},
        {"24/13/01\n14:03:09\n", 1},
        {"24/00/01\n14:03:09\n", 1},
        {"24/04/31\n14:03:09\n", 1},
        {"24/05/00\n14:03:09\n", 1},
        {"24/05/17\n24:00:00\n", 2},
        {"24/05/17\n14:60:09\n", 2},
        {"24/05/17\n14:03:60\n", 2},
        {"24/05/17\n14:03:0x\n", 2},
        {"24/05/17\n+4:03:09\n", 2},
    };
    for (const auto& c : cases) {
        TempDir dir;
        report_inputs(dir, "P");
        dir.write("TIMEDATE", c.text);
        Report r;
        if (c.line == 0) {
            rd_title_date(r, dir.path());
            EXPECT_EQ(r.rep_date[5], 9);
        } else {
            // The line refused is quoted as it stands, or named as missing.
            std::vector<std::string> lines;
            for (std::string rest = c.text; !rest.empty();) {
                const size_t end = rest.find('\n');
                lines.push_back(rest.substr(0, end));
                rest.erase(0, end + 1);
            }
            const size_t k = static_cast<size_t>(c.line - 1);
            const std::string why = k >= lines.size() ? "ファイルが途中で終わっています"
                                    : k == 0         ? "値[" + lines[k] + "]が年/月/日(yy/mm/dd)の日付ではありません"
                                                     : "値[" + lines[k] + "]が時:分:秒(hh:mm:ss)の時刻ではありません";
            EXPECT_EQ(fatal_message([&] { rd_title_date(r, dir.path()); }),
                      sj("報告書作成用ファイル(TIMEDATE)の内容が不正です。(" + std::to_string(c.line) + "行目：" + why + ")"))
                << c.text;
        }
    }
}

// The summary of the fixture as the program writes it; REPORT_GOLDEN=1 in the environment
// rewrites the expected file after a deliberate change.
TEST(Mvqkeeka, WritesTheResultsSummaryAfterTheEngine) {
    auto dir = engine_run("port_goda_allowable_seismic");
    report_inputs(*dir, "PROJECT1");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string got = dir->read("CW_KEKKA.DAT");
    EXPECT_EQ(got, golden("cw_kekka_goda_allowable.dat", got));
    // The head line and one block of nine lines per case, then the notes of the failing joint.
    const auto lines = data_lines(*dir, "CW_KEKKA.DAT");
    const auto cases = static_cast<size_t>(std::stoi(lines[0][0]));
    ASSERT_GT(lines.size(), 1 + 9 * cases);
    EXPECT_EQ(lines[1 + 9 * cases][0], "NOTE");
}

// A design that does not hold shows it in the summary: a pile whose stress ratio reaches 1.0
// and a pulled pile whose force exceeds its allowable bearing capacity.
TEST(Mvqkeeka, SummaryOfADesignThatDoesNotHoldShowsItsFailures) {
    auto dir = engine_run("port_goda_limit_fatigue_ng");
    report_inputs(*dir, "PROJECT1");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto lines = data_lines(*dir, "CW_KEKKA.DAT");
    const auto cases = static_cast<size_t>(std::stoi(lines[0][0]));
    ASSERT_GT(lines.size(), 1 + 9 * cases);   // the blocks, then the notes
    ASSERT_EQ(lines[1 + 9 * cases][0], "NOTE");
    int stress_ng = 0, pulled_ng = 0;
    for (size_t c = 0; c < cases; ++c) {
        const size_t at = 1 + 9 * c;
        for (size_t p = 0; p < 2; ++p) {
            const auto& s = lines[at + 3 + p];
            if (std::stod(s[1]) >= std::stod(s[2])) ++stress_ng;
            const auto& b = lines[at + 7 + p];
            if (b[0] == "1" && std::stod(b[2]) > std::stod(b[1])) ++pulled_ng;
        }
    }
    EXPECT_GT(stress_ng, 0);
    EXPECT_GT(pulled_ng, 0);
}

TEST(Mvqkeeka, EndsWithCode1WhenAResultFileIsMissing) {
    auto dir = engine_run("port_goda_limit_seismic");
    report_inputs(*dir, "PROJECT1");
    std::filesystem::remove(dir->path() / "cwall2.sik");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("CWALL2.SIK"), std::string::npos) << run.err;
    EXPECT_FALSE(dir->exists("CW_KEKKA.DAT"));   // written last, so never begun
}

}  // namespace

namespace {

// The files a report run has written so far, among those it writes.
std::set<std::string> outputs(const std::filesystem::path& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        const std::string ext = n.size() > 4 ? n.substr(n.size() - 4) : "";
        if (ext == ".PDT" || ext == ".PFM" || n == "CW_KEKKA.DAT" || n == "MVQPLT.PLT") out.insert(n);
    }
    return out;
}

// What a missing input gives: the message naming it.
struct MissingCase {
    const char* remove;
    const char* message;
};

const char* const kMissing[] = {"CAL_DATA",    "TIMEDATE",     "cwall.sik",  "kuihan.sik", "kuihan2.sik",
                                "cwall2.sik", "CW_SIYOU.SIK", "MVQPLT.DAT", "kuinkr.dat"};

MissingCase missing_case(const std::string& remove) {
    const MissingCase cases[] = {
        {"CAL_DATA", "報告書作成用ファイル(CAL_DATA)が見つかりません。"},
        {"TIMEDATE", "報告書作成用ファイル(TIMEDATE)が見つかりません。"},
        {"cwall.sik", "報告書作成用ファイル(CWALL.SIK)が見つかりません。"},
        {"kuihan.sik", "報告書作成用ファイル(KUIHAN.SIK)が見つかりません。"},
        {"kuihan2.sik", "報告書作成用ファイル(KUIHAN2.SIK)が見つかりません"},
        {"cwall2.sik", "報告書作成用ファイル(CWALL2.SIK)が見つかりません。"},
        {"CW_SIYOU.SIK", "報告書作成用ファイル(CW_SIYOU.SIK)が見つかりません。"},
        {"MVQPLT.DAT", "報告書作成用ファイル(MVQPLT.DAT)が見つかりません。"},
        {"kuinkr.dat", "報告書作成用ファイル(KUINKR.DAT)が見つかりません。"},
    };
    for (const MissingCase& c : cases)
        if (c.remove == remove) return c;
    ADD_FAILURE() << "no case for " << remove;
    return {};
}

// Each input missing in turn: the run ends with its message and code 1, and whatever it wrote
// before it met the lack (up to the plot file, for the rigid-body check's file) it takes back:
// no page, list, summary or plot of a report that stopped part way stays. One test per input,
// so that the runs go side by side.
class MvqkeekaMissing : public testing::TestWithParam<const char*> {};

TEST_P(MvqkeekaMissing, AMissingInputEndsTheRunAndLeavesNoOutput) {
    const MissingCase c = missing_case(GetParam());
    auto dir = engine_run("limit_kuroda_inner");
    report_inputs(*dir, "PROJECT1");
    std::filesystem::remove(dir->path() / c.remove);
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1) << c.remove;
    EXPECT_EQ(run.err, std::string(c.message) + "\n") << c.remove;
    for (const std::string& n : outputs(dir->path())) ADD_FAILURE() << c.remove << ": " << n << " stayed";
}

std::string missing_name(const testing::TestParamInfo<const char*>& i) {
    std::string name = i.param;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachInput, MvqkeekaMissing, testing::ValuesIn(kMissing), missing_name);

// A list that cannot be created (here a folder stands under its name) ends the run with a
// message naming it: the generator, which removes its outputs of an earlier run first, finds it
// then.
TEST(Mvqkeeka, AnOutputThatCannotBeCreatedIsNamed) {
    auto dir = engine_run("fishing_inner_plain");
    report_inputs(*dir, "PROJECT1");
    std::filesystem::create_directory(dir->path() / "CW_04BLK.PDT");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "前回の計算結果のファイル[CW_04BLK.PDT]を削除できません\n");
    EXPECT_FALSE(dir->exists("CW_05TZN.PDT"));
}

// The title is cut to 63 bytes without splitting a character: with a double-byte character
// over bytes 63 and 64 the title keeps 62 bytes.
TEST(TitleDate, TitleCutOnACharacterBoundary) {
    const struct {
        std::string line;
        std::string title;
    } cases[] = {
        {std::string(80, 'A'), std::string(63, 'A')},
        {std::string(62, 'A') + sj("表") + "BBBB", std::string(62, 'A')},
        {std::string(61, 'A') + sj("表") + "BBBB", std::string(61, 'A') + sj("表")},
        {std::string(63, 'A'), std::string(63, 'A')},
        {"", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        report_inputs(dir, "P");
        dir.write("CAL_DATA", c.line + "\r\n");
        Report r;
        rd_title_date(r, dir.path());
        EXPECT_EQ(r.rep_title, c.title) << c.line;
    }
}

}  // namespace
