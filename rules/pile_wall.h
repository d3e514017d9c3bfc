// Which wall and which steel a point of a pile lies in. A pile may change its wall thickness, and
// with it its steel, at one position along its axis; every check of the pile (the layer model,
// the section table, the record of the severest place, the head, the joint below the change and
// the report's pages) asks these routines, so that no two of them put a point in different walls.
#pragma once

namespace pile_wall {

// Two points of the axis closer than this (m) are one place: well below the millimetre the
// element lengths are rounded to, well above the noise of sums of rounded lengths.
constexpr double kSamePlace = 1.0e-6;

// Two boundaries of a pile's sections (the change, a corrosion range, a soil layer, the seabed)
// whose places along the axis, rounded to the millimetre, lie a millimetre or less apart are one
// boundary: the section between them would be a sliver that the rounding alone makes.
bool one_boundary(double x0, double x1);

// The part of a pile: 0 the wall from the head down to the change, 1 the wall below it.
constexpr int kAbove = 0;
constexpr int kBelow = 1;

// The walls of one pile as the calculation input gives them: the one record of them, built where
// a program reads the input (the engine's kui_hai::wall from TZN_WIN.CAL, the report's
// CwallTables::pile from CWALL.SIK), that every check asks. The copies beside it are held to it:
// the engine's section table (kui_dan::wall) takes it whole when the sections are cut; the
// engine's gaibu.kui_type2 keeps the lower steels as typed, only to echo them into the result
// files (a pile without a change has the upper steel in both parts, whatever was typed); and
// KUIHAN.SIK writes the walls and the change position again beside the areas, a copy the
// report refuses where it disagrees with the record.
struct Pile {
    bool change = false;    // the pile changes its wall thickness
    double pos = 0.0;       // the change's distance along the axis below the superstructure bottom, m
    double wall[2] = {};    // thickness of each part, m (kAbove, kBelow)
    int steel[2] = {};      // steel code of each part (steel_grade::consts_of)
};

// Whether a change position typed (from the pile head, m) is a change: one typed at more than 0,
// also one at the embedment.
bool typed_change(double typed);

// The change position along the axis below the superstructure bottom: the position typed (from
// the pile head, m) less the embedment, rounded to the millimetre as the element lengths are.
double change_position(double typed, double embed);

// The change position from the pile head (m), as the input gives it: the position along the
// axis below the superstructure bottom plus the embedment; 0 for a pile without a change, as the
// input and the result files write one.
double typed_position(const Pile& pile, double embed);

// The pile with a change at pos (m along the axis below the superstructure bottom) or without
// one: a pile without a change has the upper wall and steel in both parts, whatever wall2 and
// steel2 hold.
Pile pile_with(bool change, double pos, double wall1, double wall2, int steel1, int steel2);

// The pile of the walls typed (m): a change typed_change decides is one (the whole pile below the
// superstructure is in the lower wall for one typed at the embedment).
Pile pile_of(double typed_change, double embed, double wall1, double wall2, int steel1, int steel2);

// The lower wall as the result files write it (m): 0 for a pile without a change, which the report
// and the plot read as "no lower part".
double written_wall2(const Pile& pile);

// The parts a point at x (m along the axis below the superstructure bottom) lies in, as a mask:
// 1 << kAbove, 1 << kBelow, or both for a point at the change (within kSamePlace), which is
// judged in both walls with the severer counting. A pile without a change, and a pile whose
// change lies at the superstructure bottom, has one part for every point: kAbove for the
// former, kBelow for the latter.
int parts_at(const Pile& pile, double x);

// Whether the mask of parts_at holds part.
inline bool holds(int mask, int part) { return (mask >> part & 1) != 0; }

// The place whose forces the check at the change takes (m along the axis below the
// superstructure bottom): the change itself, or the superstructure bottom for a change typed at
// or inside the embedment, where the pile enters the concrete. Asked of a pile with a change.
double joint_forces_at(const Pile& pile);

// The length of the pile's part above the change along the axis (the pile below the
// superstructure bottom is length long): 0 for a change at or inside the embedment, length for
// a pile without a change.
double length_above(const Pile& pile, double length);

// The part a section from x0 to x1 lies in, wholly, decided by its middle: a millimetre of
// rounding at its ends never moves it to the other side.
int section_part(const Pile& pile, double x0, double x1);

// The severity by which the severest place of a pile is chosen: the larger of the combined
// ratio (of a pushed pile) and the tension-side stress |sc - sb| against its allowable value sta
// (which governs a pulled pile); sta of 0 leaves the ratio alone.
double severity(double ratio, double sdif, double sta);

}  // namespace pile_wall
