// The reader's refusal of a superstructure outline, as both readers of the calculation input
// give it, at the same line in the same words: no corner at the bottom level, a bottom wider than
// any deck, a corner below the bottom, a bottom without a width, and sides that cross. A fault of
// the outline as a whole stands at a line of it and names the lines of the corners (and of the
// bottom level) it is made of, so that the corner to mend is found whichever one it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace outline_refusal {

struct Refusal {
    int line;           // the line refused
    std::string text;   // UTF-8
};

// x, y: the corners as read (the file's order); bottom: the superstructure bottom level;
// count_line: the line of the corner count; point_line: each corner's line; bottom_line: the
// line of the bottom level.
std::optional<Refusal> fault(const std::vector<double>& x, const std::vector<double>& y, double bottom, int count_line,
                             const std::vector<int>& point_line, int bottom_line);

}  // namespace outline_refusal
