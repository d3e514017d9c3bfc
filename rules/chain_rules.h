// Rules of a design that the calculation refuses on typed values alone, held in one place so
// that the front end's checks before a run and the engine's reader judge alike: a pile's edge
// distance in the superstructure, its rake, its wall, the seismic cases, the concrete strengths
// the allowable stresses are tabled for.
#pragma once

#include <vector>

namespace chain_rules {

// The pile's spring reduction for a rake is tabled from -30 to 30 degrees.
constexpr double kMaxRake = 30.0;

// The allowable stresses of concrete are tabled from this design strength up (N/mm2); the pile
// head joint of the allowable-stress method takes none above kMaxJointConcrete.
constexpr double kMinConcrete = 18.0;
constexpr double kMaxJointConcrete = 40.0;

// Whether a rake (degrees) lies beyond the table: |angle| > 30.
bool rake_beyond(double angle_deg);

// The width of the superstructure bottom: the span of the outline's corners at the bottom level
// (within 0.00001 m), 0 without any.
double bottom_width(const std::vector<double>& x, const std::vector<double>& y, double bottom);

// A pile's edge distance at the superstructure bottom (m): the front pile's from the outline's
// origin, the rear pile's from the far end of the bottom (width), each less its half diameter
// across the rake. pos is the pile's abscissa, diameter in m.
double edge_distance(bool rear, double pos, double diameter, double angle_deg, double width);

// Whether the joint of a pile head has no concrete beside it: the allowable-stress method
// takes the edge distance in mm, the limit-state method in m to two decimals.
bool edge_fault(double edge, bool limit_state);

// Whether a wall thickness (mm) fits a pile of the diameter (mm): more than 0 and at most its
// radius.
bool wall_fits(double thickness, double diameter);

// Whether the seismic cases are computed: a level is studied with the seismic cases and the
// coefficient is not 0 (design standard 1 reads the regional factor, 2 the coefficient; input
// mode 0 gives the coefficient, any other mode the product of the three factors to 2 decimals).
bool seismic_cases(bool studied, int standard, int mode, double f1, double f2, double f3, double given);

// The curtain plate's dimensions as the calculation takes them (m; n the ratio of type 1, f and g
// the further widths of types 4 and 5).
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

}  // namespace chain_rules
