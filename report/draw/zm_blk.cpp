// The extent, scale and height of a superstructure drawing, its outline and its divisions.
#include "zm_blk.h"

#include "rnd_unit.h"

#include <string>

// Fits a superstructure drawing to its space and draws its outline, division lines and division
// numbers. The extents come first, in mode 1 stretched vertically to the level of record k of
// c.frk; zm_blk_scale then derives scale and origin from them, and the height and the drawing
// calls read the result. Without a usable scale the drawing calls write nothing.
void zm_blk_extent(const CwallTables& c, ZmArea& a, int mode, int k) {
    a.reset();
    for (size_t i = 0; i < c.sup_x.size() && i < c.sup_y.size(); ++i) a.widen({c.sup_x[i], c.sup_y[i]});
    if (mode == 1) {
        const double lv = c.frk.at(static_cast<size_t>(k)).level;
        if (lv < a.ymin) a.ymin = lv;
        if (lv > a.ymax) a.ymax = lv;
    }
}

void zm_blk_scale(ZmArea& a, int mode) {
    const double w = a.xmax - a.xmin, h = a.ymax - a.ymin;
    if (mode == 0) {
        if (w > 0 && h > 0) {
            // The tighter limit wins: 10 m by 5 m gives 250 and 200, so s = 200, x0 = 750, y0 =
            // 1300 and a height of 16 lines. Any other mode keeps the scale already in a.
            const double sw = 2500 / w, sh = 1000 / h;
            a.s = sw < sh ? sw : sh;
        } else {
            a.s = 0;
        }
    }
    // Without a scale (or without extents) nothing is scaled: the origin is that of an empty
    // drawing.
    const bool sc = a.scaled() && w > 0 && h >= 0;
    a.x0 = (3500 - (sc ? trunc_i(w * a.s) : 0)) / 2;
    a.y0 = (sc ? trunc_i(h * a.s) : 0) + 300;
}

int zm_blk_height(const ZmArea& a) {
    const double h = a.ymax - a.ymin;
    return ((a.scaled() && h > 0 ? trunc_i(h * a.s) : 0) + 600) / 100;
}

void zm_blk_outline(Pzk& f, const CwallTables& c, const ZmArea& a) {
    if (!a.scaled()) return;
    const size_t n = c.sup_x.size() < c.sup_y.size() ? c.sup_x.size() : c.sup_y.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        f.L(a.X(c.sup_x[i]), a.Y(c.sup_y[i]), a.X(c.sup_x[j]), a.Y(c.sup_y[j]), 0, 2);
    }
}

void zm_blk_divline(Pzk& f, const WeightRec& w, const ZmArea& a) {
    if (!a.scaled()) return;
    for (int i = 0; i < w.ndiv && static_cast<size_t>(i) < w.sx.size(); ++i)
        f.L(a.X(w.sx[i]), a.Y(w.sy[i]), a.X(w.ex[i]), a.Y(w.ey[i]), 1, 2);
}

void zm_blk_divnum(Pzk& f, const CwallTables& c, const WeightRec& w, const ZmArea& a) {
    if (!a.scaled() || c.sup_x.empty() || c.sup_y.empty()) return;
    const double px = c.sup_x[0], py = c.sup_y[0];
    for (int i = 0; i < w.n && static_cast<size_t>(i) < w.arm_x.size(); ++i) {
        // The arms count from the first superstructure node, so its position is added before
        // scaling.
        const int cx = a.x0 + trunc_i((px - a.xmin + w.arm_x[i]) * a.s);
        const int cy = a.y0 - trunc_i((py - a.ymin + w.arm_y[i]) * a.s);
        const std::string t = std::to_string(i + 1);
        const int n = static_cast<int>(t.size());
        // Each digit is taken as 25 units wide, half its height: "12" starts 25 left of the
        // centre, a single digit 12.
        f.K(cx - ((n * 50) / 2) / 2, cy + 25, 50, 50, 0, KAngle::tight, t);
    }
}
