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
#include "sea_state.h"
#include "soil_cohesion.h"
#include "subgrade_alpha.h"
#include "unit_weight.h"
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

void chk_levels(const std::string& file, const double (&lv)[structure_levels::kLevels],
                const int (&line)[structure_levels::kLevels]) {
    if (const auto f = structure_levels::fault(lv, line)) refuse(file, line[f->at], f->text);
}

void chk_steepness(const std::string& file, int h_line, int h13_line, int beta_line) {
    for (int t = 0; t < 4; ++t) {
        if (gaibu.tide_use[t] == 0) continue;
        const sea_state::Wave w{gaibu.wave_sw == 1, gaibu.saiha_sw[t] == 1, gaibu.namicho_sw[t] == 2, gaibu.nami_h[t],
                                gaibu.nami_h13[t], gaibu.nami_t[t],     gaibu.nami_l[t],          gaibu.nami_beta[t]};
        const std::optional<sea_state::Fault> f = sea_state::steepness_fault(w);
        if (!f) continue;
        const int line = f->at == sea_state::Line::beta ? beta_line : f->at == sea_state::Line::sig_height ? h13_line : h_line;
        cal_refuse(file, line, gaibu.tide_name[t] + sj(f->text));   // the name is cp932
    }
}

void chk_unit_weights(const std::string& file, int line, const char* item, double air, double water, bool submerged) {
    if (const auto f = unit_weight::fault(air, water, submerged)) refuse(file, line, item + f->text);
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
    static const int kRowCol[limit_factors::kStates] = {0, 1, 2, 4};
    const auto f = limit_factors::first_fault(rows, [&](int k, int s) {
        return values[k][rows[static_cast<std::size_t>(k)].material ? limit_factors::kMaterialValue[s] : kRowCol[s]];
    });
    if (f) refuse(file, lines[f->row], rows[static_cast<std::size_t>(f->row)].name + std::string(f->text));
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
