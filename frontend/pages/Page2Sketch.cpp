// Drawing the two pictures of the wave-pressure action range on page 2.
#include "Page2Sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace qpx::pages {

// The wall section seen from the side, the sea on the left: the superstructure on its two
// inclined piles with the curtain plate below its sea side, the still water level, the mound on
// the seabed, and the wave-pressure profile against the plate down to the depth the choice
// names (h to the virtual seabed, d to the mound top).
QPixmap DrawActionRangePicture(int which) {
    const bool toMound = which == 1;
    QPixmap pm(kActionRangePictureWidth, kActionRangePictureHeight);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);

    const QColor white(255, 255, 255), water(0, 255, 255), load(255, 255, 0), measure(0, 255, 0);
    const double yCrest = 40, ySwl = 62, yPlate = 128, yMound = 170, ySeabed = 200;
    const double xWall = 150, yFoot = toMound ? yMound : ySeabed;

    p.setPen(white);
    p.drawText(QRectF(0, 2, kActionRangePictureWidth, 18), Qt::AlignHCenter,
               toMound ? QStringLiteral("マウンド天端上まで作用") : QStringLiteral("マウンドを無視、仮想海底面まで作用"));

    // Water level with its mark.
    p.setPen(QPen(water, 1));
    p.drawLine(QPointF(10, ySwl), QPointF(xWall, ySwl));
    QPainterPath mark;
    mark.moveTo(96, ySwl);
    mark.lineTo(90, ySwl - 8);
    mark.lineTo(102, ySwl - 8);
    mark.closeSubpath();
    p.drawPath(mark);

    // Seabed and mound.
    p.setPen(QPen(white, 1));
    p.drawLine(QPointF(0, ySeabed), QPointF(120, ySeabed));
    p.drawLine(QPointF(300, ySeabed), QPointF(315, ySeabed));
    QPainterPath mound;
    mound.moveTo(120, ySeabed);
    mound.lineTo(140, yMound);
    mound.lineTo(280, yMound);
    mound.lineTo(300, ySeabed);
    p.drawPath(mound);
    if (!toMound) {
        // The seabed carried on under the mound: the pressure reaches down to it.
        p.setPen(QPen(white, 1, Qt::DashLine));
        p.drawLine(QPointF(120, ySeabed), QPointF(xWall + 40, ySeabed));
        p.setPen(white);
        p.drawText(QPointF(xWall + 44, ySeabed + 4), QStringLiteral("仮想海底面"));
    }

    // Superstructure, curtain plate and the two inclined piles.
    p.setPen(QPen(white, 1.5));
    p.drawRect(QRectF(xWall, 30, 110, 26));
    p.drawRect(QRectF(xWall, 56, 8, yPlate - 56));
    p.drawLine(QPointF(180, 56), QPointF(166, yMound));
    p.drawLine(QPointF(236, 56), QPointF(252, yMound));

    // Pressure profile against the plate: nothing at the crest, P1 at the water level, Pb at
    // the plate's bottom, P2 at the foot.
    const QPointF crest(xWall, yCrest), p1(xWall - 64, ySwl), pb(xWall - 50, yPlate), p2(xWall - 40, yFoot),
        foot(xWall, yFoot);
    p.setPen(QPen(load, 1.5));
    p.drawPolyline(QPolygonF({crest, p1, pb, p2, foot}));
    p.setPen(QPen(load, 1, Qt::DotLine));
    for (const QPointF& q : {p1, pb, p2}) p.drawLine(q, QPointF(xWall, q.y()));
    p.setPen(load);
    p.drawText(QPointF(p1.x() - 20, p1.y() + 4), QStringLiteral("P1"));
    p.drawText(QPointF(pb.x() - 20, pb.y() + 4), QStringLiteral("Pb"));
    p.drawText(QPointF(p2.x() - 20, p2.y() + 4), QStringLiteral("P2"));

    // The two depths below the water level.
    p.setPen(QPen(measure, 1));
    const double xh = 14, xd = 40;
    p.drawLine(QPointF(xh, ySwl), QPointF(xh, ySeabed));
    p.drawLine(QPointF(xd, ySwl), QPointF(xd, yMound));
    p.drawLine(QPointF(xd - 4, yMound), QPointF(xd + 60, yMound));
    p.setPen(measure);
    p.drawText(QPointF(xh + 3, (ySwl + ySeabed) / 2), QStringLiteral("h"));
    p.drawText(QPointF(xd + 3, (ySwl + yMound) / 2), QStringLiteral("d"));

    // What the choice means for the input.
    const QString depth = toMound ? QStringLiteral("d") : QStringLiteral("h");
    p.setPen(white);
    p.drawText(QPointF(8, 228), QStringLiteral("波長計算・波圧算定式は水深 %1 を使用").arg(depth));
    p.drawText(QPointF(8, 248), QStringLiteral("設計波高は水深 %1 における値を入力").arg(depth));
    return pm;
}

}  // namespace qpx::pages
