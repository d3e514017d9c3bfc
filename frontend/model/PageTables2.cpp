// Page 2's binding tables, as data: the formula and action-range options and the correction
// factors (the wave grids follow the formula's layout, see WaveLayouts.h).
#include "BindingTables.h"

namespace qpx::pages {

namespace {

using rows::f;

constexpr const char* kLambdaGuide = "波圧の補正係数λを入力します。（黒田／広井式で使用）";

// The first button stands for code 1, the second for code 2; a code outside the two turns on
// neither button, and the store then writes 2.
Binding pair(int i, FieldOf field) {
    return {Kind::Options, "opt_gm3", {i, i + 1}, std::move(field), Shown::OnWhenEq, nullptr, Stored::Code,
            Compared::Code, {1, 2}, nullptr, {}};
}

Binding lambda(int i, int k) {
    return {Kind::TextBox, "txt_gm4", {i}, [k](ProjectData& d) { return f(d.PressureLambda[k]); }, Shown::Pattern,
            "#0.000", Stored::Number, Compared::Number, {}, "##0.000", {kLambdaGuide}};
}

}  // namespace

const std::vector<Binding>& Page2Options() {
    static const std::vector<Binding> rows = {
        pair(0, [](ProjectData& d) { return f(d.WaveFormula); }),
        pair(2, [](ProjectData& d) { return f(d.WaveActionRange); }),
    };
    return rows;
}

const std::vector<Binding>& Page2Factors() {
    static const std::vector<Binding> rows = {lambda(5, 0), lambda(6, 1)};
    return rows;
}

}  // namespace qpx::pages
