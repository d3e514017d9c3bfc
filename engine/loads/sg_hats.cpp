// sg_hats: the standing-wave crest pressure of the Kuroda/Hiroi method. Sainflou's profile with
// a constant zone pb from H/2 above to H/2 below still water: 0 at delta0 + H above still water,
// the straight line to p1 at still water above the zone, and below it the straight line through
// p1 at still water and p2 at the seabed.
#include "kuroda.h"

#include "cw_hap.h"
#include "gaibu.h"
#include "load_rec.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

// Sainflou's parameters of the crest at tide level t into g.
void sainflou(gyo_nami& g, int t, double wl) {
    const Gaibu& gb = gaibu;
    const double h_in = gb.nami_h[t];
    const double l = gb.nami_l[t];
    g.kind = 1;
    g.h = r3(gb.nami_btm - wl);
    g.cw = gb.cw_btm - wl;
    g.H = h_in;
    g.L = l;
    if (gb.kijun_sw == 1) {
        const double cb = std::cos(gb.nami_beta[t] * gb.deg_rad);
        g.pb = r3(cb * cb * 1.5 * gb.w0 * h_in);
    } else {
        g.pb = r3(1.5 * gb.w0 * h_in);
    }
    // Without water depth the lower line has no second point (and tanh 0 divides by zero).
    if (!(g.h > 0.0)) err_exitf("一次補間の計算エラー");
    const double k = 2.0 * gb.pai * g.h / l;
    g.delta = r3(gb.pai * h_in * h_in / l / std::tanh(k));
    g.p2 = r3(gb.w0 * h_in / std::cosh(k));
    g.p1 = r3((gb.w0 * g.h + g.p2) * (h_in + g.delta) / (g.h + h_in + g.delta));
}

}  // namespace

bool kuroda_standing(int t) { return (gaibu.mound_d - gaibu.tide_lv[t]) / 2.0 > gaibu.nami_h13[t]; }

void sg_hats(int i, per_case<gyo_nami>& gr, per_case<kajyu>& kr) {
    const int t = gaibu.case_tide[i];
    const double wl = gaibu.tide_lv[t];
    const double top = gaibu.jbk_top;
    gr[i] = new_rec<gyo_nami>("波圧用エリアを確保できません");
    gyo_nami& g = *gr[i];
    sainflou(g, t, wl);

    const double hh = g.H;
    const double d0 = g.delta;
    const double p1 = g.p1;
    const double pb = g.pb;
    const double y_top = d0 + hh - wl;     // top of the profile
    const double y_half = hh / 2.0 - wl;   // upper end of the constant zone
    const double y_mh = -hh / 2.0 - wl;    // lower end of the constant zone
    const double p_s = r3((hh / 2.0 + d0) * p1 / (d0 + hh));
    // The lower line at depth s below still water.
    auto q = [&](double s) { return r3_line(0.0, p1, g.h, g.p2, s); };
    const char* msg = "波圧モーメント用エリアを確保できません";
    auto make = [&](int room) -> kajyu& { return new_kajyu(kr, i, room, msg); };
    // The plate below the superstructure bottom takes the largest pressure of the whole profile
    // over its depth (which may exceed pb below the constant zone under an oblique wave).
    hap_profile whole;
    whole.add(y_top, 0.0, y_half, p_s);
    whole.add(y_half, pb, y_mh, pb);
    whole.add(y_mh, q(hh / 2.0), -wl - g.h, g.p2);
    double cw = pb;
    if (wl - d0 - hh > top) {  // the top of the profile lies below the superstructure top
        if (y_top < 0.0) {
            make(2);
            raise_plate_p(i, whole);
            return;
        }
        if (wl - hh / 2.0 > 0.0) {
            kajyu& k = make(2);
            put_seg(k, 0, y_top, 0.0, 0.0, r3((d0 + hh - wl) * p1 / (d0 + hh)));
            fin_kajyu(k, 1);
        } else if (wl - hh / 2.0 < 0.0 && hh / 2.0 + wl > 0.0) {
            kajyu& k = make(3);
            put_seg(k, 0, y_top, 0.0, y_half, p_s);
            put_seg(k, 1, y_half, pb, 0.0, pb);
            fin_kajyu(k, 2);
        } else if (wl - hh / 2.0 < 0.0) {
            kajyu& k = make(4);
            cw = q(-wl);
            put_seg(k, 0, y_top, 0.0, y_half, p_s);
            put_seg(k, 1, y_half, pb, y_mh, pb);
            put_seg(k, 2, y_mh, q(hh / 2.0), 0.0, cw);
            fin_kajyu(k, 3);
        } else {  // still water exactly H/2 below the bottom
            kajyu& k = make(2);
            put_seg(k, 0, y_top, 0.0, 0.0, p_s);
            fin_kajyu(k, 1);
        }
    } else if (wl - hh / 2.0 > top) {  // the upper line is cut at the superstructure top
        const double p_t = r3((top - wl + hh + d0) * p1 / (d0 + hh));
        if (hh / 2.0 + wl > 0.0) {
            kajyu& k = make(3);
            put_seg(k, 0, -top, p_t, y_half, p_s);
            put_seg(k, 1, y_half, pb, 0.0, pb);
            fin_kajyu(k, 2);
        } else {
            kajyu& k = make(4);
            cw = q(-wl);
            put_seg(k, 0, -top, p_t, y_half, p_s);
            put_seg(k, 1, y_half, pb, y_mh, pb);
            put_seg(k, 2, y_mh, q(hh / 2.0), 0.0, cw);
            fin_kajyu(k, 3);
        }
    } else if (hh / 2.0 + wl > 0.0) {  // the whole face in the constant zone
        kajyu& k = make(2);
        put_seg(k, 0, -top, pb, 0.0, pb);
        fin_kajyu(k, 1);
    } else {
        kajyu& k = make(3);
        cw = q(-wl);
        if (y_mh > -top) {  // the constant zone lies wholly above the top: the lower line only
            put_seg(k, 0, -top, q(top - wl), 0.0, cw);
            fin_kajyu(k, 1);
        } else {
            put_seg(k, 0, -top, pb, y_mh, pb);
            put_seg(k, 1, y_mh, q(hh / 2.0), 0.0, cw);
            fin_kajyu(k, 2);
        }
    }
    gaibu.cw_p[i] = cw;
    raise_plate_p(i, whole);
}
