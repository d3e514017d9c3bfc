// The picture of page 8 (Img_gm11(0)): the structure in section, sea side on the left, with the
// signs of the two further forces, so that the user sees which way is positive.
#pragma once

#include <QPixmap>

namespace qpx::pages {

QPixmap DrawPage8Sketch(int width, int height);

}  // namespace qpx::pages
