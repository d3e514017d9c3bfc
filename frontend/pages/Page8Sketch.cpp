// Drawing the picture of page 8 with the positive signs of the two further forces.
#include "Page8Sketch.h"
#include "SketchParts.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qpx::pages {

namespace {

// An arrow from a to b with its head at b.
void arrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(b);
    head.lineTo(b - 9 * d + 4.5 * n);
    head.lineTo(b - 9 * d - 4.5 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

// Drawn in a 260 x 320 frame and scaled to the size asked for.
QPixmap DrawPage8Sketch(int width, int height) {
    QPixmap pm(width, height);
    QPainter p;
    BeginSketch(pm, p, 260, 320, 12);

    p.setPen(Qt::black);
    p.drawText(QRectF(4, 4, 80, 16), Qt::AlignLeft, QStringLiteral("港外側"));
    p.drawText(QRectF(176, 4, 80, 16), Qt::AlignRight, QStringLiteral("港内側"));

    // Sea with its water line, mound and seabed.
    const double yWL = 120, ySeabed = 268, yMound = 244;
    p.fillRect(QRectF(0, yWL, 260, ySeabed - yWL), QColor(215, 235, 250));
    p.setPen(QPen(QColor(0, 90, 200), 1.2));
    p.drawLine(QPointF(0, yWL), QPointF(260, yWL));
    DrawMoundAndSeabed(p, 260, 320, ySeabed, yMound, 80, 200, 30);

    // Piles: the front one vertical, the rear one inclined towards the harbour side.
    const double yTop = 96, yBottom = 136;
    p.setPen(QPen(QColor(70, 70, 70), 4));
    p.drawLine(QPointF(112, yBottom), QPointF(112, 314));
    p.drawLine(QPointF(160, yBottom), QPointF(190, 314));

    // Superstructure, the curtain plate under its sea side.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(92, yTop, 86, yBottom - yTop));
    p.drawRect(QRectF(92, yBottom, 9, 200 - yBottom));

    // The signs: V downward +, upward -; H towards the harbour side +, towards the sea side -.
    const QColor red(200, 0, 0);
    p.setPen(QPen(red, 1.6));
    QFont bold = p.font();
    bold.setPixelSize(16);
    bold.setBold(true);
    p.setFont(bold);
    arrow(p, QPointF(135, 34), QPointF(135, 88));
    p.drawText(QRectF(141, 40, 40, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("V ＋"));
    arrow(p, QPointF(135, 228), QPointF(135, 176));
    p.drawText(QRectF(141, 198, 40, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("V －"));
    arrow(p, QPointF(22, 80), QPointF(84, 80));
    p.drawText(QRectF(22, 52, 60, 24), Qt::AlignCenter, QStringLiteral("H ＋"));
    arrow(p, QPointF(248, 80), QPointF(186, 80));
    p.drawText(QRectF(188, 52, 60, 24), Qt::AlignCenter, QStringLiteral("H －"));
    return pm;
}

}  // namespace qpx::pages
