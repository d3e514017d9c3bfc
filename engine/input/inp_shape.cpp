// The shapes of the input: the superstructure outline (points, bottom width, and the rotation
// that makes the leftmost bottom point point 0, where the decomposition starts) and the derived
// dimensions of a curtain plate of type 1.
#include "alloc.h"
#include "cal_items.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "inp_parts.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>
#include <vector>

void rot_poly(int n, int a, xy& pts) {
    std::vector<double> x(pts.x.begin(), pts.x.begin() + n);
    std::vector<double> y(pts.y.begin(), pts.y.begin() + n);
    for (int i = 0; i < n; ++i) {
        const int k = (n + i - a) % n;
        pts.x[k] = x[i];
        pts.y[k] = y[i];
    }
}

void inp_outline(CalInput& in, ring& pxy, xy& pts) {
    const int n = in.line().whole(cal_field::kOutlinePoints);
    const int count_line = in.line_no();
    cal_items.outline = count_line;
    gaibu.jbk_cnt = n;
    std::vector<int>& poi = mal_poi(pxy, n + 2);
    mal_zhy(pts, 3 * n);
    pxy.n = n;
    pts.n = n;
    for (int i = 0; i < n; ++i) {
        poi[i] = i;
        CalLine l = in.line();
        pts.x[i] = l.r();
        pts.y[i] = l.r();
    }
    int left = -1;  // the first of the leftmost points at the bottom
    double xmin = 0.0, xmax = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(pts.y[i] - gaibu.jbk_btm_lv) < 0.00001)) continue;
        if (left < 0) {
            left = i;
            xmin = xmax = pts.x[i];
            continue;
        }
        if (pts.x[i] < xmin) {
            left = i;
            xmin = pts.x[i];
        }
        if (pts.x[i] > xmax) xmax = pts.x[i];
    }
    gaibu.btm_width = xmax - xmin;
    if (left < 0 || gaibu.btm_width < 0.0 || gaibu.btm_width > 100.0)
        cal_refuse(in.name(), count_line, sj("上部工の標高に躯体の底面と同じ高さが無い"));
    if (left != 0) rot_poly(n, left, pts);
}

void kei_cw_sun(double (&cw_dim)[7]) {
    const double b = cw_dim[2];
    const double n = cw_dim[3];
    const double w = 2.0 * (b / 2.0) * std::tan(std::atan(n) / 2.0);
    double h = rnd_dec(2.0 * w, 1) / 2.0;
    const int i = dbl_int(10.0 * h, "カーテン版の寸法");
    if (i % 2 != 0) h = (i + 1) / 10.0;
    cw_dim[3] = h;
    if (n == 0.0) refuse_item(cal_items.cw_slope, "カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）");
    cw_dim[4] = b / n;
}
