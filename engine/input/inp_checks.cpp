// The reader's checks of values that no structure, sea or material can have (see inp_checks.h).
#include "inp_checks.h"

#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_parts.h"
#include "wave_limit.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSide[2] = {"前杭側", "後杭側"};
const char* const kPile[2] = {"前杭", "後杭"};

// Levels and lengths are typed in decimals: an end point of a cohesion line that should be 0
// may come out a few bits below it.
constexpr double kDecimalSlack = 1e-9;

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
}

void chk_steepness(const std::string& file, int h_line, int h13_line) {
    for (int t = 0; t < 4; ++t) {
        if (gaibu.tide_use[t] == 0) continue;
        // A period or wavelength of 0 or less is refused with the depths (inp_depths).
        const bool given = gaibu.namicho_sw[t] == 2;
        if (!((given ? gaibu.nami_l[t] : gaibu.nami_t[t]) > 0.0)) continue;
        const double limit = steepest_wave_height(given, gaibu.nami_t[t], gaibu.nami_l[t]);
        const std::string& name = gaibu.tide_name[t];   // cp932
        if (gaibu.nami_h[t] > limit)
            cal_refuse(file, h_line, name + sj("の波高が砕波限界（波形勾配 0.142）を超えています"));
        if (h13_line > 0 && gaibu.nami_h13[t] > limit)
            cal_refuse(file, h13_line, name + sj("の有義波高が砕波限界（波形勾配 0.142）を超えています"));
    }
}

void chk_unit_weights(const std::string& file, int line, const char* item, double air, double water) {
    const std::string m = item;
    if (!(air > 0.0)) refuse(file, line, m + "の単位体積重量が 0 以下です");
    if (!(water > 0.0)) refuse(file, line, m + "の水中単位体積重量が 0 以下です");
    if (!(water < air)) refuse(file, line, m + "の水中単位体積重量が単位体積重量以上です");
}

void chk_pile_head(const std::string& file, const kui_hai& hai, double height, int ume_line, int push_line,
                   int pull_line) {
    for (int p = 0; p < 2; ++p) {
        const std::string pile = kPile[p];
        if (hai.ume[p] > height) refuse(file, ume_line, pile + "の埋込長が上部工の高さを超えています");
        if (hai.h_push[p] > height) refuse(file, push_line, pile + "の押込み有効厚が上部工の高さを超えています");
        if (hai.h_pull[p] > height) refuse(file, pull_line, pile + "の引抜き有効厚が上部工の高さを超えています");
    }
}

void chk_cohesion(const std::string& file, int s, const dositu& soil, const kui_hai& hai) {
    const double z_tip = std::cos(hai.ang[s] * gaibu.deg_rad) * hai.l_all[s];
    const double ref = soil.coh_lv - gaibu.kijun_lv;   // as n_lin takes it
    for (int i = 0; i < soil.n; ++i) {
        const double z1 = soil.z[i];
        if (!(z1 < z_tip)) break;
        const double z2 = i + 1 < soil.n ? std::min(soil.z[i + 1], z_tip) : z_tip;
        for (double z : {z1, z2})
            if (soil.c0[i] + soil.k[i] * (z + ref) < -kDecimalSlack)
                cal_refuse(file, soil_layer_line(s, i),
                           cfmt(sj("粘着力(%s、第%d層)が層内で負の値になります").c_str(), sj(kSide[s]).c_str(), i + 1));
    }
}

void chk_factors(const std::string& file, const int (&lines)[10], const sonota& so) {
    const bool seismic = seismic_studied();
    const bool other_wave = so.v[0] != 0.0 || so.h[0] != 0.0;
    const bool other_seismic = seismic && (so.v[1] != 0.0 || so.h[1] != 0.0);
    // Per row: its name, its values (a material row has three: ultimate, serviceability,
    // fatigue; any other row four, in the columns 0 ultimate at wave time, 1 at seismic time, 2
    // serviceability, 4 fatigue), and in which of the four its load acts. A factor where the
    // load acts is positive; a load factor where it does not act may be 0, never negative.
    struct row {
        const char* name;
        const double* v;
        bool material;
        bool acts[4];
        bool load;
    };
    const row rows[10] = {
        {"材料係数 γm（コンクリート）", gaibu.lsf_gm_c, true, {true, false, true, true}, false},
        {"材料係数 γm（鉄筋）", gaibu.lsf_gm_s, true, {true, false, true, true}, false},
        {"荷重係数 γf（自重）", gaibu.lsf_tbl[0], false, {true, seismic, true, true}, true},
        {"荷重係数 γf（波圧）", gaibu.lsf_tbl[1], false, {true, false, true, true}, true},
        {"荷重係数 γf（地震力）", gaibu.lsf_tbl[2], false, {false, seismic, false, false}, true},
        {"荷重係数 γf（その他外力波圧作用時）", gaibu.lsf_tbl[3], false, {other_wave, false, other_wave, other_wave}, true},
        {"荷重係数 γf（その他外力地震時）", gaibu.lsf_tbl[4], false, {false, other_seismic, false, false}, true},
        {"部材係数 γb（曲げ･軸方向耐力）", gaibu.lsf_row6, false, {true, seismic, true, true}, false},
        {"部材係数 γb（せん断耐力）", gaibu.lsf_row7, false, {true, seismic, true, true}, false},
        {"構造物係数 γi", gaibu.lsf_row8, false, {true, seismic, true, true}, false},
    };
    static const int kMaterialCol[4] = {0, -1, 1, 2};
    static const int kRowCol[4] = {0, 1, 2, 4};
    for (int k = 0; k < 10; ++k) {
        const row& r = rows[k];
        for (int c = 0; c < 4; ++c) {
            const int col = r.material ? kMaterialCol[c] : kRowCol[c];
            if (col < 0) continue;
            const double v = r.v[col];
            if (r.load && !r.acts[c] && v < 0.0) refuse(file, lines[k], std::string(r.name) + "が負の値です");
            if (r.acts[c] && !(v > 0.0)) refuse(file, lines[k], std::string(r.name) + "が 0 以下です");
        }
    }
}

cal_item_lines cal_items;

void refuse_item(int line, const std::string& utf8_text) {
    if (cal_items.file.empty() || line <= 0) err_exit(sj(utf8_text));
    cal_refuse(cal_items.file, line, sj(utf8_text));
}
