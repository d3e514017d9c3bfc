// sg_thats: the trough pressure of the Kuroda/Hiroi method, standing or breaking by the depth
// of the mound top. The profile is 0 at still water, linear to -p1' at D' below it, then the
// straight line to -p2' at the water depth h.
#include "kuroda.h"

#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "cw_hap.h"
#include "gaibu.h"
#include "load_rec.h"
#include "numeric.h"

#include <cmath>
#include <string>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

std::string tide_of(int t) { return to_utf8_lossy(gaibu.tide_name[t]); }

// The trough parameters into g; returns D', the depth of the full trough pressure below still
// water.
double trough_params(gyo_nami& g, int i, int t, double wl) {
    const Gaibu& gb = gaibu;
    const double h_in = gb.nami_h[t];
    g.h = r3(gb.nami_btm - wl);
    g.cw = r3(gb.cw_btm - wl);
    if (kuroda_standing(t)) {
        g.kind = 2;
        g.H = r3(h_in);
        g.L = r3(gb.nami_l[t]);
        if (gb.kijun_sw == 1) {
            g.delta = r3(0.5 * g.H);
            g.p1 = g.p2 = r3(gb.w0 * 0.5 * g.H);
        } else {
            // Without water depth the lower line has no second point (and tanh 0 divides by zero).
            const bool on_mound = gb.hani_sw == 2;  // the wave range ends at the mound top
            chk_den(g.h, "水深", tide_of(t) + (on_mound ? "の潮位とマウンド天端高" : "の潮位と地盤高"),
                    on_mound ? cal_items.mound : cal_items.bed);
            const double k = 2.0 * gb.pai * g.h / g.L;
            g.delta = r3(gb.pai * g.H * g.H / g.L / std::tanh(k));
            g.p1 = r3((g.H - g.delta) * gb.w0);
            g.p2 = r3(gb.w0 * g.H / std::cosh(k));
        }
        return g.H - g.delta;
    }
    g.kind = 4;
    gaibu.case_kind[i] = 4;
    g.H = h_in;
    g.L = gb.nami_l[t];
    g.delta = r3(0.5 * h_in);
    g.p1 = g.p2 = gb.kijun_sw == 1 ? r3(5.05215 * h_in) : r3(gb.w0 * 0.5 * h_in);
    return h_in - g.delta;
}

}  // namespace

double trough_line(int t, double dd, double p1, double h, double p2, double s) {
    if (p1 == p2) return r3(p1);
    if (std::fabs(h - dd) < 1e-15)
        refuse_item(cal_items.wave_h, cfmt("%sの波高では引き波の作用深さD'（%.3fm）が水深と等しく、引き波圧の直線が定まりません",
                                           tide_of(t).c_str(), dd));
    return r3_line(dd, p1, h, p2, s);
}

void sg_thats(int i, per_case<gyo_nami>& gr, per_case<kajyu>& kr) {
    const int t = gaibu.case_tide[i];
    const double wl = gaibu.tide_lv[t];
    const double top = gaibu.jbk_top;
    gr[i] = new_rec<gyo_nami>("波圧用エリアを確保できません(s_g_thats)");
    gyo_nami& g = *gr[i];
    const double dd = trough_params(g, i, t, wl);
    // The standing trough of the fishing-port standard: a wave steep for its depth lifts the
    // mean level by delta as much as the wave is high or more, and the trough pressure has no
    // depth to reach its full value at. Refused at the tide level, whose depth and wave make it.
    if (g.kind == 2 && g.H > 0.0 && !(dd > 0.0))
        refuse_item(cal_items.tide[t],
                    cfmt("%sの潮位では重複波の引き波の作用深さ D'=HD-δ が 0 以下になり、引き波圧が定まりません"
                         "（設計波高 HD=%.3fm、δ=%.3fm、D'=%.3fm、水深 %.3fm、波長 %.3fm）。潮位か設計波高を確認してください",
                         tide_of(t).c_str(), g.H, g.delta, dd, g.h, g.L));
    const double p1 = g.p1;
    // The lower line at depth s below still water.
    auto r = [&](double s) { return trough_line(t, dd, -p1, g.h, -g.p2, s); };
    const char* msg = "波圧モーメント用エリアを確保できません";
    const double z_full = r3(-wl - dd);  // height of the full trough pressure
    // The plate below the superstructure bottom takes the largest trough pressure over its depth,
    // also with still water at or below the bottom.
    hap_profile whole;
    whole.add(-wl, 0.0, z_full, p1);
    whole.add(z_full, p1, -wl - g.h, g.p2);
    if (wl >= 0.0) {
        new_kajyu(kr, i, 1, msg);
        raise_plate_p(i, whole);
        return;
    }
    chk_den(dd, "引き波の作用深さD'", tide_of(t) + "の波高と周期", cal_items.wave_h);
    double cw = p1;
    kajyu* kp;
    int n;
    if (wl < top) {  // still water above the superstructure top
        const double p_top = r3(-p1 * (top - wl) / dd);
        if (wl + dd > 0.0) {
            kp = &new_kajyu(kr, i, 2, msg);
            put_seg(*kp, 0, -top, p_top, 0.0, r3(-p1 * (-wl) / dd));
            n = 1;
        } else {
            kp = &new_kajyu(kr, i, 3, msg);
            cw = std::fabs(r(-wl));
            if (z_full > -top) {  // the full pressure is reached above the top: lower line only
                put_seg(*kp, 0, -top, r(top - wl), 0.0, r(-wl));
                n = 1;
            } else {
                put_seg(*kp, 0, -top, p_top, z_full, -p1);
                put_seg(*kp, 1, z_full, -p1, 0.0, r(-wl));
                n = 2;
            }
        }
    } else if (wl + dd > 0.0) {
        kp = &new_kajyu(kr, i, 2, msg);
        put_seg(*kp, 0, -wl, 0.0, 0.0, r3(-p1 * (-wl) / dd));
        n = 1;
    } else {
        kp = &new_kajyu(kr, i, 3, msg);
        cw = std::fabs(r(-wl));
        put_seg(*kp, 0, -wl, 0.0, z_full, -p1);
        put_seg(*kp, 1, z_full, -p1, 0.0, r(-wl));
        n = 2;
    }
    fin_kajyu(*kp, n);
    gaibu.cw_p[i] = cw;
    raise_plate_p(i, whole);
}
