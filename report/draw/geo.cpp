// Line crossings, offsets beside a line and turned points, for the drawings.
#include "geo.h"

#include <cmath>

namespace {
// Works out line crossings, offset points and turned points in plain doubles; the signed product
// of geo_cross gives both the parallel test and the two parameters of a crossing.
constexpr double tiny = 1e-10;
}

double geo_cross(Pt p1, Pt p2, Pt p3, Pt p4) {
    return (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
}

int geo_cross_point(Pt p1, Pt p2, Pt p3, Pt p4, Pt& out) {
    const double d = geo_cross(p1, p2, p3, p4);
    if (std::fabs(d) < tiny) return -1;
    // t runs along P1P2 and u along P3P4: (0,0)-(4,0) against (1,-1)-(1,1) gives d = 8, t = 0.25,
    // u = 0.5 and the point (1,0).
    const double t = geo_cross(p1, p3, p3, p4) / d;
    const double u = geo_cross(p3, p1, p1, p2) / geo_cross(p3, p4, p1, p2);
    // The smaller parameter loses the least precision.
    if (std::fabs(u) < std::fabs(t))
        out = {(1 - u) * p3.x + u * p4.x, (1 - u) * p3.y + u * p4.y};
    else
        out = {(1 - t) * p1.x + t * p2.x, (1 - t) * p1.y + t * p2.y};
    int st = 0;
    if (t < 0 || t > 1) st += 1;
    if (u < 0 || u > 1) st += 2;
    return st;
}

int geo_perp_point(Pt p1, Pt p2, double e, Pt& out) {
    const double l = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (l < tiny) return -1;
    const double h = e / l;
    out = {p2.x + h * (p1.y - p2.y), p2.y + h * (p2.x - p1.x)};
    return 0;
}

int geo_transform(Pt p, Pt c0, double c, double s, double k, Pt t, Pt& out) {
    const double dx = p.x - c0.x, dy = p.y - c0.y;
    // With y upwards a positive angle turns clockwise: c = 0, s = 1 takes the offset (1,0) to
    // (0,-1).
    out = {t.x + k * (dx * c + dy * s), t.y + k * (dy * c - dx * s)};
    return 0;
}
