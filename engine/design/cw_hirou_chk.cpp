// Fatigue of the curtain plate by the limit-state method: stresses of every fatigue row under
// the crest and the trough for the bar kept, then the fatigue of the concrete, of the bars and
// of the shear capacity (Miner's sum of the rows whose life is 2,000,000 cycles or less). The
// results go to cw_hirou.res; a side or bar without such a row keeps 0 in its sum, strength
// and ratio, and the report states that the check is omitted.
#include "cw_genkai.h"

#include "cw_hirou.h"
#include "cal_items.h"
#include "gaibu.h"
#include "numeric.h"
#include "result_range.h"
#include "winmain.h"

#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

constexpr double kLifeLimit = 2000000.0;

// The life of a bar without a stress range: above every finite life, and a number whose
// logarithm the report can take and that it reads (the engine's marker of none, below the
// results' limit kResultLimit; 1e99 made the report refuse CW_HIROU.SIK of a plate whose bars
// take no stress range, an input every reader had accepted).
constexpr double kNoDamageLife = 1.0e38;
static_assert(kNoDamageLife < kResultLimit);

// A factor or strength the fatigue checks divide by; required only when there are rows.
void need_pos(double v, const char* item, int line) {
    if (!(v > 0.0)) refuse_item(line, std::string("カーテンウオールの疲労照査ができません：") + item + "が 0 以下です");
}

// Largest of a [row][2] column over the rows (start 0, strictly larger replaces).
void col_max(const double (&v)[kHirouRoom][2], int n, int j, double& mx, int& imax) {
    mx = 0.0;
    imax = 0;
    for (int i = 0; i < n; ++i) {
        if (v[i][j] > mx) {
            mx = v[i][j];
            imax = i;
        }
    }
}

void stresses(cw_hirou_res& r, int n) {
    const double k = r.k, nm = r.n, dcd = r.dc / r.d;
    const double zc = (k / 2.0) * (1.0 - k / 3.0) + (nm * r.pp / k) * (k - dcd) * (1.0 - dcd);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double w = cw_hirou.w[i][j];
            r.mf[i][j] = 0.0 - r3(w * 0.5 * r.l * r.l);   // +0, not -0, without pressure
            r.sf[i][j] = r3(r.l * w);
            const double sc = std::fabs(r3(r.mf[i][j] / r.b / r.d / r.d / zc * 1000.0));
            r.sc[i][j] = sc;
            r.scf[i][j] = r3(0.75 * sc);
            r.scf2[i][j] = r.scf[i][j];
            const double comp = r3(-(1.0 - k) * nm * sc / k);   // the face in compression
            const double tens = r3((1.0 - r.dc / (k * r.d)) * nm * sc);
            r.ss1[i][j] = j == 0 ? comp : tens;
            r.ss2[i][j] = j == 0 ? tens : comp;
            r.sa[i][j] = std::fabs(r.sf[i][j]);
        }
        r.ds[i][0] = std::fabs(r.ss1[i][0] - r.ss1[i][1]);
        r.ds[i][1] = std::fabs(r.ss2[i][0] - r.ss2[i][1]);
    }
    for (int j = 0; j < 2; ++j) {
        col_max(r.scf, n, j, r.sc_max[j], r.sc_imax[j]);
        col_max(r.ds, n, j, r.ds_max[j], r.ds_imax[j]);
        col_max(r.sa, n, j, r.sa_max[j], r.sa_imax[j]);
    }
}

void concrete(cw_hirou_res& r, int n) {
    const double den = (1.0 - r.sp / r.fcd_f) * r.k1f * r.fcd_f;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            r.life_c[i][j] = std::pow(10.0, r.kk - r.kk * r.scf[i][j] / ((r.fcd_f - r.sp) * r.k1f));
            r.flag_c[i][j] = r.life_c[i][j] <= kLifeLimit ? 1 : 0;
            r.neq_c[i][j] = std::pow(10.0, (r.scf[i][j] - r.sc_max[j]) * r.kk / den) * cw_hirou.ni[i] * 1000.0;
            if (r.flag_c[i][j] == 1) r.sum_c[j] += r.neq_c[i][j];
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (!(r.sum_c[j] > 0.0)) continue;
        r.frd[j] = r3((1.0 - std::log10(r.sum_c[j]) / r.kk) * den);
        need_pos(r.frd[j], "疲労検討の波の回数から求めた曲げの疲労強度", cal_items.hirou[0]);
        r.fc_ratio[j] = r.gi_f * r.sc_max[j] / (r.frd[j] / r.gb_f);
    }
}

void steel(cw_hirou_res& r, int n) {
    const double base = (1.0 - r.ssp / r.fud) * std::pow(10.0, r.alpha) * 190.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            // A bar without a stress range takes no damage: an unbounded life, no flag and no
            // equivalent cycles.
            if (!(r.ds[i][j] > 0.0)) {
                r.life_s[i][j] = kNoDamageLife;
                continue;
            }
            r.life_s[i][j] = std::pow(base / r.ds[i][j] / r.gs_f, 1.0 / r.ks);
            r.flag_s[i][j] = r.life_s[i][j] <= kLifeLimit ? 1 : 0;
            r.neq_s[i][j] = std::pow(r.ds[i][j] / r.ds_max[j], 1.0 / r.ks) * cw_hirou.ni[i] * 1000.0;
            if (r.flag_s[i][j] == 1) r.sum_s[j] += r.neq_s[i][j];
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (!(r.sum_s[j] > 0.0)) continue;
        r.fsrd[j] = r3(base / std::pow(r.sum_s[j], r.ks) / r.gs_f);
        r.fs_ratio[j] = r.gi_f * r.ds_max[j] / (r.fsrd[j] / r.gb_f);
    }
}

void shear(cw_hirou_res& r, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            r.life_v[i][j] = std::pow(10.0, (1.0 - r.sa[i][j] / r.vcd_f) * 11.0);
            r.flag_v[i][j] = r.life_v[i][j] <= kLifeLimit ? 1 : 0;
            r.neq_v[i][j] = std::pow(10.0, (r.sa[i][j] - r.sa_max[j]) * 11.0 / r.vcd_f) * cw_hirou.ni[i] * 1000.0;
            if (r.flag_v[i][j] == 1) r.sum_v[j] += r.neq_v[i][j];
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (!(r.sum_v[j] > 0.0)) continue;
        r.vrcd[j] = r3((1.0 - std::log10(r.sum_v[j]) / 11.0) * (1.0 - r.vpd / r.vcd_f) * r.vcd_f);
        need_pos(r.vrcd[j], "疲労検討の波の回数から求めたせん断の疲労強度", cal_items.hirou[0]);
        r.fv_ratio[j] = r.gi_f * r.sa_max[j] / (r.vrcd[j] / r.gbv_f);
    }
}

}  // namespace

void cw_hirou_chk(const cw_kg& k) {
    cw_hirou_res& r = cw_hirou.res;
    r = cw_hirou_res{};
    const int n = cw_hirou.n_lv;
    r.l = k.l;
    r.as = k.as;
    r.as2 = k.as;
    r.d = k.d;
    r.dc = k.dc;
    r.b = k.b;
    r.n = k.nmod;
    r.p = rnd_dec(r.as / r.b / r.d, 6);
    r.pp = rnd_dec(r.as2 / r.b / r.d, 6);
    const double ps = r.p + r.pp;
    r.k = r3(std::sqrt(ps * ps * r.n * r.n + 2.0 * r.n * (r.pp * r.dc / r.d + r.p)) - ps * r.n);

    r.gc_f = gaibu.lsf_gm_c[2];
    r.fck = k.fck;
    r.k1f = 0.85;
    r.kk = 10.0;
    r.sp = 0.0;
    r.gs_f = gaibu.lsf_gm_s[2];
    r.fu = gaibu.cw_fu;
    r.phi = k.phi;
    r.k0 = 1.0;
    r.alpha = r3((0.81 - 0.003 * r.phi) * r.k0);
    r.ks = 0.12;
    r.ssp = 0.0;
    r.gi_f = gaibu.lsf_row8[4];
    r.gb_f = gaibu.lsf_row6[4];
    r.gbv_f = gaibu.lsf_row7[4];
    r.bd_f = r3(std::pow(100.0 / r.d, 0.25));
    r.bp_f = r3(std::cbrt(100.0 * r.p));
    r.bn_f = 1.0;
    r.vpd = 0.0;
    if (n > 0) {
        need_pos(r.k, "カーテン版の鉄筋（ピッチ、かぶり厚）から求めた中立軸の比", cal_items.cw_rebar);
        need_pos(r.gc_f, "材料係数 γm（コンクリート）", cal_items.factors[0]);
        need_pos(r.gs_f, "材料係数 γm（鉄筋）", cal_items.factors[1]);
        need_pos(r.gb_f, "部材係数 γb（曲げ･軸方向耐力）", cal_items.factors[7]);
        need_pos(r.gbv_f, "部材係数 γb（せん断耐力）", cal_items.factors[8]);
        need_pos(r.fu, "鉄筋の引張強度", cal_items.fy_fu);
    }
    // Without fatigue rows a missing fatigue factor is no error; the values then stay 0.
    if (r.gc_f > 0.0) {
        r.fcd_f = rnd_dec(r.fck / r.gc_f, 1);
        r.fvcd_f = r3(0.2 * std::cbrt(r.fcd_f));
    }
    if (r.gs_f > 0.0) r.fud = rnd_dec(r.fu / r.gs_f, 1);
    if (r.gbv_f > 0.0) r.vcd_f = r3(r.bd_f * r.bp_f * r.bn_f * r.fvcd_f * r.b * r.d / r.gbv_f / 10.0);
    if (n == 0) return;
    need_pos(r.fcd_f, "カーテン版のコンクリート基準強度を材料係数で割った設計強度", cal_items.fck);
    need_pos(r.fud, "鉄筋の引張強度を材料係数で割った設計強度", cal_items.fy_fu);
    need_pos(r.vcd_f, "カーテン版の寸法から求めたせん断耐力", cal_items.cw_height);

    stresses(r, n);
    concrete(r, n);
    steel(r, n);
    shear(r, n);
}
