// The report run: title and date, and MVQKEEKA end to end after the engine.
#include "cp932.h"
#include "engine_run.h"
#include "kek_main.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// TIMEDATE holds "yy/mm/dd" and "hh:nn:ss"; a line without a digit at offsets 0, 3 and 6 would
// give a date of zeros, so it is refused naming the line.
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
            EXPECT_EQ(fatal_message([&] { rd_title_date(r, dir.path()); }), sj("報告書作成用ファイル(TIMEDATE)の内容が不正です。(" + std::to_string(c.line) + "行目)"))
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
    // The head line and one block of eight lines per case.
    const auto lines = data_lines(*dir, "CW_KEKKA.DAT");
    const auto cases = static_cast<size_t>(std::stoi(lines[0][0]));
    EXPECT_EQ(lines.size(), 1 + 9 * cases);
}

TEST(Mvqkeeka, EndsWithCode1WhenAResultFileIsMissing) {
    auto dir = engine_run("port_goda_limit_seismic");
    report_inputs(*dir, "PROJECT1");
    std::filesystem::remove(dir->path() / "cwall2.sik");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("CWALL2.SIK"), std::string::npos) << run.err;
    EXPECT_TRUE(dir->exists("CW_KEKKA.DAT"));   // written before the third stage
}

}  // namespace
