// The curtain plate's section as the design method can design it, judged from its input alone:
// a depth left for the rebar under its cover, a pitch that puts at least one bar in a metre,
// an allowance or strengths above 0. The calculation designs the plate in every run, so both
// readers of the calculation input refuse these once the design method (and, for the limit
// states, the rebar's strengths) have been read, each at the line of its value. Whether the
// section carries its loads is the calculation's verdict, not judged here.
#pragma once

#include <optional>
#include <string>

namespace curtain_design {

// The nominal diameter of the smallest bar the plate is designed with (D13), mm: the limit
// states take its cover to the bar's centre.
constexpr double kFirstBarDiameter = 12.7;

enum class Line { height, rebar, concrete, yield };

struct Fault {
    Line at;            // the line refused: the plate's dimension a, its rebar line, the
                        // concretes' line, the rebar strengths' line
    std::string text;   // UTF-8
};

// The allowable-stress design: a in m, cover and pitch in mm, sa N/mm2. cover_line: the line of
// the cover, named where the depth is refused at a's line.
std::optional<Fault> allowable_fault(double a, double cover, double pitch, double sa, int cover_line);

// The limit-state design: fck the plate's concrete, fy the rebar's yield strength, N/mm2.
std::optional<Fault> limit_fault(double a, double cover, double pitch, double fck, double fy, int cover_line);

}  // namespace curtain_design
