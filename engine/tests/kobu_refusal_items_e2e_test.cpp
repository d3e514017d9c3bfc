// KOBU refuses a design its later steps cannot compute by naming the input item in the pages'
// words at its TZN_WIN.CAL line, the internal detail only after it; and it runs what only looked
// impossible to those steps (a corrosion table reaching below the pile tip).
#include "cal_fixture.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace cal_fixture;
using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

// A change of the fixture: the line at marker (plus offset) becomes line.
struct Edit {
    const char* marker;
    int offset;
    const char* line;
};

std::string edited(std::string t, const std::vector<Edit>& edits) {
    for (const Edit& e : edits) t = set_line(t, line_of(t, e.marker) + e.offset, e.line);
    return t;
}

// The text without its line n (1-based).
std::string without_line(const std::string& t, int n) {
    size_t at = 0;
    for (int k = 1; k < n; ++k) at = t.find('\n', at) + 1;
    return t.substr(0, at) + t.substr(t.find('\n', at) + 1);
}

}  // namespace

// goda.cal as the front end passes it: seismic cases at H.W.L.; top 3.0, bottom 1.5, curtain
// plate type 1 down to -6.0, mound -12.0, seabed -15.0; piles 30 m (1 m embedded) at 1.5 and
// 5.0 m behind, the rear one raked 10 degrees; rear soil K by 1500 N over a lowest layer by N.
TEST(KobuRefusalItems, LaterRefusalsNameTheItemAtItsLine) {
    const struct {
        const char* what;
        std::vector<Edit> edits;
        const char* message;   // its beginning, after "入力データファイル[TZN_WIN.CAL]の"
    } cases[] = {
        {"no tide level studied", {{"$検討SW", 0, "       3       3       4       3    $検討SW"}},
         "23行目：潮位が検討されていません"},
        {"plate bottom above the still water of the seismic level",
         {{"$ｶｰﾃﾝ版下端", 0, "   1.400    $ｶｰﾃﾝ版下端"}, {"$H.W.L.", 0, "   1.200    $H.W.L.  "}},
         "11行目：カーテン版下端高が地震時を検討するH.W.Lの潮位より上にあります（（動水圧）カーテン版下端が静水面より上にあります）"},
        {"mound top above a studied still water",
         {{"$ｶｰﾃﾝ版下端", 0, "   1.500    $ｶｰﾃﾝ版下端"}, {"$ﾏｳﾝﾄﾞ天端", 0, "   1.000    $ﾏｳﾝﾄﾞ天端"}},
         "12行目：L.W.Lの潮位とマウンド天端高（水深 -1.000m）では（波圧）マウンド天端の水深が0以下になり計算できません"},
        {"curtain plate slope 0", {{"$比率 ｎ", 0, "   0.000                    $比率 ｎ"}},
         "65行目：カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）"},
        {"rear pile raked beyond 30 degrees",
         {{"$傾斜角", 0, "   0.000  40.000            $傾斜角"}, {"$杭　長", 0, "  30.000  45.000            $杭　長"}},
         "76行目：後杭の傾斜角が -30 度から 30 度の範囲にありません"},
        // The reader refuses it before the pile model is built; the model's own refusal of a
        // negative K (reached by derived values) is tested on its routine.
        {"front pile's lowest layer with a negative Kh",
         {{" -25.000   0.000   0.000   3   4  50", 0, " -25.000   0.000   0.000   3   1  50       -1000.000"}},
         "95行目：横方向地盤反力係数kh(前杭側、第3層)が負の値です"},
        {"divisor X of qu = N / X emptied", {{"$ 土質常数(後杭側)", 12, "     0.0"}},
         "138行目：粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、粘着力からＮ値が計算できません"},
        {"rear pile beyond the deck's end, named with the line of the pile positions",
         {{"$杭間隔", 0, "   1.500   6.000            $杭間隔"}},
         "72行目：後杭が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）"},
        {"an outline whose sides cross, refused by the reader at its first point",
         {{"$上部工単位体積重量", -3, "   0.000   3.000"}, {"$上部工単位体積重量", -2, "   8.000   3.000"}},
         "52行目：上部工構成点の1点目（52行目）から2点目（53行目）への辺と3点目（54行目）から4点目（55行目）への辺が交差しています"
         "（上部工の形状を長方形と三角形に分割できません）"},
        {"front wall thicker than the pile's radius", {{"$杭厚さ１", 0, " 750.100  22.000            $杭厚さ１"}},
         "79行目：前杭の杭厚さ１が杭径に合いません"},
        {"corner below the superstructure bottom", {{"$上部工単位体積重量", -1, "   0.000   1.000"}},
         "55行目：上部工構成点の4点目が上部工下面高（10行目）より低い位置にあります"},
    };
    const std::string t = corrosion_as_checked(load("goda.cal"));
    for (const auto& c : cases) {
        TempDir dir;
        write(dir, edited(t, c.edits));
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        const std::string want = std::string("入力データファイル[TZN_WIN.CAL]の") + c.message;
        EXPECT_EQ(r.exit_code, 1) << c.what;
        EXPECT_EQ(r.err.substr(0, want.size()), want) << c.what;
    }
}

// A corrosion table written for longer piles reaches below this pile's tip: the run goes on, and
// every result is the one of the table without the range below the tip (the range above it runs
// to the tip with its own rate), down to the ranges the result file carries to the report and
// the report's corrosion table and figure.
TEST(KobuRefusalItems, CorrosionRangeBelowThePileTipRunsAsWithoutIt) {
    const std::string t = corrosion_as_checked(load("goda.cal"));
    const int rows = line_of(t, "    -1.000     0.020") - 2;   // the front table's count line
    const std::string without = without_line(set_line(t, rows, "       1"), rows + 2);
    // The front tip lies at 1.5 - 29 = -27.5: a second range from -40 has no part of the pile.
    const std::string below = set_line(t, rows + 2, "   -40.000     0.020");
    TempDir a, b;
    write(a, below);
    write(b, without);
    const RunResult ra = qpx_test::run_program("KOBU", a.path());
    const RunResult rb = qpx_test::run_program("KOBU", b.path());
    ASSERT_EQ(ra.exit_code, 0) << ra.err;
    ASSERT_EQ(rb.exit_code, 0) << rb.err;
    for (const char* f : {"kuihan.sik", "K_NEIRE.SIK", "katamo.dat", "kui_elm2.csv", "CWALL.SIK"})
        EXPECT_EQ(a.read(f), b.read(f)) << f;
    for (const TempDir* d : {&a, &b}) {
        d->write("CAL_DATA", qpx_test::crlf("PROJECT1\n"));
        d->write("TIMEDATE", qpx_test::crlf("24/05/17\n14:03:09\n"));
        std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", d->path() / "MVQPLT.DAT");
        const RunResult r = qpx_test::run_program("MVQKEEKA", d->path());
        ASSERT_EQ(r.exit_code, 0) << r.err;
    }
    // The corrosion page, the design conditions on one page, and the corrosion figure.
    for (const char* f : {"CW_SKJ04.PFM", "CW_SKJ.PFM", "ZM_FSK.PZK"}) {
        ASSERT_FALSE(b.read(f).empty()) << f;
        EXPECT_EQ(a.read(f), b.read(f)) << f;
    }
    EXPECT_EQ(a.read("CW_SKJ04.PFM").find("-40.000"), std::string::npos);
}
