// The five levels of the section in their physical order: the superstructure top above its
// bottom, a mound top (0: no mound) not below the seabed, and the curtain plate's bottom between
// the ground it stands over (the mound top, else the seabed) and the superstructure bottom (at
// it: no plate). Both readers of the calculation input and the front end's check before a run
// judge the levels by this one rule, in this order.
#pragma once

#include <optional>
#include <string>

namespace structure_levels {

enum Level : int { kTop, kBottom, kCurtain, kMound, kSeabed, kLevels };

// A seabed of 0 with no mound gives no ground at all: refused at the seabed.
bool no_ground(double mound, double seabed);
inline constexpr const char* kNoGround = "海底面高さもマウンド高さも０です";

struct Fault {
    Level at;           // the level refused
    std::string text;   // UTF-8, without the closing 。
};

// The first level out of order, or nothing. line: each level's line of the calculation input,
// or 0 where the caller has none; the refusal names the other level's line where it has one.
std::optional<Fault> fault(const double (&lv)[kLevels], const int (&line)[kLevels]);

}  // namespace structure_levels
