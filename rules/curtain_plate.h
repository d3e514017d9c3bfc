// The curtain plate's horizontal section and the hole the front pile cuts through it, as the
// calculation weighs the plate. The front end's checks before a run and the engine's loads
// judge a plate by these same calls, so a plate the front end passes always has a weight.
#pragma once

namespace curtain_plate {

// The plate's dimensions as the calculation takes them (m; n the ratio of type 1, f and g the
// further widths of types 4 and 5).
struct Plate {
    int type;
    double a, b, c, d, e, n, g;
};

// Type 1's width d from its height b and ratio n: b tan(atan(n) / 2) to the tenth, raised to an
// even tenth.
double ratio_plate_width(double b, double n);

// The plate's horizontal section (m2) before the pile's hole. Type 1 holds d and e as derived
// (ratio_plate_width, e = b / n); type 3 reads only a and c; f is held in n.
double plate_section(const Plate& p);

// The hole the front pile (diameter in m) cuts through the plate (m2); type 3 stands before the
// pile and has none.
double plate_hole(int type, double diameter);

// Whether the plate's section less the hole is more than 0 at the three decimals the
// calculation keeps: else the plate weighs nothing or acts upward on the pile.
bool plate_has_weight(double section, double hole);

}  // namespace curtain_plate
