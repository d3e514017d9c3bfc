// The pictures of the five curtain-plate types on page 4 (img_gm7): each headed by its type name
// and the dimensions it takes, the section drawn from the type's own outline with its letters,
// and the front pile as a circle (dashed for Type-3, where the pile stands behind the slab).
#pragma once

#include <QPixmap>

namespace qpx::pages {

QPixmap DrawCurtainTypeSketch(int type, int width, int height);

}  // namespace qpx::pages
