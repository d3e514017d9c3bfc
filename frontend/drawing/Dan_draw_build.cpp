// The section model builder: the superstructure outline, the curtain plate and the two piles
// with their embedded heads, tips, axes, the cut 1 m below the seabed and the joint marks.
//
// A point whose crossing or offset does not exist (a horizontal pile, two coinciding reference
// points) keeps the value it had when the build began: every point starts at (0, 0).
#include "Dan_draw.h"

#include "CalTool.h"
#include "Marume.h"

#include <cmath>

namespace qpx::Dan_draw {

namespace {

constexpr double kPi = 3.14159265358979;

struct Pt {
    double x{}, y{};
};

// Writes points and elements in creation order, which is the painting order.
class Builder {
public:
    explicit Builder(SectionModel& m) : m_(m) {}

    Pt at(int i) const { return {m_.PointX[i], m_.PointY[i]}; }
    void set(int i, Pt p) { m_.PointX[i] = p.x, m_.PointY[i] = p.y; }
    void element(int from, int to, i16 style, i16 kind) {
        const int e = m_.ElementCount++;
        m_.ElementStart[e] = static_cast<i16>(from);
        m_.ElementEnd[e] = static_cast<i16>(to);
        m_.ElementStyle[e] = style;
        m_.ElementKind[e] = kind;
    }
    // The point at distance s beside b on the perpendicular to a-b (left of a->b positive).
    static Pt offset(Pt a, Pt b, double s, Pt p = {}) {
        CalTool::OffsetPoint(a.x, a.y, b.x, b.y, s, p.x, p.y);
        return p;
    }
    // Where the line through a and b crosses the level h, wherever that lies.
    static Pt crossing(double h, Pt a, Pt b, Pt p = {}) {
        CalTool::CrossPoint(-100, h, 100, h, a.x, a.y, b.x, b.y, p.x, p.y);
        return p;
    }
    void setOffset(int i, int a, int b, double s) { set(i, offset(at(a), at(b), s, at(i))); }
    void setCrossing(int i, double h, int a, int b) { set(i, crossing(h, at(a), at(b), at(i))); }

private:
    SectionModel& m_;
};

struct Pile {
    Pt head;         // on the axis at the superstructure's lower-left level
    Pt down;         // unit direction from the head down to the tip
    double length;   // below the head, m
    double embed;    // above the head, inside the superstructure, m
    double radius;   // m
};

Pile pile_of(const ProjectData& d, int p) {
    const double theta = (270.0 - d.PileAngle[p]) * kPi / 180.0;
    const int o = PileOrigin(d);
    double x = d.SuperPointX[o] + d.PileSpacing[0];
    if (p == 1) x += d.PileSpacing[1];
    return {{x, d.SuperPointY[o]},
            {std::cos(theta), std::sin(theta)},
            d.PileLength[p] - d.EmbedLength[p],
            d.EmbedLength[p],
            d.PileDiameter[p] / 1000.0 / 2.0};
}

Pt along(Pt from, Pt dir, double t) { return {from.x + t * dir.x, from.y + t * dir.y}; }

void build_outline(const ProjectData& d, Builder& b, SectionModel& m) {
    const int count = d.SuperPointCount;
    for (int i = 0; i < count; ++i) {
        b.set(i, {d.SuperPointX[i], d.SuperPointY[i]});
        b.element(i, i + 1 < count ? i + 1 : 0, kSolid, kKindStructure);
    }
    m.PointCount = static_cast<i16>(count);
}

// Points n .. n+11 and the four elements that every pile has; the head cut.
void build_pile_common(const ProjectData& d, int p, const Pile& pl, int n, Builder& b) {
    const double sb = d.StructureLevel[1];
    const double b1 = d.StructureLevel[4] - 1.0;
    b.set(n, pl.head);
    b.set(n + 1, along(pl.head, pl.down, pl.length));
    b.set(n + 2, along(pl.head, pl.down, -pl.embed));
    b.setOffset(n + 3, n + 1, n + 2, pl.radius);
    b.setOffset(n + 4, n + 1, n + 2, -pl.radius);
    b.setOffset(n + 5, n + 2, n + 1, -pl.radius);
    b.setOffset(n + 6, n + 2, n + 1, pl.radius);
    b.setCrossing(n + 7, sb, n + 3, n + 5);
    b.setCrossing(n + 8, sb, n + 4, n + 6);
    b.setCrossing(n + 9, b1, n, n + 1);
    b.setCrossing(n + 10, b1, n + 7, n + 5);
    b.setCrossing(n + 11, b1, n + 8, n + 6);

    b.element(n + 2, n + 1, kDashDot, kKindPile);
    b.element(n + 7, n + 3, kDotted, kKindStructure);
    b.element(n + 3, n + 4, kDotted, kKindStructure);
    b.element(n + 4, n + 8, kDotted, kKindStructure);

    // A level cut at the lower corner of the top end (the front pile leans seawards, the rear
    // pile landwards).
    if (d.PileHeadCut != 1) return;
    const int corner = p == 0 ? n + 3 : n + 4;
    const int face = p == 0 ? n + 7 : n + 8;
    const double h = b.at(p == 0 ? n + 4 : n + 3).y;
    b.setCrossing(n + 2, h, n, n + 2);
    b.setCrossing(corner, h, corner, face);
}

// The pile below the structure (or below the curtain plate) from its sea-side and harbour-side
// face points down round its tip, and the same pile cut 1 m below the seabed.
void build_pile_below(int n, int sea, int harbour, Builder& b) {
    b.element(sea, n + 5, kSolid, kKindPile);
    b.element(n + 5, n + 6, kSolid, kKindPile);
    b.element(n + 6, harbour, kSolid, kKindPile);
    b.element(n + 2, n + 9, kDashDot, kKindPileCut);
    b.element(sea, n + 10, kSolid, kKindPileCut);
    b.element(harbour, n + 11, kSolid, kKindPileCut);
}

// The axis point of the curtain-plate bottom on a front pile enclosed by the plate. A pile whose
// tip lies at its head's level (wholly embedded, or horizontal) has no slope to follow: the point
// then stands below the head.
Pt plate_bottom_axis(const ProjectData& d, Pt head, Pt tip) {
    const double cb = d.StructureLevel[2];
    const double dy = tip.y - head.y;
    if (std::fabs(dy) < 1e-10) return {head.x, cb};
    return {head.x + (tip.x - head.x) / dy * (cb - d.SuperPointY[0]), cb};
}

// Front pile inside a curtain plate that encloses it; returns the joint's axis point.
int build_enclosing_plate(const ProjectData& d, const Pile& pl, int n, Builder& b) {
    const double sb = d.StructureLevel[1];
    double depth = d.CurtainDim[0] + d.CurtainDim[1];
    if (d.CurtainType == 5) depth += d.CurtainDim[2];
    const double o = d.CurtainPileOffset;
    b.set(n + 12, plate_bottom_axis(d, b.at(n), b.at(n + 1)));
    b.setOffset(n + 13, n, n + 12, -pl.radius);
    b.setOffset(n + 14, n, n + 12, pl.radius);
    b.setOffset(n + 15, n, n + 12, -o);
    b.setOffset(n + 16, n, n + 12, depth - o);
    const Pt front = Builder::offset(b.at(n + 12), b.at(n), o);
    const Pt back = Builder::offset(b.at(n + 12), b.at(n), -(depth - o));
    b.set(n + 17, Builder::crossing(sb, front, b.at(n + 15), b.at(n + 17)));
    b.set(n + 18, Builder::crossing(sb, back, b.at(n + 16), b.at(n + 18)));

    b.element(n + 17, n + 15, kSolid, kKindStructure);
    b.element(n + 15, n + 16, kSolid, kKindStructure);
    b.element(n + 16, n + 18, kSolid, kKindStructure);
    b.element(n + 7, n + 13, kDotted, kKindStructure);
    b.element(n + 8, n + 14, kDotted, kKindStructure);
    build_pile_below(n, n + 13, n + 14, b);
    return n + 19;
}

// Front pile with a plate of thickness CurtainDim[0] against its sea-side face.
int build_face_plate(const ProjectData& d, int n, Builder& b) {
    const double a = d.CurtainDim[0];
    b.setCrossing(n + 12, d.StructureLevel[2], n + 7, n + 5);
    b.setOffset(n + 13, n + 7, n + 12, -a);
    const Pt front = Builder::offset(b.at(n + 12), b.at(n + 7), a);
    b.set(n + 14, Builder::crossing(d.StructureLevel[1], front, b.at(n + 13), b.at(n + 14)));

    b.element(n + 12, n + 13, kSolid, kKindStructure);
    b.element(n + 13, n + 14, kSolid, kKindStructure);
    return n + 15;
}


// The mark across the pile where its wall thickness changes, with its axis point at j just
// before the mark's start point (the painter writes that point's level). Returns the points used.
int build_joint(const ProjectData& d, int p, const Pile& pl, int n, int j, Builder& b) {
    if (!(Marume::RoundTo(d.PileThickness2[p], 0.001, 0) > 0)) return j - n;
    b.set(j, along(pl.head, pl.down, d.ThicknessChangePos[p] - pl.embed));
    b.setOffset(j + 1, n, j, -pl.radius);
    b.setOffset(j + 2, n, j, pl.radius);
    b.element(j + 1, j + 2, kSolid, kKindJoint);
    return j + 3 - n;
}

}  // namespace

void BuildModel(const ProjectData& d, SectionModel& m) {
    m = SectionModel{};
    Builder b(m);
    build_outline(d, b, m);
    for (int p = 0; p < 2; ++p) {
        const int n = m.PointCount;
        const Pile pl = pile_of(d, p);
        build_pile_common(d, p, pl, n, b);
        m.PileTipIndex[p] = static_cast<i16>(n + 1);
        int j = n + 12;
        if (p == 0 && d.CurtainType != 3) {
            j = build_enclosing_plate(d, pl, n, b);
        } else {
            if (p == 0) j = build_face_plate(d, n, b);
            build_pile_below(n, n + 7, n + 8, b);
        }
        m.PointCount = static_cast<i16>(n + build_joint(d, p, pl, n, j, b));
    }
}

}  // namespace qpx::Dan_draw
