// Plane geometry of the section view.
#include "CalTool.h"

#include <cmath>

namespace qpx::CalTool {

namespace {
constexpr double kTiny = 1e-10;  // below this a determinant or a length counts as zero

bool outside_rect(double x, double y, double xmin, double ymin, double xmax, double ymax) {
    return x > xmax || x < xmin || y > ymax || y < ymin;
}

double dist2(double xa, double ya, double xb, double yb) { return (xa - xb) * (xa - xb) + (ya - yb) * (ya - yb); }
}  // namespace

double Determinant(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

std::int16_t CrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y) {
    const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
    const double e = Determinant(x3, y3, x4, y4, x1, y1, x2, y2);
    if (std::fabs(d) < kTiny) return -1;
    const double t = Determinant(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    const double u = Determinant(x3, y3, x1, y1, x1, y1, x2, y2) / e;
    // The parameter of smaller magnitude loses the least to rounding.
    if (std::fabs(u) >= std::fabs(t)) {
        x = (1 - t) * x1 + t * x2;
        y = (1 - t) * y1 + t * y2;
    } else {
        x = (1 - u) * x3 + u * x4;
        y = (1 - u) * y3 + u * y4;
    }
    return static_cast<std::int16_t>((t < 0 || t > 1 ? 1 : 0) + (u < 0 || u > 1 ? 2 : 0));
}

std::int16_t OffsetPoint(double x1, double y1, double x2, double y2, double s, double& x, double& y) {
    const double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len < kTiny) return -1;
    const double k = s / len;
    x = (1 - k) * x2 + k * (x2 - y2 + y1);
    y = (1 - k) * y2 + k * (y2 - x1 + x2);
    return 0;
}

std::int16_t ClipLine(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax) {
    const bool out1 = outside_rect(x1, y1, xmin, ymin, xmax, ymax);
    const bool out2 = outside_rect(x2, y2, xmin, ymin, xmax, ymax);
    if (!out1 && !out2) return 0;
    // The edges in the order left, top, right, bottom; a corner is reported by both its edges.
    const double edges[4][4] = {
        {xmin, ymin, xmin, ymax}, {xmin, ymax, xmax, ymax}, {xmax, ymax, xmax, ymin}, {xmax, ymin, xmin, ymin}};
    double cx[4], cy[4];
    int found = 0;
    for (const auto& e : edges) {
        double x = 0, y = 0;
        if (CrossPoint(x1, y1, x2, y2, e[0], e[1], e[2], e[3], x, y) == 0) {
            cx[found] = x;
            cy[found] = y;
            ++found;
        }
    }
    if (found == 0) return 1;
    if (out1 && out2) {
        if (found == 1) {
            x1 = cx[0], y1 = cy[0];
            return 0;
        }
        // A segment through a corner reports it twice: the visible part runs between the two
        // crossings farthest apart, kept in the order found.
        int a = 0, b = 1;
        for (int i = 0; i < found; ++i)
            for (int j = i + 1; j < found; ++j)
                if (dist2(cx[i], cy[i], cx[j], cy[j]) > dist2(cx[a], cy[a], cx[b], cy[b])) a = i, b = j;
        x1 = cx[a], y1 = cy[a], x2 = cx[b], y2 = cy[b];
        return 0;
    }
    // One end inside: the outside end moves to where the segment leaves, the crossing farthest
    // from the inside end (an inside end on the border is itself reported as a crossing).
    double& xo = out1 ? x1 : x2;
    double& yo = out1 ? y1 : y2;
    const double xi = out1 ? x2 : x1, yi = out1 ? y2 : y1;
    int k = 0;
    for (int i = 1; i < found; ++i)
        if (dist2(xi, yi, cx[i], cy[i]) > dist2(xi, yi, cx[k], cy[k])) k = i;
    xo = cx[k], yo = cy[k];
    return 0;
}

}  // namespace qpx::CalTool
