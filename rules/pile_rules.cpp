// The pile rules' arithmetic and faults: embedment, edges, heads, tips, walls and changes.
#include "pile_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pile_rules {

namespace {

// Whether x rounds to 0 at two decimals as the engine rounds (a half within 0.0001 of the last
// digit goes to the even neighbour, here 0).
bool zero_at_two_decimals(double x) { return !(std::fabs(x) * 100.0 >= 0.5001); }

}  // namespace

bool rake_beyond(double angle_deg) { return !(std::fabs(angle_deg) <= kMaxRake); }

// The result may be negative, and pile_joint::nothing_to_join relies on that: 0.2 m embedded at 30
// degrees with a diameter of 1.0 m and a level cut gives 0.173 - 0.25 = -0.077. The cut takes the
// same off for either sign of the rake.
double vertical_embedment(double embed, double angle_deg, double diameter, bool cut) {
    const double a = angle_deg * kDegRad;
    double v = std::cos(a) * embed;
    if (cut) v -= std::fabs(std::sin(a) * diameter / 2.0);
    return v;
}

double outline_top_at(const std::vector<double>& x, const std::vector<double>& y, double at) {
    const size_t n = std::min(x.size(), y.size());
    double highest = -1e300, top = -1e300;
    bool spans = false;
    for (size_t i = 0; i < n; ++i) {
        highest = std::max(highest, y[i]);
        const size_t j = (i + 1) % n;
        const double x0 = x[i], x1 = x[j];
        // Both ends of a side count, so an abscissa at a corner is met by both sides there. With
        // corners (0,0), (4,0), (4,2), (0,1), the abscissa 2 meets the bottom at 0 and the sloping
        // top at 1.5, and 1.5 is kept.
        if (at < std::min(x0, x1) || at > std::max(x0, x1)) continue;
        spans = true;
        // A vertical side contributes its upper end; any other side its height over the abscissa.
        top = std::max(top, x0 == x1 ? std::max(y[i], y[j]) : y[i] + (y[j] - y[i]) * (at - x0) / (x1 - x0));
    }
    // An abscissa that no side spans takes the highest corner instead; without corners this is the
    // -1e300 start value.
    return spans ? top : highest;
}

int origin_corner(const std::vector<double>& x, const std::vector<double>& y, double bottom) {
    const size_t n = std::min(x.size(), y.size());
    int left = -1;
    for (size_t i = 0; i < n; ++i) {
        // This must stay equal to outline_rule::kSameLevel: outline_refusal finds the bottom's
        // corners with both and counts on them agreeing.
        if (!(std::fabs(y[i] - bottom) < 0.00001)) continue;
        if (left < 0 || x[i] < x[static_cast<size_t>(left)]) left = static_cast<int>(i);
    }
    return left;
}

double head_abscissa(double pos, double angle_deg, double embed) { return pos + std::sin(angle_deg * kDegRad) * embed; }

double edge_distance(bool rear, double pos, double diameter, double angle_deg, double width) {
    // A raked pile cut level is wider than its diameter, by 1 / cos of the rake.
    const double half = (diameter / 2.0) / std::cos(angle_deg * kDegRad);
    return rear ? width - pos - half : pos - half;
}

bool edge_fault(double edge, bool limit_state) {
    if (!(edge > 0.0)) return true;
    // At the limit state an edge of 0.005 m is at fault, as it rounds to 0.00, while 0.006 m runs.
    return limit_state && zero_at_two_decimals(edge);
}

std::optional<double> thickness_over_pile(const std::vector<double>& x, const std::vector<double>& y, double bottom,
                                          double pos, double angle_deg, double embed) {
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return std::nullopt;
    const double at = head_abscissa(pos, angle_deg, embed);
    // Only the first n abscissas are searched, those that have a level; n is above 0 here, so lo
    // and hi can be dereferenced. A head exactly at either end is still inside.
    const auto [lo, hi] = std::minmax_element(x.begin(), x.begin() + static_cast<long>(n));
    if (at < *lo || at > *hi) return std::nullopt;
    return outline_top_at(x, y, at) - bottom;
}

// pile_head::fault picks the line to refuse by searching these texts for 引抜き and 押込み有効厚が, so
// rewording one can move its refusal to another value. The text of the sum has 押込み有効厚の and so
// falls to the embedment.
const char* head_fault(double embed, double embed_v, double push, double pull, double thickness) {
    if (embed_v > thickness) return "の埋込長が上部工の高さを超えています";
    if (push > thickness) return "の押込み有効厚が上部工の高さを超えています";
    // Each may fit alone and not together: 0.8 and 0.8 in a thickness of 1.5.
    if (embed_v + push > thickness) return "の埋込長と押込み有効厚の和が杭頭上の上部工の厚さを超えています";
    if (pull > thickness) return "の引抜き有効厚が上部工の高さを超えています";
    if (pull > embed) return "の引抜き有効厚が埋込長を超えています";
    return nullptr;
}

bool meet_along_line(double spacing, double d_front, double d_rear) { return spacing < std::max(d_front, d_rear); }

bool meet_in_row(double row_distance, double d_front, double d_rear) {
    return row_distance < (d_front + d_rear) / 2.0;
}

bool axes_meet_below(double row_distance, double d_front, double d_rear, double angle_front, double angle_rear,
                     double depth_front_tip, double depth_rear_tip) {
    // The gap between the axes changes evenly with depth, so it is tested at the shallower tip,
    // the last depth both piles reach. Rakes of -5 and 5 degrees, 3 m apart, leave 3 - 0.175 x 10
    // = 1.25 m at 10 m.
    const double z = std::max(0.0, std::min(depth_front_tip, depth_rear_tip));
    const double gap = row_distance + (std::tan(angle_front * kDegRad) - std::tan(angle_rear * kDegRad)) * z;
    return gap < (d_front + d_rear) / 2.0;
}

double axis_depth(double below_embed, double angle_deg) { return std::cos(angle_deg * kDegRad) * below_embed; }

double tip_level(double bottom, double length, double embed, double angle_deg) {
    return bottom - axis_depth(length - embed, angle_deg);
}

bool tip_above_seabed(double bottom, double seabed, double length, double embed, double angle_deg) {
    // Levels typed in decimals: a tip at the seabed may come out a few bits above it.
    return tip_level(bottom, length, embed, angle_deg) > seabed + 1e-9;
}

double reach_needed(double depth, double angle_deg) { return depth / std::cos(angle_deg * kDegRad); }

bool short_of_bearing(double need, double length_below_embedment) { return need > length_below_embedment; }

bool wall_fits(double thickness, double diameter) {
    const double t = thickness * 0.001, d = diameter * 0.001;
    return thickness >= kWallUnit / 2.0 && 2.0 * t <= d;
}

std::string wall_fault(const char* which, double thickness, double diameter) {
    static_assert(kWallUnit == 0.001, "the refusal quotes the unit");
    if (wall_fits(thickness, diameter)) return {};
    // Repeats the first half of wall_fits to tell which half failed; what is left is a wall
    // thicker than the radius.
    if (!(thickness >= kWallUnit / 2.0))
        return std::string("の") + which + "が 0.001mm 未満です（杭厚さは 0.001mm 単位で持ち、それより薄い杭厚さは 0 になります）";
    return std::string("の") + which + "が杭径に合いません";
}

bool change_off_pile(double pos, double length) {
    if (!(pos > 0.0)) return false;
    // Compared in whole millimetres, so that binary fractions do not decide the limit: on a 20 m
    // pile a change at 19.99 leaves 10 and passes, one at 19.995 leaves 5 and is refused.
    return std::llround(length * 1000.0) - std::llround(pos * 1000.0) < 10;
}

std::string change_fault(double pos, double length) {
    return change_off_pile(pos, length) ? "の杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります" : "";
}

std::string tip_n_fault(const char* item, int p, double n) {
    // Both ends of the range pass and a NaN does not. The text below quotes the range in figures,
    // so it has to follow kTipNMax.
    if (n >= 0.0 && n <= kTipNMax) return {};
    char v[64];
    std::snprintf(v, sizeof v, "%g", n);
    return std::string(item) + (p == 0 ? "(前杭)" : "(後杭)") + "の値 " + v + " が範囲 0.0 ～ 999.9 の外です";
}

}  // namespace pile_rules
