// The curtain plate by the limit-state method: design loads, section constants and the bar
// selection (see cw_genkai.h). The checks are in cw_chk.cpp, the fatigue in cw_hirou_chk.cpp.
#include "cw_genkai.h"

#include "cw_dkei.h"
#include "cw_files.h"
#include "cw_hap.h"
#include "cw_siyou.h"
#include "deformed_bar.h"
#include "cal_items.h"
#include "curtain_design.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

// A strength, a factor or a length that the design divides by must be positive; the refusal
// names the input item (UTF-8) it comes from and its line.
// The reader judges the plate's depth on the smallest bar tried here.
static_assert(kDeformedBars[kFirstDesignBar].phi == curtain_design::kFirstBarDiameter);

void need_pos(double v, const char* item, int line) {
    if (!(v > 0.0)) refuse_item(line, std::string("カーテンウオールの断面計算ができません：") + item + "が 0 以下です");
}

void head(cw_kg& k, double pw, double ps, int c) {
    const int t = gaibu.case_tide[c];
    k.name = gaibu.tide_name[t];
    k.zt = to_depth(gaibu.tide_lv[t]);
    k.tide = t;
    k.kind = gaibu.case_kind[c] - 1;
    k.seis = ps >= 0.0001 ? 1 : 0;
    k.pw = pw;
    k.ps = ps;
    k.h = gaibu.cw_dim[1] * 100.0;
    k.gam = gaibu.cw_gamma;
    k.kh = gaibu.shindo;
    k.pin = cw_inertia();
}

// The largest serviceability pressure, crest or trough, over the studied tide levels.
double service_pressure() {
    double psv = 0.0;
    for (int t = 0; t < 4; ++t) {
        if (cw_siyou.use[t] != 1) continue;
        psv = std::max({psv, cw_siyou.w[t][0], std::fabs(cw_siyou.w[t][1])});
    }
    return psv;
}

void loads(cw_kg& k) {
    for (int u = 0; u < 3; ++u) {
        k.gbm[u] = gaibu.lsf_row6[u];
        k.gbv[u] = gaibu.lsf_row7[u];
        k.gi[u] = gaibu.lsf_row8[u];
    }
    // Load factors: the wave line's ultimate and serviceability columns, and the seismic line's
    // seismic column, as every other seismic factor of the design takes it (its wave column is
    // the factor at wave time, usually 0, which would leave the plate unloaded in an earthquake).
    k.gf[0] = gaibu.lsf_tbl[1][0];
    k.gf[1] = gaibu.lsf_tbl[2][1];
    k.gf[2] = gaibu.lsf_tbl[1][2];
    k.q[0] = k.pw * k.gf[0];
    k.q[1] = (k.ps + k.pin) * k.gf[1];
    k.q[2] = k.psv * k.gf[2];
    k.l = gaibu.kui_pitch * 0.5;
    for (int u : {0, 2, 1}) {
        if (u == 1 && k.seis != 1) continue;   // no seismic case: q stays as formed, m and s 0
        k.q[u] = r3(k.q[u]);
        k.m[u] = r3(k.q[u] * 0.5 * k.l * k.l);
        k.s[u] = r3(k.q[u] * k.l);
    }
}

void section(cw_kg& k) {
    k.b = 100.0;
    k.c = gaibu.cw_cover / 10.0;
    k.pitch = gaibu.cw_pitch;
    // Fewer than one bar per metre leaves no steel to design with.
    need_pos(k.pitch > 0.0 ? std::trunc(1000.0 / k.pitch) : 0.0, "カーテン版の鉄筋ピッチから求めた 1m あたりの鉄筋の本数", cal_items.cw_rebar);
    k.nb = dbl_int(1000.0 / k.pitch, "鉄筋の本数", cal_items.cw_rebar);
    k.fck = gaibu.fck_cw;
    k.fy = gaibu.cw_fy;
    need_pos(k.fck, "カーテン版のコンクリート基準強度", cal_items.fck);
    need_pos(k.fy, "鉄筋の引張降伏強度", cal_items.fy_fu);
    for (int u = 0; u < 2; ++u) {
        k.gc[u] = gaibu.lsf_gm_c[u];
        k.gs[u] = gaibu.lsf_gm_s[u];
        need_pos(k.gc[u], "材料係数 γm（コンクリート）", cal_items.factors[0]);
        need_pos(k.gs[u], "材料係数 γm（鉄筋）", cal_items.factors[1]);
        k.fcd[u] = rnd_dec(k.fck / k.gc[u], 1);
        k.fyd[u] = rnd_dec(k.fy / k.gs[u], 1);
        k.fvcd[u] = r3(0.2 * std::cbrt(k.fcd[u]));
        need_pos(k.fcd[u], "カーテン版のコンクリート基準強度を材料係数で割った設計強度", cal_items.fck);
    }
    need_pos(k.gbm[0], "部材係数 γb（曲げ･軸方向耐力）", cal_items.factors[7]);
    need_pos(k.gbv[0], "部材係数 γb（せん断耐力）", cal_items.factors[8]);
    need_pos(k.gbv[2], "部材係数 γb（せん断耐力）", cal_items.factors[8]);
    if (k.seis == 1) {
        need_pos(k.gbm[1], "部材係数 γb（曲げ･軸方向耐力）", cal_items.factors[7]);
        need_pos(k.gbv[1], "部材係数 γb（せん断耐力）", cal_items.factors[8]);
    }
}

// Tries the bars from D13 upward and keeps the first that passes every check (D41 otherwise).
void select_bar(cw_kg& k) {
    for (int i = kFirstDesignBar; i < static_cast<int>(std::size(kDeformedBars)); ++i) {
        const double phi = kDeformedBars[i].phi;
        k.no = kDeformedBars[i].no;
        k.phi = phi;
        k.dc = std::floor(phi / 20.0) + k.c + 1.0;
        k.d = k.h - k.dc;
        need_pos(k.d, "カーテン版の有効高さ（寸法ａからかぶりと鉄筋を引いた高さ）", cal_items.cw_height);
        k.as = rnd_dec(k.nb * phi * phi * gaibu.pai / 4.0 / 100.0, 2);
        // Every check runs, so that the record shows all ratios of the bar kept.
        int fail = chk_mud(k);
        fail |= chk_vcd(k);
        fail |= chk_crack(k);
        fail |= chk_vcd2(k);
        if (gaibu.enso_sw == 2) fail |= chk_enso(k);
        if (fail == 0) return;
    }
}

}  // namespace

void cw_genkai(cw_kg& k, double pw, double ps, int c) {
    head(k, pw, ps, c);
    siyou_hap();
    k.psv = service_pressure();
    p_cw_siyou();
    loads(k);
    section(k);
    select_bar(k);
    hirou_hap();
    cw_hirou_chk(k);
    p_cw_hirou();
}
