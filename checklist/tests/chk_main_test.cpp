// The check-list run: report title and date, the scratch passes, the page files and their
// section list, and the real MVQIOCHK in a temporary folder against golden pages.
#include "chk_fixture.h"
#include "chk_main.h"
#include "cfmt.h"
#include "cp932.h"
#include "testing.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using qpx_test::crlf;
using qpx_test::TempDir;

namespace {

constexpr const char* kGoldenCase = "port_goda_limit_seismic";

std::vector<std::string> output_names() {
    std::vector<std::string> names;
    for (int k = 0; k < 10; ++k) names.push_back(cfmt("CHKLST%d.PFM", k));
    names.push_back("CW_30CHK.PDT");
    return names;
}

}  // namespace

TEST(ChkMain, DateLineHoldsTimedateNumbersAndTheTitle) {
    struct Case {
        const char* title;
        const char* timedate;
        const char* line;
    };
    const Case cases[] = {
        {"", "05/06/20\r\n02:07:42\r\n", "   5   6  20   2   7  42               "},
        {"CASE01", "26-12-12\n23:59:07\n", "  26  12  12  23  59   7         CASE01"},
        {"ABCDEFGHIJKLMNOPQRST", "05/06/20\r\n02:07:42\r\n", "   5   6  20   2   7  42ABCDEFGHIJKLMNOPQRST"},
        {"A23456789012345678901234567890123456789012345678901234567890123XYZ", "05/06/20\r\n02:07:42\r\n",
         "   5   6  20   2   7  42A23456789012345678901234567890123456789012345678901234567890123"},
    };
    for (const Case& k : cases) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kGoldenCase), k.title, k.timedate);
        chk_run(dir.path());
        EXPECT_EQ(lines_of(dir.read("CW_30CHK.PDT"))[1], k.line) << k.title;
    }
}

TEST(ChkMain, PagesCarryTheirLineCountsAndTheListNamesThemInOrder) {
    TempDir dir;
    put_run_files(dir, cal_fixture(kGoldenCase));
    chk_run(dir.path());
    const auto pdt = lines_of(dir.read("CW_30CHK.PDT"));
    ASSERT_EQ(pdt.size(), 13u);
    EXPECT_EQ(pdt[0], sj("入力データチェックリスト"));
    EXPECT_EQ(pdt[2], sj("$N0 入力データチェックリスト"));
    const char* const titles[10] = {"【基本条件1】", "【基本条件2】", "【基本条件3】", "【波条件】", "【上部工】",
                                    "【カーテン版】", "【鋼管杭】", "【鋼管杭打設工法】", "【土質定数】",
                                    "【その他の外力】"};
    const auto counts = lines_of(dir.read("CHKCNT.TMP"));
    ASSERT_EQ(counts.size(), 10u);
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
    }
}

TEST(ChkMain, MissingOrMalformedRunFilesStopTheRun) {
    for (const char* missing : {"CAL_DATA", "TZN_WIN.CAL", "TIMEDATE"}) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kGoldenCase));
        std::filesystem::remove(dir / missing);
        EXPECT_EQ(qpx_test::fatal_message([&] { chk_run(dir.path()); }),
                  sj(std::string("報告書作成用ファイル(") + missing + ")が見つかりません。"));
    }
    for (const char* timedate : {"05/06/20\r\n", "05/06/20\r\n02:07\r\n"}) {
        TempDir dir;
        put_run_files(dir, cal_fixture(kGoldenCase), "T", timedate);
        EXPECT_EQ(qpx_test::fatal_message([&] { chk_run(dir.path()); }),
                  sj("TIMEDATE の 2 行目が \"yy/mm/dd\" と \"hh:nn:ss\" の形になっていません。"));
    }
}

TEST(ChkMainProgram, FailsWithExitCodeOneAndTheMessage) {
    TempDir dir;
    dir.write("CAL_DATA", "T\r\n");
    const auto run = qpx_test::run_program("MVQIOCHK", dir.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("報告書作成用ファイル(TZN_WIN.CAL)が見つかりません。"), std::string::npos) << run.err;
}

// The pages of two design cases, byte for byte: a limit-state Goda case of the port standard
// and an allowable-stress Kuroda/Hiroi case of the fishing-port standard, which between them
// take the other branch of nearly every switch. UPDATE_GOLDEN=1 rewrites the golden files from
// this run; review their difference before committing them.
TEST(ChkMainProgram, PagesOfADesignCaseMatchTheGoldenFiles) {
    for (const char* golden_case : {kGoldenCase, "fishing_kuroda_allowable"}) {
        SCOPED_TRACE(golden_case);
        TempDir dir;
        put_run_files(dir, cal_fixture(golden_case), "CASE01");
        for (int pass = 0; pass < 2; ++pass) {   // a second run leaves the same files
            const auto run = qpx_test::run_program("MVQIOCHK", dir.path());
            ASSERT_EQ(run.exit_code, 0) << run.err;
        }
        const std::filesystem::path golden = std::filesystem::path(CHK_GOLDEN_DIR) / golden_case;
        const char* update = std::getenv("UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::filesystem::create_directories(golden);
            for (const std::string& name : output_names())
                std::ofstream(golden / name, std::ios::binary) << dir.read(name);
            continue;
        }
        for (const std::string& name : output_names()) {
            std::ifstream in(golden / name, std::ios::binary);
            ASSERT_TRUE(in.good()) << name << " has no golden file; run with UPDATE_GOLDEN=1";
            std::ostringstream want;
            want << in.rdbuf();
            EXPECT_EQ(dir.read(name), want.str()) << name;
        }
    }
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") GTEST_SKIP() << "golden files rewritten";
}
