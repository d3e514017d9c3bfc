// The figures of page 5 (img_gm8): the superstructure in section with a vertical front pile and
// an inclined rear pile, their shear connectors, and the dimensions a1, a2, b1, b2, c, d1, d2,
// e1, e2 that the rows of the page name. The inclined pile's head is square to its axis, or
// cut level with the superstructure (headCut).
#pragma once

#include <QPixmap>

namespace qpx::pages {

QPixmap DrawPage5Sketch(int width, int height, bool headCut);

}  // namespace qpx::pages
