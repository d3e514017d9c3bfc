// Bearing capacity of an inner-excavated pile in one stability case, push-in or pull-out.
//
// Two rule sets. The road-bridge rules (dasetsu_sw 2) take the skin friction as N or 2N on sand
// and 0.5c or 0.8c on clay (MaxFrictionMethod H8 or H14) and the tip resistance from the tip
// treatment nkbr_sri 1..6; Ra = Ru / n. The fishing-port rules (dasetsu_sw 3) take 2N on sand
// and 10N on clay (the cohesive value is an N value there), the tip 200 eta N, and give Ra net
// of the pile's and the plate's weight. Pull-out adds both weights to Pu / n under either set.
#include "bearing.h"
#include "cal_items.h"
#include "cfmt.h"

#include "neg_f.h"
#include "numeric.h"
#include "ru_weight.h"
#include "tip_bearing.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

double r1(double x) { return rnd_dec(x, 1); }
double r3(double x) { return rnd_dec(x, 3); }

// Positive skin friction of layer i under the fishing-port rules; cs2 keeps the limited value.
void positive_fishing(p_ru_nkbr& r, int i) {
    const double l = r.ls[i];
    if (r.cs[i] == 0.0) {
        r.fs_s[i] = r1((r.slip[i] ? 1.0 : 2.0) * r3(r.ns[i]) * l);
        r.cs2[i] = 0.0;
        return;
    }
    if (!r.slip[i]) lim_n(i, r.cs);
    r.cs2[i] = r.cs[i];
    r.ns[i] = 0.0;
    r.fs_s[i] = 0.0;
    r.fs_c[i] = r.slip[i] ? r1(r.cs[i] * l) : r1(10.0 * r.cs[i] * l);
}

// The same under the road-bridge rules. A sandy slip layer's tau is a friction already (kN/m2):
// its term is tau L under either estimate, as the pages' Στi・Li reads and as every other rule
// set takes it. The H14 estimate's 2 N turns an N value into a friction; doubling a tau so would
// overstate Ru and Rnf,max.
void positive_road(p_ru_nkbr& r, int i) {
    const double l = r.ls[i];
    const bool h14 = gaibu.h14_fric_sw != 0;
    if (!r.slip[i]) lim_n(i, r.cs);
    r.cs2[i] = r.cs[i];
    if (r.cs[i] == 0.0) {
        r.fs_s[i] = h14 && !r.slip[i] ? r1(r3(r.ns[i]) * 2.0 * l) : r1(r3(r.ns[i]) * l);
        return;
    }
    r.ns[i] = 0.0;
    r.fs_s[i] = 0.0;
    r.cs[i] = r3(r.cs[i]);
    r.fs_c[i] = r.slip[i] ? r1(r.cs[i] * l) : r1((h14 ? 0.8 : 0.5) * r.cs[i] * l);
}

// Tip resistance qd (kN/m2) of pile p with the shown tip values; writes the limited input back.
double tip_qd(p_ru_nkbr& r, int p) {
    double& a = gaibu.nkbr_a[p];
    const double b = gaibu.nkbr_b[p];
    if (gaibu.dasetsu_sw == 3) {
        r.tip_in1 = r3(a);
        r.tip_in2 = b;
        r.qd_m = tip_bearing::excavation_qd(tip_bearing::kFishingPort, 0, a, b);
        return r.qd_m;
    }
    const int m = gaibu.nkbr_sri;
    if (m < 1 || m > 6) err_exitf("中堀り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=%d   (stnkbrra)", m);
    const tip_bearing::Treatment& t = tip_bearing::kTreatments[m];
    r.tip_n = t.tip_n;
    if (t.fixed > 0.0) {
        r.tip_val = t.fixed;
        return t.fixed;
    }
    const double qd = tip_bearing::excavation_qd(tip_bearing::kRoadBridge, m, a, b);
    if (t.cap > 0.0) a = std::min(a, t.cap);
    r.tip_in1 = a;
    if (m == 1) {
        r.tip_in2 = b;
        r.tip_val = b;
    } else {
        r.tip_val = a;
    }
    r.qd_m = qd;
    return r.qd_m;
}

}  // namespace

void stnkbrra(const ru_pile& in, const kui_elm& elm, p_ru_nkbr& r, p_neg_f& nf) {
    ru_weight(in, elm, r, "stnkbrra");
    const double pi = gaibu.pai;
    r.u = r3(pi * r.d_tip);
    r.u_2 = r.u_3 = r.u;
    r.tip_m = gaibu.nkbr_sri;

    bool first_b = true;
    for (int i = 0; i < r.nl; ++i) {
        slip_layer(r, i, in.p);
        r.ls[i] = r3(r.ls[i]);
        if (gaibu.dasetsu_sw == 3)
            positive_fishing(r, i);
        else
            positive_road(r, i);
        neg_layer_inner(r, i);
        if (r.code[i] == 2 && first_b) {
            r.ib = i;
            first_b = false;
        }
        if (r.code[i] == 3 || r.code[i] == 4) r.fs_s[i] = r.fs_c[i] = 0.0;
        r.sum_fs_s += r.fs_s[i];
        r.sum_fs_c += r.fs_c[i];
    }

    const double qd = tip_qd(r, in.p);
    r.n_sf = ru_n_sf(in.increased, r.pp);
    r.n_sf_2 = r.n_sf;
    const double fric = (r.sum_fs_s + r.sum_fs_c) * r.u;
    const double ap = r3(pi * r.d_tip * r.d_tip / 4.0);
    const double ru_push = r1(fric + qd * ap);
    // The push-in allowable for the safety factor n and the pile's weight w: the fishing-port
    // rules take the pile's and the curtain plate's weight off it.
    auto push_allowable = [&](double n, double w) {
        return gaibu.dasetsu_sw == 3 ? r1(ru_push / n - w - r.w_plate) : r1(ru_push / n);
    };
    if (r.pp == 0) {
        r.qd = qd;
        // Soil at the tip resists; a tip value of 0, below 0 or not a number is a missing or
        // mistyped tip input, which would lower Ru without any sign of it.
        if (!(qd > 0.0) || qd > 1e10)
            refuse_item(cal_items.tip, cfmt("%sの杭先端の支持力の値（杭先端のＮ値など）から求めた杭の極限支持力 Ru が不正です（杭先端の極限支持力度が%s）",
                                            in.p == 0 ? "前杭" : "後杭", qd > 0.0 ? "大きすぎます" : " 0 以下です"));
        r.ap = ap;
        r.ap_2 = r.ap;
        r.ru_push = ru_push;
        r.ru = r.ru_push;
        r.ra = push_allowable(r.n_sf, r.w_use);
    } else {
        r.ru = r1(fric);
        r.ra = r1(r.ru / r.n_sf + r.w_use + r.w_plate);
    }
    if (std::fabs(r.ru_push) > 1e10)
        err_exitf("杭の極限支持力 Ru の計算値が不正となりました（Ru=%.1fkN）", r.ru_push);

    r.n_head = in.n_head;
    r.qd_all = qd;
    neg_point_inner(r);
    // The negative friction bears on the pile's push-in capacity even where this case pulls it
    // out: that case's check takes the push-in allowable of an ordinary case, with the pile's
    // weight as a push-in case counts it.
    const double w_push = gaibu.kui_wt_sw[0] == 0 ? r.w_nom : r.w_cor;
    const double ra_push = r.pp == 0 ? r.ra : push_allowable(ru_n_sf(0, 0), w_push);
    set_neg_f(in, ra_push, r.rp, r.rnf, r.d_tip, r.pp, nf);
    if (r.pp != 0) {
        const bool fishing = gaibu.dasetsu_sw == 3;
        nf.push = {qd, ap, r.u, r.sum_fs_s + r.sum_fs_c, ru_push, ru_n_sf(0, 0), fishing ? w_push : 0.0,
                   fishing ? r.w_plate : 0.0};
    }
}
