// The pile-head joint checks by the allowable-stress and by the limit-state method (see
// chk_kuitou.h).
#include "chk_kuitou.h"

#include "conc_allow.h"
#include "cal_items.h"
#include "concrete_strength.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// The pile as the pages name it: a line of the calculation input holds the front and the rear
// value side by side, and a refusal names the one it is about.
const char* pile_name(int p) { return p == 0 ? "前杭" : "後杭"; }

// A footing's effective height of 0 in a direction the joint is checked in.
std::string no_height(int p, bool push) {
    return std::string(pile_name(p)) + (push ? "の押込み有効厚が 0 以下なので押抜きせん断の照査ができません"
                                             : "の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません");
}

// The edge distance B enters the horizontal punching shear as B (2B + 2l + D): a pile at or
// beyond the footing edge has no concrete to resist a horizontal force, and the stress would
// be infinite. Without a horizontal force the stress is 0 whatever B is.
void need_edge(double b, int p) {
    if (!(b > 0.0)) refuse_item(cal_items.pos, std::string(pile_name(p)) + "の位置と杭径から求めた杭の縁端距離が 0 以下です");
}

// The pile diameter divides every stress of the joint.
void need_dia(double d, int p) {
    if (!(d > 0.0)) refuse_item(cal_items.dia, std::string(pile_name(p)) + "の杭径が 0 以下です");
}

// A partial factor divides the strengths: zero or below has no meaning.
void need_factor(double f, const char* item, int line) {
    if (!(f > 0.0)) refuse_item(line, std::string(item) + "が 0 以下です");
}

// Increased-allowance (seismic, or trough under uplift) case of the allowable-stress check.
bool increased(int c) {
    if (c >= gaibu.nami_cnt) return true;
    const int kind = gaibu.case_kind[c];
    return gaibu.yoatsu_sw[gaibu.case_tide[c]] == 1 && (kind == 2 || kind == 4);
}

}  // namespace

void chk_kuitou(int c, int p, double v, double h, double m, const kui_hai& hai, kui_tou& t) {
    const double d = hai.dia[p] * 1000.0;
    const double l = hai.ume_v[p] * 1000.0;
    double hf;
    if (v >= 0.0) {
        hf = hai.h_push[p] * 1000.0;
        t.dir = 1;
    } else {
        hf = hai.h_pull[p] * 1000.0;
        t.dir = 2;
    }
    need_dia(d, p);
    t.blk = c < gaibu.nami_cnt ? 0 : 1;
    const bool inc = increased(c);
    if (l <= 0.0)
        refuse_item(cal_items.ume, std::string(pile_name(p)) + "の鉛直方向の埋込長が 0 以下なので杭頭部の結合計算ができません");
    if (hf <= 0.0) refuse_item(t.dir == 1 ? cal_items.push : cal_items.pull, no_height(p, t.dir == 1));

    // The horizontal punching acts toward the edge the pile is pushed to.
    double b = 0.0;
    t.h_chk = 0;
    if (kj_towards_edge(p, h)) {
        b = hai.edge[p] * 10.0;
        t.h_chk = 1;
    }

    t.h_eff = hf;
    t.b_edge = b;
    t.l_emb = l;
    t.d_p = d;
    t.v_in = rnd_dec(v, 3);
    t.h_in = rnd_dec(h, 3);
    t.m_in = rnd_dec(m, 3);
    t.v_abs = std::fabs(t.v_in);
    t.h_abs = std::fabs(t.h_in);
    t.m_abs = std::fabs(t.m_in);

    const double fck = gaibu.fck_sup;
    if (fck > concrete_strength::kMaxJointConcrete) refuse_item(cal_items.fck, "コンクリート基準強度が 40(N/mm2) よりも大きい");
    double sca_table = 0.0, taua = 0.0;
    conc_allow(fck, sca_table, taua);
    t.taua = taua;
    t.sca = inc ? 1.5 * 0.3 * fck : 0.3 * fck;
    t.k_ah = inc ? 2.0 : 3.0;

    const double pai = gaibu.pai;
    // The stresses are judged against their allowables as computed: the report prints them with
    // the decimals that show their side (a σch of 7.2047 exceeds 7.20 though it prints as 7.20).
    t.sig_v = 4.0 * 1000.0 * t.v_abs / (pai * d * d);
    t.tau_v = 1000.0 * t.v_abs / (pai * (d + hf) * hf);
    t.sig_h = 6.0e6 * t.m_abs / (d * l * l) + 1000.0 * t.h_abs / (d * l);
    t.tau_h = 0.0;
    if (t.h_chk == 1 && t.h_abs > 0.0) {
        need_edge(b, p);
        t.tau_h = 1000.0 * t.h_abs / (b * (2.0 * b + 2.0 * l + d));
    }
}

bool kj_towards_edge(int p, double h) { return p == 0 ? h > 0.0 : h < 0.0; }

void chk_punch_lsd(int i, int p, double f1, double f4, double f2, double f3, const kui_hai& hai, gkui_t& g) {
    const double pai = gaibu.pai;
    const double dp = hai.dia[p];
    need_dia(dp, p);
    g.fck = gaibu.fck_sup;
    if (!(g.fck > 0.0)) refuse_item(cal_items.fck, "上部工のコンクリート基準強度が 0 以下です");
    g.gm = gaibu.lsf_gm_c[0];
    need_factor(g.gm, "材料係数 γm（コンクリート）", cal_items.factors[0]);
    g.fcd = rnd_dec(g.fck / g.gm, 1);
    g.fpcd = rnd_dec(std::min(0.20 * std::sqrt(g.fcd), 1.2) * 1000.0, 1);
    g.fbod = rnd_dec(0.11 * std::pow(g.fck, 2.0 / 3.0) / g.gm * 1000.0, 1);
    g.fad = g.fcd;

    for (int k = 0; k < 4; ++k) {
        g.sw[k] = gaibu.joint_sw[k];
        g.gb[k] = gaibu.joint_v[k];
        g.gi[k] = gaibu.lsf_row8[i];
    }
    g.sw[4] = g.sw[0];
    g.gb[4] = g.gb[0];
    g.gi[4] = g.gi[0];

    g.d_p = dp;
    g.u = rnd_dec(pai * dp, 4);
    g.b_edge = rnd_dec(hai.edge[p] / 100.0, 2);
    g.l_emb = rnd_dec(hai.ume_v[p], 2);

    g.h_dir = kj_towards_edge(p, f2) ? 1 : 0;

    if (f1 > 0.0 && f4 > 0.0) {
        g.n_push = std::fabs(rnd_dec(f1, 3));
        g.n_pull = 0.0;
    } else if (f1 < 0.0 && f4 < 0.0) {
        g.n_push = 0.0;
        g.n_pull = std::fabs(rnd_dec(f4, 3));
    } else {
        g.n_push = std::fabs(rnd_dec(f1, 3));
        g.n_pull = std::fabs(rnd_dec(f4, 3));
    }
    g.n_max = std::fabs(rnd_dec(std::fabs(f1) > std::fabs(f4) ? f1 : f4, 3));
    g.h_d = std::fabs(rnd_dec(f2, 3));
    g.m_d = std::fabs(rnd_dec(f3, 3));

    // Check 1: punching shear under push-in, and its pull-out variant in slot 4. The effective
    // height must be positive only in a direction that is checked: a footing height that the
    // design never uses (no such force, or the check off) keeps the direction's values at 0.
    const int slot[2] = {0, 4};
    const double sd[2] = {g.n_push, g.n_pull};
    for (int k = 0; k < 2; ++k) {
        const double d = k == 0 ? hai.h_push[p] : hai.h_pull[p];
        const double pr = k == 0 ? hai.p_push[p] : hai.p_pull[p];
        g.d_eff[k] = d;
        g.p_reb[k] = pr;
        const bool checked = g.sw[slot[k]] == 1 && sd[k] >= 0.0001;
        if (checked && !(d > 0.0)) refuse_item(k == 0 ? cal_items.push : cal_items.pull, no_height(p, k == 0));
        if (!(d > 0.0)) continue;
        g.bd[k] = std::min(rnd_dec(std::pow(1.0 / d, 0.25), 2), 1.5);
        g.bp[k] = std::min(rnd_dec(std::cbrt(100.0 * pr), 2), 1.5);
        g.br[k] = rnd_dec(1.0 + 1.0 / (1.0 + 0.25 * g.u / d), 2);
        g.up[k] = rnd_dec(pai * (dp + d), 4);
    }
    for (int k = 0; k < 2; ++k) {
        const int s = slot[k];
        if (g.sw[s] != 1) continue;
        if (sd[k] >= 0.0001) {
            need_factor(g.gb[s], "杭頭部の結合計算の部材係数", cal_items.joint[s == 4 ? 0 : s]);
            g.vpcd[k] = rnd_dec(g.bd[k] * g.bp[k] * g.br[k] * g.fpcd * g.up[k] * g.d_eff[k] / g.gb[s], 1);
            // No capacity under a real load (a rebar ratio of 0) cannot be expressed as a ratio.
            if (!(g.vpcd[k] > 0.0))
                refuse_item(k == 0 ? cal_items.rebar_push : cal_items.rebar_pull,
                            std::string(pile_name(p)) + (k == 0 ? "の押し込み時の鉄筋比が 0 なので押抜きせん断耐力が 0 以下になります"
                                                                : "の引き抜き時の鉄筋比が 0 なので押抜きせん断耐力が 0 以下になります"));
            g.ratio[k] = g.gi[s] * sd[k] / g.vpcd[k];
        } else {
            g.sw[s] = 0;
        }
    }
    if (g.sw[1] == 1) g.l_ax = rnd_dec(g.n_max / (g.u * g.fbod) * g.gb[1], 3);
    if (g.sw[2] == 1) g.l_mom = rnd_dec(std::sqrt(6.0 * g.m_d / (dp * g.fad * 1000.0)) * g.gb[2] * g.gi[2], 3);
    if (g.sw[3] == 1) {
        g.tau_h = 0.0;
        if (g.h_dir == 1 && g.h_d > 0.0) {
            need_edge(g.b_edge, p);
            g.tau_h = g.h_d / (g.b_edge * (2.0 * g.b_edge + 2.0 * g.l_emb + dp));   // judged as computed
        }
        need_factor(g.gb[3], "杭頭部の結合計算の部材係数", cal_items.joint[3]);
        g.fpcd_b = rnd_dec(g.fpcd / g.gb[3], 1);
    }
}
