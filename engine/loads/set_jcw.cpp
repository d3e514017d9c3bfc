// The curtain-plate weight on the front pile: the plate hangs on the pile from the
// superstructure bottom down to cw_btm, weighing cw_w_air per metre above the water level of
// the case and cw_w_sub below it. Each stretch becomes an axial load along the pile and, for an
// inclined pile, a lateral one; the plate loads are per pile, not per pile spacing.
#include "set_tskj.h"

#include "gaibu.h"

#include <algorithm>
#include <cmath>

namespace {

// One stretch of the plate between depths d0 and d1 with weight w per metre: the axial entry,
// then its lateral twin when the pile is inclined.
void stretch(tskj& pile, int& k, double s, double c, double d0, double d1, double w) {
    put_tskj(pile, k++, 1, d0 / c, d1 / c, w * c, w * c);
    if (std::fabs(s) > 0.00001) put_tskj(pile, k++, 2, d0 / c, d1 / c, -w * s, -w * s);
}

}  // namespace

void set_jcw(double ang, tskj& pile, int a, int& k) {
    const double s = std::sin(ang * 0.01745329252), c = std::cos(ang * 0.01745329252);
    double wl;
    const int sw = get_wl_sw(a, wl);
    const double b = gaibu.cw_btm;
    if (sw == 1) {
        stretch(pile, k, s, c, 0.0, b, gaibu.cw_w_sub);
        return;
    }
    // Water below the plate bottom: the whole plate is in air, down to its bottom.
    stretch(pile, k, s, c, 0.0, std::min(wl, b), gaibu.cw_w_air);
    if (wl <= b) stretch(pile, k, s, c, wl, b, gaibu.cw_w_sub);
}
