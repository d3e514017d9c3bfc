// KOBU run as the front end runs it: no arguments, in a folder holding TZN_WIN.CAL.
#include "cal_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(r.err, "（動水圧）カーテン版下端が静水面より上にあります\n");
}
