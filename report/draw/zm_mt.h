// The moment drawing ZM_MT%02d%1d.PZK of one pile in one pile-analysis case: the displacement
// and the bending moment along the pile from its head down (and the moment of a pinned pile head
// when the tables carry it), on axes shared by both piles of the case, with the extreme moments
// labelled and the ground line hatched. The depth axis reaches the deepest tip of the case, or,
// where the moments and displacements act over less than a quarter of that, stops half as deep
// again as they act at a break, with the tip's depth below it; depth labels never overprint.
#pragma once

#include "rep_tables.h"

#include <filesystem>
#include <vector>

class ListWriter;

// Writes the drawing's line into the list, then the drawing into dir.
void zm_mt(ListWriter& w, const Report& r, const std::filesystem::path& dir, int c, int pile);

// One value axis: symmetric about zero, n ticks of u on each side.
struct MtAxis {
    int n = 0;
    double u = 0;
};
// The tick unit of an axis whose values reach the magnitude R: the first of 0.1, 0.2, 0.25,
// 0.5, 1, 2, 2.5, 5, 10, ... for which 3, 4 or 5 ticks reach past R.
MtAxis mt_axis(double R);

// The value at depth z of the curve through the points (z[i], v[i]), depths increasing: the
// cubic through four neighbouring points of the interval holding z (the first interval whose
// closed bounds hold it; the first or the last interval for a depth outside the points), or
// through all points when there are two or three. Needs at least two points.
double mt_interp(const std::vector<double>& z, const std::vector<double>& v, double at);

// The moment the drawing names Max, and its depth: the largest |M| of the fixed-head analysis
// among those the stress checks take, so that no checked moment is larger than the one named:
// the table's found maximum, every table row (the head's moment among them, which the check takes
// where it exceeds every maximum along the pile), and twice the halved moment, the maximum below
// the ground (ground: its depth along the pile, m). A tie keeps the table's found maximum.
struct MtPeak {
    double m = 0, x = 0;
};
MtPeak mt_peak(const MomentTable& m, double ground);
