// The reader refuses a calculation input that no structure, sea or material can have, naming
// the file, the line and the item, and reads every unusual but possible design.
#include "cal_fixture.h"
#include "cp932.h"
#include "inp_checks.h"
#include "inp_gaib.h"
#include "wave_limit.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <string>

using namespace cal_fixture;

namespace {

// The cp932 message of the reading of the text as TZN_WIN.CAL; "" when it is read.
std::string refusal(const std::string& text) {
    try {
        inp_rec r;
        read_cal(text, r);
    } catch (const FatalError& e) {
        return e.what();
    }
    return "";
}

// A change of goda.cal: the line at marker (plus offset) becomes line.
struct Edit {
    const char* marker;
    int offset;
    const char* line;
};

// goda.cal's outline (8.0 m wide, 1.5 m high) made a step: 0.5 m thick up to x 4, 2.5 m beyond
// (the top raised to 4.0), points clockwise from the lower left; the last edit adds two lines.
constexpr Edit kStepOutline[] = {{"$上部工単位体積重量", -5, "       6"},
                                 {"$上部工単位体積重量", -4, "   0.000   1.500"},
                                 {"$上部工単位体積重量", -3, "   0.000   2.000"},
                                 {"$上部工単位体積重量", -2, "   4.000   2.000"},
                                 {"$上部工単位体積重量", -1, "   4.000   4.000\n   8.000   4.000\n   8.000   1.500"}};

std::string edited(std::string t, std::initializer_list<Edit> edits) {
    for (const Edit& e : edits) t = set_line(t, line_of(t, e.marker) + e.offset, e.line);
    return t;
}

// The design method line of goda.cal (0 allowable stress, 1 limit state), below the options.
constexpr Edit kLimitState{"$杭の断面/支持力計算", 2, "       1"};

}  // namespace

// goda.cal (its corrosion ranges as the front end passes them): top 3.0 over a bottom of 1.5, curtain bottom -6.0, mound -12.0, seabed -15.0; waves
// of 5 m at 8 s (L.W.L.: 4.5 m on a given wavelength of 60 m); piles embedded 1 m; front
// layer 2 with C0 30 and k 2 from the reference level -15.0.
TEST(InpChecks, RefusesWhatNoStructureSeaOrMaterialHasAtItsLine) {
    const struct {
        const char* what;
        std::initializer_list<Edit> edits;
        const char* message;   // after "入力データファイル[TZN_WIN.CAL]の"
    } cases[] = {
        {"top at the bottom", {{"$上部工天端", 0, "   1.500    $上部工天端"}},
         "9行目：上部工天端高が上部工下面高（10行目）以下になっています"},
        {"mound below the seabed", {{"$ﾏｳﾝﾄﾞ天端", 0, "  -15.500    $ﾏｳﾝﾄﾞ天端 "}},
         "12行目：マウンド天端高が地盤高（13行目）より低くなっています"},
        {"curtain plate into the mound", {{"$ｶｰﾃﾝ版下端", 0, "  -12.001    $ｶｰﾃﾝ版下端"}},
         "11行目：カーテン版下端高がマウンド天端高（12行目）より低くなっています"},
        {"rear soil above the bottom", {{"$ 土質常数(後杭側)", 3, "   2.000   0.000   0.000   1   1   5          3000.0"}},
         "129行目：土層の上限の標高(後杭側)が上部工下面高より高くなっています"},
        {"negative service life", {{"$耐用年数", 0, "     -50    $耐用年数"}}, "48行目：耐用年数が負の値です"},
        {"negative corrosion rate", {{"    -1.000     0.020", 0, "    -1.000    -0.020"}},
         "141行目：腐食速度(前杭側)が負の値です"},
        {"pile spacing 0", {{"$杭縦断方向間隔", 0, "   0.000"}}, "70行目：杭縦断方向間隔が 0 以下です"},
        {"submerged superstructure heavier than in air", {{"$空中,水中", 0, "  24.000  24.500"}},
         "57行目：上部工の水中単位体積重量が単位体積重量以上です"},
        {"curtain plate weighing nothing", {{"$単位体積重量  空中,水中", 0, "   0.000  14.000"}},
         "66行目：カーテン版の単位体積重量が 0 以下です"},
        {"rear embedment taller than the superstructure", {{"$埋込長", 0, "   1.000   1.600"}},
         "74行目：後杭の埋込長が上部工の高さを超えています"},
        {"front push-in height taller than the superstructure", {{"$押し込み有効高", 0, "   1.600   0.500"}},
         "77行目：前杭の押込み有効厚が上部工の高さを超えています"},
        {"period with a dropped digit", {{"$周期Ｔ", 0, "   8.000   3.000   7.000   0.000"}},
         "25行目：H.W.Lの波高が砕波限界（波形勾配 0.142）を超えています"},
        {"given wavelength too short for the wave", {{"$波長Ｌ", 0, "   0.000   0.000  30.000   0.000"}},
         "25行目：L.W.Lの波高が砕波限界（波形勾配 0.142）を超えています"},
        {"negative lambda2", {{"$杭の断面/支持力計算", 1, "   0.000  -1.000"}}, "98行目：波圧の補正係数λ2が負の値です"},
        {"cohesion negative at the top of a layer", {{"$ 標高,Ｃ0", 2, " -20.000   5.000  -2.000   2   6   0           0.000"}},
         "94行目：粘着力(前杭側、第2層)が層内で負の値になります（粘着力の基準標高は159行目）"},
        {"structure factor 0", {kLimitState, {"$杭の断面/支持力計算", 12, "   0.000   1.000   1.000   1.000"}},
         "109行目：構造物係数 γiが 0 以下です"},
        {"seismic load factor 0 at seismic time", {kLimitState, {"$杭の断面/支持力計算", 7, "   1.000   0.000   1.000   0.000"}},
         "104行目：荷重係数 γf（地震力）が 0 以下です"},
        {"joint member factor 0", {kLimitState, {"$杭の断面/支持力計算", 15, "       1   0.000"}},
         "112行目：杭頭部の結合計算の部材係数が 0 以下です"},
        {"yield above tensile strength", {kLimitState, {"$杭の断面/支持力計算", 19, " 500.000 490.000"}},
         "116行目：鉄筋の引張降伏強度が引張強度を超えています"},
        {"fatigue row on too short a given wavelength", {kLimitState, {"$杭の断面/支持力計算", 24, "   2.000   1.500   1   2   6.000  10.000   0.000   -15.000      1000"}},
         "121行目：波高が砕波限界（波形勾配 0.142）を超えています"},
        {"negative fatigue lambda1", {kLimitState, {"$杭の断面/支持力計算", 21, "  -1.000   1.000"}},
         "118行目：疲労照査の波圧の補正係数λ1が負の値です"},
        {"negative surface chloride",
         {kLimitState, {"$ 塩化物イオンの検討", 1, "     2.000"}, {"$ 塩化物イオンの検討", 4, "    -0.100"}},
         "152行目：塩化物イオンの表面濃度が負の値です"},
    };
    const std::string t = corrosion_as_checked(load("goda.cal"));
    for (const auto& c : cases)
        EXPECT_EQ(refusal(edited(t, c.edits)), sj(std::string("入力データファイル[TZN_WIN.CAL]の") + c.message)) << c.what;
}

// Unusual designs that can be built are read, each at the edge of the check it comes nearest to.
TEST(InpChecks, ReadsUnusualButPossibleDesigns) {
    const struct {
        const char* what;
        std::initializer_list<Edit> edits;
    } cases[] = {
        {"as it is, in the limit-state method", {kLimitState}},
        {"mound 0 (none) with the curtain plate at the seabed", {{"$ﾏｳﾝﾄﾞ天端", 0, "   0.000"}, {"$ｶｰﾃﾝ版下端", 0, " -15.000"}}},
        {"mound at the seabed", {{"$ﾏｳﾝﾄﾞ天端", 0, " -15.000"}}},
        {"curtain plate reaching the mound top", {{"$ｶｰﾃﾝ版下端", 0, " -12.000"}}},
        {"no curtain plate, its weights 0", {{"$ｶｰﾃﾝ版下端", 0, "   1.500"}, {"$単位体積重量  空中,水中", 0, "   0.000   0.000"}}},
        {"top level below the outline's highest point, pile head as tall as the outline",
         {{"$上部工天端", 0, "   2.500"}, {"$埋込長", 0, "   1.500   1.000"}, {"$押し込み有効高", 0, "   0.000   0.500"},
          {"$引き抜き有効高", 0, "   1.500   0.500"}}},
        {"rear soil starting at the superstructure bottom", {{"$ 土質常数(後杭側)", 3, "   1.500   0.000   0.000   1   1   5          3000.0"}}},
        {"service life 0", {{"$耐用年数", 0, "       0"}}},
        {"wave at 90 degrees", {{"$入射角β", 0, "  90.000  90.000  90.000   0.000"}}},
        {"cohesion rising from 0 at the top of its layer", {{"$ 標高,Ｃ0", 2, " -20.000 -10.000   2.000   2   6   0           0.000"}}},
        {"wavelength just long enough for the wave", {{"$波長Ｌ", 0, "   0.000   0.000  31.691   0.000"}, {"$波高", 0, "   5.000   5.000   4.500   0.000"}}},
        {"lambdas 0 (taken as 1)", {{"$杭の断面/支持力計算", 1, "   0.000   0.000"}}},
    };
    const std::string t = corrosion_as_checked(load("goda.cal"));
    for (const auto& c : cases) EXPECT_EQ(refusal(edited(t, c.edits)), "") << c.what;
}

TEST(InpChecks, SteepestWaveIsTheDeepWaterBreakingLimit) {
    // 0.142 x 9.8 x 100 / 2 pi
    EXPECT_NEAR(steepest_wave_height(false, 10.0, 0.0), 22.1480, 1e-4);
    EXPECT_EQ(steepest_wave_height(false, 0.0, 0.0), 0.0);
}

// What the calculation reads and cannot take, judged where it reads it: refused at the line of
// the item, in the words of its page. goda.cal as above: H.H.W.L. 2.0 and H.W.L. 1.6 above the
// 1.5 bottom; H.W.L. not affected by breaking; 1.5 m piles 3.0 m apart along the line and 5.0 m
// in the row, the rear one raked 10 degrees; two fatigue ranks.
TEST(InpChecks, RefusesWhatTheCalculationReadsAndCannotTakeAtItsLine) {
    const struct {
        const char* what;
        std::initializer_list<Edit> edits;
        const char* message;   // after "入力データファイル[TZN_WIN.CAL]の"
    } cases[] = {
        {"submerged weight 0 under a tide above the bottom", {{"$空中,水中", 0, "  24.000   0.000"}},
         "57行目：上部工の水中単位体積重量が 0 以下です"},
        {"Goda H1/3 5 m at 5 s: 1.8 H1/3 beyond breaking", {{"$周期Ｔ", 0, "   8.000   5.000   7.000   0.000"}},
         "25行目：H.W.Lの波高が砕波限界（波形勾配 0.142）を超えています"},
        {"wave moving away from the wall", {{"$入射角β", 0, "   0.000 120.000  15.000   0.000"}},
         "29行目：H.W.Lの入射角βが90°を超えています"},
        {"curtain plate bottom above the superstructure bottom", {{"$ｶｰﾃﾝ版下端", 0, "   1.600"}},
         "11行目：カーテン版下端高が上部工下面高（10行目）より高くなっています"},
        {"negative plate rebar cover", {{"$鉄筋 ピッチ", 0, " 150.000   180.000  -1.000"}},
         "67行目：カーテン版の鉄筋のかぶりが負の値です"},
        {"allowable rebar stress 0 in the allowable-stress method", {{"$鉄筋 ピッチ", 0, " 150.000     0.000  70.000"}},
         "67行目：カーテン版の鉄筋の許容応力度が 0 以下です"},
        {"plate rebar pitch past a metre", {{"$鉄筋 ピッチ", 0, "1000.500   180.000 100.000"}},
         "67行目：カーテン版の鉄筋ピッチが 1m を超えています（1m あたりの鉄筋の本数が 0 になります）"},
        {"piles closer along the line than their diameter", {{"$杭縦断方向間隔", 0, "   1.499"}},
         "75行目：杭縦断方向間隔（70行目）が杭径より小さくなっています"},
        {"rear pile 1.0 m behind a 1.5 m front pile", {{"$杭間隔", 0, "   1.500   1.000"}},
         "75行目：後杭の杭間隔（a2、72行目）が前杭と後杭の杭径の和の半分より小さくなっています"},
        {"embedment and push-in height beyond the concrete over the head", {{"$押し込み有効高", 0, "   0.501   0.500"}},
         "74行目：前杭の埋込長と押込み有効厚の和が杭頭上の上部工の厚さを超えています"},
        {"pull-out height beyond the embedment", {{"$引き抜き有効高", 0, "   0.500   1.001"}},
         "78行目：後杭の引抜き有効厚が埋込長を超えています"},
        {"wall changing below the tip", {{"$杭厚変化位置", 0, "  30.001   0.000"}},
         "81行目：前杭の杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります"},
        {"wall changing at the tip, with no section below it", {{"$杭厚変化位置", 0, "  30.000   0.000"}},
         "81行目：前杭の杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります"},
        {"negative E0", {{"$ 標高,Ｃ0", 3, " -25.000   0.000   0.000   3   5  50        -100.0"}},
         "95行目：地盤の変形係数E0(前杭側、第3層)が負の値です"},
        {"negative Kh given directly", {{"$ 土質常数(後杭側)", 3, " -15.000   0.000   0.000   1   1   5         -3000.0"}},
         "129行目：横方向地盤反力係数kh(後杭側、第1層)が負の値です"},
        {"a corrosion range starting above the one before it", {{"    -1.000     0.020", 0, "     2.000     0.020"}},
         "141行目：腐食速度の範囲上限(前杭側)が上の範囲の上限（140行目）より高くなっています"},
        {"negative alpha of a road-bridge K method", {{"$ 杭の軸方向バネ定数", 2, "      -1.0       0.0"}},
         "157行目：地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です"},
        {"fatigue material factor 0 with fatigue ranks", {kLimitState, {"$杭の断面/支持力計算", 3, "   1.300   1.000   0.000"}},
         "100行目：材料係数 γm（コンクリート）が 0 以下です"},
        {"fatigue rank moving away from the wall",
         {kLimitState, {"$杭の断面/支持力計算", 23, "   3.000   2.000   1   1   7.000   0.000  95.000   -15.000       100"}},
         "120行目：入射角βが90°を超えています"},
        {"chloride safety factor 0 where the check is made",
         {kLimitState, {"$ 塩化物イオンの検討", 1, "     2.000"}, {"$ 塩化物イオンの検討", 2, "     0.000"}},
         "150行目：塩化物イオンの安全係数γclが 0 以下です"},
        // A deck 0.5 m thick up to x 4, 2.5 m beyond: the front pile at 3.7 raked -20 degrees
        // with 2.0 m embedded has its head at 3.7 - sin 20 x 2.0 = 3.016, under the thin step
        // (the thicker step 0.684 m landward is no concrete over this head). The outline gets two
        // more corners.
        {"raked head under the thin step of a stepped deck",
         {{"$上部工天端", 0, "   4.000"}, {"$杭間隔", 0, "   3.700   3.500"}, {"$杭　長", 0, "  32.000  30.000"},
          {"$埋込長", 0, "   2.000   1.000"}, {"$傾斜角", 0, " -20.000  10.000"}, kStepOutline[0], kStepOutline[1],
          kStepOutline[2], kStepOutline[3], kStepOutline[4]},
         "76行目：前杭の埋込長が上部工の高さを超えています"},
        // A deck 4.0 m high: the front pile at 1.0 raked -20 degrees with 3.0 m embedded has its
        // head at 1.0 - 1.026, beyond the outline's front end.
        {"raked head beyond the outline's end",
         {{"$上部工天端", 0, "   5.500"}, {"$上部工単位体積重量", -3, "   8.000   5.500"},
          {"$上部工単位体積重量", -2, "   0.000   5.500"}, {"$杭間隔", 0, "   1.000   5.000"},
          {"$杭　長", 0, "  33.000  30.000"}, {"$埋込長", 0, "   3.000   1.000"}, {"$傾斜角", 0, " -20.000  10.000"}},
         "76行目：前杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）"},
        {"pile placed beyond the outline's end", {{"$杭間隔", 0, "   1.500   7.000"}},
         "72行目：後杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）"},
        // The main fault first: a 10 m pile ends above the seabed (its wall change at 15 m would
        // be named otherwise), an embedment the whole pile long.
        {"front pile ending above the seabed", {{"$杭　長", 0, "  10.000  30.000"}},
         "73行目：前杭の杭先端が地盤高より上にあります（杭が地盤に届いていません）"},
        {"rear pile raked 10 degrees, ending 0.25 m above the seabed",
         {{"$杭　長", 0, "  30.000  17.500"}},
         "73行目：後杭の杭先端が地盤高より上にあります（杭が地盤に届いていません）"},
        {"embedment as long as the pile", {{"$埋込長", 0, "  30.000   1.000"}}, "74行目：前杭の埋込長が杭長（73行目）以上です"},
        {"tip N beyond the range of a layer's N", {{"$打込み鋼管", 1, "  1000.0    30.0"}},
         "88行目：杭先端位置でのN値(前杭)の値 1000 が範囲 0.0 ～ 999.9 の外です"},
        {"mean N near the tip beyond the range of a layer's N", {{"$打込み鋼管", 2, "    25.0  5000.0"}},
         "89行目：杭先端から上方へ杭径の４倍までの範囲における平均N値(後杭)の値 5000 が範囲 0.0 ～ 999.9 の外です"},
    };
    const std::string t = corrosion_as_checked(load("goda.cal"));
    for (const auto& c : cases)
        EXPECT_EQ(refusal(edited(t, c.edits)), sj(std::string("入力データファイル[TZN_WIN.CAL]の") + c.message)) << c.what;
}

// Possible designs, and impossible values where the calculation never reads them, are read.
TEST(InpChecks, ReadsPossibleDesignsAndValuesItNeverReads) {
    const struct {
        const char* what;
        std::initializer_list<Edit> edits;
    } cases[] = {
        {"submerged weight 0, every tide below the bottom",
         {{"$H.H.W.L.", 0, "   1.000"}, {"$H.W.L.  ", 0, "   1.400"}, {"$空中,水中", 0, "  24.000   0.000"}}},
        {"seismic load factor negative at wave time", {kLimitState, {"$杭の断面/支持力計算", 7, "  -1.000   1.000   1.000   0.000"}}},
        {"fatigue load factors 0 (never read)", {kLimitState, {"$杭の断面/支持力計算", 5, "   1.100   0.900   1.000   0.000"}}},
        {"allowable rebar stress 0 in the limit-state method", {kLimitState, {"$鉄筋 ピッチ", 0, " 150.000     0.000  70.000"}}},
        {"chloride safety factor 0 without the check", {kLimitState, {"$ 塩化物イオンの検討", 2, "     0.000"}}},
        {"touching piles along the line and in the row", {{"$杭縦断方向間隔", 0, "   1.500"}, {"$杭間隔", 0, "   1.500   1.500"}}},
        {"raked 20 degrees, 1.59 m along the axis: 1.494 m vertically in 1.5 m",
         {{"$傾斜角", 0, "  20.000  10.000"}, {"$埋込長", 0, "   1.590   1.000"}, {"$押し込み有効高", 0, "   0.000   0.500"}}},
        {"raked rear pile's pull-out height as long as its embedment along the axis", {{"$引き抜き有効高", 0, "   0.500   1.000"}}},
        {"equal corrosion levels", {{"    -1.000     0.020", 0, "     1.500     0.020"}}},
        {"wave at -90 degrees", {{"$入射角β", 0, "   0.000 -90.000  15.000   0.000"}}},
        {"Goda wave at the breaking limit in 1.8 H1/3", {{"$波高", 0, "   5.000   7.874   4.500   0.000"}}},
        {"wall changing 0.01 m above the tip, where the stresses below it are still checked",
         {{"$杭厚変化位置", 0, "  29.990   0.000"}}},
        {"negative Kh where the K method takes N", {{"$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   3  10          -5.000"}}},
        {"raked head under the thick part of a stepped deck",
         {{"$上部工天端", 0, "   4.000"}, {"$杭間隔", 0, "   4.300   2.500"}, {"$杭　長", 0, "  32.000  30.000"},
          {"$埋込長", 0, "   2.000   1.000"}, {"$傾斜角", 0, "  20.000  10.000"}, kStepOutline[0], kStepOutline[1],
          kStepOutline[2], kStepOutline[3], kStepOutline[4]}},
        {"tip N values at the top of their range", {{"$打込み鋼管", 1, "   999.9   999.9"}, {"$打込み鋼管", 2, "   999.9   999.9"}}},
    };
    const std::string t = corrosion_as_checked(load("goda.cal"));
    for (const auto& c : cases) EXPECT_EQ(refusal(edited(t, c.edits)), "") << c.what;
}
