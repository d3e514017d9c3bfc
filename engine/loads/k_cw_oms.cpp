// k_cw_oms: the curtain plate's horizontal cross-section by its shape type, less the holes of
// the front piles that pass through it, and its weights per unit length.
#include "k_cw_oms.h"

#include "cal_items.h"
#include "cfmt.h"
#include "curtain_plate.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

namespace {

// The plate's parts by shape type before the pile hole, m2.
double section_area() {
    const double* v = gaibu.cw_dim;
    return curtain_plate::plate_section({gaibu.cw_type, v[1], v[2], v[0], v[3], v[4], v[6], gaibu.cw_dim6});
}

}  // namespace

void k_cw_oms(double dia) {
    gaibu.cw_dim[5] = dia;
    const double deducted = curtain_plate::plate_hole(gaibu.cw_type, dia);
    const double section = section_area();
    gaibu.cw_area = rnd_dec(section - deducted, 3);
    // A plate that does not enclose its pile would weigh nothing or less: its weight would act
    // upward on the pile and its seismic force the wrong way. Named at the plate's first
    // dimension, where the front end names it too.
    if (!curtain_plate::plate_has_weight(section, deducted)) {
        if (deducted == 0.0)
            refuse_item(cal_items.cw_height,
                        cfmt("カーテン版の寸法から求めた断面積 %.3f m2 が 0 以下です（カーテン版の重量が計算できません）", section));
        refuse_item(cal_items.cw_height, cfmt("カーテン版の寸法から求めた断面積 %.3f m2 が前杭（杭径 %.1f mm）の断面積 "
                                              "%.3f m2 以下です（カーテン版の重量が計算できません）",
                                              section, dia * 1000.0, deducted));
    }
    gaibu.cw_w_air = rnd_dec(gaibu.cw_area * gaibu.cw_gamma, 3);
    gaibu.cw_w_sub = rnd_dec(gaibu.cw_area * gaibu.cw_gamma_w, 3);
    gaibu.cw_kw = rnd_dec(gaibu.cw_w_air * gaibu.shindo, 3);
}
