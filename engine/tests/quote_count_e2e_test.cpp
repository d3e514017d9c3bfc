// A quote without its partner and a count that is not whole or runs past the lines after it, in
// every input the engine and the check list read: each refused at its own file and line, in the
// words every reader of the chain uses. Through the real programs, on a report's set.
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

// The set's input (cp932, CR LF) with line n (1-based) replaced by line (ASCII).
std::string with_line(int n, const std::string& line) {
    const std::string cal = cal_fixture::set_input("allow_goda_driven");
    size_t at = 0;
    for (int k = 1; k < n; ++k) at = cal.find('\n', at) + 1;
    return cal.substr(0, at) + line + "\r" + cal.substr(cal.find('\n', at));
}

// The set's given loads: 20 groups (line 1), the first of one load (its count on line 2, the
// load on lines 3-6), the others empty (lines 7-25), the final level (line 26). {} stands for the
// value of the case.
std::string gbkju(const char* group_count, const char* load_count, const char* start_level) {
    std::string t = std::string(group_count) + "\n" + load_count + "\n" + start_level + "\n1\n-5\n1\n";
    for (int g = 1; g < 20; ++g) t += "0\n";
    return qpx_test::crlf(t + "-15\n");
}

struct Case {
    const char* what;
    const char* file;        // the file the case changes
    std::string text;        // its text
    std::string kobu;        // KOBU's words after "入力データファイル[file]の"
    bool checked = false;    // the check list reads the file too (in the same words, line and reason)
};

void put_run(const TempDir& dir, const Case& c) {
    dir.write("TZN_WIN.CAL", cal_fixture::set_input("allow_goda_driven"));
    dir.write("CAL_DATA", "CASE1\r\n");
    dir.write("TIMEDATE", "26/12/14\r\n08:00:00\r\n");
    std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
    dir.write(c.file, c.text);
}

void expect_refusals(const Case& c) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.what);
    TempDir dir;
    put_run(dir, c);
    const RunResult calc = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(calc.exit_code, 1);
    EXPECT_EQ(calc.err, std::string("入力データファイル[") + c.file + "]の" + c.kobu + "\n");
    EXPECT_FALSE(dir.exists("cwall.sik"));
    const RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
    if (!c.checked) {
        EXPECT_EQ(check.exit_code, 0) << check.err;   // the engine's optional inputs are no concern of it
        return;
    }
    EXPECT_EQ(check.exit_code, 1);
    EXPECT_EQ(check.err, std::string("入力データファイル[") + c.file + "]の" + c.kobu + "\n");
}

}  // namespace

TEST(QuoteAndCount, ALoneQuoteIsRefusedAtItsFileAndLineByEveryReader) {
    const Case cases[] = {
        {"before a real", "TZN_WIN.CAL", with_line(9, "   '5.000    $上部工天端"), "9行目：引用符[']の対がありません", true},
        {"before a switch", "TZN_WIN.CAL", with_line(5, "       '1    $設計基準"), "5行目：引用符[']の対がありません", true},
        {"after the last value", "TZN_WIN.CAL", with_line(10, "   2.500 '   $上部工下面"),
         "10行目：引用符[']の対がありません", true},
        {"in a row of values", "TZN_WIN.CAL", with_line(23, "       1       1       1       'x"),
         "23行目：引用符[']の対がありません", true},
        {"before a given load", "GbKju.kj", gbkju("20", "1", "'0"), "3行目：引用符[']の対がありません"},
        {"before the count of groups", "GbKju.kj", gbkju("'20", "1", "0"), "1行目：引用符[']の対がありません"},
        {"before a unit weight", "JIJYU.DAT", "1\r\n1\r\n'22.5\r\n", "3行目：引用符[']の対がありません"},
        {"before the second limit", "PROGSW.DAT", "3.0\r\n'2.0\r\n", "2行目：引用符[']の対がありません"},
    };
    for (const Case& c : cases) expect_refusals(c);
}

// A count that is a number but not a whole one is refused as not whole, and one that announces
// more than the file holds after it is refused at its own line, not at the file's end or at a
// value of what follows.
TEST(QuoteAndCount, ACountIsRefusedAsNotWholeOrPastItsLinesAtItsOwnLine) {
    const Case cases[] = {
        {"count of loads 2.5", "GbKju.kj", gbkju("20", "2.5", "0"), "2行目：値[2.5]が整数ではありません"},
        {"count of groups 2.5", "GbKju.kj", gbkju("2.5", "1", "0"), "1行目：値[2.5]が整数ではありません"},
        {"count of loads 1e1", "GbKju.kj", gbkju("20", "1e1", "0"), "2行目：値[1e1]が整数ではありません"},
        {"count of pieces 2.5", "JIJYU.DAT", "1\r\n2.5\r\n22.5\r\n", "2行目：値[2.5]が整数ではありません"},
        {"count of loads a letter", "GbKju.kj", gbkju("20", "x", "0"), "2行目：値[x]が数値ではありません"},
        // 25 lines follow the count of groups: 9,999,999 count lines and the final level are not there.
        {"count of groups 9,999,999", "GbKju.kj", gbkju("9999999", "1", "0"),
         "1行目：荷重グループ数 9999999 に対して続く行が 25 行しかありません（最終行のレベルまで 10000000 行必要です）"},
        // 24 lines follow the first group's count: its loads (4 lines each), 19 group counts and
        // the final level would need 4 x 9,999,999 + 19 + 1.
        {"count of loads 9,999,999", "GbKju.kj", gbkju("20", "9999999", "0"),
         "2行目：荷重グループ1の荷重の数 9999999 に対して続く行が 24 行しかありません（最終行のレベルまで 40000016 行必要です）"},
        // One load more than its lines: the second load would take the counts of the groups after.
        {"count of loads one past", "GbKju.kj", gbkju("20", "6", "0"),
         "2行目：荷重グループ1の荷重の数 6 に対して続く行が 24 行しかありません（最終行のレベルまで 44 行必要です）"},
    };
    for (const Case& c : cases) expect_refusals(c);
}
