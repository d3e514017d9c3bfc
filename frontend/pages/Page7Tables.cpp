// Page 7's binding rows and the legend of the K methods, as data. The grids are not rows of the
// table: they pass through the working copy (see Page7).
#include "Page7.h"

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

const std::array<const char*, 6>& KMethodLegend() {
    // The inner blanks set the parenthesised sources apart on the wrapped second line.
    static const std::array<const char*, 6> lines = {
        "1：Kh値直接入力",
        "2：Kh = 1500・N",
        "3：N値→Kh値     （横山の図）",
        "4：N値→Kh値           （道路橋示方書）",
        "5：E0値→Kh値         （道路橋示方書）",
        "6：粘性土qu→N値→Kh値",
    };
    return lines;
}

}  // namespace qpx::pages
