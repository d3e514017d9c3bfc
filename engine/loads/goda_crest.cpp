// set_hats: the crest pressure of the Goda formula and its part on the superstructure face.
// The profile is 0 at eta* above still water, linear to p1 at still water and, below it, on the
// straight line through p1 at still water and p2 at the seabed. Every stored intermediate is
// rounded to 3 decimals and the later values use the rounded ones.
#include "goda.h"

#include "cal_items.h"
#include "cfmt.h"
#include "cw_hap.h"
#include "cp932.h"
#include "gaibu.h"
#include "goda_depth.h"
#include "load_rec.h"
#include "numeric.h"

#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

// The Goda parameters and pressures of the crest at tide level t.
void goda_params(aid& a, int t, double wl) {
    const Gaibu& g = gaibu;
    const double h_in = g.nami_h[t];
    const double l = g.nami_l[t];
    a.kind = 1;
    a.H = h_in;
    a.L = l;
    const double d = r3(g.mound_d - wl);
    a.hd = a.d = d;
    const double h = r3(g.nami_btm - wl);
    a.h = h;
    const double hb = r3(r3(g.hb_jiban[t]) - wl);
    a.hb = hb;
    const double hmax = g.saiha_sw[t] == 1 ? r3(h_in) : r3(1.8 * h_in);
    a.hmax = hmax;
    const std::string tide = to_utf8_lossy(g.tide_name[t]);
    chk_den(d, "マウンド天端の水深", cfmt("%sの潮位とマウンド天端高（水深 %.3fm）", tide.c_str(), d), cal_items.mound);
    chk_den(hb, "Ｈbでの水深", tide + "のＨbでの地盤高");
    chk_den(hmax, "最高波高", tide + "の波高", cal_items.wave_h);
    const double k = goda_depth::pi_h_over_l(h, l);
    chk_den(k, "水深", tide + "の潮位と波長");
    const double q = 4.0 * k / std::sinh(4.0 * k);
    a.a1 = r3(0.6 + 0.5 * (q * q));
    a.a2a = r3((hb - d) / 3.0 / hb * ipow(hmax / d, 2));
    a.a2b = r3(2.0 * d / hmax);
    a.a2 = a.a2a < a.a2b ? a.a2a : a.a2b;
    a.a3 = r3(1.0 - (d / h) * (1.0 - 1.0 / std::cosh(2.0 * k)));
    a.beta = g.nami_beta[t];
    const double cb = std::cos(a.beta * g.deg_rad);
    a.eta = r3((1.0 + cb) * 0.75 * hmax * g.hats_lam1);
    chk_den(a.eta, "波圧の作用高さη*", cfmt("%sの入射角β（%.3f 度）", tide.c_str(), a.beta), cal_items.beta);
    a.p1 = r3((1.0 + cb) * (a.a1 * g.hats_lam1 + a.a2 * g.hats_lam2 * (cb * cb)) * 1.03 * 9.81 * hmax / 2.0);
    a.p2 = r3(a.p1 / std::cosh(2.0 * k));
    a.p3 = r3(a.a3 * a.p1);
}

}  // namespace

void set_hats(int i, per_case<aid>& ar, per_case<kajyu>& kr) {
    const int t = gaibu.case_tide[i];
    const double wl = gaibu.tide_lv[t];
    const double top = gaibu.jbk_top;
    ar[i] = new_rec<aid>("波圧用エリアを確保できません");
    aid& a = *ar[i];
    if (gaibu.saiha_sw[t] == 1) gaibu.case_kind[i] = 3;
    goda_params(a, t, wl);

    const double eta = a.eta;
    const double p1 = a.p1;
    // The lower line, by depth below the superstructure bottom.
    auto lower = [&](double z) { return r3_line(wl, p1, gaibu.jiban_d, a.p2, z); };
    double u, pu;  // upper end on the face: the crest itself, or the superstructure top
    if (wl - eta > top) {
        u = r3(eta - wl);
        pu = 0.0;
    } else {
        u = -top;
        pu = r3((eta + top - wl) * p1 / eta);
    }
    const char* msg = "波圧モーメント用エリアが確保できません";
    if (wl < top) {  // still water above the superstructure top
        kajyu& k = new_kajyu(kr, i, 3, msg);
        const double p_top = lower(top);
        put_seg(k, 0, -top, p_top, 0.0, lower(0.0));
        fin_kajyu(k, 1);
        gaibu.cw_p[i] = p_top;
    } else if (wl < 0.0) {
        kajyu& k = new_kajyu(kr, i, 4, msg);
        const double p_btm = lower(0.0);
        put_seg(k, 0, u, pu, -wl, p1);
        put_seg(k, 1, -wl, p1, 0.0, p_btm);
        fin_kajyu(k, 2);
        gaibu.cw_p[i] = p_btm;
    } else if (wl - eta < 0.0) {
        kajyu& k = new_kajyu(kr, i, 3, msg);
        put_seg(k, 0, u, pu, 0.0, r3((eta - wl) * p1 / eta));
        fin_kajyu(k, 1);
        gaibu.cw_p[i] = p1;
    } else {  // the crest at or below the superstructure bottom
        new_kajyu(kr, i, 2, msg);
    }
    // The plate hangs below the superstructure bottom: what acts there counts as well, also
    // when the crest stays below the bottom.
    hap_profile whole;
    whole.add(r3(eta - wl), 0.0, -wl, p1);
    whole.add(-wl, p1, -gaibu.jiban_d, a.p2);
    raise_plate_p(i, whole);
}
