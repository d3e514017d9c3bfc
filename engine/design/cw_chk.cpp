// The section checks of the curtain plate by the limit-state method (see cw_genkai.h). Strip
// width b = 100 cm; moments kN m/m, shears kN/m, stresses N/mm2.
#include "cw_genkai.h"

#include "cal_items.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>
#include <iterator>

namespace {

struct ec_pt {
    double fck;   // N/mm2
    double ec;    // kN/mm2
};

constexpr ec_pt kEc[] = {{18, 22},   {21, 23.5}, {24, 25}, {27, 26.5}, {30, 28},
                         {40, 31},   {50, 33},   {60, 35}, {70, 37},   {80, 38}};

}  // namespace

double cw_ec(double fck) {
    if (fck < kEc[0].fck) return kEc[0].ec;
    for (size_t i = 0; i + 1 < std::size(kEc); ++i) {
        const ec_pt& a = kEc[i];
        const ec_pt& b = kEc[i + 1];
        if (fck < b.fck) return a.ec + (fck - a.fck) / (b.fck - a.fck) * (b.ec - a.ec);
    }
    return kEc[std::size(kEc) - 1].ec;
}

int chk_mud(cw_kg& k) {
    k.p = rnd_dec(k.as / k.b / k.d, 6);
    int fail = 0;
    for (int u = 0; u < (k.seis == 1 ? 2 : 1); ++u) {
        k.mud[u] = rnd_dec((1.0 - k.p * k.fyd[0] / 1.7 / k.fcd[0]) * k.as * k.fyd[0] * k.d / k.gbm[u] / 1000.0, 3);
        // A capacity of nothing (an absurd steel ratio) fails without a ratio to show.
        if (!(k.mud[u] > 0.0)) {
            k.mr[u] = 0.0;
            fail = 1;
            continue;
        }
        k.mr[u] = k.gi[u] * k.m[u] / k.mud[u];
        if (k.mr[u] > 1.0) fail = 1;
    }
    return fail;
}

int chk_vcd(cw_kg& k) {
    k.bd = rnd_dec(std::pow(100.0 / k.d, 0.25), 3);
    k.bp = rnd_dec(std::cbrt(100.0 * k.p), 3);
    k.bn = 1.0;
    int fail = 0;
    for (int u = 0; u < (k.seis == 1 ? 2 : 1); ++u) {
        k.vcd[u] = rnd_dec(k.bd * k.bp * k.bn * k.fvcd[0] * k.b * k.d / k.gbv[u] / 10.0, 3);
        k.vr[u] = k.gi[u] * k.s[u] / k.vcd[u];
        if (k.vr[u] > 1.0) fail = 1;
    }
    return fail;
}

int chk_crack(cw_kg& k) {
    k.ec = cw_ec(k.fck);
    k.k1 = 1.0;
    if (gaibu.crack_sw == 2) {
        k.k2 = rnd_dec(15.0 / (k.fcd[1] + 20.0) + 0.7, 6);
        const double nl = 1.0;   // one layer of bars
        k.k3 = 5.0 * (nl + 2.0) / (7.0 * nl + 8.0);
    } else {
        k.k2 = k.k3 = 0.0;
    }
    k.es = 200.0;
    k.nmod = k.es / k.ec;
    const double np = k.nmod * k.p;
    k.kc = rnd_dec(std::sqrt(np * np + 2.0 * np) - np, 6);
    k.jc = rnd_dec(1.0 - k.kc / 3.0, 6);
    k.sse = rnd_dec(k.m[2] / k.as / k.jc / k.d * 1000.0, 3);
    k.eps = 0.0;
    double wk = (k.sse / k.es / 1000.0 + k.eps) * (0.7 * (k.pitch / 10.0 - k.phi / 10.0) + 4.0 * k.c) * k.k1;
    if (gaibu.crack_sw == 2) wk *= 1.1 * k.k2 * k.k3;
    k.wk = rnd_dec(wk, 6);
    k.wc = 0.0035;
    k.wa = 0.0035 * k.c;
    return k.wa <= k.wk ? 1 : 0;
}

int chk_vcd2(cw_kg& k) {
    k.vcd[2] = rnd_dec(k.bd * k.bp * k.bn * k.fvcd[1] * k.b * k.d / k.gbv[2] / 10.0, 3);
    k.vcd07 = rnd_dec(0.7 * k.vcd[2], 3);
    k.vr2 = k.gi[2] * k.s[2] / k.vcd07;
    return k.vr2 > 1.0 ? 1 : 0;
}

int chk_enso(cw_kg& k) {
    const double clim = gaibu.enso_v[0], c0 = gaibu.enso_v[1], dk = gaibu.enso_v[2], d0 = gaibu.enso_v[3];
    if (!(clim > 0.0)) refuse_item(cal_items.chloride[0], "塩化物イオンの鋼材腐食発生限界濃度が 0 以下です");
    k.wl = rnd_dec(3.0 * (k.sse / k.es / 1000.0 + k.eps), 6);
    const double wr = k.wk / k.wa;
    k.dd = rnd_dec(wr * wr * k.wl * d0 + gaibu.lsf_gm_c[1] * dk, 6);
    // Without diffusion or without service time no chloride reaches the bars: erf of an
    // infinite argument is 1 (and the quadrature must not be asked for it).
    const double td = gaibu.taiyo_nen * k.dd;
    const double e = td > 0.0 ? erf_simp(k.c / (2.0 * std::sqrt(td))) : 1.0;
    k.cd = rnd_dec(gaibu.gam_cl * c0 * (1.0 - e), 6);
    return k.gi[2] * k.cd / clim > 1.0 ? 1 : 0;
}

double erf_simp(double x) {
    // Beyond 6 the quadrature equals 1 to far below its own error; a huge argument would
    // otherwise take a near endless number of panels.
    if (x >= 6.0) return 1.0;
    int n = dbl_int(rnd_dec(x * 100.0, 0), "ひび割れ幅の積分", cal_items.chloride[2]);
    if (n % 2 != 0) n += 1;
    if (n <= 0) return 0.0;
    const double hs = x / n;
    const auto f = [](double t) { return std::exp(-t * t); };
    double sum = 0.0;
    double t = 0.0;
    for (int i = 0; i < n / 2; ++i) {
        sum += hs / 3.0 * (f(t) + 4.0 * f(t + hs) + f(t + 2.0 * hs));
        t += 2.0 * hs;
    }
    return 2.0 * sum / std::sqrt(std::acos(-1.0));
}
