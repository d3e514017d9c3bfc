// Page 3's binding table, as data.
#include "BindingTables.h"

namespace qpx::pages {

namespace {
constexpr const char* kUnitWeight = "##0.000";
constexpr const char* kUnitWeightGuide = "単位体積重量(kN/m3)を入力します。";

// Box and element are separate because the numbering differs. The lambda names FieldRef as its
// return type, since it hands back a bare pointer to the element.
Binding unitWeight(int box, int element) {
    return {Kind::TextBox, "txt_gm6", {box}, [element](ProjectData& d) -> FieldRef { return &d.SuperUnitWeight[element]; },
            Shown::Pattern, kUnitWeight, Stored::Number, Compared::Number, {}, kUnitWeight, {kUnitWeightGuide}};
}
}  // namespace

// Boxes 2 and 3 edit elements 0 and 1.
const std::vector<Binding>& Page3Table() {
    static const std::vector<Binding> rows = {unitWeight(2, 0), unitWeight(3, 1)};  // γ, γ’
    return rows;
}

}  // namespace qpx::pages
