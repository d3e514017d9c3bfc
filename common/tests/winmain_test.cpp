// Start-up and fatal errors of the batch programs: exit codes, messages and the prefix match.
#include "cp932.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

using namespace qpx_test;

TEST(CmpPrefix, Table) {
    struct Case { const char* a; const char* b; int want; };
    const Case cases[] = {
        {"", "-", 1},          // empty first string
        {"-", "-", 1},         // equal
        {"-a", "-", 0},        // longer first string starting with the second
        {"abc", "abcd", 1},    // second less its last character
        {"abcd", "abc", 0},    // first longer than an otherwise equal second
        {"ABC", "abc", 0},     // case-sensitive
        {"", "", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(cmp_prefix(c.a, c.b), c.want) << c.a << " / " << c.b;
}

TEST(WinMain, ReturnsZeroAfterTheRoutineAndOneAfterAFatalError) {
    static bool ran = false;
    EXPECT_EQ(WinMain([] { ran = true; }), 0);
    EXPECT_TRUE(ran);
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain([] { err_exit(sj("杭常数のエリアを確保できません (cwall)")); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "杭常数のエリアを確保できません (cwall)\n");
}

TEST(WinMain, RunningOutOfMemoryEndsWithCodeOneAndAMessage) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain([] { throw std::bad_alloc(); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "メモリーを確保できません\n");
}

TEST(WinMain, FatalErrorEndsTheRealProgramWithCodeOneAndItsMessage) {
    TempDir dir;
    const RunResult r = run_program(FATAL_PROBE, dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "ファイル[katamo.dat]をオープンできません (probe)\n");
    EXPECT_EQ(r.out, "");  // nothing after the call ran
    // What was written before the failure stays as far as it got.
    EXPECT_EQ(dir.read("partial.txt"), "first line\r\n");
}

TEST(ErrExitf, FormatsCp932ArgumentsIntoAUtf8Format) {
    const std::string name = sj("H.W.L");
    EXPECT_EQ(fatal_message([&] { err_exitf("%s の層数 %d が多すぎます", name.c_str(), 17); }),
              sj("H.W.L の層数 17 が多すぎます"));
}
