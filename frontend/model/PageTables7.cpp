// Page 7's binding rows, as data. The grids are not rows of the table: they pass through the
// page's working copy.
#include "BindingTables.h"

namespace qpx::pages {

const std::vector<Binding>& Page7Boxes() {
    static const std::vector<Binding> rows = [] {
        constexpr const char* kGuide = "粘土層の粘着力基準高（DL:m）を入力します。";
        constexpr const char* kPattern = "##0.000";
        std::vector<Binding> r;
        const char* boxes[] = {"txt_gm10", "txt_gm16"};
        for (int s = 0; s < 2; ++s)
            r.push_back({Kind::TextBox, boxes[s], {6},
                         [s](ProjectData& d) -> FieldRef { return &d.SoilProfile[s].cohesionRefLevel; },
                         Shown::Pattern, kPattern, Stored::Number, Compared::Number, {}, kPattern, {kGuide}});
        return r;
    }();
    return rows;
}

}  // namespace qpx::pages
