// Page 8's binding table, as data.
#include "BindingTables.h"

namespace qpx::pages {

// Builds the page's rows once, on the first call, and hands out the same table afterwards. Each
// loading state adds a name row and then four number rows, all on the control array txt_gm11. The
// rows hold no project: an accessor is given the ProjectData and returns the address of the field
// to use.
const std::vector<Binding>& Page8Boxes() {
    static const std::vector<Binding> rows = [] {
        constexpr const char* kForce = "##0.000";
        using Field = StatePair<double> ProjectData::*;
        struct Quantity { Field field; const char* guide; };
        const Quantity quantities[] = {
            {&ProjectData::ExtForceV, "鉛直力を入力します。（↓方向：＋値　↑方向：－値）"},
            {&ProjectData::ExtForceX, "鉛直力作用位置(X)を入力します。"},
            {&ProjectData::ExtForceH, "水平力を入力します。（→方向：＋値　←方向：－値）"},
            {&ProjectData::ExtForceY, "水平力作用位置(Y)を入力します。"},
        };
        std::vector<Binding> r;
        // State 0 takes indices 0 to 4 and state 1 takes 5 to 9; the third StatePair element gets
        // no row.
        for (int s = 0; s < 2; ++s) {
            // The name is kept exactly as typed: no trimming, never rewritten.
            r.push_back({Kind::TextBox, "txt_gm11", {5 * s},
                         [s](ProjectData& d) -> FieldRef { return &d.ExtForceName[s]; }, Shown::Text, nullptr,
                         Stored::Text, Compared::Text, {}, nullptr, {"外力の名称を入力します。（半角19文字まで）"},
                         nullptr, true});
            // The order of quantities fixes the box: s = 1, k = 2 gives index 8 for ExtForceH[1].
            for (int k = 0; k < 4; ++k) {
                // Captured by value, because quantities is gone when the accessor runs.
                const Field field = quantities[k].field;
                r.push_back({Kind::TextBox, "txt_gm11", {5 * s + 1 + k},
                             [s, field](ProjectData& d) -> FieldRef { return &(d.*field)[s]; }, Shown::Pattern, kForce,
                             Stored::Number, Compared::Number, {}, kForce, {quantities[k].guide}, "外力なし"});
            }
        }
        return r;
    }();
    return rows;
}

}  // namespace qpx::pages
