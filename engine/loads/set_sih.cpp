// set_sih: the breaking-wave crest pressure of Hiroi's formula, uniform from 1.25 H above
// still water downward.
#include "kuroda.h"

#include "cw_hap.h"
#include "gaibu.h"
#include "load_rec.h"
#include "numeric.h"

#include <cmath>

void set_sih(int i, per_case<sih>& sr, per_case<kajyu>& kr) {
    const int t = gaibu.case_tide[i];
    const double wl = gaibu.tide_lv[t];
    const double top = gaibu.jbk_top;
    const double hh = gaibu.nami_h[t];
    sr[i] = new_rec<sih>("漁港の波圧のためのエリアを確保できません");
    sih& s = *sr[i];
    s.eta = 1.25 * hh;
    s.h = gaibu.nami_btm - wl;
    s.H = hh;
    s.beta = gaibu.nami_beta[t];
    // The branches meet at 45 degrees, where cos² is 0.5 and 0.5 * 1.5 = 0.75; larger angles keep
    // that value.
    if (s.beta < 45.0) {
        const double cb = std::cos(s.beta * gaibu.deg_rad);
        s.p = rnd_dec(cb * cb * 1.5 * gaibu.w0 * hh, 3);
    } else {
        s.p = rnd_dec(0.75 * gaibu.w0 * hh, 3);
    }
    const char* msg = "波圧モーメント計算用のエリアを確保できません";
    if (wl - s.eta > 0.0) {  // the pressure starts below the superstructure bottom
        new_kajyu(kr, i, 1, msg);
    } else {
        kajyu& k = new_kajyu(kr, i, 2, msg);
        // Depths become heights above the superstructure bottom, cut off at its top: wl = -1, eta
        // = 2.5 and top = -3 give 3, not 3.5.
        put_seg(k, 0, wl - s.eta > top ? s.eta - wl : -top, s.p, 0.0, s.p);
        fin_kajyu(k, 1);
    }
    gaibu.cw_p[i] = s.p;
    hap_profile whole;
    // Not cut at the superstructure top; the lower end, -wl - s.h, equals -nami_btm.
    whole.add(s.eta - wl, s.p, -wl - s.h, s.p);
    raise_plate_p(i, whole);
}
