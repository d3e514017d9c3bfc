// Drawing the resultant figure of a pile-analysis case with its distances and components.
#include "zm_kgr.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "pzk.h"
#include "rnd_unit.h"
#include "zm_blk.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kText = 60;   // text height of the figure

// An arrow with two heads when the dimension is longer than three head lengths, else a line.
void dimension(Pzk& f, int xa, int xb, int y) {
    if (std::abs(xb - xa) > 150) f.Y(xa, y, xb, y, 50, 30, 2);
    else f.L(xa, y, xb, y, 0, 2);
}

}  // namespace

void kgr_dims(Pzk& f, const Report& r, int c) {
    const ZmArea& a = r.zm_area;
    const CaseHead& h = r.kh.kuh[static_cast<size_t>(c)];
    // The origin: outline point 0 in the origin form.
    const Pt p0 = r.cw.sup_n > 0 ? Pt{r.cw.sup_x[0], r.cw.sup_y[0]} : Pt{a.xmin, a.ymin};
    const int ox = a.X(p0.x), oy = a.Y(p0.y);
    const double dist[3] = {h.x_res, h.ll[0], h.ll[1]};
    for (int k = 0; k < 3; ++k) {
        const int xa = ox, xb = ox + trunc_i(a.s * dist[k]);
        const int y = oy + trunc_i(kText * 1.5 * (k + 1)) + 10;
        dimension(f, xa, xb, y);
        const std::string t = k == 0 ? cfmt("x=%6.3f", dist[k]) : cfmt("L%1d=%6.3f", k, dist[k]);
        const int len = static_cast<int>(t.size());
        f.K(xa + (std::abs(xb - xa) - len * kText / 2) / 2, y - 12, kText, kText, 0, KAngle::tight, t);
        f.L(xb, oy + 10, xb, y + 18, 0, 2);
    }
    f.L(ox, oy + 10, ox, oy + 298, 0, 2);
    f.Y(ox - 120, oy + 60, ox - 10, oy + 10, 50, 30, 1);
    f.L(ox - 120, oy + 60, ox - 330, oy + 60, 0, 2);
    f.K(ox - 300, oy + 48, kText, kText, 0, KAngle::tight, sj("原 点"));
    // The resultant, from above the side the horizontal force comes from.
    const bool h_neg = r.kh.khs[static_cast<size_t>(c)].h_ext < 0;
    const int xr = ox + trunc_i(a.s * h.x_res);
    const int xs = h_neg ? a.x0 : a.x0 + trunc_i((a.xmax - a.xmin) * a.s);
    const int xm = (xs + xr) / 2;
    const int yt = a.y0 - trunc_i((a.ymax - a.ymin) * a.s);
    f.Y(xm, yt, xr, oy, 50, 30, 1);
    f.Y(xm, yt, xm, oy, 50, 30, 1);
    f.Y(xm, yt, xr, yt, 50, 30, 1);
    f.K(h_neg ? xm - 60 : xm, (yt + oy) / 2 + 30, kText, kText, 0, KAngle::tight, "V");
    f.K((xm + xr) / 2 - 30, yt - 12, kText, kText, 0, KAngle::tight, "H");
}

void zm_kgr(ListWriter& w, Report& r, const std::filesystem::path& dir, int c) {
    const std::string name = cfmt("ZM_KGR%02d.PZK", c);
    ZmArea& a = r.zm_area;
    zm_blk_extent(r.cw, a, 0, 0);
    zm_blk_scale(a, 0);
    w.drawing(0, name);
    Pzk f(dir, name);
    f.name_line(name);
    // Room below the outline for the three distance lines and the origin mark.
    f.height((trunc_i((a.ymax - a.ymin) * a.s) + 5 * kText + 600) / 100);
    zm_blk_outline(f, r.cw, a);
    if (a.scaled()) kgr_dims(f, r, c);
    f.close();
}
