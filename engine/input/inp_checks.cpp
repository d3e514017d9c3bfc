// The reader's checks of values that no structure, sea or material can have (see inp_checks.h).
#include "inp_checks.h"

#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "cw_hirou.h"
#include "gaibu.h"
#include "inp_parts.h"
#include "limit_factors.h"
#include "pile_head.h"
#include "pile_rules.h"
#include "soil_cohesion.h"
#include "subgrade_alpha.h"
#include "wave_limit.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const char* const kPile[2] = {"前杭", "後杭"};

[[noreturn]] void refuse(const std::string& file, int line, const std::string& utf8) { cal_refuse(file, line, sj(utf8)); }

bool seismic_studied() {
    for (int t = 0; t < 4; ++t)
        if (gaibu.kento_sw[t] == 2) return true;
    return false;
}

}  // namespace

void chk_levels(const std::string& file, at_line top, double btm, at_line cwb, at_line mound, double bed) {
    if (!(top.v > btm)) refuse(file, top.line, "上部工天端高が上部工下面高以下になっています");
    if (mound.v != 0.0 && mound.v < bed) refuse(file, mound.line, "マウンド天端高が地盤高より低くなっています");
    const double mound_top = mound.v == 0.0 ? bed : mound.v;
    if (cwb.v < mound_top) refuse(file, cwb.line, "カーテン版下端高が地盤高（マウンド天端高）より低くなっています");
    if (cwb.v > btm) refuse(file, cwb.line, "カーテン版下端高が上部工下面高より高くなっています");
}

void chk_steepness(const std::string& file, int h_line, int h13_line, int beta_line) {
    for (int t = 0; t < 4; ++t) {
        if (gaibu.tide_use[t] == 0) continue;
        const std::string& name = gaibu.tide_name[t];   // cp932
        if (std::fabs(gaibu.nami_beta[t]) > kMaxIncidentAngle)
            cal_refuse(file, beta_line, name + sj("の入射角βが90°を超えています"));
        // A period or wavelength of 0 or less is refused with the depths (inp_depths).
        const bool given = gaibu.namicho_sw[t] == 2;
        if (!((given ? gaibu.nami_l[t] : gaibu.nami_t[t]) > 0.0)) continue;
        const double limit = steepest_wave_height(given, gaibu.nami_t[t], gaibu.nami_l[t]);
        if (wave_height_used(gaibu.wave_sw == 1, gaibu.saiha_sw[t] == 1, gaibu.nami_h[t]) > limit)
            cal_refuse(file, h_line, name + sj("の波高が砕波限界（波形勾配 0.142）を超えています"));
        if (h13_line > 0 && gaibu.nami_h13[t] > limit)
            cal_refuse(file, h13_line, name + sj("の有義波高が砕波限界（波形勾配 0.142）を超えています"));
    }
}

void chk_unit_weights(const std::string& file, int line, const char* item, double air, double water, bool submerged) {
    const std::string m = item;
    if (!(air > 0.0)) refuse(file, line, m + "の単位体積重量が 0 以下です");
    if (!submerged) return;
    if (!(water > 0.0)) refuse(file, line, m + "の水中単位体積重量が 0 以下です");
    if (!(water < air)) refuse(file, line, m + "の水中単位体積重量が単位体積重量以上です");
}

void chk_pile_head(const std::string& file, const kui_hai& hai, const xy& pts, double btm, int ume_line, int push_line,
                   int pull_line) {
    const std::vector<double> x(pts.x.begin(), pts.x.begin() + pts.n), y(pts.y.begin(), pts.y.begin() + pts.n);
    const int origin = pile_rules::origin_corner(x, y, btm);
    const double x0 = origin < 0 ? 0.0 : x[static_cast<size_t>(origin)];
    for (int p = 0; p < 2; ++p) {
        const std::optional<pile_head::Fault> f = pile_head::fault(x, y, btm, x0 + hai.x[p], hai.ang[p], hai.ume[p],
                                                                   hai.ume_v[p], hai.h_push[p], hai.h_pull[p]);
        if (!f) continue;
        using pile_head::Item;
        const int line = f->item == Item::position ? cal_items.pos
                         : f->item == Item::angle  ? cal_items.ang
                         : f->item == Item::pull   ? pull_line
                         : f->item == Item::push   ? push_line
                                                   : ume_line;
        refuse(file, line, kPile[p] + f->text);
    }
}

void chk_cohesion(const std::string& file, int s, const dositu& soil, const kui_hai& hai) {
    const double z_tip = pile_rules::axis_depth(hai.l_all[s], hai.ang[s]);
    const double ref = soil.coh_lv - gaibu.kijun_lv;   // as n_lin takes it
    const int i = soil_cohesion::first_negative_layer(soil.z, soil.c0, soil.k, soil.n, z_tip, ref);
    if (i >= 0)
        cal_refuse(file, soil_layer_line(s, i), sj(soil_cohesion::fault(s, i, cal_items.coh_ref[s])));
}

void chk_factors(const std::string& file, const int (&lines)[10], const sonota& so) {
    const auto rows = limit_factors::rows(seismic_studied(), so.v[0] != 0.0 || so.h[0] != 0.0,
                                          so.v[1] != 0.0 || so.h[1] != 0.0, cw_hirou.n_lv > 0);
    // A material row holds three values (ultimate, serviceability, fatigue), any other row four in
    // the columns 0 ultimate at wave time, 1 at seismic time, 2 serviceability, 4 fatigue.
    const double* const values[10] = {gaibu.lsf_gm_c,  gaibu.lsf_gm_s,  gaibu.lsf_tbl[0], gaibu.lsf_tbl[1],
                                      gaibu.lsf_tbl[2], gaibu.lsf_tbl[3], gaibu.lsf_tbl[4], gaibu.lsf_row6,
                                      gaibu.lsf_row7,  gaibu.lsf_row8};
    static const int kMaterialCol[limit_factors::kStates] = {0, -1, 1, 2};
    static const int kRowCol[limit_factors::kStates] = {0, 1, 2, 4};
    for (int k = 0; k < 10; ++k) {
        const limit_factors::Row& r = rows[k];
        for (int s = 0; s < limit_factors::kStates; ++s) {
            const int col = r.material ? kMaterialCol[s] : kRowCol[s];
            if (col < 0) continue;
            if (const char* f = limit_factors::fault(r, s, values[k][col])) refuse(file, lines[k], r.name + std::string(f));
        }
    }
}

void chk_kh_alpha(const std::string& file, int line, const dositu (&soil)[2]) {
    // Engine K methods 3 and 4 (the pages' 4 and 5) are the road-bridge ones; every layer's
    // modulus then enters the mean with the factor of its kind.
    bool road_bridge = false, from_e0 = false;
    for (const dositu& s : soil)
        for (int i = 0; i < s.n; ++i) {
            road_bridge = road_bridge || s.kmeth[i] == 3 || s.kmeth[i] == 4;
            from_e0 = from_e0 || s.kmeth[i] == 4;
        }
    if (const std::string fault = subgrade_alpha::fault(road_bridge, from_e0, gaibu.kh_alpha[0], gaibu.kh_alpha[1]);
        !fault.empty())
        refuse(file, line, fault);
}

cal_item_lines cal_items;

void refuse_item(int line, const std::string& utf8_text) {
    if (cal_items.file.empty() || line <= 0) err_exit(sj(utf8_text));
    cal_refuse(cal_items.file, line, sj(utf8_text));
}

void refuse_opt_item(const char* file, int line, const std::string& utf8_text) {
    cal_refuse(file, line, sj(utf8_text));
}
