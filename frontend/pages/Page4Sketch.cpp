// Drawing the pictures of the curtain-plate types on page 4.
#include "Page4Sketch.h"

#include "CurtainPlate.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace qpx::pages {

namespace {

// What sets one type's picture apart: the two text lines at the top, in UTF-8, and sample
// dimensions for the outline.
struct Look {
    const char* heading;
    const char* dims;
    CurtainInput in;
};

// The dimensions are fixed samples, not the project's values, so the picture stays the same
// whatever is typed. The field n carries the slope 1:n for Type-1 but the length ｆ for types 4 and
// 5.
Look lookOf(int type) {
    CurtainInput in;
    in.type = type;
    switch (type) {
    case 1: in.a = 0.5, in.b = 1.2, in.c = 3.0, in.n = 4.0; return {"Type-１", "ａ, ｂ, ｃ, ｎ", in};
    case 2: in.a = 0.8, in.b = 2.0, in.c = 3.0, in.d = 1.0, in.e = 0.6; return {"Type-２", "ａ, ｂ, ｃ, ｄ, ｅ", in};
    case 3: in.a = 1.2, in.c = 3.0; return {"Type-３", "ａ, ｃ", in};
    case 4:
        in.a = 0.8, in.b = 2.2, in.c = 3.0, in.d = 0.8, in.e = 0.3, in.n = 0.3;
        return {"Type-４", "ａ, ｂ, ｃ, ｄ, ｅ, ｆ", in};
    default:
        // Any code outside 1-4 takes the Type-5 sample, with the type in the input set to match.
        in.type = 5, in.a = 0.6, in.b = 1.6, in.c = 0.6, in.d = 3.0, in.e = 0.8, in.n = 0.7, in.g = 0.25;
        return {"Type-５", "ａ, ｂ, ｃ, ｄ, ｅ, ｆ, g", in};
    }
}

}  // namespace

QPixmap DrawCurtainTypeSketch(int type, int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const Look look = lookOf(type);
    p.setPen(Qt::black);
    p.drawText(QRectF(6, 4, width - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(look.heading));
    p.drawText(QRectF(6, 22, width - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(look.dims));

    // The outline scaled into the space under the heading, leaving room for the letters.
    const CurtainOutline o = CurtainOutlinePoints(look.in);
    double xmax = 0, ymax = 0;
    // Both maxima start from 0, so the extent is measured from the origin, which at() puts at the
    // left and bottom of the drawing.
    for (int i = 0; i < o.count; ++i) xmax = std::max(xmax, o.X[i]), ymax = std::max(ymax, o.Y[i]);
    const double left = 40, top = 70, w = width - 70.0, h = height - top - 40.0;
    // One scale for both axes keeps the proportions. At 226 x 300 the space is 156 x 190 pixels:
    // an outline 3.0 wide and 1.2 high gets min(52, 158.3) = 52 pixels per unit.
    const double s = std::min(w / xmax, h / ymax);
    // Outline heights grow upwards and pixels downwards, hence ymax - y: the top edge lands on
    // pixel row 70.
    auto at = [&](double x, double y) { return QPointF(left + x * s, top + (ymax - y) * s); };
    QPolygonF poly;
    for (int i = 0; i < o.count; ++i) poly << at(o.X[i], o.Y[i]);
    p.setBrush(QColor(225, 225, 225));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPolygon(poly);

    // The pile: a circle under the middle of the top edge.
    const double r = 0.3 * s;
    // The centre lies 0.9 below the top edge, or at half the height when that is less: 0.6 for a
    // height of 1.2.
    const QPointF centre = at(o.X[1] / 2, ymax - std::min(0.9, ymax / 2));
    // Without this the circle would take the section's grey fill.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::darkGray, 1.2, type == 3 ? Qt::DashLine : Qt::SolidLine));
    p.drawEllipse(centre, r, r);

    // The letters: the top width above, the heights on the left, the lower widths below.
    p.setPen(QColor(0, 0, 160));
    auto letter = [&](const char* t, QPointF pt) {
        p.drawText(QRectF(pt.x() - 10, pt.y() - 9, 20, 18), Qt::AlignCenter, QString::fromUtf8(t));
    };
    const QPointF topMid = at(o.X[1] / 2, ymax);
    letter(type == 5 ? "ｄ" : "ｃ", topMid + QPointF(0, -12));
    letter("ａ", QPointF(left - 14, (at(0, ymax).y() + at(0, o.Y[2]).y()) / 2));
    // Type-3 has only ａ and ｃ; the letters below belong to dimensions it lacks.
    if (type == 3) return pm;
    if (type == 5) {
        letter("ｂ", QPointF(left - 14, (at(0, o.Y[2]).y() + at(0, o.Y[7]).y()) / 2));
        letter("ｃ", QPointF(left - 14, (at(0, o.Y[7]).y() + at(0, 0).y()) / 2));
        letter("ｅ", QPointF((at(o.X[12], 0).x() + at(o.X[5], 0).x()) / 2, at(0, 0).y() + 12));
        letter("ｆ", QPointF((at(o.X[5], 0).x() + at(o.X[8], 0).x()) / 2, at(0, 0).y() + 12));
        letter("g", at(o.X[3], o.Y[3]) + QPointF(10, 10));
        return pm;
    }
    letter("ｂ", QPointF(left - 14, (at(0, o.Y[2]).y() + at(0, 0).y()) / 2));
    // Indices into the outline's points, which differ by type: they must follow the point order of
    // CurtainOutlinePoints.
    const int bottomLeft = type == 4 ? 7 : 5, bottomRight = type == 4 ? 6 : 4;
    letter("ｄ", QPointF((at(o.X[bottomLeft], 0).x() + at(o.X[bottomRight], 0).x()) / 2, at(0, 0).y() + 12));
    if (type == 1) {
        // Half of b, scaled to pixels, below point 3.
        letter("1:n", at(o.X[3], o.Y[3]) + QPointF(18, s * look.in.b / 2));
    } else {
        letter("ｅ", QPointF((at(o.X[bottomRight], 0).x() + at(o.X[type == 4 ? 5 : 3], 0).x()) / 2,
                            at(0, 0).y() + 12));
    }
    if (type == 4) letter("ｆ", at(o.X[3], o.Y[3]) + QPointF(8, 12));
    return pm;
}

}  // namespace qpx::pages
