// The head block and the per-pile records the engine writes of the external forces.
#include "cal_fixture.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "p_gaibu.h"
#include "pile_wall.h"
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

// The front pile's walls as the reader builds its one record, and as the head block writes them
// (the steels from the record, the lower one as typed, the change flag from the record), for the
// changes a user can type: none, below, at and inside the embedment (1 m), and the least one the
// file holds (a negative one is no place on the pile: refused at its line, see inp_gaib_test).
TEST(PGaibu, EachTypedChangeGivesOnePileRecordAndItsHeadFields) {
    struct Row {
        const char* what;
        const char* typed;   // the change line's front value
        bool change;
        double pos;          // along the axis below the superstructure bottom
        double lower;        // the lower part's wall, m
        int lower_steel;
    };
    const Row rows[] = {
        {"no change", "   0.000", false, 0.0, 0.022, 1},
        {"the least change, a millimetre below the head", "   0.001", true, -0.999, 0.019, 2},
        {"below the embedment", "  15.000", true, 14.0, 0.019, 2},
        {"at the embedment", "   1.000", true, 0.0, 0.019, 2},
        {"inside the embedment", "   0.500", true, -0.5, 0.019, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string t = load("goda.cal");
        t = replace_line(t, "$杭厚変化位置", std::string(r.typed) + "   0.000            $杭厚変化位置");
        // The lower steels' line, just above the joint's reduction: the front pile's typed SKK490.
        t = set_line(t, line_of(t, "$継手位置での許容応力度の低減率") - 1, "       2       2            $杭タイプ  1:SKK400  2:SKK490");
        const std::string got = head_block(t);
        TempDir dir;
        write(dir, t);
        InDir in(dir.path());
        reset_gaibu();
        inp_rec rec;
        inp_gaib(rec);
        const pile_wall::Pile& w = rec.hai.wall[0];
        EXPECT_EQ(w.change, r.change);
        EXPECT_EQ(w.pos, r.pos);
        EXPECT_EQ(w.wall[pile_wall::kAbove], 0.022);
        EXPECT_EQ(w.wall[pile_wall::kBelow], r.lower);
        EXPECT_EQ(w.steel[pile_wall::kAbove], 1);
        EXPECT_EQ(w.steel[pile_wall::kBelow], r.lower_steel);
        EXPECT_NE(got.find(r.change ? " 2 2 1 0\r\n" : " 2 2 0 0\r\n"), std::string::npos) << got;
    }
}
