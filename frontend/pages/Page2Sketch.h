// The two illustrations of the wave-pressure action range on page 2 (img_gm3): 0 down to the
// virtual seabed, ignoring the mound; 1 down to the mound top. Light lines on a black ground.
#pragma once

#include <QPixmap>

namespace qpx::pages {

inline constexpr int kActionRangePictureWidth = 315;
inline constexpr int kActionRangePictureHeight = 270;

QPixmap DrawActionRangePicture(int which);

}  // namespace qpx::pages
