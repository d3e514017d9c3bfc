#include "cal_fixture.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "p_gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace cal_fixture;
using qpx_test::TempDir;

namespace {

// The head block written after reading the fixture text.
std::string head_block(const std::string& text) {
    TempDir dir;
    write(dir, text);
    InDir in(dir.path());
    reset_gaibu();
    inp_rec r;
    inp_gaib(r);
    {
        TextWriter f(dir.path(), "cwall.sik");
        p_gaibu(f, r.hai);
        f.close();
    }
    return dir.read("cwall.sik");
}

}  // namespace

TEST(PGaibu, HeadBlockOfTheGodaFixture) {
    const std::string want = qpx_test::crlf(
        "$gaibu.h    外部変数の印刷\n"
        "1 0.150000 0.000000 0.000000 0.150000 0 0\n"
        "2.000000 1.600000 0.000000 1.000000 1 2 1 3 任意潮位\n"
        "3.000000 1.500000 0.000000 0.000000 18.000000\n"
        "8.000000 -6.000000 -12.000000 1.500000 -15.000000\n"
        "50.000000 0.300000 0.100000 0.200000 0.100000 0.030000 2.000000 1\n"
        "1 0.000000 0.000000\n"
        "1 24.000000 14.000000 3.000000 0.800000 1.600000 1.000000 0.800000 2.000000 0.500000 0.000000\n"
        "24.000000 24.000000 1 0.000000 0.000000 90.000000\n"
        "1 2 1 1 3.000000 30.000000 30.000000 25.000000 25.000000 1 2 1 0\n"
        "0 0.000000 0.000000 0.000000 0.000000 0.000000 1 0 1 0 0\n"
        "0 1 1.000000 1.000000 0 0 0 0.000000\n");
    EXPECT_EQ(head_block(load("goda.cal")), sj(want));
}

TEST(PGaibu, NoSeismicKurodaHiroiTypeThreeAndAnEmptyName) {
    std::string t = load("kuroda.cal");
    t = replace_line(t, "   0.000   0.000   0.000   0.150", "       0   0.000   0.000   0.000   0.000");
    t = replace_line(t, "$タイプ 1:比率", "       3    $タイプ");
    t = set_line(t, line_of(t, "$任意潮位名称") + 1, "");
    const std::string got = head_block(t);
    const std::string lines[] = {
        "1 0.000000 0.000000 0.000000 0.000000 0 0\r\n",
        "2.000000 1.600000 0.000000 1.000000 1 2 1 3 \r\n",  // the empty name leaves a blank
        "2 0.000000 0.000000\r\n",
        "3 24.000000 14.000000 3.000000 0.800000 0.000000 0.000000 0.000000 0.000000 0.500000 0.000000\r\n",
    };
    for (const std::string& l : lines) EXPECT_NE(got.find(l), std::string::npos) << l;
}
