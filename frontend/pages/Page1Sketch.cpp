// Drawing the sketch of page 1 with its five levels.
#include "Page1Sketch.h"
#include "SketchParts.h"

#include <QPainter>
#include <QPainterPath>

namespace qpx::pages {

// Drawn in a 260 x 250 frame and scaled to the size asked for.
QPixmap DrawPage1Sketch(int width, int height) {
    QPixmap pm(width, height);
    QPainter p;
    BeginSketch(pm, p, 260, 250, 11);

    // Levels, from the top down: a top of the superstructure, b its underside, c bottom of the
    // curtain plate, d top of the mound, e seabed.
    const int yA = 30, yStep = 48, yB = 80, yC = 150, yD = 196, yE = 222, yWL = 62;

    // Sea and water line.
    p.fillRect(QRectF(0, yWL, 260, yE - yWL), QColor(215, 235, 250));
    p.setPen(QPen(QColor(0, 90, 200), 1.2));
    p.drawLine(QPointF(0, yWL), QPointF(100, yWL));
    p.drawText(QPointF(4, yWL - 4), QStringLiteral("W.L"));
    p.drawLine(QPointF(58, yWL - 8), QPointF(64, yWL));  // the water-level mark
    p.drawLine(QPointF(70, yWL - 8), QPointF(64, yWL));
    p.drawLine(QPointF(58, yWL - 8), QPointF(70, yWL - 8));

    // Mound and seabed.
    DrawMoundAndSeabed(p, 260, 250, yE, yD, 90, 200, 30);

    // Piles: a vertical front pile and an inclined rear pile.
    p.setPen(QPen(QColor(70, 70, 70), 4));
    p.drawLine(QPointF(112, yB), QPointF(112, 246));
    p.drawLine(QPointF(172, yB), QPointF(196, 246));

    // Superstructure with a step on top, and the curtain plate below its sea side.
    QPainterPath top;
    top.moveTo(96, yStep);
    top.lineTo(140, yStep);
    top.lineTo(140, yA);
    top.lineTo(190, yA);
    top.lineTo(190, yB);
    top.lineTo(96, yB);
    top.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(top);
    p.drawRect(QRectF(96, yB, 8, yC - yB));

    // Level marks on the right with their letters.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    struct Mark { int y; const char* letter; };
    const Mark marks[] = {{yA, "a"}, {yB, "b"}, {yC, "c"}, {yD, "d"}, {yE, "e"}};
    for (const Mark& m : marks) {
        p.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
        p.drawLine(QPointF(m.letter[0] == 'c' ? 104 : 200, m.y), QPointF(238, m.y));
        p.setPen(Qt::black);
        p.drawText(QRectF(240, m.y - 8, 18, 16), Qt::AlignCenter, QString::fromLatin1(m.letter));
    }
    return pm;
}

}  // namespace qpx::pages
