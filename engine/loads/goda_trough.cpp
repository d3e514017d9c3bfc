// set_thats: the trough pressure of the Goda method: 0 at still water, linear to -pn at
// eta = 0.5 Hmax below it and -pn below that; its part on the superstructure face.
#include "goda.h"

#include "cal_items.h"
#include "cw_hap.h"
#include "gaibu.h"
#include "load_rec.h"
#include "numeric.h"

#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

// Where -pn is reached within this distance of the superstructure bottom it is taken to lie on it.
constexpr double kOnBottom = 0.0005;

// The trough profile cut to the face from the superstructure top (still water above it).
int from_top(kajyu& k, double wl, double top, double eta, double pn) {
    const double d = wl + eta;
    const double p_top = r3(-pn * (top - wl) / eta);
    if (std::fabs(d) < kOnBottom) {
        put_seg(k, 0, -top, r3(-pn * (eta + top) / eta), 0.0, -pn);
        return 1;
    }
    if (d < 0.0) {
        if (d < top) {  // -pn is reached above the top: the face carries the constant part only
            put_seg(k, 0, -top, -pn, 0.0, -pn);
            return 1;
        }
        put_seg(k, 0, -top, p_top, -d, -pn);
        put_seg(k, 1, -d, -pn, 0.0, -pn);
        return 2;
    }
    if (wl < 0.0) {
        put_seg(k, 0, -top, p_top, 0.0, r3(pn * wl / eta));
        return 1;
    }
    // Only a superstructure top at or below its bottom leaves the still-water level here.
    refuse_item(cal_items.top, "上部工天端高が上部工下面高以下になっています");
}

// The trough profile cut to the face from still water (between the top and the bottom).
int from_swl(kajyu& k, double wl, double eta, double pn) {
    const double d = wl + eta;
    if (std::fabs(d) < kOnBottom) {
        put_seg(k, 0, eta, 0.0, 0.0, -pn);
        return 1;
    }
    if (d < 0.0) {
        const double zb = r3(-eta - wl);
        put_seg(k, 0, -wl, 0.0, zb, -pn);
        put_seg(k, 1, zb, -pn, 0.0, -pn);
        return 2;
    }
    put_seg(k, 0, -wl, 0.0, 0.0, r3(pn * wl / eta));
    return 1;
}

}  // namespace

void set_thats(int i, per_case<aid>& ar, per_case<kajyu>& kr) {
    const int t = gaibu.case_tide[i];
    const double wl = gaibu.tide_lv[t];
    const double top = gaibu.jbk_top;
    ar[i] = new_rec<aid>("波圧用のエリアを確保できません(set_thats)");
    aid& a = *ar[i];
    a.kind = 2;
    a.H = r3(gaibu.nami_h[t]);
    a.hmax = gaibu.saiha_sw[t] == 1 ? r3(a.H) : r3(1.8 * a.H);
    a.eta = r3(0.5 * a.hmax);
    const double pn = r3(5.05215 * a.hmax);
    a.p3 = pn;
    const char* msg = "波圧モーメントのエリアを確保できません";
    if (wl < top) {
        chk_den(a.eta, "最高波高", to_utf8_lossy(gaibu.tide_name[t]) + "の波高", cal_items.wave_h);
        kajyu& k = new_kajyu(kr, i, 3, msg);
        fin_kajyu(k, from_top(k, wl, top, a.eta, pn));
    } else if (wl < 0.0) {
        chk_den(a.eta, "最高波高", to_utf8_lossy(gaibu.tide_name[t]) + "の波高", cal_items.wave_h);
        kajyu& k = new_kajyu(kr, i, 3, msg);
        fin_kajyu(k, from_swl(k, wl, a.eta, pn));
    } else {
        new_kajyu(kr, i, 0, msg);
    }
    gaibu.cw_p[i] = pn;
    hap_profile whole;
    whole.add(-wl, 0.0, r3(-a.eta - wl), pn);
    whole.add(r3(-a.eta - wl), pn, -gaibu.jiban_d, pn);
    raise_plate_p(i, whole);
}
