// k_cw_oms: the curtain plate's horizontal cross-section by its shape type, less the holes of
// the front piles that pass through it, and its weights per unit length.
#include "k_cw_oms.h"

#include "cal_items.h"
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

namespace {

// The plate's parts by shape type before the pile hole, m2.
double section_area() {
    const double* v = gaibu.cw_dim;
    const double c = v[0], a = v[1], b = v[2], d = v[3], e = v[4], f = v[6];
    const double g = gaibu.cw_dim6;
    switch (gaibu.cw_type) {
    case 1:
    case 2: return c * a + (d + e) * b;
    case 4: return c * a + (d + 2.0 * e) * b + f * f - e * e;
    case 5: return a * d + b * e + (e + 2.0 * f) * c + 2.0 * g * g;
    default: return c * a;
    }
}

}  // namespace

void k_cw_oms(double dia) {
    gaibu.cw_dim[5] = dia;
    const double hole = ipow(dia, 2) * gaibu.pai / 4.0;
    // Type 3 stands before the pile: no hole is deducted.
    const double deducted = gaibu.cw_type == 3 ? 0.0 : hole;
    const double section = section_area();
    gaibu.cw_area = rnd_dec(section - deducted, 3);
    // A plate that does not enclose its pile would weigh nothing or less: its weight would act
    // upward on the pile and its seismic force the wrong way.
    if (!(gaibu.cw_area > 0.0) && deducted == 0.0)
        refuse_item(cal_items.cw_height,
                    cfmt("カーテン版の寸法から求めた断面積 %.3f m2 が 0 以下なので重量を計算できません（k_cw_oms）", section));
    if (!(gaibu.cw_area > 0.0))
        refuse_item(cal_items.cw_height, cfmt("カーテン版の寸法から求めた断面積 %.3f m2 が杭の断面積 %.3f m2 "
                                              "以下なので重量を計算できません（k_cw_oms）",
                                              section, deducted));
    gaibu.cw_w_air = rnd_dec(gaibu.cw_area * gaibu.cw_gamma, 3);
    gaibu.cw_w_sub = rnd_dec(gaibu.cw_area * gaibu.cw_gamma_w, 3);
    gaibu.cw_kw = rnd_dec(gaibu.cw_w_air * gaibu.shindo, 3);
}
