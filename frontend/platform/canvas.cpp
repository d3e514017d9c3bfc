// The 16-colour palette and the drawing surface the picture boxes share.
#include "canvas.h"

namespace vbui {

QColor qbColor(int n) {
    static const QColor kPalette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
    return n >= 0 && n < 16 ? kPalette[n] : kPalette[0];
}

int textPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace vbui
