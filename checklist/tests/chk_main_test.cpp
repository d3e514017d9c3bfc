// The check-list run: report title and date, the scratch passes, the page files and their
// section list, and the real MVQIOCHK in a temporary folder against golden pages.
#include "chk_fixture.h"
#include "chk_main.h"
#include "cfmt.h"
#include "cp932.h"
#include "testing.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sstream>
#include <vector>

using qpx_test::TempDir;

namespace {

constexpr const char* kCase = "port_goda_allowable_seismic";

std::vector<std::string> output_names() {
    std::vector<std::string> names;
    for (int k = 0; k < 10; ++k) names.push_back(cfmt("CHKLST%d.PFM", k));
    names.push_back("CW_30CHK.PDT");
    return names;
}

// True when every line of the bytes ends with CR LF and nothing follows the last one.
bool every_line_ends_crlf(const std::string& bytes) {
    if (bytes.empty() || bytes.back() != '\n') return false;
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        if (at == 0 || bytes[at - 1] != '\r') return false;
    return true;
}

std::string malformed(const char* file, const std::string& where_utf8) {
    return sj(std::string("報告書作成用ファイル(") + file + ")の内容が不正です。(" + where_utf8 + ")");
}

}  // namespace

TEST(ChkMain, DateLineHoldsTimedateNumbersAndTheTitle) {
    struct Case {
        std::string title;   // cp932
        const char* timedate;
        std::string line;    // cp932
    };
    const std::string long63 = std::string(62, 'A') + sj("港");   // the double-byte character spans bytes 63 and 64
    const Case cases[] = {
        {"", "05/06/20\r\n02:07:42\r\n", "   5   6  20   2   7  42               "},
        {"CASE01", "26/12/12\n23:59:07\n", "  26  12  12  23  59   7         CASE01"},
        {"ABCDEFGHIJKLMNOPQRST", "05/06/20\r\n02:07:42\r\n", "   5   6  20   2   7  42ABCDEFGHIJKLMNOPQRST"},
        {"A23456789012345678901234567890123456789012345678901234567890123XYZ", "05/06/20\r\n02:07:42\r\n",
         "   5   6  20   2   7  42A23456789012345678901234567890123456789012345678901234567890123"},
        {long63, "05/06/20\r\n02:07:42\r\n", "   5   6  20   2   7  42" + std::string(62, 'A')},
    };
    for (const Case& k : cases) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kCase), k.title, k.timedate);
        chk_run(dir.path());
        EXPECT_EQ(lines_of(dir.read("CW_30CHK.PDT"))[1], k.line) << k.title;
    }
}

TEST(ChkMain, PagesCarryTheirLineCountsAndTheListNamesThemInOrder) {
    TempDir dir;
    put_run_files(dir, cal_fixture(kCase));
    chk_run(dir.path());
    const auto pdt = lines_of(dir.read("CW_30CHK.PDT"));
    ASSERT_EQ(pdt.size(), 13u);   // no closing "$E"
    EXPECT_EQ(pdt[0], sj("入力データチェックリスト"));
    EXPECT_EQ(pdt[2], sj("$N0 入力データチェックリスト"));
    const char* const titles[10] = {"【基本条件1】", "【基本条件2】", "【基本条件3】", "【波条件】", "【上部工】",
                                    "【カーテン版】", "【鋼管杭】", "【鋼管杭打設工法】", "【土質定数】",
                                    "【その他の外力】"};
    const auto counts = lines_of(dir.read("CHKCNT.TMP"));
    ASSERT_EQ(counts.size(), 10u);
    const auto list = lines_of(dir.read("CHKLIST.TMP"));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const std::string& l) { return !l.empty() && l[0] == '@'; }), 10);
    std::size_t listed = 0;
    for (int k = 0; k < 10; ++k) {
        const std::string name = cfmt("CHKLST%d.PFM", k);
        EXPECT_EQ(pdt[3 + k], "$0  " + name);
        const auto page = lines_of(dir.read(name));
        ASSERT_GE(page.size(), 5u) << name;
        EXPECT_EQ(page[0], name);
        EXPECT_EQ(page[1], counts[k]);
        EXPECT_EQ(page.size(), 2 + static_cast<std::size_t>(std::atoi(page[1].c_str()))) << name;
        EXPECT_EQ(page[2], "");
        EXPECT_EQ(page[3], "");
        EXPECT_EQ(page[4], sj(titles[k]));
        listed += page.size() - 1;   // the page's lines and its marker
    }
    EXPECT_EQ(listed, list.size());
    for (const std::string& name : output_names()) EXPECT_TRUE(every_line_ends_crlf(dir.read(name))) << name;
    for (const char* scratch : {"CHKLIST.TMP", "CHKCNT.TMP"}) EXPECT_TRUE(every_line_ends_crlf(dir.read(scratch))) << scratch;
}

// A FIFO in place of an input is no input: the program says it is missing and ends at once
// (a reader that waited for a writer would hang the test until its time-out).
TEST(ChkMain, InputThatIsAFifoIsNotFound) {
    for (const char* name : {"CAL_DATA", "TZN_WIN.CAL", "TIMEDATE"}) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kCase));
        std::filesystem::remove(dir / name);
        ASSERT_EQ(mkfifo((dir / name).c_str(), 0600), 0);
        const qpx_test::RunResult r = qpx_test::run_program("MVQIOCHK", dir.path(), 20);
        EXPECT_EQ(r.exit_code, 1) << name;
        EXPECT_EQ(r.err, std::string(name) == "TZN_WIN.CAL" ? std::string("入力データファイル[TZN_WIN.CAL]が見つかりません\n")
                                                           : std::string("報告書作成用ファイル(") + name + ")が見つかりません。\n");
    }
}

TEST(ChkMain, MissingOrMalformedRunFilesStopTheRun) {
    for (const char* missing : {"CAL_DATA", "TZN_WIN.CAL", "TIMEDATE"}) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kCase));
        std::filesystem::remove(dir / missing);
        EXPECT_EQ(qpx_test::fatal_message([&] { chk_run(dir.path()); }),
                  sj(std::string(missing) == "TZN_WIN.CAL" ? std::string("入力データファイル[TZN_WIN.CAL]が見つかりません")
                                                           : std::string("報告書作成用ファイル(") + missing + ")が見つかりません。"));
    }
    struct Case {
        const char* timedate;
        std::string where;
    };
    // The line at fault is quoted as it stands, or named as missing.
    const std::string date = "]が年/月/日(yy/mm/dd)の日付ではありません", time = "]が時:分:秒(hh:mm:ss)の時刻ではありません";
    const std::string ends = "ファイルが途中で終わっています";
    const Case cases[] = {
        {"", "1行目：" + ends},
        {"aa/bb/cc\r\n02:07:42\r\n", "1行目：値[aa/bb/cc" + date},
        {"05/06\r\n02:07:42\r\n", "1行目：値[05/06" + date},
        {"05/06/20\r\n", "2行目：" + ends},
        {"05/06/20\r\n02:07\r\n", "2行目：値[02:07" + time},
        {"05/06/20\r\n02:x7:42\r\n", "2行目：値[02:x7:42" + time},
        // Read as the report reads them: the separators of their kind, two digits a group,
        // a day of the calendar and a time of the day, and nothing after.
        {"26-12-12\r\n23:59:07\r\n", "1行目：値[26-12-12" + date},
        {"05/06/2\r\n02:07:42\r\n", "1行目：値[05/06/2" + date},
        {"05/06/20\r\n02:07:4x\r\n", "2行目：値[02:07:4x" + time},
        {"14:03:09\r\n24/05/17\r\n", "1行目：値[14:03:09" + date},
        {"24/02/30\r\n14:03:09\r\n", "1行目：値[24/02/30" + date},
        {"24/05/17\r\n24:05:17\r\n", "2行目：値[24:05:17" + time},
        {"24/05/17 \r\n14:03:09\r\n", "1行目：値[24/05/17 " + date},
    };
    for (const Case& k : cases) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kCase), "T", k.timedate);
        EXPECT_EQ(qpx_test::fatal_message([&] { chk_run(dir.path()); }), malformed("TIMEDATE", k.where)) << k.timedate;
    }
}

// A page file that cannot be created stops the run with the writer's message naming it; the
// files written before it stay.
TEST(ChkMain, AnOutputThatCannotBeCreatedIsNamed) {
    TempDir dir;
    put_run_files(dir, cal_fixture(kCase));
    std::filesystem::create_directory(dir / "CHKLST3.PFM");
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_run(dir.path()); }), sj("ファイル(CHKLST3.PFM)を作成できません。"));
    EXPECT_TRUE(dir.exists("CHKLST2.PFM"));
    EXPECT_FALSE(dir.exists("CW_30CHK.PDT"));
}

// The real program on bad input: exit code 1 and the message, never a crash or a partial run
// that passes.
TEST(ChkMainProgram, BadInputEndsWithExitCodeOneAndItsMessage) {
    const std::string good = cal_fixture(kCase);
    struct Case {
        const char* what;
        std::string cal;       // empty: no TZN_WIN.CAL
        const char* timedate;
        std::string message;   // UTF-8, part of standard error
    };
    const Case cases[] = {
        {"no input file", "", "05/06/20\r\n02:07:42\r\n", "入力データファイル[TZN_WIN.CAL]が見つかりません"},
        {"truncated", good.substr(0, good.find(sj("$鋼管杭寸法"))), "05/06/20\r\n02:07:42\r\n",
         "入力データファイル[TZN_WIN.CAL]の68行目：ファイルが途中で終わっています"},
        {"count over its room", with_data_line(good, "$ 土質常数(前杭側)", 0, "      16"), "05/06/20\r\n02:07:42\r\n",
         "土質常数（前杭側）の層の数 16 が上限 15 を超えています"},
        {"switch out of range", with_data_line(good, "$打設工法", 0, "       4"), "05/06/20\r\n02:07:42\r\n",
         "打設工法の値 4 は使えません"},
        {"unpaired quote", with_data_line(good, "$周期Ｔ", 0, "  'open"), "05/06/20\r\n02:07:42\r\n",
         "行目：引用符[']の対がありません"},
        {"data after the last line", good + "1.000\r\n", "05/06/20\r\n02:07:42\r\n",
         "入力データファイル[TZN_WIN.CAL]の" + std::to_string(lines_of(good).size() + 1) + "行目：データの終わりの後に値[1.000]があります"},
        {"malformed TIMEDATE", good, "aa/bb/cc\r\n02:07:42\r\n", "報告書作成用ファイル(TIMEDATE)の内容が不正です。(1行目：値[aa/bb/cc]が年/月/日(yy/mm/dd)の日付ではありません)"},
    };
    for (const Case& k : cases) {
        TempDir dir;
        put_run_files(dir, k.cal, "T", k.timedate);
        if (k.cal.empty()) std::filesystem::remove(dir / "TZN_WIN.CAL");
        const auto run = qpx_test::run_program("MVQIOCHK", dir.path());
        EXPECT_EQ(run.exit_code, 1) << k.what;
        EXPECT_NE(run.err.find(k.message), std::string::npos) << k.what << ": " << run.err;
        EXPECT_FALSE(dir.exists("CHKLIST.TMP")) << k.what;
    }
}

// The pages of two contrasting design cases, byte for byte: allowable stress with Goda waves and
// driven piles; limit state with Kuroda/Hiroi waves and inner excavation by the road-bridge
// rules with a tip treatment that reads a value line. Two further cases take the fatigue rows,
// the chloride inputs and the fishing-port standard. The golden files were derived from the
// page layouts independently of this program; a difference is a fault to be understood, not a
// file to be refreshed from the program's output.
TEST(ChkMainProgram, PagesOfADesignCaseMatchTheGoldenFiles) {
    for (const char* golden_case :
         {kCase, "port_kuroda_limit_noseismic", "port_goda_limit_seismic", "fishing_kuroda_allowable"}) {
        SCOPED_TRACE(golden_case);
        TempDir dir;
        std::string cal = cal_fixture(golden_case);
        put_run_files(dir, cal, "CASE01");
        for (int pass = 0; pass < 2; ++pass) {   // a second run leaves the same files
            const auto run = qpx_test::run_program("MVQIOCHK", dir.path());
            ASSERT_EQ(run.exit_code, 0) << run.err;
        }
        const std::filesystem::path golden = std::filesystem::path(CHK_GOLDEN_DIR) / golden_case;
        for (const std::string& name : output_names()) {
            std::ifstream in(golden / name, std::ios::binary);
            ASSERT_TRUE(in.good()) << name << " has no golden file";
            std::ostringstream want;
            want << in.rdbuf();
            const std::string got = dir.read(name);
            if (got == want.str()) continue;
            const auto got_lines = lines_of(got), want_lines = lines_of(want.str());
            std::size_t k = 0;
            while (k < got_lines.size() && k < want_lines.size() && got_lines[k] == want_lines[k]) ++k;
            ADD_FAILURE() << name << " differs from line " << k + 1 << ":\n  got  ["
                          << (k < got_lines.size() ? to_utf8_lossy(got_lines[k]) : "(none)") << "]\n  want ["
                          << (k < want_lines.size() ? to_utf8_lossy(want_lines[k]) : "(none)") << "]";
        }
    }
}
