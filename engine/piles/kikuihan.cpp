// kikuihan_tsk, kikuihan: the pile analysis of one load case in two passes through katamo.dat.
//
// The first pass reduces the loads on the protruding part of each pile to equivalent head forces
// (N0, S0, M0) and keeps the frame's solutions in the scratch file. The second pass reads them
// back as printed, takes the equivalent forces onto the pile cap, solves the cap displacements
// with the group flexibility, and gives each pile its head forces: the springs' share of the cap
// displacement plus its own equivalent forces. Each pile is then followed down to its tip with a
// fixed and with a pinned head.
#include "alloc.h"
#include "cal_items.h"
#include "chk_twm.h"
#include "gaibu.h"
#include "get_s0m0.h"
#include "kui_ms1m.h"
#include "p_kttwm.h"
#include "pile.h"
#include "pile_wall.h"
#include "rd_katamo.h"
#include "result_range.h"
#include "tmat.h"
#include "winmain.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Piles of the arrangement that the per-case tables hold.
int piles_in(const kui_kiso& k) { return std::clamp(k.fix ? k.fix->n : 0, 0, 2); }

struct Dir {
    double s, c;  // sine and cosine of the pile's inclination
};

Dir dir_of(const kui_hai& hai, int i) {
    const double a = gaibu.deg_rad * hai.ang[i];
    return {std::sin(a), std::cos(a)};
}

// State vectors of the embedded part under the moment mg and shear sg at the ground surface.
void embedded(const kui_elm& emb, double mg, double sg, tmat& tm) {
    make_trnsf(emb, tm);
    double q[4];
    set_vamt(1, -mg, -sg, tm, q);
}

// A guard against values no result file may hold. The states along a pile are solved at any
// length without growing with depth, so a long pile is computed like a short one; what remains
// is a state that is itself that large (loads and soil so far out of proportion that the pile
// deflects or bends by 1e50 or more): the report could not print it, so the design is refused
// at the pile lengths, in the pages' words, before any result is written. y is written in cm.
void within_report(const kui_1m_tbl& t, const double (&r)[5], int i) {
    bool past = false;
    for (double v : r) past = past || !(std::fabs(v) < kResultLimit);
    for (double v : t.y) past = past || !(std::fabs(v * 100.0) < kResultLimit);
    for (const std::vector<double>* col : {&t.x, &t.theta, &t.m, &t.s})
        for (double v : *col) past = past || !(std::fabs(v) < kResultLimit);
    if (past)
        refuse_item(cal_items.len, std::string(i == 0 ? "前杭" : "後杭") +
                                       "の杭長が長すぎます（杭の変位と断面力が 1e50 以上になり、報告書に書けません）");
}

// Fixed and pinned head analyses of pile i of case c with the head forces of v.
void along_pile(int c, int i, const kui_kiso& k, const double (&frm)[6], const tskj& kj, const kt_twm& tw,
                vhm& v, kui_dan& dan) {
    const kui_elm& emb = k.emb[i];
    const double s = v.hs[i], m = v.hm[i], x_gl = emb.l_tsk;
    // A change at or inside the embedment is checked with the forces where the pile enters the
    // concrete.
    const std::optional<double> joint =
        dan.wall.change ? std::optional(pile_wall::joint_forces_at(dan.wall)) : std::nullopt;
    double r[5];

    v.tab_fix[i] = std::make_unique<kui_1m_tbl>(ms1m_room(emb.l_all));
    tmat tf{};
    embedded(emb, m + frm[5] + s * x_gl, s + frm[4], tf);
    const vec4 gf = state_at(tf, 0.0);
    chk_twm(tw, gf[0], gf[1], s, m, *v.tab_fix[i], {i, c, false});
    kui_ms1m_fix(0, kj, emb, tf, v.hn[i], s, m, *v.tab_fix[i], joint, r[0], r[1], r[2], r[3], r[4], dan, c);

    v.tab_pin[i] = std::make_unique<kui_1m_tbl>(ms1m_room(emb.l_all));
    tmat tp{};
    embedded(emb, s * x_gl + frm[5], s + frm[4], tp);
    const vec4 gp = state_at(tp, 0.0);
    chk_twm(tw, gp[0], gp[1], s, 0.0, *v.tab_pin[i], {i, c, true});
    double rp[5];
    kui_ms1m_pin(1, kj, emb, tp, v.hn[i], s, 0.0, *v.tab_pin[i], joint, rp[0], rp[1], rp[2], rp[3], rp[4]);
    within_report(*v.tab_fix[i], r, i);
    within_report(*v.tab_pin[i], rp, i);

    v.m_max[i] = r[0];
    v.x_max[i] = r[1];
    v.m_joint[i] = r[4];
    if (gaibu.mom_sw == 0) {
        v.m_max_g[i] = r[2];
        v.x_max_g[i] = r[3];
        v.m_half[i] = r[2] / 2.0;
        srch_zero(emb, tf, *v.tab_fix[i], v.m_half[i], v.x_half[i]);
    } else {
        v.m_max_g[i] = v.x_max_g[i] = 0.0;
        v.m_half[i] = r[0] / 2.0;
        srch_zero(emb, tp, *v.tab_pin[i], v.m_half[i], v.x_half[i]);
    }
}

}  // namespace

void kikuihan_tsk(TextWriter& katamo, std::vector<kui_kiso>& kiso, ka_case& /*kc*/, ckuikj_t& ckuikj,
                  ckuitwm_t& ckuitwm, int a) {
    const size_t u = static_cast<size_t>(a);
    kui_kiso& k = kiso[u];
    for (int i = 0; i < piles_in(k); ++i) {
        const size_t p = static_cast<size_t>(i);
        double frm[6], m0, s0, n0;
        get_s0m0(i, k.kv[i], k.kv_g[i], ckuikj[u][p], ckuitwm[u][p], k.elm[i], k.emb[i], frm, m0, s0, n0);
        p_kttwm(katamo, frm, n0, s0, m0, ckuitwm[u][p]);
    }
}

void kikuihan(LineReader& katamo, std::vector<kui_kiso>& kiso, ka_case& kc, ckuikj_t& ckuikj, ckuitwm_t& ckuitwm,
              star_tbl& st, int a, kui_dan (&dan)[2]) {
    const size_t u = static_cast<size_t>(a);
    assert(u < kiso.size() && u < kc.vhm.size() && u < st.h_star.size());
    const kui_kiso& k = kiso[u];
    const kui_hai& hai = *k.fix;
    const int np = piles_in(k);
    double frm[2][6] = {}, f0[2][3] = {};  // per pile: the frame values; N0, S0, M0
    double sh = 0.0, sv = 0.0, sm = 0.0;
    for (int i = 0; i < np; ++i) {
        const size_t p = static_cast<size_t>(i);
        rd_katamo(katamo, frm[i], f0[i], ckuitwm[u][p]);
        const auto [s, c] = dir_of(hai, i);
        const double n0 = f0[i][0], s0 = f0[i][1], m0 = f0[i][2];
        const double ev = n0 * c - s0 * s, eh = s0 * c + n0 * s;
        st.v_star[u][p] = ev;
        st.h_star[u][p] = eh;
        st.m_star[u][p] = hai.xg[i] * ev + m0 - hai.y[i] * eh;
        st.eq_n[u][p] = n0;
        st.eq_s[u][p] = s0;
        st.eq_mo[u][p] = m0;
        sh += eh;
        sv += ev;
        sm += st.m_star[u][p];
    }
    const double dh = kc.h[u] - sh, dv = kc.v[u] - sv, dm = kc.mc[u] - sm;
    const int g = kc.no[u];
    if (g < 0 || static_cast<size_t>(g) >= kiso.size()) err_exitf("荷重ケースの番号がおかしい  %d (kikuihan)", g);
    const double* f = kiso[static_cast<size_t>(g)].mat;
    const double du = f[0] * dh + f[1] * dv + f[2] * dm;
    const double dw = f[3] * dh + f[4] * dv + f[5] * dm;
    const double rot = f[6] * dh + f[7] * dv + f[8] * dm;
    kc.dx[u] = du;
    kc.dy[u] = dw;
    kc.rot[u] = rot;

    auto v = std::make_unique<vhm>();
    for (int i = 0; i < np; ++i) {
        const auto [s, c] = dir_of(hai, i);
        const double uc = du - hai.y[i] * rot, wc = hai.xg[i] * rot + dw;
        const double dp = uc * c - wc * s, da = uc * s + wc * c;
        const double k1 = k.k1234[i][2], k2 = k.k1234[i][3], k4 = k.k1234[i][1];
        v->hn[i] = da * k.kv[i] + f0[i][0];
        v->hs[i] = k1 * dp - k2 * rot + f0[i][1];
        v->hm[i] = -k2 * dp + k4 * rot + f0[i][2];
        if (a < kDanCaseRoom) {
            std::vector<sect_node>& nodes = dan[i].node[a];
            for (int j = 0; j < dan[i].n && static_cast<size_t>(j) < nodes.size(); ++j)
                nodes[static_cast<size_t>(j)].nf = v->hn[i];
        }
        const size_t p = static_cast<size_t>(i);
        along_pile(a, i, k, frm[i], ckuikj[u][p], ckuitwm[u][p], *v, dan[i]);
    }
    kc.vhm[u] = std::move(v);
}
