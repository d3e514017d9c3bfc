// set_kv: the axial spring constant Kv of every pile of a load case.
//
// The embedded part acts as a spring a A E / Le whose coefficient a grows with its slenderness
// Le / D and depends on the installation method; the protruding part (every element without
// subgrade reaction) is an elastic bar in series with it.
#include "cal_items.h"
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "winmain.h"

#include <algorithm>
#include <cassert>

namespace {

// Coefficient a of the embedded part for the slenderness ld (at least 10).
double kv_coef(double ld) {
    const bool h8 = gaibu.bane_sw == 0;
    switch (gaibu.dasetsu_sw) {
    case 1: return h8 ? 0.014 * ld + 0.78 : 0.014 * ld + 0.72;
    case 2:
    case 3: return h8 ? 0.009 * ld + 0.39 : 0.010 * ld + 0.36;
    default: err_exitf("杭打設工法の入力値が不正  sw=%d", gaibu.dasetsu_sw);
    }
}

}  // namespace

void set_kv(kui_kiso& kiso) {
    assert(kiso.fix->n <= kKuiRoom);
    for (int p = 0; p < kiso.fix->n; ++p) {
        kui_elm& e = kiso.elm[p];
        double f = 0.0, le = 0.0, al = 0.0, dmin = 1e38;
        for (size_t q = 0; q < static_cast<size_t>(e.n); ++q) {
            if (e.k[q] == 0.0) {
                f += e.l[q] / e.a[q];
            } else {
                le += e.l[q];
                al += e.a[q] * e.l[q];
                if (e.d[q] < dmin) dmin = e.d[q];
            }
        }
        // A pile with no element in reacting soil has no embedded spring at all.
        if (!(le > 0.0))
            refuse_item(cal_items.len, cfmt("%sの杭長の範囲にK値が 0 でない土層がありません（杭の根入れ部の長さが 0.000m です）",
                                            p == 0 ? "前杭" : "後杭"));
        const double abar = al / le;
        e.d_min = dmin;
        e.a_min = rnd_dec(abar, 3);
        f /= gaibu.es_steel;
        const double ld = std::max(le / dmin, 10.0);
        const double a = kv_coef(ld);
        kiso.kv_g[p] = a * abar * gaibu.es_steel / le;
        kiso.kv[p] = rnd_dec(1.0 / (1.0 / kiso.kv_g[p] + f), 3);
    }
}
