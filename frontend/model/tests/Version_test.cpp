// The layout version: its number from the version text, and the system's version file.
#include "ProjectData.h"
#include "Version.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace qpx;

// Checks how a version text becomes a layout number, and where that text comes from. ReadSysVer
// fills VersionString from SYSVER.DAT under AppPath or from the built-in version, and CalcVerNum
// then turns it into VersionNumber, so it must run second. The digits weigh 100, 10 and 1 on top
// of 2000: "1.4.5" gives 2145, and a character that is no digit counts 0.
TEST(CalcVerNum, TakesCharactersOneThreeAndFive) {
    struct Case { const char* text; int want; };
    const Case cases[] = {{"1.4.5", 2145}, {"1.0.5", 2105}, {"", 2000}, {"a.0.5", 2005},
                          {"1.3", 2130}, {"9.9.9", 2999}, {"12.34.5", 2104}, {"１.4.5", 2045}};
    for (const Case& c : cases) EXPECT_EQ(GetVerNum::VerNum(c.text), c.want) << c.text;
    FrontEndState st;
    st.VersionString = "1.4.5";
    GetVerNum::CalcVerNum(st);
    EXPECT_EQ(st.VersionNumber, 2145.0f);
}

TEST(ReadSysVer, FirstItemOfTheFileOrTheBuiltInVersion) {
    qpx_test::TempDir dir;
    FrontEndState st;
    st.AppPath = dir.path().string();
    GetSysVer::ReadSysVer(st);  // no file
    EXPECT_EQ(st.VersionString, "1.4.5");

    struct Case { const char* file; const char* want; };
    const Case cases[] = {{"1.4.6\r\nrest\r\n", "1.4.6"}, {"  1.4.7, build 3\r\n", "1.4.7"},
                          {"\"1.5.0\",x\n", "1.5.0"}, {"1.4.8", "1.4.8"}, {"\r\n", "1.4.5"}};
    // The state is reused on purpose of the last case: after "1.4.8", a blank first line must
    // bring back "1.4.5", not keep the earlier text.
    for (const Case& c : cases) {
        dir.write("SYSVER.DAT", c.file);
        GetSysVer::ReadSysVer(st);
        EXPECT_EQ(st.VersionString, c.want) << c.file;
    }
}

TEST(SysVerFile, TheShippedFileGivesTheCurrentLayout) {
    FrontEndState st;
    st.AppPath = APP_DATA_DIR;
    GetSysVer::ReadSysVer(st);
    GetVerNum::CalcVerNum(st);
    EXPECT_GE(st.VersionNumber, kCurrentFormatVersion);
    // ReadSysVer yields "1.4.5" even without a file, so the item is also read directly.
    EXPECT_EQ(GetSysVer::ReadItem(std::string(APP_DATA_DIR) + "/SYSVER.DAT"), "1.4.5");
}
