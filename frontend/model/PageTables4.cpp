// Page 4's binding tables, as data: the curtain plate's shape tab and the limit-state tab's
// boxes (the wave grids follow the formula's layout, see WaveLayouts.h).
#include "BindingTables.h"

namespace qpx::pages {

namespace {

using rows::f;

constexpr const char* kDimGuide = "各部の寸法を入力します。";
constexpr const char* kWeightGuide = "単位体積重量(kN/m3)を入力します。";
// The reinforcement shows one decimal and, where typed, the further ones (up to three) that the
// files carry, so that leaving the box changes no typed value.
constexpr const char* kRebarShown = "##0.0##";
constexpr const char* kRebarLeave = "0.0##";
constexpr const char* kRebarGuide = "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します。";

Binding shapeNumber(int i, FieldOf field, const char* shown, const char* leave, const char* guide) {
    return {Kind::TextBox, "txt_gm7", {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number,
            {}, leave, {guide}};
}
Binding dim(int i, int element) {
    return shapeNumber(i, [element](ProjectData& d) { return f(d.CurtainDim[static_cast<size_t>(element)]); },
                       "##0.000", "0.000", kDimGuide);
}

}  // namespace

const std::vector<Binding>& Page4ShapeRows() {
    static const std::vector<Binding> rows = {
        dim(0, 0), dim(1, 1), dim(2, 2), dim(3, 3), dim(4, 4), dim(5, 5),
        shapeNumber(13, [](ProjectData& d) { return f(d.CurtainPileOffset); }, "##0.000", "0.000", nullptr),
        dim(14, 6),
        shapeNumber(6, [](ProjectData& d) { return f(d.CurtainUnitWeight[0]); }, "##0.000", "0.000", kWeightGuide),
        shapeNumber(7, [](ProjectData& d) { return f(d.CurtainUnitWeight[1]); }, "##0.000", "0.000", kWeightGuide),
        shapeNumber(8, [](ProjectData& d) { return f(d.CurtainRebar.pitch); }, kRebarShown, kRebarLeave, kRebarGuide),
        shapeNumber(9, [](ProjectData& d) { return f(d.CurtainRebar.allowStress); }, kRebarShown, kRebarLeave, kRebarGuide),
        shapeNumber(10, [](ProjectData& d) { return f(d.CurtainRebar.cover); }, kRebarShown, kRebarLeave, kRebarGuide),
        shapeNumber(11, [](ProjectData& d) { return f(d.CurtainRebar.yieldStrength); }, kRebarShown, kRebarLeave,
                    "使用鉄筋の引張降伏強度の特性値fyk(N/mm2)を入力します。"),
        shapeNumber(12, [](ProjectData& d) { return f(d.CurtainRebar.tensileStrength); }, kRebarShown, kRebarLeave,
                    "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します。"),
        // Types 1-4 turn on their own button, any other code the last one; the store writes 5
        // unless one of the first four is on.
        {Kind::Options, "opt_gm7", {0, 1, 2, 3, 4}, [](ProjectData& d) -> FieldRef { return &d.CurtainType; },
         Shown::OnWhenEqElseLast, nullptr, Stored::Code, Compared::Code, {1, 2, 3, 4, 5}, nullptr,
         {"形状タイプを指定します。type-1の場合、寸法ｄを自動計算します。"}},
    };
    return rows;
}

namespace {

using rows::f;

constexpr const char* kLambdaGuide = "波圧の補正係数λを入力します。（黒田／広井式で使用）";
constexpr const char* kLevel = "##0.000";

Binding number(const char* box, int i, FieldOf field, const char* shown, const char* leave, const char* guide) {
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number, {},
            leave, {guide}};
}

// The first button stands for code 1, the second for code 2; a code outside the two turns on
// neither, and the store then writes 2.
Binding pair(int i, FieldOf field, const char* guide) {
    return {Kind::Options, "opt_gm15", {i, i + 1}, std::move(field), Shown::OnWhenEq, nullptr, Stored::Code,
            Compared::Code, {1, 2}, nullptr, {guide}};
}

}  // namespace

const std::vector<Binding>& Page4FatigueBoxes() {
    // The correction factors keep three decimals like page 2's: a factor of 0.85 must not
    // become 0.9 because the page was visited.
    static const std::vector<Binding> rows = {
        number("txt_gm14", 7, [](ProjectData& d) { return f(d.FatigueWaveBlock.lambda1); }, "#0.000", "#0.000",
               kLambdaGuide),
        number("txt_gm14", 8, [](ProjectData& d) { return f(d.FatigueWaveBlock.lambda2); }, "#0.000", "#0.000",
               kLambdaGuide),
        number("txt_gm14", 9, [](ProjectData& d) { return f(d.FatigueWaveBlock.studyTideLevel); }, kLevel, kLevel,
               "疲労限界状態で検討する潮位を入力します。"),
    };
    return rows;
}

const std::vector<Binding>& Page4DurabilityInputs() {
    static const std::vector<Binding> rows = {
        number("txt_gm15", 6, [](ProjectData& d) { return f(d.LimitWaveBlock.clim); }, kLevel, kLevel,
               "鋼材腐食発生限界濃度を入力します。"),
        number("txt_gm15", 7, [](ProjectData& d) { return f(d.LimitWaveBlock.c0); }, kLevel, kLevel,
               "コンクリート表面における塩化物イオン濃度を入力します。"),
        number("txt_gm15", 8, [](ProjectData& d) { return f(d.LimitWaveBlock.diffusionCoef); }, kLevel, kLevel,
               "コンクリートの塩化物イオンに対する拡散係数の特性値を入力します。"),
        // A whole number on show; typed decimals stay (the files carry three).
        number("txt_gm15", 9, [](ProjectData& d) { return f(d.LimitWaveBlock.crackConstant); }, "##0.###", "##0.###",
               "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数を入力します。"),
        pair(4, [](ProjectData& d) { return f(d.LimitWaveBlock.crackMethod); }, "曲げひび割れの計算方法を指定します。"),
        pair(6, [](ProjectData& d) { return f(d.LimitWaveBlock.chlorideCheck); },
             "塩化物イオン濃度の検討を行うかどうか指定します。"),
    };
    return rows;
}

std::array<ShapeBoxState, 7> ShapeBoxesEnabled(int type) {
    if (type < 1 || type > 4) type = 5;
    const bool t1 = type == 1, t2 = type == 2, t3 = type == 3, t4 = type == 4, t5 = type == 5;
    return {{
        {0, 0, true},                      // a
        {1, 1, !t3},                       // b
        {2, 2, true},                      // c
        {3, 3, t2 || t4 || t5},            // d
        {4, 4, t2 || t4 || t5},            // e
        {5, 5, t1 || t4 || t5},            // n or f
        {14, 15, t5},                      // g
    }};
}

}  // namespace qpx::pages
