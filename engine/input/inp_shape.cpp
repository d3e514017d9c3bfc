// The shapes of the input: the superstructure outline (points, bottom width, and the rotation
// that makes the leftmost bottom point point 0, where the decomposition starts) and the derived
// dimensions of a curtain plate of type 1.
#include "alloc.h"
#include "cal_items.h"
#include "curtain_input.h"
#include "curtain_plate.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "inp_parts.h"
#include "numeric.h"
#include "outline_refusal.h"
#include "outline_rule.h"
#include "pile_rules.h"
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

void inp_outline(CalInput& in, ring& pxy, xy& pts, int bottom_line) {
    const int n = in.line().whole(cal_field::kOutlinePoints);
    const int count_line = in.line_no();
    cal_items.outline = count_line;
    gaibu.jbk_cnt = n;
    std::vector<int>& poi = mal_poi(pxy, n + 2);
    mal_zhy(pts, 3 * n);
    pxy.n = n;
    pts.n = n;
    std::vector<int> point_line(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        poi[i] = i;
        CalLine l = in.line();
        point_line[static_cast<size_t>(i)] = l.line_no();
        pts.x[i] = l.r(cal_quantity::kOutlineX);
        pts.y[i] = l.r(cal_quantity::kOutlineY);
    }
    const std::vector<double> x(pts.x.begin(), pts.x.begin() + n), y(pts.y.begin(), pts.y.begin() + n);
    const int left = pile_rules::origin_corner(x, y, gaibu.jbk_btm_lv);   // the outline's point 0 from here on
    gaibu.btm_width = outline_rule::bottom_width(x, y, gaibu.jbk_btm_lv);
    if (const auto f = outline_refusal::fault(x, y, gaibu.jbk_btm_lv, count_line, point_line, bottom_line))
        cal_refuse(in.name(), f->line, sj(f->text));
    if (left != 0) rot_poly(n, left, pts);
}

void kei_cw_sun(double (&cw_dim)[7]) {
    const double b = cw_dim[2];
    const double n = cw_dim[3];
    const double h = curtain_plate::ratio_plate_width(b, n);
    cw_dim[3] = h;
    if (n == 0.0) refuse_item(cal_items.cw_slope, curtain_input::kRatioZero);
    cw_dim[4] = b / n;
}
