// The whole-number fields of the calculation input file TZN_WIN.CAL: how one is written, and the
// values each may take. The engine's reader and the check list's reader take every such field
// through these, so the check list refuses exactly what the engine refuses, and the two never
// print or compute with a switch that no page of the front end can set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Largest magnitude of any number of the file (exclusive): no quantity comes near it in the
// file's units.
constexpr double kRealLimit = 1.0e7;
// Least magnitude of a number of the file other than 0: the finest digits the front end writes
// are seven decimals (the joint's rebar ratios), so a smaller value (1e-300, a subnormal) was
// never typed. Held to it, a value that must be positive keeps every quotient and product of the
// calculation finite, as kRealLimit keeps the large ones.
constexpr double kRealLeast = 1.0e-7;
constexpr int kWholeFieldLimit = static_cast<int>(kRealLimit) - 1;

// Whether the file's writer put a label line after each text (the title, the name of the
// arbitrary tide level, the pair of force names), by the version number on the file's first
// line. Every version of the labelled format does, from 2000 on (the front end numbers no
// version below): a line there that is no label is the text's own tail, cut off by a line end
// inside the text, whatever its first word looks like. A file of another version has no such
// label, and the line after a text is its next field.
constexpr bool labels_follow_texts(double version) { return version >= 2000.0; }

// Where a real read from an input file stands against those two bounds: every reader of the
// calculation input and of the engine's optional inputs refuses the same values.
enum class RealScale { fine, too_small, too_large };
constexpr RealScale real_scale(double v) {
    const double m = v < 0.0 ? -v : v;
    if (v != 0.0 && m < kRealLeast) return RealScale::too_small;
    if (!(m < kRealLimit)) return RealScale::too_large;
    return RealScale::fine;
}

// A whole-number token: an optional sign and digits, or the same with a point and zeros after
// it ("1.000", the form the front end writes two switches in). A lone "-" is the file's way of
// writing 0. Anything else gives nullopt: an exponent ("5e1" is not 5, nor is it read as 50), a
// fraction ("1.5"), letters, an empty token, a number beyond the range of int.
std::optional<int> cal_whole(std::string_view tok);

// One whole-number item of the file and the values it may take, lo to hi (both accepted).
struct CalWhole {
    enum Kind {
        code,   // a switch or a code: any other value names nothing
        count,  // the number of lines that follow: hi is the room the readers keep
        value,  // a quantity in whole units
    };
    const char* item;   // UTF-8, as the refusals name it
    Kind kind;
    int lo;
    int hi;
};

// The refusal of tok as a value of f, as cp932 text without the file and the line (the readers
// put those in front in their own words); empty when tok is a whole number within f, which is
// then stored in v.
std::string cal_whole_fault(const CalWhole& f, std::string_view tok, int& v);

// The whole-number fields, in the order of the file. The two readers take the same fields from
// the same lines; only the wording around the refusal is each program's own.
namespace cal_field {

constexpr CalWhole kDesignStandard{"設計基準", CalWhole::code, 1, 2};
constexpr CalWhole kWaveFormula{"波圧公式", CalWhole::code, 1, 2};
constexpr CalWhole kWaveActionRange{"波圧作用範囲", CalWhole::code, 1, 2};
// 1 wave, 2 wave and seismic, 3 not studied, 4 not studied but drawn.
constexpr CalWhole kStudyPattern{"検討SW", CalWhole::code, 1, 4};
// The switches of the wave table, one per tide level, studied or not: the front end's grid
// writes 1 or 2 in every row.
constexpr CalWhole kBreaking{"砕波影響", CalWhole::code, 1, 2};
constexpr CalWhole kWaveLengthMode{"波長SW", CalWhole::code, 1, 2};
constexpr CalWhole kTroughCheck{"引き波SW", CalWhole::code, 1, 2};
constexpr CalWhole kUpliftMode{"揚圧力SW", CalWhole::code, 1, 2};
constexpr CalWhole kSeismicInputMode{"震度の入力方法", CalWhole::code, 0, 1};
// A service life is a count of years; its bound is the bound of every other number of the file.
constexpr CalWhole kServiceLife{"耐用年数", CalWhole::value, -kWholeFieldLimit, kWholeFieldLimit};
// 1 corrosion inside the curtain wall, 2 none; 0 reads as none too.
constexpr CalWhole kCurtainCorrosion{"ｶｰﾃﾝｳｵｰﾙ内の腐食", CalWhole::code, 0, 2};
constexpr CalWhole kOutlinePoints{"上部工の点", CalWhole::count, 0, 50};
constexpr CalWhole kCurtainType{"カーテン版のタイプ", CalWhole::code, 1, 5};
constexpr CalWhole kPileType{"杭タイプ", CalWhole::code, 1, 2};
constexpr CalWhole kDrivingMethod{"打設工法", CalWhole::code, 1, 3};
constexpr CalWhole kPileTip{"杭先端支持方法", CalWhole::code, 1, 2};
constexpr CalWhole kTipTreatment{"先端処理方法", CalWhole::code, 1, 6};
// The front end writes at most 15 layers a side, and the check list's page holds 15.
constexpr CalWhole kSoilLayers[2] = {{"土質常数（前杭側）の層", CalWhole::count, 0, 15},
                                     {"土質常数（後杭側）の層", CalWhole::count, 0, 15}};
constexpr CalWhole kFriction{"負の周面摩擦ｓｗ", CalWhole::code, 1, 5};
constexpr CalWhole kKMethod{"Ｋ値の計算法", CalWhole::code, 1, 6};
// N values above 1000 are no soil test; the result files print N as a whole number.
constexpr CalWhole kNValue{"Ｎ値", CalWhole::value, 0, 1000};
constexpr CalWhole kMomentTable{"断面変化位置", CalWhole::code, 0, 1};
constexpr CalWhole kCurtainWeightInPile{"杭の断面/支持力計算", CalWhole::code, 0, 1};
constexpr CalWhole kDesignMethod{"設計法", CalWhole::code, 0, 1};
constexpr CalWhole kJointCheck{"杭頭部の結合計算の検討", CalWhole::code, 0, 1};
constexpr CalWhole kFatigueRows{"疲労検討の波", CalWhole::count, 0, 20};
// The breaking switch of a fatigue row where the Goda limit-state check reads it; elsewhere a
// row may also hold 0: the Kuroda/Hiroi grid has no breaking column, so a row added there
// keeps the switch unset.
constexpr CalWhole kFatigueBreaking{"砕波影響", CalWhole::code, 1, 2};
constexpr CalWhole kFatigueBreakingUnread{"砕波影響", CalWhole::code, 0, 2};
// Waves of a fatigue rank, in thousands. A negative count would subtract the rank's damage from
// the others' and could turn a fatigue failure into none; a rank of no waves (0) damages nothing.
constexpr CalWhole kOccurrences{"疲労検討の波の回数", CalWhole::value, 0, kWholeFieldLimit};
constexpr CalWhole kPileType2{"杭タイプ", CalWhole::code, 1, 2};
constexpr CalWhole kPileWeightCorrosion{"杭重量（腐食前/腐食後）", CalWhole::code, 0, 1};
constexpr CalWhole kPileHeadCut{"杭頭部水平カット", CalWhole::code, 0, 1};
// 0 conventional, 1 slip layer (the front end always writes 0).
constexpr CalWhole kConstructionMethod{"杭の施工方法", CalWhole::code, 0, 1};
constexpr CalWhole kBucklingLength{"座屈長", CalWhole::code, 0, 1};
constexpr CalWhole kCorrosionRanges{"腐食範囲", CalWhole::count, 0, 8};
constexpr CalWhole kMaxFriction{"最大周面摩擦力度の推定", CalWhole::code, 0, 1};
constexpr CalWhole kCrackMethod{"ひび割れの計算方法", CalWhole::code, 1, 2};
constexpr CalWhole kChlorideCheck{"塩化物イオンの検討", CalWhole::code, 1, 2};
constexpr CalWhole kAxialSpring{"杭の軸方向バネ定数の算定方法", CalWhole::code, 0, 1};
constexpr CalWhole kPileStressCheck{"杭の応力度照査", CalWhole::code, 0, 1};

}  // namespace cal_field
