// Zoom and pan of the section view: the two mappings between pixels and metres and the three
// operations that move or scale the window.
#include "Dan_draw.h"

#include <algorithm>
#include <cmath>

namespace qpx::Dan_draw {

namespace {

// A window the painter and the mappings can work with: every edge and the scale finite, the
// scale positive.
bool usable(const ViewWindow& v) {
    return std::isfinite(v.Xmin) && std::isfinite(v.Xmax) && std::isfinite(v.Ymin) && std::isfinite(v.Ymax) &&
           std::isfinite(v.Scale) && v.Scale > 0 && v.Xmax > v.Xmin && v.Ymax > v.Ymin;
}

// Fits the proposed window and takes it only when the result is usable; a window grown or
// moved beyond what doubles hold leaves the view as it was.
bool adopt(ViewWindow& v, ViewWindow next) {
    FitWindow(next);
    if (!usable(next)) return false;
    v = next;
    return true;
}

}  // namespace

void PixelToWorld(const ViewWindow& v, i16 px, i16 py, double& wx, double& wy) {
    wx = (px - v.PicScaleLeft) / v.Scale + v.Xmin;
    wy = v.Ymax - (py - v.PicScaleTop) / v.Scale;
}

i16 PixelColumn(const ViewWindow& v, double wx) { return Pin16(std::floor((wx - v.Xmin) * v.Scale)); }
i16 PixelRow(const ViewWindow& v, double wy) { return Pin16(std::floor((v.Ymax - wy) * v.Scale)); }

void WorldToPixel(const ViewWindow& v, double wx, double wy, i16& px, i16& py) {
    px = PixelColumn(v, wx);
    py = PixelRow(v, wy);
}

bool ZoomIn(ViewWindow& v, i16 xa, i16 ya, i16 xb, i16 yb) {
    if (!(v.Scale > 0)) return false;
    double x1, y1, x2, y2;
    PixelToWorld(v, xa, ya, x1, y1);
    PixelToWorld(v, xb, yb, x2, y2);
    if (std::fabs(x1 - x2) < 0.3 || std::fabs(y1 - y2) < 0.3) return true;  // too small: repaint only
    ViewWindow next = v;
    next.Xmin = std::min(x1, x2);
    next.Xmax = std::max(x1, x2);
    next.Ymin = std::min(y1, y2);
    next.Ymax = std::max(y1, y2);
    // 1 % of the range on each side, 0.1 m below a range of 10 m.
    WidenAxis(next.Xmin, next.Xmax, 0.01, 0.1);
    WidenAxis(next.Ymin, next.Ymax, 0.01, 0.1);
    adopt(v, next);
    return true;
}

bool ZoomOut(ViewWindow& v, i16 xa, i16 ya, i16 xb, i16 yb) {
    if (!(v.Scale > 0)) return false;
    double x1, y1, x2, y2;
    PixelToWorld(v, xa, ya, x1, y1);
    PixelToWorld(v, xb, yb, x2, y2);
    if (std::fabs(x1 - x2) < 0.01 || std::fabs(y1 - y2) < 0.01) return false;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double mx = (v.Xmin + v.Xmax) / 2, my = (v.Ymin + v.Ymax) / 2;
    const double r = std::min(std::fabs(x1 - x2) / (v.Xmax - v.Xmin), std::fabs(y1 - y2) / (v.Ymax - v.Ymin));
    ViewWindow next = v;
    next.Xmax = mx + (v.Xmax - cx) / r;
    next.Xmin = mx - (cx - v.Xmin) / r;
    next.Ymax = my + (v.Ymax - cy) / r;
    next.Ymin = my - (cy - v.Ymin) / r;
    return adopt(v, next);
}

bool Pan(ViewWindow& v, i16 direction) {
    if (!(v.Scale > 0)) return false;
    const double step = 10 / v.Scale;  // metres for 10 pixels
    ViewWindow next = v;
    switch (direction) {
    case 0: next.Ymin -= step, next.Ymax -= step; break;
    case 1: next.Ymin += step, next.Ymax += step; break;
    case 2: next.Xmin += step, next.Xmax += step; break;
    default: next.Xmin -= step, next.Xmax -= step; break;
    }
    if (!usable(next)) return false;
    v = next;
    return true;
}

void WholeSection(const SectionModel& m, ViewWindow& v) {
    if (!(v.Scale > 0)) return;
    ViewWindow next = v;
    ModelExtent(m, next);
    adopt(v, next);
}

}  // namespace qpx::Dan_draw
