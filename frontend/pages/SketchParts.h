// Pieces that the pages' sketches share.
#pragma once

class QPainter;
class QPixmap;

namespace qpx::pages {

// Starts a sketch on pm with p: the pixmap white, p antialiased, drawing in a frame of
// frameW x frameH units scaled onto the pixmap, with text fontPx pixels high in frame units.
void BeginSketch(QPixmap& pm, QPainter& p, double frameW, double frameH, int fontPx);

// The mound on the seabed, filled down to the bottom of the picture: the seabed at ySeabed
// across the whole width, the mound's top at yMound from topLeft to topRight, its slopes
// reaching the seabed run further out.
void DrawMoundAndSeabed(QPainter& p, double width, double bottom, double ySeabed, double yMound, double topLeft,
                        double topRight, double run);

}  // namespace qpx::pages
