// The reader's refusal of an outline (see outline_refusal.h).
#include "outline_refusal.h"

#include "line_ref.h"
#include "outline_rule.h"
#include "outline_width.h"
#include "pile_rules.h"

#include <cmath>
#include <cstdio>

namespace outline_refusal {

namespace {

// The corners' lines as one span, "（52～55行目）".
std::string corner_lines(const std::vector<int>& point_line) {
    // front and back of an empty vector are undefined, so no corners give no span.
    if (point_line.empty()) return {};
    // Only the first and last lines are printed, which takes the corners' lines to run in file
    // order.
    return "（" + std::to_string(point_line.front()) + "～" + std::to_string(point_line.back()) + "行目）";
}

}  // namespace

std::optional<Refusal> fault(const std::vector<double>& x, const std::vector<double>& y, double bottom, int count_line,
                             const std::vector<int>& point_line, int bottom_line) {
    const int n = static_cast<int>(x.size());
    const auto at = [&point_line](int i) { return point_line[static_cast<size_t>(i)]; };
    const double width = outline_rule::bottom_width(x, y, bottom);
    // bottom_width gives 0 both for a single corner at the bottom and for none, so it is
    // origin_corner's -1 that tells a missing bottom. Past this test at least one corner lies at
    // the bottom, so lo and hi below are both set before at() indexes with them.
    if (pile_rules::origin_corner(x, y, bottom) < 0 || width < 0.0)
        return Refusal{count_line, "上部工の標高" + corner_lines(point_line) + "に躯体の底面" + line_ref(bottom_line) +
                                       "と同じ高さが無い"};
    if (outline_width::too_wide(width)) {
        // The span is made by the corners at the bottom level farthest apart.
        int lo = -1, hi = -1;
        for (int i = 0; i < n; ++i) {
            // The same tolerance as bottom_width, so the two corners named are those whose
            // distance is the width printed.
            if (!(std::fabs(y[static_cast<size_t>(i)] - bottom) < outline_rule::kSameLevel)) continue;
            if (lo < 0 || x[static_cast<size_t>(i)] < x[static_cast<size_t>(lo)]) lo = i;
            if (hi < 0 || x[static_cast<size_t>(i)] > x[static_cast<size_t>(hi)]) hi = i;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.3f m", width);
        return Refusal{count_line, "上部工の底面の幅 " + std::string(text) + " が 100 m を超えています（" +
                                       std::to_string(at(lo)) + "行目、" + std::to_string(at(hi)) + "行目の構成点の間）"};
    }
    const outline_rule::Verdict v = outline_rule::judge(x.data(), y.data(), n, bottom);
    // Corners are counted from 1 in the words and from 0 in the verdict: index 0 is 1点目.
    const auto corner = [&](int i) { return std::to_string(i + 1) + "点目" + line_ref(at(i)); };
    switch (v.fault) {
    case outline_rule::Fault::below_bottom:
        return Refusal{at(v.point), "上部工構成点の" + std::to_string(v.point + 1) + "点目が上部工下面高" +
                                        line_ref(bottom_line) + "より低い位置にあります"};
    case outline_rule::Fault::no_width:
        return Refusal{at(v.point), "上部工構成点" + corner_lines(point_line) + "で上部工下面高" + line_ref(bottom_line) +
                                        "にある点がすべて同じ位置にあり、上部工の底面に幅がありません"};
    case outline_rule::Fault::crossing:
        // The modulo closes the outline: of 4 corners, the side from index 3 is named as running
        // from 4点目 to 1点目.
        return Refusal{at(v.point), "上部工構成点の" + corner(v.point) + "から" + corner((v.point + 1) % n) + "への辺と" +
                                        corner(v.other) + "から" + corner((v.other + 1) % n) +
                                        "への辺が交差しています（上部工の形状を長方形と三角形に分割できません）"};
    case outline_rule::Fault::none: break;
    }
    return std::nullopt;
}

}  // namespace outline_refusal
