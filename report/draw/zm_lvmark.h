// The water-level mark: a triangle with its point on the level and three strokes under it.
#pragma once

#include "pzk.h"

// Six line records about the drawing point (x, y), turned by angle (radians).
void zm_lvmark(Pzk& f, int x, int y, double angle);
