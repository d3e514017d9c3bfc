// Drawing the buoyancy drawing of a tide level: its pieces and its water line.
#include "zm_frkv.h"

#include "cfmt.h"
#include "list_writer.h"
#include "pzk.h"
#include "rnd_unit.h"
#include "zm_blk.h"
#include "zm_lvmark.h"

namespace {

// The water line across the drawing, its level at the right end and the level mark on it.
void frkv_level(Pzk& f, const ZmArea& a, double level) {
    if (!a.scaled()) return;
    const int c = 60;
    const int y = a.y0 - trunc_i((level - a.ymin) * a.s);
    const int x1 = a.x0 - 200;
    const int x2 = a.x0 + trunc_i((a.xmax - a.xmin) * a.s) + (c * 8) / 2 + 350;
    f.L(x1, y, x2, y, 0, 2);
    f.K(x2 - (c * 7) / 2, y - trunc_i(0.2 * c), c, c, 0, KAngle::tight, cfmt("%+6.3f", level));
    zm_lvmark(f, x2 - (c * 8) / 2 - 75, y, 0);
}

}  // namespace

void zm_frkv(ListWriter& list, Report& r, const std::filesystem::path& dir, int k) {
    ZmArea& a = r.zm_area;
    const Buoyancy& b = r.cw.frk.at(static_cast<size_t>(k));
    zm_blk_extent(r.cw, a, 1, k);
    zm_blk_scale(a, 1);
    const std::string name = cfmt("ZM_FRKV%1d.PZK", k);
    list.drawing(0, name);
    Pzk f(dir, name);
    f.name_line(name);
    f.height(zm_blk_height(a));
    zm_blk_outline(f, r.cw, a);
    zm_blk_divline(f, b.w, a);
    zm_blk_divnum(f, r.cw, b.w, a);
    frkv_level(f, a, b.level);
    f.close();
}
