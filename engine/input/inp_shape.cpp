// The shapes of the input: the superstructure outline (points, bottom width, and the rotation
// that makes the leftmost bottom point point 0, where the decomposition starts) and the derived
// dimensions of a curtain plate of type 1.
#include "alloc.h"
#include "cal_items.h"
#include "cfmt.h"
#include "curtain_plate.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "inp_parts.h"
#include "numeric.h"
#include "outline_rule.h"
#include "pile_rules.h"
#include "outline_width.h"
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
    std::vector<int> point_line(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        poi[i] = i;
        CalLine l = in.line();
        point_line[static_cast<size_t>(i)] = l.line_no();
        pts.x[i] = l.r();
        pts.y[i] = l.r();
    }
    const std::vector<double> x(pts.x.begin(), pts.x.begin() + n), y(pts.y.begin(), pts.y.begin() + n);
    const int left = pile_rules::origin_corner(x, y, gaibu.jbk_btm_lv);   // the outline's point 0 from here on
    gaibu.btm_width = outline_rule::bottom_width(x, y, gaibu.jbk_btm_lv);
    if (left < 0 || gaibu.btm_width < 0.0)
        cal_refuse(in.name(), count_line, sj("上部工の標高に躯体の底面と同じ高さが無い"));
    if (outline_width::too_wide(gaibu.btm_width))
        cal_refuse(in.name(), count_line,
                   cfmt(sj("上部工の底面の幅 %.3f m が 100 m を超えています").c_str(), gaibu.btm_width));
    const outline_rule::Verdict v = outline_rule::judge(pts.x.data(), pts.y.data(), n, gaibu.jbk_btm_lv);
    if (v.fault == outline_rule::Fault::below_bottom)
        cal_refuse(in.name(), point_line[static_cast<size_t>(v.point)],
                   cfmt(sj("上部工構成点の%d点目が上部工下面高より低い位置にあります").c_str(), v.point + 1));
    if (v.fault == outline_rule::Fault::no_width)
        cal_refuse(in.name(), point_line[static_cast<size_t>(v.point)],
                   sj("上部工構成点で上部工下面高にある点がすべて同じ位置にあり、上部工の底面に幅がありません"));
    if (v.fault == outline_rule::Fault::crossing)
        cal_refuse(in.name(), point_line[static_cast<size_t>(v.point)],
                   cfmt(sj("上部工構成点の%d点目から%d点目への辺と%d点目から%d点目への辺が交差しています"
                           "（上部工の形状を長方形と三角形に分割できません）").c_str(),
                        v.point + 1, (v.point + 1) % n + 1, v.other + 1, (v.other + 1) % n + 1));
    if (left != 0) rot_poly(n, left, pts);
}

void kei_cw_sun(double (&cw_dim)[7]) {
    const double b = cw_dim[2];
    const double n = cw_dim[3];
    const double h = curtain_plate::ratio_plate_width(b, n);
    cw_dim[3] = h;
    if (n == 0.0) refuse_item(cal_items.cw_slope, "カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）");
    cw_dim[4] = b / n;
}
