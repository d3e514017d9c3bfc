// Page 7's legend of the K methods, as data.
#include "Page7.h"

namespace qpx::pages {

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
