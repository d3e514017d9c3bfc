// The sketch of page 1 (Image1): the cross-section with the five levels the page asks for,
// a to e, so that the user sees which level each box means.
#pragma once

#include <QPixmap>

namespace qpx::pages {

QPixmap DrawPage1Sketch(int width, int height);

}  // namespace qpx::pages
