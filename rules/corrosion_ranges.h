// The corrosion ranges of a pile side: levels that run down the pile from its head, rates that
// thin the wall, and a wall that outlasts the service life in every range it meets. The
// calculation's reader and the check list's reader judge the tables by these, in the same words,
// at the range's line; an order fault stands at the lower range and names the line above.
#pragma once

#include "pile_rules.h"
#include "pile_wall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace corrosion_ranges {

inline const char* side_name(int side) { return side == 0 ? "前杭側" : "後杭側"; }

// Two depths closer than this (m) are one level: the first range starts at the superstructure
// bottom within it, and a point of the pile lies in a range whose top is within it.
constexpr double kSame = 0.0001;

// A negative rate would let the corroded pile grow thicker than the new one.
inline std::string rate_fault(int side, double rate) {
    return rate < 0.0 ? std::string("腐食速度(") + side_name(side) + ")が負の値です" : std::string();
}

// The ranges follow each other down the pile; an equal level is a range of no height. upper and
// above: the range's top and the one before it, whose line is above_line.
inline std::string order_fault(int side, double upper, double above, int above_line) {
    if (!(upper > above)) return {};
    return std::string("腐食速度の範囲上限(") + side_name(side) + ")が上の範囲の上限（" + std::to_string(above_line) +
           "行目）より高くなっています";
}

// The pile's model starts at the first range's top, which must be the pile head at the
// superstructure bottom: otherwise the model would leave out the top of the pile or reach into
// the superstructure. A side without a range has no start either.
inline std::string start_fault(int side, int count, double bottom, double first_upper) {
    if (count >= 1 && std::fabs(bottom - first_upper) < kSame) return {};
    return std::string("腐食速度の開始位置(") + side_name(side) + ")が上部工下面高と一致しません";
}

// One pile side's table as typed: tops (levels, m) and rates (mm/year).
struct Table {
    std::vector<double> upper;
    std::vector<double> rate;
};

// A wall eaten through: the range (index) and the text (UTF-8, without the closing 。).
struct Loss {
    int range;
    std::string text;
};

// The first part of a pile, from the head down, whose wall the range it lies in eats through
// over the service life (years): each stretch between the range tops on the pile, the change of
// the wall and the tip takes the range and the wall its middle lies in, as the pile's model
// does. bottom: the superstructure bottom level; length_below: the pile's length below the
// embedment; angle in degrees. nullopt where every wall outlasts its range.
inline std::optional<Loss> first_loss(int side, const Table& t, double bottom, const pile_wall::Pile& pile,
                                      double length_below, double angle_deg, double life) {
    const int n = static_cast<int>(t.upper.size());
    const double tip = pile_rules::axis_depth(length_below, angle_deg);
    const double c = std::cos(angle_deg * pile_rules::kDegRad);
    const auto depth = [bottom](double level) { return bottom - level; };
    // The stretches' ends along the axis below the superstructure bottom.
    std::vector<double> x{0.0};
    for (int r = 0; r < n && !(depth(t.upper[r]) > tip + kSame); ++r)
        if (depth(t.upper[r]) / c > x.back()) x.push_back(depth(t.upper[r]) / c);
    if (pile.change && pile.pos > 0.0 && pile.pos < length_below) x.push_back(pile.pos);
    x.push_back(length_below);
    std::sort(x.begin(), x.end());
    for (size_t k = 0; k + 1 < x.size(); ++k) {
        if (!(x[k + 1] > x[k])) continue;
        const double mid = 0.5 * (x[k] + x[k + 1]) * c;
        int range = -1;
        for (int r = 0; r < n; ++r) {
            const double top = depth(t.upper[r]), low = r + 1 < n ? depth(t.upper[r + 1]) : depth(-999.0);
            if (std::fabs(mid - top) < kSame || (top < mid && mid < low)) range = r;
        }
        const double rate = range < 0 ? 0.0 : t.rate[static_cast<size_t>(range)];
        const double loss = life * rate * 0.001;
        const double wall = pile.wall[pile_wall::section_part(pile, x[k], x[k + 1])];
        if (loss < wall) continue;
        const int r = range < 0 ? 0 : range;
        char text[300];
        std::snprintf(text, sizeof text,
                      "腐食速度(%s)の%d番目の範囲の腐食速度と耐用年数では腐食後の杭の厚みが 0 以下になります（肉厚 %.1fmm  "
                      "腐食代 %.1fmm）",
                      side_name(side), r + 1, wall * 1000.0, loss * 1000.0);
        return Loss{r, text};
    }
    return std::nullopt;
}

}  // namespace corrosion_ranges
