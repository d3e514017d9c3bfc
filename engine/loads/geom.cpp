// set_xy, rot_pnt, rot_pnt2 and crs_line.
#include "geom.h"

#include "winmain.h"

#include <cmath>

int set_xy(xy& p, double x, double y) {
    for (int i = 0; i < p.n; ++i)
        if (std::fabs(p.x[i] - x) < 1e-6 && std::fabs(p.y[i] - y) < 1e-6) return i;
    const size_t i = static_cast<size_t>(p.n);
    if (p.x.size() <= i) p.x.resize(i + 1);
    if (p.y.size() <= i) p.y.resize(i + 1);
    p.x[i] = x;
    p.y[i] = y;
    return p.n++;
}

void rot_pnt(double x0, double y0, double x, double y, double t, double& xr, double& yr) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    xr = x * c - y * s + x0;
    yr = x * s + y * c + y0;
}

void rot_pnt2(double x0, double y0, double ang, double x, double y, double& u, double& v) {
    rot_pnt(0.0, 0.0, x - x0, y - y0, -ang, u, v);
}

namespace {

// The line through (x, y) with direction ang as a x + b y + c = 0. Steep lines are written with
// x as the dependent coordinate, so that no coefficient grows without bound.
void line_coef(double x, double y, double ang, double& a, double& b, double& c) {
    const double cs = std::cos(ang);
    const double sn = std::sin(ang);
    if (std::fabs(cs) > 0.17) {
        a = -sn / cs;
        b = 1.0;
        c = -a * x - y;
    } else {
        a = -1.0;
        b = cs / sn;
        c = x - b * y;
    }
}

}  // namespace

int crs_line(double x1, double y1, double a1, double x2, double y2, double a2, double& x, double& y) {
    double pa, pb, pc, qa, qb, qc;
    line_coef(x1, y1, a1, pa, pb, pc);
    line_coef(x2, y2, a2, qa, qb, qc);
    const double det = pa * qb - qa * pb;
    if (det == 0.0) err_exitf("（crs_line）二直線が平行で交点が求められません");
    x = (qc * pb - pc * qb) / det;
    y = (qa * pc - pa * qc) / det;
    return 0;
}
