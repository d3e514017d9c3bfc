// The preview of the superstructure's outline on page 3: a one-metre grid, the closed polygon
// through the outline's points and the number of each point, drawn while the outline is typed.
#pragma once

#include "canvas.h"

#include <span>

namespace qpx {

// Clears c and draws the outline of the points (x[i], y[i]), metres, in their order and closed
// back to the first. The scale is fixed by the outline's extent plus 5 m against 420 by 390
// pixels, whatever the picture's size, at a whole number of pixels per metre and at least 1, so
// that an outline of any size draws its grid in finite steps. Edges and labels whose pixel
// positions fall outside the 16-bit range are left out. Labels are written at fontPt points;
// charWidth is the width in pixels of a full-width character at that size. No points: the grid
// only. x and y have the same length.
void DrawOutlinePreview(vbui::Canvas& c, std::span<const double> x, std::span<const double> y, int fontPt,
                        int charWidth);

}  // namespace qpx
