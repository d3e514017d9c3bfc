// Drawing the figures of page 5 with the dimensions its rows name.
#include "Page5Sketch.h"

#include "SketchParts.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace qpx::pages {

namespace {

constexpr double kW = 260, kH = 320;  // drawing frame, scaled to the size asked for

// A dimension line between a and b with small ticks at its ends and its name beside it.
void dimension(QPainter& p, QPointF a, QPointF b, const char* name, QPointF textAt) {
    p.setPen(QPen(QColor(0, 0, 160), 0.8));
    p.drawLine(a, b);
    const QLineF l(a, b);
    const QPointF n = QPointF(-l.dy(), l.dx()) / std::max(1.0, l.length()) * 4.0;
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(textAt.x() - 14, textAt.y() - 8, 28, 16), Qt::AlignCenter, QString::fromLatin1(name));
}

// The outline of a pile from its head centre down its axis to its tip centre; with cutLevel the
// head is cut by the horizontal through the head centre instead of square to the axis.
QPolygonF pile(QPointF head, QPointF tip, double width, bool cutLevel) {
    const QLineF axis(head, tip);
    const QPointF u = (tip - head) / axis.length();
    const QPointF n(-u.y() * width / 2, u.x() * width / 2);
    QPointF h1 = head + n, h2 = head - n;
    if (cutLevel) {
        // Slide each head corner along its side to the level of the head centre.
        h1 -= u * ((h1.y() - head.y()) / u.y());
        h2 -= u * ((h2.y() - head.y()) / u.y());
    }
    return QPolygonF({h1, tip + n, tip - n, h2});
}

}  // namespace

QPixmap DrawPage5Sketch(int width, int height, bool headCut) {
    QPixmap pm(width, height);
    QPainter p;
    BeginSketch(pm, p, kW, kH, 11);

    const double left = 24, right = 236, top = 60, bottom = 150;  // superstructure
    const QPointF frontHead(80, 96), frontTip(80, 312);
    const QPointF rearHead(172, 96), rearTip(222, 312);
    const double pileW = 14;

    // Ground below the superstructure.
    p.fillRect(QRectF(0, 250, kW, kH - 250), QColor(235, 225, 195));

    // Piles first, the superstructure over them, then the embedded heads drawn again inside it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 150, 150));
    const QPolygonF front = pile(frontHead, frontTip, pileW, false);
    const QPolygonF rear = pile(rearHead, rearTip, pileW, headCut);
    p.drawPolygon(front);
    p.drawPolygon(rear);
    p.setBrush(QColor(210, 210, 210, 200));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawPolygon(front);
    p.drawPolygon(rear);

    // Shear connectors on the embedded part of each pile: short bars across its sides.
    p.setPen(QPen(QColor(160, 0, 0), 1.6));
    const double connectors[] = {112, 124, 136};
    for (double y : connectors) {
        p.drawLine(QPointF(frontHead.x() - pileW / 2 - 4, y), QPointF(frontHead.x() - pileW / 2, y));
        p.drawLine(QPointF(frontHead.x() + pileW / 2, y), QPointF(frontHead.x() + pileW / 2 + 4, y));
        const double t = (y - rearHead.y()) / (rearTip.y() - rearHead.y());
        const double x = rearHead.x() + t * (rearTip.x() - rearHead.x());
        p.drawLine(QPointF(x - pileW / 2 - 5, y), QPointF(x - pileW / 2 - 1, y));
        p.drawLine(QPointF(x + pileW / 2 + 1, y), QPointF(x + pileW / 2 + 5, y));
    }

    // a1: left end to the front pile, a2: front pile to the rear pile, above the superstructure.
    p.setPen(QPen(Qt::gray, 0.6, Qt::DotLine));
    p.drawLine(QPointF(left, top), QPointF(left, 30));
    p.drawLine(frontHead, QPointF(frontHead.x(), 30));
    p.drawLine(rearHead, QPointF(rearHead.x(), 30));
    dimension(p, QPointF(left, 36), QPointF(frontHead.x(), 36), "a1", QPointF((left + frontHead.x()) / 2, 26));
    dimension(p, QPointF(frontHead.x(), 36), QPointF(rearHead.x(), 36), "a2",
              QPointF((frontHead.x() + rearHead.x()) / 2, 26));
    // d: pile head to the top of the superstructure; b: embedded length down to its bottom;
    // e: lowest shear connector to the bottom.
    dimension(p, QPointF(56, top), QPointF(56, frontHead.y()), "d1", QPointF(44, 78));
    dimension(p, QPointF(56, frontHead.y()), QPointF(56, bottom), "b1", QPointF(44, 123));
    dimension(p, QPointF(104, connectors[2]), QPointF(104, bottom), "e1", QPointF(118, 143));
    dimension(p, QPointF(150, top), QPointF(150, rearHead.y()), "d2", QPointF(138, 78));
    dimension(p, QPointF(150, rearHead.y()), QPointF(150, bottom), "b2", QPointF(138, 123));
    dimension(p, QPointF(206, connectors[2]), QPointF(206, bottom), "e2", QPointF(220, 143));

    // c: the rear pile's inclination from the downward vertical.
    const QPointF o(rearHead.x() + (rearTip.x() - rearHead.x()) * (200 - rearHead.y()) / (rearTip.y() - rearHead.y()),
                    200);
    p.setPen(QPen(Qt::gray, 0.6, Qt::DotLine));
    p.drawLine(o, QPointF(o.x(), 290));
    p.setPen(QPen(QColor(0, 0, 160), 0.8));
    const double angle = std::atan2(rearTip.x() - rearHead.x(), rearTip.y() - rearHead.y()) * 180.0 / M_PI;
    constexpr double r = 76;
    p.drawArc(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), -90 * 16, static_cast<int>(angle * 16));
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(o.x() - 16, o.y() + r - 14, 14, 14), Qt::AlignCenter, QStringLiteral("c"));
    return pm;
}

}  // namespace qpx::pages
