// Every file of the chain is written by another program, which ends each line it writes: a last
// line without its line end was cut off part way (a disk that filled, a copy stopped), and what
// is left of it may still read as a value ("2.5" cut to "2"). Each reader refuses such a line at
// its own line, never taking it for a shorter value. Through the real programs, on a report's set.
#include "cal_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

// The set's input without the line end of its last line; cr_kept: the CR of it left standing.
std::string cut_at_last_line_end(bool cr_kept) {
    const std::string cal = cal_fixture::set_input("allow_goda_driven");
    return cal.substr(0, cal.size() - (cr_kept ? 1 : 2));
}

}  // namespace

TEST(WholeLine, EveryReaderRefusesALastLineWithoutItsLineEnd) {
    const std::string sound_cal = cal_fixture::set_input("allow_goda_driven");
    const struct {
        const char* what;
        const char* program;
        const char* file;
        std::string text;
        std::string err;   // "" where the run goes on
    } cases[] = {
        {"calculation input", "KOBU", "TZN_WIN.CAL", cut_at_last_line_end(false),
         "入力データファイル[TZN_WIN.CAL]の163行目：行末の改行がありません\n"},
        {"calculation input cut between CR and LF", "KOBU", "TZN_WIN.CAL", cut_at_last_line_end(true),
         "入力データファイル[TZN_WIN.CAL]の163行目：行末の改行がありません\n"},
        {"calculation input", "MVQIOCHK", "TZN_WIN.CAL", cut_at_last_line_end(false),
         "入力データファイル[TZN_WIN.CAL]の163行目：行末の改行がありません\n"},
        {"limits of the embedment ratio, 2.5 cut to 2", "KOBU", "PROGSW.DAT", "3.0\r\n2",
         "入力データファイル[PROGSW.DAT]の2行目：行末の改行がありません\n"},
        {"given loads, the final level cut", "KOBU", "GbKju.kj",
         qpx_test::crlf("20\n1\n0\n1\n-5\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n") + "-1",
         "入力データファイル[GbKju.kj]の26行目：行末の改行がありません\n"},
        {"unit weights, 22.5 cut to 22", "KOBU", "JIJYU.DAT", "1\r\n1\r\n22",
         "入力データファイル[JIJYU.DAT]の3行目：行末の改行がありません\n"},
        // A comment line is a line like any other: cut, it is no line the writer finished.
        {"unit weights, a note after them cut", "KOBU", "JIJYU.DAT", "1\r\n1\r\n22.5\r\n$ no",
         "入力データファイル[JIJYU.DAT]の4行目：行末の改行がありません\n"},
        {"unit weights, whole", "KOBU", "JIJYU.DAT", "1\r\n1\r\n22.5\r\n", ""},
        {"title", "MVQIOCHK", "CAL_DATA", "CASE1", "報告書作成用ファイル(CAL_DATA)の1行目：行末の改行がありません\n"},
        {"title", "MVQKEEKA", "CAL_DATA", "CASE1", "報告書作成用ファイル(CAL_DATA)の1行目：行末の改行がありません\n"},
        {"date and time, the seconds cut", "MVQIOCHK", "TIMEDATE", "26/12/14\r\n12:00:0",
         "報告書作成用ファイル(TIMEDATE)の内容が不正です。(2行目：行末の改行がありません)\n"},
        {"date and time", "MVQKEEKA", "TIMEDATE", "26/12/14\r\n12:00:00",
         "報告書作成用ファイル(TIMEDATE)の内容が不正です。(2行目：行末の改行がありません)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.file + ": " + c.what);
        TempDir dir;
        dir.write("TZN_WIN.CAL", sound_cal);
        dir.write("CAL_DATA", "CASE1\r\n");
        dir.write("TIMEDATE", "26/12/14\r\n08:00:00\r\n");
        std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
        // The report reads what the engine wrote from the sound files.
        if (std::string(c.program) == "MVQKEEKA") {
            ASSERT_EQ(qpx_test::run_program("KOBU", dir.path()).exit_code, 0);
        }
        dir.write(c.file, c.text);
        const RunResult r = qpx_test::run_program(c.program, dir.path());
        if (c.err.empty()) {
            EXPECT_EQ(r.exit_code, 0) << r.err;
            continue;
        }
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, c.err);
    }
}
