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
    dir.write("timedate", "24/05/17\n");
    EXPECT_NE(fatal_message([&] { rd_title_date(r, dir.path()); }).find("timedate"), std::string::npos);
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

// A design that does not hold shows it in the summary: a pile whose stress ratio reaches 1.0
// and a pulled pile whose force exceeds its allowable bearing capacity.
TEST(Mvqkeeka, SummaryOfADesignThatDoesNotHoldShowsItsFailures) {
    auto dir = engine_run("port_goda_limit_fatigue_ng");
    report_inputs(*dir, "PROJECT1");
    const qpx_test::RunResult run = qpx_test::run_program("MVQKEEKA", dir->path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto lines = data_lines(*dir, "CW_KEKKA.DAT");
    const auto cases = static_cast<size_t>(std::stoi(lines[0][0]));
    ASSERT_EQ(lines.size(), 1 + 9 * cases);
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
    EXPECT_TRUE(dir->exists("CW_KEKKA.DAT"));   // written before the third stage
}

}  // namespace
