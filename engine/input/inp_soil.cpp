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
#include "soil_layers.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// The line of each layer, for the checks that need the values read after the layers.
int layer_line[2][kDosoLayers + 1] = {};
double layer_level[2][kDosoLayers + 1] = {};   // each layer's top level as typed

// One layer line into slot i; its checks stop the run at the first failure.
void soil_layer(CalLine& l, int s, int i, dositu& soil) {
    const double level = l.r(cal_quantity::kSoilLevel);
    soil.z[i] = to_depth(level);
    layer_line[s][i] = l.line_no();
    soil.line[i] = l.line_no();
    layer_level[s][i] = level;
    const double above = i > 0 ? layer_level[s][i - 1] : 0.0;
    if (const std::string fault =
            soil_layers::level_fault(s, i, gaibu.kijun_lv, level, above, i > 0 ? layer_line[s][i - 1] : 0);
        !fault.empty())
        l.refuse(sj(fault));
    if (i > 0) soil.t[i - 1] = soil.z[i] - soil.z[i - 1];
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
    if (const std::string fault = soil_layers::modulus_fault(s, i, kmeth, soil.kh[i], static_cast<int>(soil.n_in[i]), soil.c0[i]);
        !fault.empty())
        l.refuse(sj(fault));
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
    if (const std::string fault =
            soil_layers::bearing_fault(s, n, n > 0 ? static_cast<int>(soil.n_in[n - 1]) : 0, n > 0 ? soil.c0[n - 1] : 0.0);
        !fault.empty())
        cal_refuse(in.name(), layer_line[s][n - 1], sj(fault));
    soil.z[n] = to_depth(-999.0);
    if (n > 0) soil.t[n - 1] = soil.z[n] - soil.z[n - 1];
    if (!bearing) cal_refuse(in.name(), count_line, sj(soil_layers::no_bearing_layer(s)));
}

int soil_layer_line(int s, int i) { return layer_line[s][i]; }

void chk_reach(int s, const kui_hai& hai) {
    const double need = pile_rules::reach_needed(gaibu.shiji_d[s], hai.ang[s]);
    if (pile_rules::short_of_bearing(need, hai.l_all[s]))
        // Both lengths as the page types them, the embedment included.
        refuse_item(cal_items.len, soil_layers::reach_fault(s, need + hai.ume[s], hai.len[s], layer_line[s][gaibu.shiji_no[s]]));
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
