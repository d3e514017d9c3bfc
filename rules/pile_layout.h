// The two piles of a bent as the calculation input places them: a spacing along the line, a
// diameter and a rake the calculation can take, each pile standing in the ground, piles that do
// not meet (their heads in the superstructure are pile_head.h's). The calculation's reader and
// the check list's reader judge a bent by these, in the same order and words; each fault says at which item's
// line it stands, and a fault between two values stands at the one read later and names the
// line of the other.
#pragma once

#include "pile_rules.h"

#include <cmath>
#include <optional>
#include <string>

namespace pile_layout {

// The items of the piles' lines a fault stands at.
enum class Item { pitch, pos, len, ume, dia, ang };

struct Fault {
    Item at;
    std::string text;   // UTF-8, without the closing 。
};

// The lines of the values read before the one a fault stands at, which the fault names.
struct Lines {
    int pitch = 0;   // spacing along the line
    int pos = 0;     // positions (the rear pile's row distance a2)
    int len = 0;     // lengths
};

// The bent as typed. Lengths in m, diameters in m, angles in degrees.
struct Bent {
    double pitch;          // spacing along the line
    double row_distance;   // the rear pile's distance from the front pile (a2)
    double len[2];         // lengths, the embedment included
    double ume[2];         // embedments
    double dia[2];         // diameters
    double ang[2];         // rakes
    double bottom;         // superstructure bottom level
    double seabed;         // seabed level
};

// Every pile load is the load per metre times the spacing along the line: judged as soon as it
// is read.
inline std::string pitch_fault(double pitch) { return pitch > 0.0 ? std::string() : "杭縦断方向間隔が 0 以下です"; }

// A rake whose cosine the reach check and the edge distances divide by stays below this.
constexpr double kSteepest = 89.0;

inline const char* pile_name(int p) { return p == 0 ? "前杭" : "後杭"; }

// The first fault of the bent once its diameters and rakes are read, in the order the
// calculation has always judged them: a diameter and a rake it can divide by; a pile that
// stands in no ground, before any rule about its parts; a rake within the spring table; piles
// that meet along the line or in the row.
inline std::optional<Fault> fault(const Bent& b, const Lines& lines) {
    for (int p = 0; p < 2; ++p) {
        if (!(b.dia[p] > 0.0)) return Fault{Item::dia, "杭径が0以下です"};
        if (!(std::fabs(b.ang[p]) < kSteepest)) return Fault{Item::ang, "杭の傾斜角が大きすぎます"};
    }
    for (int p = 0; p < 2; ++p)
        if (!(b.ume[p] < b.len[p]))
            return Fault{Item::ume, std::string(pile_name(p)) + "の埋込長が杭長（" + std::to_string(lines.len) + "行目）以上です"};
    for (int p = 0; p < 2; ++p)
        if (pile_rules::tip_above_seabed(b.bottom, b.seabed, b.len[p], b.ume[p], b.ang[p]))
            return Fault{Item::len, std::string(pile_name(p)) + "の杭先端が地盤高より上にあります（杭が地盤に届いていません）"};
    for (int p = 0; p < 2; ++p)
        if (pile_rules::rake_beyond(b.ang[p]))
            return Fault{Item::ang, std::string(pile_name(p)) + "の傾斜角が -30 度から 30 度の範囲にありません"};
    if (pile_rules::meet_along_line(b.pitch, b.dia[0], b.dia[1]))
        return Fault{Item::dia, "杭縦断方向間隔（" + std::to_string(lines.pitch) + "行目）が杭径より小さくなっています"};
    if (pile_rules::meet_in_row(b.row_distance, b.dia[0], b.dia[1]))
        return Fault{Item::dia, "後杭の杭間隔（a2、" + std::to_string(lines.pos) +
                                    "行目）が前杭と後杭の杭径の和の半分より小さくなっています"};
    return std::nullopt;
}

}  // namespace pile_layout
