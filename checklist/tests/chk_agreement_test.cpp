// The check list and the engine on the same damaged calculation input: both take every
// whole-number field through one routine and one table of sets, so a file the engine refuses is
// never printed as a check list, and both name the same line and item.
#include "chk_fixture.h"
#include "cp932.h"
#include "testing.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

constexpr const char* kCase = "port_goda_limit_seismic";

struct Damage {
    const char* what;
    const char* label;   // the data line carrying or following this label (see find_data_line) ...
    int after;           // ... and this many data lines further
    const char* text;    // the line put in its place
    const char* refusal; // UTF-8, after "N行目：" in both programs' messages
};

// Both programs on the same folder: MVQIOCHK first (the engine leaves files the check list does
// not read).
struct Runs {
    qpx_test::RunResult chk, kobu;
};

Runs run_both(const std::string& cal) {
    qpx_test::TempDir dir;
    put_run_files(dir, cal);
    Runs r;
    r.chk = qpx_test::run_program("MVQIOCHK", dir.path(), 60);
    r.kobu = qpx_test::run_program("KOBU", dir.path(), 120);
    return r;
}

// Both programs refuse cal at line_no in the same words (refusal: UTF-8, after "N行目：").
void expect_both_refuse(const std::string& cal, int line_no, const std::string& refusal) {
    const Runs r = run_both(cal);
    const std::string said = "入力データファイル[TZN_WIN.CAL]の" + std::to_string(line_no) + "行目：" + refusal + "\n";
    EXPECT_EQ(r.chk.exit_code, 1);
    EXPECT_EQ(r.chk.err, said);
    EXPECT_EQ(r.kobu.exit_code, 1);
    EXPECT_EQ(r.kobu.err, said);
}

// Both programs refuse base with the data line (label, after) replaced by text at that line with
// refusal (UTF-8, after "N行目："), and take it with taken (nullptr: nothing to take).
void expect_refused_then_taken(const std::string& base, const char* label, int after, const char* text,
                               const char* refusal, const char* taken) {
    expect_both_refuse(with_data_line(base, label, after, text), find_data_line(base, label, after).line_no, refusal);
    if (!taken) return;
    const Runs t = run_both(with_data_line(base, label, after, taken));
    EXPECT_EQ(t.chk.exit_code, 0) << t.chk.err;
    EXPECT_EQ(t.kobu.exit_code, 0) << t.kobu.err;
}

}  // namespace

TEST(ChkAndKobu, RefuseTheSameWholeNumberFieldsAtTheSameLineAndItem) {
    const std::string base = cal_fixture(kCase);
    const Damage cases[] = {
        // exponent and fraction forms in whole-number fields
        {"steel grade in exponent form", "$杭タイプ", 0, "       2     1e9", "杭タイプの値[1e9]が整数ではありません"},
        {"service life in exponent form", "$耐用年数", 0, "     5e1    $耐用年数", "耐用年数の値[5e1]が整数ではありません"},
        {"a fraction in a switch", "$打設工法", 0, "     1.5", "打設工法の値[1.5]が整数ではありません"},
        {"a fraction in an N value", "$ 標高,Ｃ0", 1, " -10.000   0.000   0.000   1   4  10.5           0.000",
         "Ｎ値の値[10.5]が整数ではありません"},
        {"a fraction in a fatigue wave count", "$断面変化位置", 24,
         "   1.000   1.000   1   1   5.000   0.000   0.000   -10.000    5000.5", "疲労検討の波の回数の値[5000.5]が整数ではありません"},
        // switches and codes outside their sets
        {"wash switch -1", "$引き波SW", 0, "       1       1       1      -1", "引き波SWの値 -1 は使えません"},
        {"tip code 7", "$杭先端支持方法", 0, "       7", "杭先端支持方法の値 7 は使えません"},
        {"a lone dash for a switch", "$設計基準", 0, "       -", "設計基準の値 0 は使えません"},
        {"serviceability row, breaking -1", "$断面変化位置", 30, "   0.000   0.000  -1   1   0.000   0.000   0.000     0.000",
         "砕波影響の値 -1 は使えません"},
        {"serviceability row, wavelength switch -1", "$断面変化位置", 27,
         "   2.000   2.000   1  -1   7.000   0.000   0.000   -10.000", "波長SWの値 -1 は使えません"},
        {"curtain corrosion 3", "$ｶｰﾃﾝｳｵｰﾙ内の腐食", 0, "       3", "ｶｰﾃﾝｳｵｰﾙ内の腐食の値 3 は使えません"},
        {"construction method 2", "$継手位置での許容応力度の低減率", 3, "       0       2", "杭の施工方法の値 2 は使えません"},
        {"soil layers beyond the front end's 15", "$ 土質常数(前杭側)", 0, "      16",
         "土質常数（前杭側）の層の数 16 が上限 15 を超えています"},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        const int line_no = find_data_line(base, d.label, d.after).line_no;
        expect_both_refuse(with_data_line(base, d.label, d.after, d.text), line_no, d.refusal);
    }
}

// The forms the front end writes, and a sign, read alike in both.
TEST(ChkAndKobu, TakeTheWholeNumberFormsTheFrontEndWrites) {
    const std::string base = cal_fixture(kCase);
    std::string cal = with_data_line(base, "$杭タイプ", 0, "   2.000      +2");
    cal = with_data_line(cal, "$耐用年数", 0, "  50.000");
    const Runs r = run_both(cal);
    EXPECT_EQ(r.chk.exit_code, 0) << r.chk.err;
    EXPECT_EQ(r.kobu.exit_code, 0) << r.kobu.err;
}

// The tip N values of every driving method are held to the range of a layer's N (0.0 to 999.9):
// both programs refuse a value beyond it at its line, naming the item and the pile, and take the
// top of the range.
TEST(ChkAndKobu, RefuseATipNBeyondTheRangeOfALayersN) {
    const struct {
        const char* what;
        const char* fixture;
        const char* label;
        const char* text;       // refused
        const char* refusal;    // UTF-8, after "N行目："
        const char* top;        // the top of the range, taken
    } cases[] = {
        {"driven, N at the tip", "port_goda_allowable_seismic", "$杭先端のＮ値", "  1000.0    45.0",
         "杭先端位置でのN値(前杭)の値 1000 が範囲 0.0 ～ 999.9 の外です", "   999.9   999.9"},
        {"driven, mean N over four diameters", "port_goda_allowable_seismic", "$杭先端上に杭径４倍高さの平均Ｎ値",
         "    42.5  5000.0", "杭先端から上方へ杭径の４倍までの範囲における平均N値(後杭)の値 5000 が範囲 0.0 ～ 999.9 の外です",
         "   999.9   999.9"},
        {"inner excavation, final blow, mean N of the tip ground", "port_goda_limit_seismic", "$先端地盤平均Ｎ値",
         "    45.0  1000.0", "先端地盤平均N値(後杭)の値 1000 が範囲 0.0 ～ 999.9 の外です", "   999.9   999.9"},
        {"embedded (fishing-port guide), tip-resistance N", "fishing_kuroda_allowable", "$先端抵抗Ｎ値",
         "  999.95    40.0", "先端抵抗N値(前杭)の値 999.95 が範囲 0.0 ～ 999.9 の外です", "   999.9   999.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = cal_fixture(c.fixture);
        const int line_no = find_data_line(base, c.label, 0).line_no;
        expect_both_refuse(with_data_line(base, c.label, 0, c.text), line_no, c.refusal);
        const Runs top = run_both(with_data_line(base, c.label, 0, c.top));
        EXPECT_EQ(top.chk.exit_code, 0) << top.chk.err;
        EXPECT_EQ(top.kobu.exit_code, 0) << top.kobu.err;
    }
}

// The file's first part, the section's levels, the studied tides, each studied level's wave and
// water, the outline, the unit weights and the curtain plate, is refused by the check list where
// the engine refuses it, at the same line in the same words: the check list passed all of these
// and the engine stopped on them. A relation of two values stands at one of their lines and
// names the other's line, so that either one is found.
TEST(ChkAndKobu, RefuseTheOutlineAndTheSeaAtTheEnginesLine) {
    const struct {
        const char* what;
        const char* label;
        int after;
        const char* text;      // the damaged line
        int shift;             // the line refused, from the damaged one
        const char* refusal;   // UTF-8, after "N行目："
    } cases[] = {
        // the levels in their order
        {"bottom above the top", "$上部工下面", 0, "   6.000    $上部工下面", -1, "上部工天端高が上部工下面高（10行目）以下になっています"},
        {"mound below the seabed", "$ﾏｳﾝﾄﾞ天端", 0, " -11.000    $ﾏｳﾝﾄﾞ天端 ", 0, "マウンド天端高が地盤高（13行目）より低くなっています"},
        {"seabed above the plate's bottom", "$地盤高", 0, "  -3.000    $地盤高    ", -2, "カーテン版下端高が地盤高（13行目）より低くなっています"},
        {"plate's bottom above the bottom", "$ｶｰﾃﾝ版下端", 0, "   3.000    $ｶｰﾃﾝ版下端", 0,
         "カーテン版下端高が上部工下面高（10行目）より高くなっています"},
        // the studied tide levels
        {"two levels at seismic time", "$検討SW", 0, "       2       2       1       3", 0, "地震時を検討する潮位は一つだけです"},
        {"no level studied", "$検討SW", 0, "       3       4       3       3", 0, "潮位が検討されていません"},
        {"the arbitrary level studied without a name", "$検討SW", 0, "       2       1       1       1", -3,
         "検討する任意潮位の名称がありません"},
        // each studied level's wave and water
        {"a height of 0", "$波高", 0, "   3.000   0.000   3.000   0.000", 0, "H.W.Lの波高が0以下です"},
        {"a wave past the breaking limit", "$波高", 0, "  30.000   3.000   3.000   0.000", 0,
         "H.H.W.Lの波高が砕波限界（波形勾配 0.142）を超えています"},
        {"a period of 0", "$周期Ｔ", 0, "   8.000   0.000   8.000   0.000", 0, "H.W.Lの周期が0以下です"},
        {"a wave away from the wall", "$入射角β", 0, "  91.000   0.000   0.000   0.000", 0, "H.H.W.Lの入射角βが90°を超えています"},
        {"a tide below the seabed", "$H.W.L.", 0, " -10.500    $H.W.L.  ", 0, "H.W.Lの水深が0以下です"},
        {"ground at hb above the seabed", "$Ｈbでの地盤高", 0, "  -9.000   0.000   0.000   0.000", 0,
         "H.H.W.Lのhbでの地盤高 -9.000 が地盤高 -10.000（13行目）より高い位置です（hbでの水深が壁前面の水深 d より浅いと、"
         "合田式の係数α2 が負になり波圧を小さく見積もります）"},
        // the outline
        {"a corner past the levels", "$上部工\r\n", 2, "   0.000 1000.001", 0, "上部工構成点の標高の値[1000.001]が範囲 -1000 ～ 1000 の外です"},
        {"a corner below the bottom", "$上部工\r\n", 4, "   8.000   2.000", 0, "上部工構成点の4点目が上部工下面高（10行目）より低い位置にあります"},
        {"sides that cross", "$上部工\r\n", 3, "  -1.000   5.000", -2,
         "上部工構成点の1点目（52行目）から2点目（53行目）への辺と3点目（54行目）から4点目（55行目）への辺が交差しています"
         "（上部工の形状を長方形と三角形に分割できません）"},
        {"a bottom without a width", "$上部工\r\n", 4, "   8.000   3.000", -3,
         "上部工構成点（52～55行目）で上部工下面高（10行目）にある点がすべて同じ位置にあり、上部工の底面に幅がありません"},
        {"a bottom wider than 100 m", "$上部工\r\n", 4, " 120.000   2.500", -4,
         "上部工の底面の幅 120.000 m が 100 m を超えています（52行目、55行目の構成点の間）"},
        // the unit weights and the curtain plate's lines
        {"superstructure weighing nothing", "$上部工単位体積重量", 0, "   0.000  13.900    $空中,水中", 0, "上部工の単位体積重量が 0 以下です"},
        {"plate no lighter in water", "$単位体積重量  空中", 0, "  24.000  24.000", 0, "カーテン版の水中単位体積重量が単位体積重量以上です"},
        {"plate ratio n of 0", "$比率 ｎ", 0, "   0.000", 0, "カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）"},
        {"negative cover", "$鉄筋 ピッチ", 0, " 200.000   180.000  -1.000", 0, "カーテン版の鉄筋のかぶりが負の値です"},
        // the wave pressure's correction factors (the line after the two switches)
        {"a negative lambda1", "$断面変化位置", 2, "  -0.001   1.000", 0, "波圧の補正係数λ1が負の値です"},
        {"a negative lambda2", "$断面変化位置", 2, "   1.000  -1.000", 0, "波圧の補正係数λ2が負の値です"},
        // the plate's section as the limit states design it (the allowable stresses refuse the
        // same pitch in their own words: see the engine's table)
        {"fewer than one bar a metre", "$鉄筋 ピッチ", 0, "1000.500   180.000 100.000", 0,
         "カーテンウオールの断面計算ができません：カーテン版の鉄筋ピッチから求めた 1m あたりの鉄筋の本数が 0 以下です"},
        {"cover as deep as the plate", "$鉄筋 ピッチ", 0, " 200.000   180.000 790.000", -7,
         "カーテンウオールの断面計算ができません：カーテン版の有効高さ（寸法ａからかぶり（67行目）と鉄筋を引いた高さ）が 0 以下です"},
        {"plate concrete of 0", "$ｺﾝｸﾘｰﾄ基準強度", 0, "    24.000     0.000", 0,
         "カーテンウオールの断面計算ができません：カーテン版のコンクリート基準強度が 0 以下です"},
        {"rebar yield of 0", " 345.000 490.000", 0, "   0.000 490.000", 0,
         "カーテンウオールの断面計算ができません：鉄筋の引張降伏強度が 0 以下です"},
    };
    const std::string base = cal_fixture(kCase);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int line_no = find_data_line(base, c.label, c.after).line_no + c.shift;
        expect_both_refuse(with_data_line(base, c.label, c.after, c.text), line_no, c.refusal);
    }
}

// Every real the readers hold to a range (rules cal_ranges.h), and the values whose sign or 0
// carries a meaning, are refused by both programs at their line in the same words: the check
// list, which reads the file first, never passes what the engine refuses, and no value outside
// its range reaches a later program (a curtain plate's distance to the pile of 2,001 m was taken
// by both and refused by the report naming the engine's own file). The top of each range, or
// the value next to the refused one that has a meaning, is taken by both.
TEST(ChkAndKobu, RefuseAValueOutsideItsRangeAtItsLineInTheSameWords) {
    const struct {
        const char* what;
        const char* label;
        int after;
        const char* text;      // refused
        const char* refusal;   // UTF-8, after "N行目："
        const char* taken;     // taken by both (nullptr: none of the row)
    } cases[] = {
        // A change of the wall is 0 (none) or a place on the pile: a negative one was read as none
        // and the pile designed in its upper wall alone.
        {"thickness change at -1", "$杭厚変化位置", 0, "  -1.000  12.000", "杭厚変化位置の値[-1.000]が範囲 0 ～ 1000 の外です",
         "   0.000  12.000"},
        {"thickness change at -99,999", "$杭厚変化位置", 0, "  12.000 -99999.000",
         "杭厚変化位置の値[-99999.000]が範囲 0 ～ 1000 の外です", nullptr},
        // A wall thinner than the unit the project holds walls to is named for the unit.
        {"a wall of 0.0004 mm", "$杭厚さ１", 0, "  0.0004  22.000",
         "前杭の杭厚さ１が 0.001mm 未満です（杭厚さは 0.001mm 単位で持ち、それより薄い杭厚さは 0 になります）", nullptr},
        {"a wall thicker than the radius", "$杭厚さ２", 0, "  19.000 750.001", "後杭の杭厚さ２が杭径に合いません", nullptr},
        // The curtain plate's distance to the pile, and its further width g, beyond what the
        // report takes of the engine's file.
        {"plate to pile past its range", "$継手位置での許容応力度の低減率", 5, "       0 1000.001",
         "カーテン版前面から杭中心までの距離の値[1000.001]が範囲 -1000 ～ 1000 の外です", "       0 -1000.000"},
        {"plate width g far", "$継手位置での許容応力度の低減率", 17, "-99999.000", "カーテン版の寸法の値[-99999.000]が範囲 0 ～ 1000 の外です",
         "1000.000"},
        // The seismic coefficient, given or made from its factors, at most one g.
        {"seismic coefficient 10", "$震度", 0, "       0   0.150   1.000   1.000  10.000",
         "設計震度の値[10.000]が範囲 0 ～ 1 の外です", "       0   0.150   1.000   1.000   1.000"},
        {"seismic factors making 1.5", "$震度", 0, "       1   1.000   1.500   1.000   0.150",
         "地域別震度×地盤種別係数×重要度係数の設計震度 1.50 が範囲 0 ～ 1 の外です", "       1   1.000   1.000   1.000   0.150"},
        {"seismic factor negative", "$震度", 0, "       1   0.150  -1.000   1.000   0.150",
         "地盤種別係数の値[-1.000]が範囲 0 ～ 2 の外です", nullptr},
        // The other forces and their places.
        {"other force 99,999", "$鉛直力V", 0, "      0.000      0.000  99999.000      0.000    $波圧時",
         "外力の作用力の値[99999.000]が範囲 -10000 ～ 10000 の外です", nullptr},
        {"other force's place -99,999", "$鉛直力V", 1, "      0.000 -99999.000      0.000      0.000    $地震時",
         "外力の作用位置の値[-99999.000]が範囲 -1000 ～ 1000 の外です", nullptr},
    };
    const std::string base = cal_fixture(kCase);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_refused_then_taken(base, c.label, c.after, c.text, c.refusal, c.taken);
    }
}

// A name the result files could not carry (a quote, a leading "$") is refused by the check list
// as by the engine, at its line: the check list printed 'M.S.L. and passed.
TEST(ChkAndKobu, RefuseANameTheResultFilesCannotCarryAtItsLine) {
    const struct {
        const char* what;
        const char* label;   // the label line the name follows (its CR LF included)
        int skip;            // names after the label before this one
        const char* name;
        const char* refusal;
    } cases[] = {
        {"tide name with a quote", "$任意潮位名称\r\n", 0, "'M.S.L.", "任意潮位名称['M.S.L.]は使えません（先頭の$、'を含む名称）"},
        {"first force name with a quote", "$外力\r\n", 0, "'防舷材反力", "外力の名称['防舷材反力]は使えません（先頭の$、'を含む名称）"},
        {"second force name beginning with $", "$外力\r\n", 1, "$付加荷重", "外力の名称[$付加荷重]は使えません（先頭の$、'を含む名称）"},
    };
    const std::string base = cal_fixture(kCase);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string cal = base;
        std::size_t at = cal.find(sj(c.label));
        ASSERT_NE(at, std::string::npos);
        at += sj(c.label).size();
        for (int k = 0; k < c.skip; ++k) at = cal.find('\n', at) + 1;
        cal.replace(at, cal.find("\r\n", at) - at, sj(c.name));
        const int line_no = 1 + static_cast<int>(std::count(cal.begin(), cal.begin() + static_cast<long>(at), '\n'));
        expect_both_refuse(cal, line_no, c.refusal);
    }
}

// What the engine judges of the piles, the soils and the corrosion ranges, the check list
// judges alike, at the same line in the same words: it passed all of these, and the engine then
// refused the file. A fault between two values stands at the one read later and names the line
// of the other (where the damaged line is not the refused one, at names the refused one).
TEST(ChkAndKobu, RefuseWhatTheEngineJudgesOfPilesSoilsAndCorrosionAtTheSameLine) {
    const struct {
        const char* what;
        const char* label;
        int after;
        const char* text;      // the damaged line
        const char* refusal;   // UTF-8, after "N行目："
        const char* at = nullptr;   // the label of the refused line, when not the damaged one ...
        int at_after = 0;           // ... and its data lines further
    } cases[] = {
        {"zone corrosion rate negative", "$H.W.L以上", 0, "  -0.100", "腐食速度の値[-0.100]が範囲 0 ～ 10 の外です"},
        {"corrosion seabed depth negative", "$防食用海底面深さ", 0, "  -1.000", "防食用海底面深さの値[-1.000]が範囲 0 ～ 1000 の外です"},
        {"spacing along the line negative", "$杭縦断方向間隔", 0, "  -1.000", "杭縦断方向間隔が 0 以下です"},
        {"spacing along the line below the diameter", "$杭縦断方向間隔", 0, "   1.000",
         "杭縦断方向間隔（70行目）が杭径より小さくなっています", "$杭　径", 0},
        {"rear pile seaward of the front one", "$杭間隔", 0, "   1.500  -1.000",
         "後杭の杭間隔（a2、72行目）が前杭と後杭の杭径の和の半分より小さくなっています", "$杭　径", 0},
        {"front pile head before the outline", "$杭間隔", 0, "  -1.000   5.000",
         "前杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）"},
        {"pile length 0", "$杭　長", 0, "   0.000  30.000", "前杭の埋込長が杭長（73行目）以上です", "$埋込長", 0},
        {"diameter 0", "$杭　径", 0, "     0.0  1500.0", "杭径が0以下です"},
        {"rake of 89 degrees", "$傾斜角", 0, "  89.000 -10.000", "杭の傾斜角が大きすぎます"},
        {"rake beyond the spring table", "$傾斜角", 0, "   0.000 -30.001", "後杭の傾斜角が -30 度から 30 度の範囲にありません"},
        {"tip value negative", "$支持層への換算値入れ深さ", 0, "   -1.00    2.00", "杭先端の支持力の値が負です"},
        {"soil above the superstructure bottom", "$ 標高,Ｃ0", 0, "   3.000   0.000   0.000   1   4  10           0.000",
         "土層の上限の標高(前杭側)が上部工下面高より高くなっています"},
        {"soil layer above the one before it", "$ 標高,Ｃ0", 1, "  -5.000   0.000   0.000   3   4  50           0.000",
         "土質常数の層の標高が上から順になっていません（上の層の標高は94行目）"},
        {"Kh given negative", "$ 土質常数(後杭側)", 1, " -10.000   0.000   0.000   1   1  10          -1.000",
         "横方向地盤反力係数kh(後杭側、第1層)が負の値です"},
        {"cohesion negative", "$ 標高,Ｃ0", 0, " -10.000  -1.000   0.000   1   4  10           0.000",
         "粘着力(前杭側、第1層)が層内で負の値になります（粘着力の基準標高は165行目）"},
        {"bearing layer beyond the pile's reach", "$ 標高,Ｃ0", 1, "-999.000   0.000   0.000   3   4  50           0.000",
         "前杭の杭長が支持層に届いていません（必要長さ:1002.500  杭長:30.000、支持層の上限は95行目）", "$杭　長", 0},
        {"corrosion rate negative", "$継手位置での許容応力度の低減率", 9, "     1.800    -0.100", "腐食速度(前杭側)が負の値です"},
        {"corrosion range below the next one's top", "$継手位置での許容応力度の低減率", 8, "    -2.000     0.100",
         "腐食速度の範囲上限(前杭側)が上の範囲の上限（141行目）より高くなっています", "$継手位置での許容応力度の低減率", 9},
        {"corrosion starting below the superstructure bottom", "$継手位置での許容応力度の低減率", 13, "     2.000     0.100",
         "腐食速度の開始位置(後杭側)が上部工下面高と一致しません"},
        {"corrosion eating the upper wall", "$継手位置での許容応力度の低減率", 10, "    -1.000     1.000",
         "腐食速度(前杭側)の3番目の範囲の腐食速度と耐用年数では腐食後の杭の厚みが 0 以下になります（肉厚 22.0mm  腐食代 50.0mm）"},
        {"alpha of the N value negative", "$ 杭の軸方向バネ定数", 1, "      -1.0       1.0",
         "地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です"},
    };
    const std::string base = cal_fixture(kCase);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int line_no = c.at ? find_data_line(base, c.at, c.at_after).line_no : find_data_line(base, c.label, c.after).line_no;
        expect_both_refuse(with_data_line(base, c.label, c.after, c.text), line_no, c.refusal);
    }
}

// The values of the limit-state method, of the pile head joint and of the joint of a pile's
// walls that the calculation cannot compute with are refused by both programs at their line in
// the same words, as soon as what they depend on has been read (the design method, the joint
// checks chosen, a change of the wall): the check list passed them all, and the engine refused
// most only after the piles were designed. The value next to the refused one is taken by both.
TEST(ChkAndKobu, RefuseALimitStateOrJointValueTheCalculationCannotTakeAtItsLine) {
    constexpr const char* kAllowable = "port_goda_allowable_seismic";
    constexpr const char* kRow = "$断面変化位置";   // the factors, the joint, the fatigue and serviceability rows follow
    const struct {
        const char* what;
        const char* fixture;
        const char* label;
        int after;
        const char* text;      // refused
        const char* refusal;   // UTF-8, after "N行目："
        const char* taken;     // taken by both (nullptr: none of the row)
    } cases[] = {
        // The partial factors the calculation reads: positive, and at most 3.
        {"structure factor 0", kCase, kRow, 13, "   0.000   1.000   1.000   1.000", "構造物係数 γiが 0 以下です",
         "   1.100   1.000   1.000   1.000"},
        {"wave load factor -1", kCase, kRow, 7, "  -1.000   0.000   1.000   1.000", "荷重係数 γf（波圧）が 0 以下です", nullptr},
        {"concrete material factor of fatigue past 3", kCase, kRow, 4, "   1.300   1.000   3.001",
         "材料係数 γm（コンクリート）が 3 を超えています", "   1.300   1.000   3.000"},
        {"joint member factor 0", kCase, kRow, 14, "       1   0.000", "杭頭部の結合計算の部材係数が 0 以下です", "       1   3.000"},
        {"joint member factor past 3", kCase, kRow, 17, "       1   3.001", "杭頭部の結合計算の部材係数が 3 を超えています", nullptr},
        // The punching shear of the heads (checked in the fixture): a rebar ratio and the heights.
        {"push-in rebar ratio -1", kCase, kRow, 18, "      -1.0000000       0.0125000",
         "前杭の押し込み時の鉄筋比が 0 以下なので押抜きせん断耐力が 0 以下になります", nullptr},
        {"push-in height -1", kCase, "$押し込み有効高", 0, "  -1.000   1.000",
         "前杭の押込み有効厚が 0 以下なので押抜きせん断の照査ができません", nullptr},
        {"pull-out height over the superstructure", kCase, "$引き抜き有効高", 0, "   1.000  99.000",
         "後杭の引抜き有効厚が上部工の高さを超えています", nullptr},
        {"superstructure concrete 0", kCase, "$ｺﾝｸﾘｰﾄ基準強度", 0, "     0.000    30.000", "上部工のコンクリート基準強度が 0 以下です",
         nullptr},
        // The allowable-stress method tables its joint's concrete from 18 to 40 and checks the
        // punching shear of every head.
        {"allowable superstructure concrete below 18", kAllowable, "$ｺﾝｸﾘｰﾄ基準強度", 0, "    17.999    30.000",
         "コンクリート基準強度が 18(N/mm2) よりも小さい", "    40.000    30.000"},
        // It looks the curtain plate's concrete up in the same table: refused when read, not when
        // the plate is designed.
        {"allowable plate concrete below 18", kAllowable, "$ｺﾝｸﾘｰﾄ基準強度", 0, "    24.000    17.999",
         "コンクリート基準強度が 18(N/mm2) よりも小さい", "    24.000    18.000"},
        {"allowable pull-out height -1", kAllowable, "$引き抜き有効高", 0, "   1.000  -1.000",
         "後杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません", nullptr},
        // The rebar's strengths and the waves of the plate's checks.
        {"yield strength -1", kCase, kRow, 20, "  -1.000 490.000",
         "カーテンウオールの断面計算ができません：鉄筋の引張降伏強度が 0 以下です", nullptr},
        {"yield above the tensile strength", kCase, kRow, 20, " 490.001 490.000", "鉄筋の引張降伏強度が引張強度を超えています",
         " 490.000 490.000"},
        // The fatigue waves' still water: a level, over the seabed where fatigue waves are given.
        {"fatigue still water at the seabed", kCase, kRow, 21, " -10.000",
         "疲労照査の検討潮位が地盤高（マウンド天端高）以下です（水深が 0 以下です）", nullptr},
        {"fatigue still water far", kCase, kRow, 21, "-99999.000", "疲労照査の検討潮位の値[-99999.000]が範囲 -1000 ～ 1000 の外です",
         nullptr},
        {"fatigue lambda2 negative", kCase, kRow, 22, "   1.000  -1.000", "疲労照査の波圧の補正係数λ2が負の値です", nullptr},
        {"fatigue wave height 0", kCase, kRow, 24, "   0.000   1.000   1   1   5.000   0.000   0.000   -10.000      5000",
         "波圧を計算できません：疲労限界の波 1 の波高が 0 以下です", nullptr},
        {"fatigue wave period 0", kCase, kRow, 25, "   2.000   2.000   1   1   0.000   0.000   0.000   -10.000       800",
         "周期が0以下です", nullptr},
        {"serviceability wave past the breaking limit", kCase, kRow, 27,
         " 100.000 100.000   1   1   7.000   0.000   0.000   -10.000", "波高が砕波限界（波形勾配 0.142）を超えています", nullptr},
        {"serviceability wave at 91 degrees", kCase, kRow, 28, "   2.000   2.000   1   1   7.000   0.000  91.000   -10.000",
         "入射角βが90°を超えています", "   2.000   2.000   1   1   7.000   0.000  90.000   -10.000"},
        // The allowance at a joint of the wall (the fixture's piles change their wall at 12 m).
        {"joint reduction past 100", kCase, "$継手位置での許容応力度の低減率", 0, " 100.001",
         "継手位置での許容応力度の低減率が100%を超えています", nullptr},
        {"joint reduction 0 with a joint", kCase, "$継手位置での許容応力度の低減率", 0, "   0.000",
         "継手位置での許容応力度の低減率が 0% なので継手位置の許容応力度が 0 になります（100 で低減なし）", "   0.001"},
        // The chloride check (made in the fixture).
        {"chloride safety factor 0", kCase, "$ 塩化物イオンの検討", 1, "   0.000", "塩化物イオンの安全係数γclが 0 以下です", nullptr},
        {"crack constant negative", kCase, "$ 塩化物イオンの検討", 5, "  -0.100",
         "ひび割れが塩化物イオンの移動に及ぼす影響の定数が負の値です", "   0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = cal_fixture(c.fixture);
        expect_refused_then_taken(base, c.label, c.after, c.text, c.refusal, c.taken);
    }
}
