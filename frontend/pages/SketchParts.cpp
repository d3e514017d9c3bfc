// Starting a sketch: a white picture scaled to its drawing frame, in the font size asked for.
#include "SketchParts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qpx::pages {

void BeginSketch(QPixmap& pm, QPainter& p, double frameW, double frameH, int fontPx) {
    // Filled before the painter opens, as a pixmap must not be filled while it is being painted
    // on.
    pm.fill(Qt::white);
    p.begin(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Page 8's 286 x 352 pixmap over a 260 x 320 frame gives 1.1 both ways; unequal ratios would
    // stretch the drawing.
    p.scale(pm.width() / frameW, pm.height() / frameH);
    QFont font = p.font();
    font.setPixelSize(fontPx);
    p.setFont(font);
}

// With top edges 80 and 200 and run 30, the slopes meet the seabed at 50 and 230. The brown pen
// and brush stay set on p.
void DrawMoundAndSeabed(QPainter& p, double width, double bottom, double ySeabed, double yMound, double topLeft,
                        double topRight, double run) {
    QPainterPath ground;
    ground.moveTo(0, ySeabed);
    ground.lineTo(topLeft - run, ySeabed);
    ground.lineTo(topLeft, yMound);
    ground.lineTo(topRight, yMound);
    ground.lineTo(topRight + run, ySeabed);
    ground.lineTo(width, ySeabed);
    ground.lineTo(width, bottom);
    ground.lineTo(0, bottom);
    ground.closeSubpath();
    p.setPen(QPen(QColor(120, 90, 40), 1));
    p.setBrush(QColor(225, 205, 160));
    p.drawPath(ground);
}

}  // namespace qpx::pages
