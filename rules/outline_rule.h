// The superstructure outline as the calculation can take it. The bottom level is the lowest
// level of the outline (the pile heads, the buoyancy and the wave action all start there), and
// the bottom has a width: an outline with a corner below the bottom, or with the bottom level at a
// single corner, is no superstructure standing on its bottom, and the cutting into rectangles and
// triangles would weigh it wrong. The front end's input check and the engine's reader both judge
// an outline by this one rule, on the values as the calculation input holds them.
#pragma once

#include <vector>

namespace outline_rule {

// Two levels closer than this (m) are one level, as the engine's reader finds the bottom.
constexpr double kSameLevel = 0.00001;

enum class Fault {
    none,
    below_bottom,   // a corner lies below the bottom level
    no_width,       // the corners at the bottom level all lie at one x
    crossing,       // two sides cross each other (a bowtie): no area to cut into rectangles and triangles
};

struct Verdict {
    Fault fault = Fault::none;
    int point = -1;   // the first corner at fault (0-based); of a crossing, the first corner of
                      // the first side crossed by a later one
    int other = -1;   // of a crossing, the first corner of the later side
};

// The width of the superstructure bottom: the span of the outline's corners at the bottom level
// (within kSameLevel), 0 without any.
double bottom_width(const std::vector<double>& x, const std::vector<double>& y, double bottom);

// Judges the n corners (x, y) against the superstructure bottom level, then the sides of the
// closed outline against each other: two sides that are not neighbours cross when each one's
// ends lie strictly on either side of the other's line. An outline without any corner at the
// bottom level is left to the check that refuses it already (none here).
Verdict judge(const double* x, const double* y, int n, double bottom);

}  // namespace outline_rule
