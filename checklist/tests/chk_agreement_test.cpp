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

// Both programs refuse cal at line_no, in the same words (UTF-8, after "N行目：").
void expect_both_refuse(const std::string& cal, int line_no, const char* refusal) {
    const Runs r = run_both(cal);
    const std::string said = "入力データファイル[TZN_WIN.CAL]の" + std::to_string(line_no) + "行目：" + refusal + "\n";
    EXPECT_EQ(r.chk.exit_code, 1);
    EXPECT_EQ(r.chk.err, said);
    EXPECT_EQ(r.kobu.exit_code, 1);
    EXPECT_EQ(r.kobu.err, said);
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
        const Runs r = run_both(with_data_line(base, d.label, d.after, d.text));
        const std::string said = std::to_string(line_no) + "行目：" + d.refusal;
        EXPECT_EQ(r.chk.exit_code, 1);
        EXPECT_EQ(r.chk.err, "入力データファイル[TZN_WIN.CAL]の" + said + "\n");
        EXPECT_EQ(r.kobu.exit_code, 1);
        EXPECT_EQ(r.kobu.err, "入力データファイル[TZN_WIN.CAL]の" + said + "\n");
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
        const Runs r = run_both(with_data_line(base, c.label, 0, c.text));
        const std::string said = std::to_string(line_no) + "行目：" + c.refusal;
        EXPECT_EQ(r.chk.exit_code, 1);
        EXPECT_EQ(r.chk.err, "入力データファイル[TZN_WIN.CAL]の" + said + "\n");
        EXPECT_EQ(r.kobu.exit_code, 1);
        EXPECT_EQ(r.kobu.err, "入力データファイル[TZN_WIN.CAL]の" + said + "\n");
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
        const int line_no = find_data_line(base, c.label, c.after).line_no;
        expect_both_refuse(with_data_line(base, c.label, c.after, c.text), line_no, c.refusal);
        if (!c.taken) continue;
        const Runs taken = run_both(with_data_line(base, c.label, c.after, c.taken));
        EXPECT_EQ(taken.chk.exit_code, 0) << taken.chk.err;
        EXPECT_EQ(taken.kobu.exit_code, 0) << taken.kobu.err;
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
        const Runs r = run_both(cal);
        const std::string said = "入力データファイル[TZN_WIN.CAL]の" + std::to_string(line_no) + "行目：" + c.refusal + "\n";
        EXPECT_EQ(r.chk.exit_code, 1);
        EXPECT_EQ(r.chk.err, said);
        EXPECT_EQ(r.kobu.exit_code, 1);
        EXPECT_EQ(r.kobu.err, said);
    }
}
