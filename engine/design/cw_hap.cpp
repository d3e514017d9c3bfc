// Wave pressures on the curtain plate for the limit-state checks (see cw_hap.h).
//
// Both tables are worked through one row record, hap_wave: a row is loaded from its table,
// computed by the Goda or the Kuroda/Hiroi rules, and stored back. The fatigue table differs
// only in holding one still-water level and single depths for all its rows.
#include "cw_hap.h"

#include "cal_items.h"
#include "cfmt.h"

#include "cw_hirou.h"
#include "cp932.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "goda_depth.h"
#include "namicho.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

constexpr double kGodaRho = 1.03 * 9.81;   // unit weight in the Goda and trough formulas
constexpr double kTroughCoef = 5.05215;    // 0.5 x 1.03 x 9.81

struct hap_wave {
    // input
    double swl = 0, hd = 0, h13 = 0, t = 0, l = 0, beta = 0, zhb = 0, lam1 = 0, lam2 = 0;
    // brk 1 makes goda multiply hd by 1.8; lmode 1 makes wavelength replace l, while other values
    // keep the table's l.
    int brk = 0, lmode = 0;
    // common levels
    double z_ground = 0, z_mound = 0, z_top = 0, z_btm = 0, z_base = 0;
    // computed
    double h = 0, hp = 0, d = 0, hb = 0, hmax = 0, a1 = 0, a2 = 0, a3 = 0, a2a = 0, a2b = 0, eta = 0;
    double p1 = 0, p2 = 0, p3 = 0, pt = 0, dt = 0, eta_kh = 0, ph = 0, dt_kh = 0, p1t = 0, p2t = 0;
    // Index 0 is the crest, 1 the trough: 1 marks the standing-wave profile, 2 the breaking or
    // static one. Goda rows keep 0.
    int kind[2] = {0, 0};
    double w[2] = {0, 0};
};

// A value that a formula divides by (a depth, a wavelength, a wave height) must be positive;
// otherwise the row has no pressure to give and the run stops naming the table (cp932) and row.
constexpr const char* kFatigueTable = "疲労限界の波";
constexpr const char* kServiceTable = "使用限界の波";

// The line of TZN_WIN.CAL of a row of the fatigue table, or of a tide level's serviceability row.
int row_line(const char* table, int row) {
    // This compares pointers, not text, so callers must pass kFatigueTable or kServiceTable
    // themselves.
    return table == kFatigueTable ? cal_items.hirou[row] : cal_items.siyou[row];
}

void need_pos(double v, const char* item, const char* table, int row) {
    // Written as a negated comparison so that NaN is refused as well as zero and negatives.
    if (!(v > 0.0))
        refuse_item(row_line(table, row), cfmt("波圧を計算できません：%s %d の%sが 0 以下です", table, row + 1, item));
}

// Needs w.h already set and found positive. The callers check w.l afterwards, which covers both a
// computed and an entered wavelength.
void wavelength(hap_wave& w) {
    if (w.lmode == 1) w.l = r3(get_namicho(w.t, w.h));
}

// Crest and trough results from the two profiles.
void keep_max(hap_wave& w, const hap_profile& crest, const hap_profile& trough) {
    w.w[0] = hap_on_plate(crest, w.z_top, w.z_btm);
    // 0 - max rather than -max: a plate the trough does not reach keeps +0, not -0, which
    // would show as "-0.000" in the listings.
    w.w[1] = 0.0 - hap_on_plate(trough, w.z_top, w.z_btm);
}

void goda(hap_wave& w, const char* table, int row) {
    w.h = w.swl - w.z_ground;
    w.hp = w.swl - w.z_mound;
    w.d = w.swl - w.z_mound;
    w.hb = w.swl - w.zhb;
    need_pos(w.h, "水深", table, row);
    need_pos(w.d, "マウンド上の水深", table, row);
    need_pos(w.hb, "Ｈbでの水深", table, row);
    wavelength(w);
    need_pos(w.l, "波長", table, row);
    w.hmax = r3(w.brk == 1 ? 1.8 * w.hd : w.hd);
    need_pos(w.hmax, "波高", table, row);

    const double cb = std::cos(gaibu.deg_rad * w.beta);
    const double x = goda_depth::pi_h_over_l(w.h, w.l);
    // q nears 1 in shallow water and 0 in deep water, so a1 runs between 1.1 and 0.6. x must not
    // be 0, or q becomes 0/0.
    const double q = 4.0 * x / std::sinh(4.0 * x);
    w.a1 = r3(0.6 + 0.5 * q * q);
    const double hd = w.hmax / w.d;
    w.a2a = r3((w.hb - w.d) / 3.0 / w.hb * (hd * hd));
    w.a2b = r3(2.0 * w.d / w.hmax);
    // The smaller one governs. With hb 12, d 8 and hmax 5.4, a2a is 4/3/12 x 0.675 squared = 0.051
    // and a2b is 16/5.4 = 2.963, so a2 is 0.051.
    w.a2 = w.a2b <= w.a2a ? w.a2b : w.a2a;
    w.a3 = r3(1.0 - (w.hp / w.h) * (1.0 - 1.0 / std::cosh(2.0 * x)));
    w.eta = r3(0.75 * (1.0 + cb) * w.lam1 * w.hmax);
    w.p1 = r3((1.0 + cb) * (w.lam1 * w.a1 + w.lam2 * w.a2 * cb * cb) * kGodaRho * w.hmax / 2.0);
    w.p2 = r3(w.p1 / std::cosh(2.0 * x));
    w.p3 = r3(w.a3 * w.p1);

    hap_profile crest;
    // Pressure grows from 0 at the crest level to p1 at still water, then changes to p2 at the
    // ground. p3 is stored for the table but takes no part in this profile.
    crest.add(r3(w.swl + w.eta), 0.0, w.swl, w.p1);
    crest.add(w.swl, w.p1, w.z_ground, w.p2);

    w.dt = r3(0.5 * w.hmax);
    // Half the wave height times the unit weight, which is the static pressure at depth dt; below
    // that it stays constant. For hmax 5.4, dt is 2.7 and pt is 27.282.
    w.pt = r3(kTroughCoef * w.hmax);
    hap_profile trough;
    trough.add(w.swl, 0.0, r3(w.swl - w.dt), w.pt);
    trough.add(r3(w.swl - w.dt), w.pt, w.z_ground, w.pt);
    keep_max(w, crest, trough);
}

void kuroda_hiroi(hap_wave& w, const char* table, int row) {
    // The profile ends at the mound top when the waves act down to it (range 2), otherwise at
    // the ground, as for the stability pressures.
    w.z_base = gaibu.hani_sw == 2 ? w.z_mound : w.z_ground;
    w.h = w.swl - w.z_base;
    w.d = w.swl - w.z_mound;
    need_pos(w.h, "水深", table, row);
    wavelength(w);
    need_pos(w.l, "波長", table, row);
    const double H = w.hd;
    w.hmax = H;
    need_pos(H, "波高", table, row);

    const double pai = gaibu.pai;
    const double w0 = gaibu.w0;
    const double cb = std::cos(gaibu.deg_rad * w.beta);
    // The limit itself counts as breaking: with h13 = 3, a mound depth of 6.0 gives the breaking
    // profile and 6.01 the standing wave. The choice also steers the trough below.
    const bool breaking = w.d <= 2.0 * w.h13;
    const double kh = 2.0 * pai * w.h / w.l;
    const double delta0 = r3((pai * H * H / w.l) / std::tanh(kh));

    hap_profile crest;
    if (breaking) {
        w.kind[0] = 2;
        w.eta_kh = r3(1.25 * H);
        // From 45 degrees on, the pressure stops falling with the angle. 1.5 x cos squared of 45
        // degrees is 0.75, so the two expressions meet there without a jump.
        const bool flat = gaibu.kijun_sw != 1 && w.beta >= 45.0;
        w.ph = r3(flat ? 0.75 * w0 * H : 1.5 * w0 * H * cb * cb);
        crest.add(r3(w.swl + w.eta_kh), w.ph, w.z_base, w.ph);
    } else {
        w.kind[0] = 1;
        w.ph = r3(gaibu.kijun_sw == 1 ? 1.5 * w0 * H * cb * cb : 1.5 * w0 * H);
        w.eta_kh = delta0;
        // p2 has to come first because p1 is computed from it.
        w.p2 = r3(w0 * H / std::cosh(kh));
        w.p1 = r3((H + delta0) * (w0 * w.h + w.p2) / (w.h + H + delta0));
        const double top = r3(w.swl + delta0 + H);
        const double up = r3(w.swl + H / 2.0);
        const double dn = r3(w.swl - H / 2.0);
        // The outer segments follow the straight lines from 0 at top through p1 at still water to
        // p2 at the base, but the band of H/2 either side of still water carries ph instead.
        // Pressure therefore jumps at up and dn, and each segment keeps its own end value.
        crest.add(top, 0.0, up, r3(w.p1 - (H / 2.0) * w.p1 / (delta0 + H)));
        crest.add(up, w.ph, dn, w.ph);
        crest.add(dn, r3(w.p1 + (H / 2.0) * (w.p2 - w.p1) / (w.swl - w.z_base)), w.z_base, w.p2);
    }

    hap_profile trough;
    // The standing-wave trough is used only when kijun_sw is 2 and the waves do not break; in that
    // branch eta_kh equals delta0, so p1t and z1 rest on the same height H - delta0.
    if (gaibu.kijun_sw != 2 || breaking) {
        w.kind[1] = 2;
        w.dt_kh = r3(0.5 * H);
        w.pt = r3(kTroughCoef * H);
        trough.add(w.swl, 0.0, r3(w.swl - w.dt_kh), w.pt);
        trough.add(r3(w.swl - w.dt_kh), w.pt, w.z_base, w.pt);
    } else {
        w.kind[1] = 1;
        w.dt_kh = delta0;
        w.p2t = r3(w0 * H / std::cosh(kh));
        w.p1t = r3((H - w.eta_kh) * w0);
        const double z1 = r3(w.swl - (H - delta0));
        trough.add(w.swl, 0.0, z1, w.p1t);
        trough.add(z1, w.p1t, w.z_base, w.p2t);
    }
    keep_max(w, crest, trough);
}

// ---- table access: the fatigue table has one still-water level and single depths.

double& swl_of(cw_hirou_rec& tb, int) { return tb.swl; }
double& swl_of(cw_siyou_rec& tb, int r) { return tb.swl[r]; }
double& h_of(cw_hirou_rec& tb, int) { return tb.h; }
double& h_of(cw_siyou_rec& tb, int r) { return tb.h[r]; }
double& hp_of(cw_hirou_rec& tb, int) { return tb.hp; }
double& hp_of(cw_siyou_rec& tb, int r) { return tb.hp[r]; }
double& d_of(cw_hirou_rec& tb, int) { return tb.d; }
double& d_of(cw_siyou_rec& tb, int r) { return tb.d[r]; }

// The z_ levels are read from the table, so set_common must have run on it before any row is
// loaded.
template <class T>
hap_wave load(T& tb, int r) {
    hap_wave w;
    w.swl = swl_of(tb, r);
    w.hd = tb.hd[r];
    w.h13 = tb.h13[r];
    w.t = tb.t[r];
    w.l = tb.l[r];
    w.beta = tb.beta[r];
    w.zhb = tb.zhb[r];
    w.brk = tb.brk[r];
    w.lmode = tb.lmode[r];
    w.lam1 = tb.lam1;
    w.lam2 = tb.lam2;
    w.z_ground = tb.z_ground;
    w.z_mound = tb.z_mound;
    w.z_top = tb.z_top;
    w.z_btm = tb.z_btm;
    return w;
}

// Writes back l too, so a computed wavelength replaces the table's entry. Fields the chosen rules
// do not compute are stored as 0. The fatigue table's single depths are overwritten by each row,
// with equal values because its rows share one water level.
template <class T>
void store(T& tb, int r, const hap_wave& w) {
    tb.l[r] = w.l;
    h_of(tb, r) = w.h;
    hp_of(tb, r) = w.hp;
    d_of(tb, r) = w.d;
    tb.hb[r] = w.hb;
    tb.hmax[r] = w.hmax;
    tb.a1[r] = w.a1;
    tb.a2[r] = w.a2;
    tb.a3[r] = w.a3;
    tb.a2a[r] = w.a2a;
    tb.a2b[r] = w.a2b;
    tb.eta[r] = w.eta;
    tb.p1[r] = w.p1;
    tb.p2[r] = w.p2;
    tb.p3[r] = w.p3;
    tb.pt[r] = w.pt;
    tb.dt[r] = w.dt;
    tb.eta_kh[r] = w.eta_kh;
    tb.ph[r] = w.ph;
    tb.dt_kh[r] = w.dt_kh;
    tb.p1t[r] = w.p1t;
    tb.p2t[r] = w.p2t;
    for (int s = 0; s < 2; ++s) {
        tb.kind[r][s] = w.kind[s];
        tb.w[r][s] = w.w[s];
    }
    // goda never sets z_base, so storing it there would put a meaningless 0 in the table.
    if (gaibu.wave_sw != 1) tb.z_base = w.z_base;
}

template <class T>
void set_common(T& tb) {
    tb.wave_sw = gaibu.wave_sw;
    tb.range_sw = gaibu.hani_sw;
    tb.z_ground = to_depth(gaibu.jiban_d);
    tb.z_mound = to_depth(gaibu.mound_d);
    tb.z_top = to_depth(gaibu.jbk_btm);
    tb.z_btm = to_depth(gaibu.cw_btm);
}

// Storing comes last, so a row refused during the computation leaves its table entries untouched.
template <class T>
void run_row(T& tb, int r, bool is_goda, const char* table) {
    hap_wave w = load(tb, r);
    if (is_goda)
        goda(w, table, r);
    else
        kuroda_hiroi(w, table, r);
    store(tb, r, w);
}

}  // namespace

// The caller must keep within kRoom; at most three segments leave space for the two cuts made by
// hap_on_plate.
void hap_profile::add(double z_top, double p_top, double z_bot, double p_bot) {
    zt[n] = z_top;
    pt[n] = p_top;
    zb[n] = z_bot;
    pb[n] = p_bot;
    ++n;
}

int ins_hap_pnt(hap_profile& pr, double z) {
    int k = -1;
    for (int i = 0; i < pr.n; ++i) {
        if (z == pr.zt[i] || z == pr.zb[i]) return 0;
        // min and max also accept a segment whose bottom lies above its top, as in a trough where
        // half the wave height exceeds the depth.
        if (std::min(pr.zt[i], pr.zb[i]) < z && z < std::max(pr.zt[i], pr.zb[i])) {
            k = i;
            break;
        }
    }
    if (k < 0 || pr.n >= hap_profile::kRoom) return 0;
    // Shifts from the end backwards so that no segment is overwritten before it has been copied.
    for (int i = pr.n; i > k + 1; --i) {
        pr.zt[i] = pr.zt[i - 1];
        pr.zb[i] = pr.zb[i - 1];
        pr.pt[i] = pr.pt[i - 1];
        pr.pb[i] = pr.pb[i - 1];
    }
    // Must be computed before the ends of segment k change. z lies strictly between them, so the
    // divisor is not 0. A segment from 2 (pressure 0) to -2 (pressure 40) cut at 1 gives 10.
    const double p = r3(pr.pt[k] + (pr.pb[k] - pr.pt[k]) / (pr.zb[k] - pr.zt[k]) * (z - pr.zt[k]));
    pr.zb[k + 1] = pr.zb[k];
    pr.pb[k + 1] = pr.pb[k];
    pr.zb[k] = z;
    pr.pb[k] = p;
    pr.zt[k + 1] = z;
    pr.pt[k + 1] = p;
    ++pr.n;
    return 0;
}

// Takes the profile by value, so the cuts stay local. A plate wholly outside the profile, or one
// with only negative pressures, gives 0.
double hap_on_plate(hap_profile pr, double z_top, double z_btm) {
    ins_hap_pnt(pr, z_top);
    ins_hap_pnt(pr, z_btm);
    constexpr double kTol = 1e-5;
    const auto inside = [&](double z) { return z_btm < z && z < z_top; };
    double w = 0.0;
    for (int i = 0; i < pr.n; ++i) {
        // At the plate top only the segment starting there counts, and at the plate bottom only
        // the one ending there, so a pressure jump at either edge does not bring in the value from
        // beyond the plate.
        if ((std::fabs(pr.zt[i] - z_top) < kTol || inside(pr.zt[i])) && pr.pt[i] > w) w = pr.pt[i];
        if ((inside(pr.zb[i]) || std::fabs(pr.zb[i] - z_btm) < kTol) && pr.pb[i] > w) w = pr.pb[i];
    }
    return w;
}

void hirou_hap() {
    set_common(cw_hirou);
    // Fills the shared depths even when the table has no rows.
    if (gaibu.wave_sw == 1) {
        cw_hirou.h = cw_hirou.swl - cw_hirou.z_ground;
        cw_hirou.hp = cw_hirou.swl - cw_hirou.z_mound;
        cw_hirou.d = cw_hirou.swl - cw_hirou.z_mound;
    }
    for (int r = 0; r < cw_hirou.n_lv; ++r) {
        if (gaibu.wave_sw == 1)
            hirou_hap_goda(r);
        else
            hirou_hap_kh(r);
    }
}

void hirou_hap_goda(int r) { run_row(cw_hirou, r, true, kFatigueTable); }
void hirou_hap_kh(int r) { run_row(cw_hirou, r, false, kFatigueTable); }

void siyou_hap() {
    set_common(cw_siyou);
    if (gaibu.wave_sw == 1) {
        // The serviceability table takes these factors from the general input, whereas the fatigue
        // table uses those it already holds.
        cw_siyou.lam1 = gaibu.hats_lam1;
        cw_siyou.lam2 = gaibu.hats_lam2;
    }
    for (int t = 0; t < 4; ++t) {
        // A skipped level keeps whatever results its row already held.
        if (cw_siyou.use[t] != 1) continue;
        if (gaibu.wave_sw == 1)
            siyou_hap_goda(t);
        else
            siyou_hap_kh(t);
    }
}

void siyou_hap_goda(int t) { run_row(cw_siyou, t, true, kServiceTable); }
void siyou_hap_kh(int t) { run_row(cw_siyou, t, false, kServiceTable); }
