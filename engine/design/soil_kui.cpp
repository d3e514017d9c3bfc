// Soil layers along an inclined pile: lengths along the axis, N values and cohesions.
#include "soil_kui.h"

#include "gaibu.h"
#include "pile.h"
#include "winmain.h"

#include <cmath>

namespace {

bool sandy(const dositu& s, int i) { return s.c0[i] == 0.0 && s.k[i] == 0.0; }

// Mean cohesion of layer i between the axis positions top and bot (kN/m2).
double mean_coh(const dositu& s, int i, double top, double bot, double c) {
    return (n_lin(s.c0[i], s.k[i], top * c) + n_lin(s.c0[i], s.k[i], bot * c)) / 2.0;
}

// The cohesion slot of a cohesive layer; under method 3 an N value (the given one first).
double coh_value(const dositu& s, int i, double top, double bot, double c) {
    if (gaibu.dasetsu_sw == 3) return s.n_in[i] != 0.0 ? s.n_in[i] : n_coh(mean_coh(s, i, top, bot, c));
    return mean_coh(s, i, top, bot, c);
}

// n_lin reads the cohesion reference of the side being processed; the walk sets it to the
// pile's own side and puts the previous value back.
struct CohRef {
    double saved;
    explicit CohRef(const dositu& s) : saved(gaibu.coh_ref) { gaibu.coh_ref = s.coh_lv - gaibu.kijun_lv; }
    ~CohRef() { gaibu.coh_ref = saved; }
};

}  // namespace

void set_soil_kui(int p, const kui_hai& hai, double z0, const dositu& soil, double ls[], double ns[], double cs[],
                  int code[], int& count) {
    const CohRef ref(soil);
    const double c = std::cos(gaibu.deg_rad * hai.ang[p]);
    const double lp = hai.l_all[p];
    double top = z0;
    count = soil.n;
    for (int i = 0; i < soil.n; ++i) {
        if (i >= kDosoLayers) err_exitf("土層数が多すぎます  n=%d (set_soil_kui)", soil.n);
        ls[i] = soil.t[i] / c;
        double bot = top + ls[i];
        code[i] = soil.fric[i];
        const bool tip = bot > lp;
        if (tip) {
            ls[i] = lp - top;
            bot = lp;
        }
        if (sandy(soil, i)) {
            ns[i] = soil.n_in[i];
            cs[i] = 0.0;
        } else {
            if (gaibu.dasetsu_sw != 3) ns[i] = 0.0;
            cs[i] = coh_value(soil, i, top, bot, c);
        }
        if (tip) {
            count = i + 1;
            return;
        }
        top = bot;
    }
}
