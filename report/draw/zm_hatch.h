// The ground hatch: fifteen strokes in drawing units about a base point, before any turn.
#pragma once

#include "geo.h"

#include <vector>

struct Stroke {
    Pt a, b;
};

// Nine short strokes then six long ones, untruncated, y downwards.
std::vector<Stroke> zm_hatch_strokes(double x, double y);
