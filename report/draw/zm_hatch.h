// The ground hatch: nine short and six long strokes about a base point.
#pragma once

#include "geo.h"
#include "pzk.h"

#include <vector>

struct Stroke {
    Pt a, b;
};

// The fifteen strokes about (x, y) in drawing units, before any turn and untruncated, as the
// plot file takes them: nine short strokes, then six long ones, y downwards.
std::vector<Stroke> zm_hatch_strokes(double x, double y);

// Draws the hatch at (x, y): each end point (the long strokes' truncated first) is turned about
// (x, y) by angle and then by the fixed quarter turn, and truncated. Fifteen line records.
// Angle 0 stands the hatch on its side; -pi/2 cancels the quarter turn.
void zm_hatch(Pzk& f, int x, int y, double angle);
