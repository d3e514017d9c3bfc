// The soil layers of the two pile sides: reading with their checks, the reach of each pile to
// its bearing layer, and the N values that cohesive layers stand for.
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "inp_parts.h"
#include "cal_ranges.h"
#include "numeric.h"
#include "pile.h"
#include "pile_rules.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// The line of each layer, for the checks that need the values read after the layers.
int layer_line[2][kDosoLayers + 1] = {};

// One layer line into slot i; its checks stop the run at the first failure.
void soil_layer(CalLine& l, int s, int i, dositu& soil) {
    soil.z[i] = to_depth(l.r(cal_quantity::kSoilLevel));
    layer_line[s][i] = l.line_no();
    soil.line[i] = l.line_no();
    // The piles stand out of the ground below the superstructure: a top layer above its bottom
    // would give a negative protruding length.
    if (i == 0 && soil.z[0] < 0.0)
        l.refuse(sj(s == 0 ? "土層の上限の標高(前杭側)が上部工下面高より高くなっています"
                           : "土層の上限の標高(後杭側)が上部工下面高より高くなっています"));
    if (i > 0) {
        soil.t[i - 1] = soil.z[i] - soil.z[i - 1];
        // A layer above the one before it would give a negative thickness.
        if (soil.t[i - 1] < 0.0) l.refuse(sj("土質常数の層の標高が上から順になっていません"));
    }
    soil.c0[i] = l.r();
    soil.k[i] = l.r();
    const int fric = l.whole(cal_field::kFriction);
    soil.fric[i] = fric - 1;
    if (fric == 2 || fric == 5) gaibu.fneg_sw[s] = 1;
    if (fric == 3) {
        gaibu.shiji_d[s] = soil.z[i];
        gaibu.shiji_no[s] = i;
    }
    const int kmeth = l.whole(cal_field::kKMethod);
    soil.kmeth[i] = kmeth - 1;
    soil.n_in[i] = soil.n_use[i] = l.whole(cal_field::kNValue);
    soil.kh[i] = l.r();
    // A subgrade reaction or deformation modulus that is read is not negative.
    if (kmeth == 1 && soil.kh[i] < 0.0)
        l.refuse(cfmt(sj("横方向地盤反力係数kh(%s、第%d層)が負の値です").c_str(), sj(s == 0 ? "前杭側" : "後杭側").c_str(), i + 1));
    if (kmeth == 5 && soil.kh[i] < 0.0)
        l.refuse(cfmt(sj("地盤の変形係数E0(%s、第%d層)が負の値です").c_str(), sj(s == 0 ? "前杭側" : "後杭側").c_str(), i + 1));
    if (kmeth == 1 || kmeth == 5) {
        if (soil.kh[i] == 0.0 && i > 0)
            l.refuse(sj("（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません"));
    } else if (soil.n_in[i] == 0.0 && soil.c0[i] == 0.0) {
        l.refuse(sj("（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません"));
    }
}

}  // namespace

void inp_soil(CalInput& in, int s, dositu& soil) {
    soil = dositu{};
    const int n = in.line().whole(cal_field::kSoilLayers[s]);
    const int count_line = in.line_no();
    soil.n = n;
    bool bearing = false;
    for (int i = 0; i < n; ++i) {
        CalLine l = in.line();
        soil_layer(l, s, i, soil);
        if (soil.fric[i] == 2) bearing = true;
    }
    if (n > 0 && soil.n_in[n - 1] == 0.0 && soil.c0[n - 1] == 0.0)
        cal_refuse(in.name(), layer_line[s][n - 1],
                   cfmt(sj("土質条件(%s)の支持層（第%d層）のＮ値、粘着力が0.0になっています").c_str(),
                        sj(s == 0 ? "前杭側" : "後杭側").c_str(), n));
    soil.z[n] = to_depth(-999.0);
    if (n > 0) soil.t[n - 1] = soil.z[n] - soil.z[n - 1];
    if (!bearing) cal_refuse(in.name(), count_line, sj(s == 0 ? "土質条件(前杭側)に支持層がありません" : "土質条件(後杭側)に支持層がありません"));
}

int soil_layer_line(int s, int i) { return layer_line[s][i]; }

void chk_reach(int s, const kui_hai& hai) {
    const double need = pile_rules::reach_needed(gaibu.shiji_d[s], hai.ang[s]);
    if (pile_rules::short_of_bearing(need, hai.l_all[s]))
        // Both lengths as the page types them, the embedment included.
        refuse_item(cal_items.len, cfmt("%sの杭長が支持層に届いていません（必要長さ:%1.3f  杭長:%1.3f）", s == 0 ? "前杭" : "後杭",
                                        need + hai.ume[s], hai.len[s]));
}

void soil_n_from_cohesion(int s, dositu& soil, const kui_hai& hai) {
    const double z_tip = pile_rules::axis_depth(hai.l_all[s], hai.ang[s]);
    gaibu.coh_ref = soil.coh_lv - gaibu.kijun_lv;
    for (int i = 0; i < soil.n; ++i) {
        if (soil.kmeth[i] != 5 || soil.n_use[i] != 0.0) continue;
        const double z1 = soil.z[i];
        const double z2 = std::min(soil.z[i] + soil.t[i], z_tip);
        soil.n_use[i] = n_coh(n_lin(soil.c0[i], soil.k[i], (z1 + z2) / 2.0));
        soil.kmeth[i] = 1;  // K from N (method 2) from here on
    }
}
