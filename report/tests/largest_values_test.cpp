// Every page of the report at the largest values its fields must hold: the tables read from a
// real run's result files, their real numbers set to one value far beyond any the inputs give
// (9,999,999.9, its negative, and 0.0004), and every section writer run on them. No field may be
// cut: the run check finds every value wider than its field on a text page. The structure's
// geometry stays as read (the drawings draw it), or is scaled to its deepest level at -999.999 m
// in a pass of its own; quantities without a sign stay positive, and the few that the design
// rules hold to a few digits take the largest their fields show. The chapters that read files of their own (the rigid-body check, the embedment lengths, the
// limit-state joint's combinations, the fatigue check) print those files as the engine wrote them.
#include "engine_run.h"
#include "gtc_nir.h"
#include "kek_main.h"
#include "pfm.h"
#include "rd_files.h"
#include "report_run.h"
#include "run_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Sets one real number of the tables.
using Set = std::function<void(double&)>;

// Every table of the result files, member by member (switches, counts and names stay).
void each(SoilSide& s, const Set& f);
void each(WaveHead& s, const Set& f);
void each(PressureDiagram& s, const Set& f);
void each(FormulaParams& s, const Set& f);
void each(WaveForces& s, const Set& f);
void each(Uplift& s, const Set& f);
void each(DynPressure& s, const Set& f);
void each(WeightRec& s, const Set& f);
void each(Buoyancy& s, const Set& f);
void each(CwWeight& s, const Set& f);
void each(ForceSummary& s, const Set& f);
void each(CorrosionSide& s, const Set& f);
void each(CwallTables& s, const Set& f);
void each(PileConst& s, const Set& f);
void each(PileLayers& s, const Set& f);
void each(CaseHead& s, const Set& f);
void each(Springs& s, const Set& f);
void each(Reactions& s, const Set& f);
void each(MomentTable& s, const Set& f);
void each(PileStress& s, const Set& f);
void each(CaseKey& s, const Set& f);
void each(StressCase& s, const Set& f);
void each(Bearing& s, const Set& f);
void each(BearingCase& s, const Set& f);
void each(NegFriction& s, const Set& f);
void each(KuihanTables& s, const Set& f);
void each(SectionCheck& s, const Set& f);
void each(PileSections& s, const Set& f);
void each(Kuihan2Tables& s, const Set& f);
void each(PileHead& s, const Set& f);
void each(JointPile& s, const Set& f);
void each(JointCase& s, const Set& f);
void each(JointLimit& s, const Set& f);
void each(CwDesign& s, const Set& f);
void each(CwLimit& s, const Set& f);
void each(Cwall2Tables& s, const Set& f);

template <class T>
void each(std::vector<T>& v, const Set& f);
template <class T, size_t N>
void each(std::array<T, N>& v, const Set& f);
template <class T, size_t N>
void each(T (&v)[N], const Set& f);

void each(double& v, const Set& f) { f(v); }
template <class T>
void each(std::vector<T>& v, const Set& f) {
    for (T& x : v) each(x, f);
}
template <class T, size_t N>
void each(std::array<T, N>& v, const Set& f) {
    for (T& x : v) each(x, f);
}
template <class T, size_t N>
void each(T (&v)[N], const Set& f) {
    for (T& x : v) each(x, f);
}

void each(SoilSide& s, const Set& f) {
    each(s.lvl, f);
    each(s.c0, f);
    each(s.k, f);
    each(s.nval, f);
    each(s.khe0, f);
}

void each(WaveHead& s, const Set& f) {
    each(s.level, f);
}

void each(PressureDiagram& s, const Set& f) {
    each(s.seg_y1, f);
    each(s.seg_y2, f);
    each(s.seg_p1, f);
    each(s.seg_p2, f);
}

void each(FormulaParams& s, const Set& f) {
    each(s.h13, f);
    each(s.hd, f);
    each(s.period, f);
    each(s.wave_len, f);
    each(s.depth_h, f);
    each(s.depth_hb, f);
    each(s.depth_h2, f);
    each(s.depth_d, f);
    each(s.eta, f);
    each(s.p1, f);
    each(s.p2, f);
    each(s.p3, f);
    each(s.alpha1, f);
    each(s.alpha2, f);
    each(s.alpha3, f);
    each(s.alpha2a, f);
    each(s.alpha2b, f);
    each(s.beta, f);
    each(s.lambda1, f);
    each(s.lambda2, f);
}

void each(WaveForces& s, const Set& f) {
    each(s.height, f);
    each(s.inten, f);
    each(s.force, f);
    each(s.arm, f);
    each(s.moment, f);
    each(s.sum_force, f);
    each(s.sum_moment, f);
}

void each(Uplift& s, const Set& f) {
    each(s.level, f);
    each(s.pu, f);
    each(s.wave_h, f);
    each(s.width, f);
    each(s.force, f);
    each(s.arm, f);
    each(s.moment, f);
}

void each(DynPressure& s, const Set& f) {
    each(s.level, f);
    each(s.kh, f);
    each(s.force, f);
    each(s.depth_y, f);
    each(s.depth_h, f);
    each(s.arm, f);
    each(s.moment, f);
    each(s.kd, f);
    each(s.p_sup, f);
    each(s.p_cwb, f);
}

void each(WeightRec& s, const Set& f) {
    each(s.kh, f);
    each(s.base, f);
    each(s.pc_height, f);
    each(s.unit_wt, f);
    each(s.weight, f);
    each(s.arm_x, f);
    each(s.mom_x, f);
    each(s.hforce, f);
    each(s.arm_y, f);
    each(s.mom_y, f);
    each(s.sum_w, f);
    each(s.sum_h, f);
    each(s.sum_wx, f);
    each(s.sum_hy, f);
    each(s.sx, f);
    each(s.sy, f);
    each(s.ex, f);
    each(s.ey, f);
}

void each(Buoyancy& s, const Set& f) {
    each(s.level, f);
    each(s.w, f);
}

void each(CwWeight& s, const Set& f) {
    each(s.level, f);
    each(s.area, f);
    each(s.gamma, f);
    each(s.gamma_sub, f);
    each(s.w_air, f);
    each(s.w_sub, f);
    each(s.hforce, f);
    each(s.kh, f);
}

void each(ForceSummary& s, const Set& f) {
    each(s.level, f);
    each(s.rv, f);
    each(s.rh, f);
    each(s.rvx, f);
    each(s.rhy, f);
    each(s.tot, f);
}

void each(CorrosionSide& s, const Set& f) {
    each(s.z_top, f);
    each(s.z_btm, f);
    each(s.c_rate, f);
}

void each(CwallTables& s, const Set& f) {
    each(s.seis_fac, f);
    each(s.shindo, f);
    each(s.tide_lv, f);
    each(s.sup_top, f);
    each(s.sup_btm, f);
    each(s.cw_btm_lv, f);
    each(s.mound_lv, f);
    each(s.ground_lv, f);
    each(s.service_life, f);
    each(s.cw_dim, f);
    each(s.cw_pile_off, f);
    each(s.fck_sup, f);
    each(s.fck_cw, f);
    each(s.joint_red, f);
    each(s.kui_pitch, f);
    each(s.cw_gamma, f);
    each(s.p_lambda, f);
    each(s.sup_x, f);
    each(s.sup_y, f);
    each(s.kui_pos, f);
    each(s.kui_emb, f);
    each(s.kui_len, f);
    each(s.kui_dia, f);
    for (pile_wall::Pile& w : s.pile) {
        each(w.wall, f);
        each(w.pos, f);
    }
    each(s.kui_ang, f);
    each(s.dst, f);
    each(s.ha, f);
    each(s.hp, f);
    each(s.hg, f);
    each(s.hgm, f);
    each(s.yat, f);
    each(s.dsa, f);
    each(s.blk, f);
    each(s.frk, f);
    each(s.tzn, f);
    each(s.gai_width, f);
    each(s.zgai, f);
    each(s.fsk, f);
    each(s.chlor_sf, f);
}

void each(PileConst& s, const Set& f) {
    each(s.dia, f);
    each(s.thk1, f);
    each(s.plen, f);
    each(s.prot, f);
    each(s.inert1, f);
    each(s.area1, f);
    each(s.xpos, f);
    each(s.incl, f);
    each(s.jpos, f);
    each(s.thk2, f);
    each(s.inert2, f);
    each(s.area2, f);
}

void each(PileLayers& s, const Set& f) {
    each(s.l_top, f);
    each(s.l_btm, f);
    each(s.l_len, f);
    each(s.l_dia, f);
    each(s.l_thk, f);
    each(s.l_area, f);
    each(s.l_inert, f);
}

void each(CaseHead& s, const Set& f) {
    each(s.level, f);
    each(s.ll, f);
    each(s.sum_li, f);
    each(s.g_ctr, f);
    each(s.v_x, f);
    each(s.h_y, f);
    each(s.v_tot, f);
    each(s.x_res, f);
    each(s.e_ecc, f);
    each(s.m_grp, f);
}

void each(Springs& s, const Set& f) {
    each(s.hh, f);
    each(s.kk, f);
    each(s.bt, f);
    each(s.k1, f);
    each(s.k2, f);
    each(s.k3, f);
    each(s.k4, f);
    each(s.kv, f);
}

void each(Reactions& s, const Set& f) {
    each(s.h_ext, f);
    each(s.v_ext, f);
    each(s.m_ext, f);
    each(s.dx, f);
    each(s.dy, f);
    each(s.alpha, f);
    each(s.vs, f);
    each(s.hs, f);
    each(s.ms, f);
    each(s.head, f);
}

void each(MomentTable& s, const Set& f) {
    each(s.pit, f);
    each(s.dlt, f);
    each(s.mom, f);
    each(s.sen, f);
    each(s.momp, f);
    each(s.xf, f);
    each(s.mf, f);
    each(s.xp, f);
    each(s.mp, f);
    each(s.rot, f);
    each(s.disp, f);
    each(s.xh, f);
    each(s.mh, f);
}

void each(PileStress& s, const Set& f) {
    each(s.n_ax, f);
    each(s.m_bd, f);
    each(s.buck_l, f);
    each(s.gyr_r, f);
    each(s.slend, f);
    each(s.sig_ba, f);
    each(s.sig_ca, f);
    each(s.a_sec, f);
    each(s.z_sec, f);
    each(s.sig_n, f);
    each(s.sig_bc, f);
    each(s.chk, f);
    each(s.sig_t, f);
    each(s.slope, f);
    each(s.numer, f);
    each(s.cw_wt, f);
    each(s.x_at, f);
}

void each(CaseKey& s, const Set& f) {
    each(s.level, f);
}

void each(StressCase& s, const Set& f) {
    each(s.key, f);
    each(s.p, f);
}

void each(Bearing& s, const Set& f) {
    each(s.sj_l, f);
    each(s.sj_n, f);
    each(s.sj_2nl, f);
    each(s.sj_ca, f);
    each(s.sj_cal, f);
    each(s.sum_nl, f);
    each(s.sum_cal, f);
    each(s.tipv, f);
    each(s.gam, f);
    each(s.gam_w, f);
    each(s.w_a, f);
    each(s.w_l, f);
    each(s.w_lw, f);
    each(s.w1, f);
    each(s.w_a2, f);
    each(s.w_l2, f);
    each(s.w_lw2, f);
    each(s.w2, f);
    each(s.w_tot, f);
    each(s.w_corr, f);
    each(s.w_chk, f);
    each(s.sj_b, f);
    each(s.sj_u, f);
    each(s.sj_f, f);
    each(s.ru, f);
    each(s.ra, f);
    each(s.p_ax, f);
    each(s.ac, f);
    each(s.gam_c, f);
    each(s.lc, f);
    each(s.gam_wc, f);
    each(s.lcw, f);
    each(s.wc, f);
}

void each(BearingCase& s, const Set& f) {
    each(s.key, f);
    each(s.p, f);
}

void each(NegFriction& s, const Set& f) {
    each(s.level, f);
    each(s.f_l, f);
    each(s.f_n, f);
    each(s.f_c3, f);
    each(s.f_c4, f);
    each(s.f_c5, f);
    each(s.bsum3, f);
    each(s.bsum5, f);
    each(s.ssum3, f);
    each(s.ssum5, f);
    each(s.f_b, f);
    each(s.f_din, f);
    each(s.f_u, f);
    each(s.rnf, f);
    each(s.ftipv, f);
    each(s.f_ap, f);
    each(s.rp, f);
    each(s.f_ra, f);
    each(s.f_sig, f);
    each(s.f_sig15, f);
    each(s.f_sigf, f);
    each(s.f_ae, f);
    each(s.chk1, f);
    each(s.chk2, f);
}

void each(KuihanTables& s, const Set& f) {
    each(s.kua, f);
    each(s.kub, f);
    each(s.kuh, f);
    each(s.kba, f);
    each(s.khs, f);
    each(s.kms, f);
    each(s.kou, f);
    each(s.kour, f);
    each(s.ksj, f);
    each(s.fsm, f);
}

void each(SectionCheck& s, const Set& f) {
    each(s.n_ax, f);
    each(s.m_bd, f);
    each(s.sig_ba, f);
    each(s.sig_ca, f);
    each(s.sig_n, f);
    each(s.sig_bc, f);
    each(s.chk, f);
    each(s.sig_t, f);
    each(s.slope, f);
    each(s.numer, f);
    each(s.cw_wt, f);
}

void each(PileSections& s, const Set& f) {
    each(s.s_area, f);
    each(s.s_z, f);
    each(s.s_bl, f);
    each(s.s_r, f);
    each(s.s_slend, f);
    each(s.s_len, f);
    each(s.rec, f);
}

void each(Kuihan2Tables& s, const Set& f) {
    each(s.kdn, f);
}

void each(PileHead& s, const Set& f) {
    each(s.jh_h, f);
    each(s.jh_ht, f);
    each(s.jh_p, f);
    each(s.jh_pp, f);
    each(s.jh_d, f);
    each(s.jh_l, f);
    each(s.jh_h2, f);
}

void each(JointPile& s, const Set& f) {
    each(s.sig_cv, f);
    each(s.sig_ch, f);
    each(s.sig_cak, f);
    each(s.tau_v, f);
    each(s.tau_vt, f);
    each(s.tau_hp, f);
    each(s.tau_a, f);
    each(s.tau_at, f);
    each(s.p_push, f);
    each(s.p_pull, f);
    each(s.h_hor, f);
    each(s.m_head, f);
    each(s.cv_v, f);
    each(s.cv_h, f);
    each(s.cv_m, f);
    each(s.emb_l, f);
    each(s.k_dia, f);
    each(s.k_h, f);
    each(s.k_h2, f);
    each(s.k_ht, f);
}

void each(JointCase& s, const Set& f) {
    each(s.key, f);
    each(s.p, f);
}

void each(JointLimit& s, const Set& f) {
    each(s.gb_push, f);
    each(s.gb_emb, f);
    each(s.gb_bend, f);
    each(s.gb_hor, f);
    each(s.gb_pull, f);
    each(s.gi_push, f);
    each(s.gi_bend, f);
    each(s.gi_pull, f);
    each(s.gam_m, f);
    each(s.p_emb, f);
    each(s.h_hor, f);
    each(s.m_bend, f);
    each(s.sd_push, f);
    each(s.sd_pull, f);
    each(s.fck, f);
    each(s.fcd, f);
    each(s.fpcd, f);
    each(s.fbod, f);
    each(s.fad, f);
    each(s.g_dia, f);
    each(s.g_u, f);
    each(s.up_push, f);
    each(s.up_pull, f);
    each(s.d_push, f);
    each(s.d_pull, f);
    each(s.p_push, f);
    each(s.p_pull, f);
    each(s.bd_push, f);
    each(s.bd_pull, f);
    each(s.bp_push, f);
    each(s.bp_pull, f);
    each(s.br_push, f);
    each(s.br_pull, f);
    each(s.v_push, f);
    each(s.v_pull, f);
    each(s.c_push, f);
    each(s.c_pull, f);
    each(s.l_emb, f);
    each(s.l_bend, f);
    each(s.tau_hor, f);
    each(s.b_edge, f);
    each(s.l_have, f);
    each(s.tau_lim, f);
}

void each(CwDesign& s, const Set& f) {
    each(s.level, f);
    each(s.w, f);
    each(s.l, f);
    each(s.mmax, f);
    each(s.smax, f);
    each(s.h, f);
    each(s.d, f);
    each(s.ab, f);
    each(s.pitch, f);
    each(s.as, f);
    each(s.p, f);
    each(s.k, f);
    each(s.j, f);
    each(s.sc, f);
    each(s.ss, f);
    each(s.tau, f);
    each(s.sca, f);
    each(s.ssa, f);
    each(s.taua, f);
}

void each(CwLimit& s, const Set& f) {
    each(s.zt, f);
    each(s.pw, f);
    each(s.ps, f);
    each(s.pin, f);
    each(s.psv, f);
    each(s.h, f);
    each(s.l, f);
    each(s.gam, f);
    each(s.kh, f);
    each(s.gf, f);
    each(s.gi, f);
    each(s.gbm, f);
    each(s.gbv, f);
    each(s.fck, f);
    each(s.fcd, f);
    each(s.gc, f);
    each(s.fy, f);
    each(s.fyd, f);
    each(s.gs, f);
    each(s.q, f);
    each(s.m, f);
    each(s.s, f);
    each(s.b, f);
    each(s.c, f);
    each(s.dc, f);
    each(s.d, f);
    each(s.phi, f);
    each(s.pitch, f);
    each(s.as, f);
    each(s.p, f);
    each(s.mud, f);
    each(s.mr, f);
    each(s.bd, f);
    each(s.bp, f);
    each(s.bn, f);
    each(s.fvcd, f);
    each(s.vcd, f);
    each(s.vr, f);
    each(s.k1, f);
    each(s.k2, f);
    each(s.k3, f);
    each(s.kc, f);
    each(s.jc, f);
    each(s.sse, f);
    each(s.eps, f);
    each(s.wk, f);
    each(s.wc, f);
    each(s.wa, f);
    each(s.es, f);
    each(s.ec, f);
    each(s.nmod, f);
    each(s.vcd07, f);
    each(s.vr2, f);
    each(s.dd, f);
    each(s.cd, f);
    each(s.wl, f);
}

void each(Cwall2Tables& s, const Set& f) {
    each(s.jh, f);
    each(s.kfk, f);
    each(s.gkt, f);
    each(s.cwd, f);
    each(s.cw_kg, f);
    each(s.Clim, f);
    each(s.C0, f);
    each(s.Dk, f);
    each(s.D0, f);
    each(s.gi_cl, f);
}



// The tables of the four result files; the report's own constants and the drawings stay.
void each_table(Report& r, const Set& f) {
    each(r.cw, f);
    each(r.kh, f);
    each(r.k2, f);
    each(r.c2, f);
}

// The structure's geometry stays as read: the drawings draw it, and a section whose piles all
// stand at one point or lie flat is no structure (the input refuses it).
void keep_geometry(Report& r, const Report& g) {
    CwallTables& c = r.cw;
    const CwallTables& a = g.cw;
    c.sup_x = a.sup_x, c.sup_y = a.sup_y;
    c.sup_top = a.sup_top, c.sup_btm = a.sup_btm, c.cw_btm_lv = a.cw_btm_lv, c.mound_lv = a.mound_lv;
    c.ground_lv = a.ground_lv, c.cw_pile_off = a.cw_pile_off;
    for (int k = 0; k < 2; ++k) {
        c.kui_pos[k] = a.kui_pos[k], c.kui_emb[k] = a.kui_emb[k], c.kui_len[k] = a.kui_len[k];
        c.kui_dia[k] = a.kui_dia[k], c.kui_ang[k] = a.kui_ang[k];
        c.pile[k] = a.pile[k];
    }
    std::copy(std::begin(a.tide_lv), std::end(a.tide_lv), std::begin(c.tide_lv));
    std::copy(std::begin(a.cw_dim), std::end(a.cw_dim), std::begin(c.cw_dim));
    c.dst = a.dst;
    // The place of a pile's severest stress lies along the pile as read.
    for (size_t i = 0; i < r.kh.kou.size(); ++i)
        for (size_t p = 0; p < 2; ++p) r.kh.kou[i].p[p].x_at = g.kh.kou[i].p[p].x_at;
    c.fsk = a.fsk;
    for (size_t i = 0; i < c.ha.size(); ++i) c.ha[i].level = a.ha[i].level;
    for (size_t i = 0; i < c.hp.size(); ++i) c.hp[i].seg_y1 = a.hp[i].seg_y1, c.hp[i].seg_y2 = a.hp[i].seg_y2;
    auto lines = [](WeightRec& w, const WeightRec& v) { w.sx = v.sx, w.sy = v.sy, w.ex = v.ex, w.ey = v.ey; };
    lines(c.blk, a.blk);
    for (size_t i = 0; i < c.frk.size(); ++i) lines(c.frk[i].w, a.frk[i].w);
    // The depths down each pile that the moment and deflection curves step along.
    for (size_t i = 0; i < r.kh.kms.size(); ++i)
        for (size_t p = 0; p < 2; ++p) r.kh.kms[i][p].pit = g.kh.kms[i][p].pit;
}

// The geometry scaled so that its deepest level stands at -999.999 m, the most the input's
// level boxes ("##0.000") take: lengths, levels and places along the piles alike, the angles
// as they are.
void scale_geometry(Report& r) {
    CwallTables& c = r.cw;
    double deepest = 0;
    for (const SoilSide& s : c.dst)
        for (double v : s.lvl) deepest = std::max(deepest, std::fabs(v));
    for (double v : {c.sup_top, c.sup_btm, c.cw_btm_lv, c.mound_lv, c.ground_lv}) deepest = std::max(deepest, std::fabs(v));
    if (deepest == 0) return;
    const double k = 999.999 / deepest;
    const Set times = [k](double& v) { v *= k; };
    each(c.sup_x, times), each(c.sup_y, times);
    for (double* v : {&c.sup_top, &c.sup_btm, &c.cw_btm_lv, &c.mound_lv, &c.ground_lv, &c.cw_pile_off}) *v *= k;
    for (int p = 0; p < 2; ++p) {
        for (double* v : {&c.kui_pos[p], &c.kui_emb[p], &c.kui_len[p], &c.pile[p].pos}) *v *= k;
    }
    for (double& v : c.tide_lv) v *= k;
    for (SoilSide& s : c.dst) each(s.lvl, times);
    for (WaveHead& h : c.ha) h.level *= k;
    for (PressureDiagram& h : c.hp) each(h.seg_y1, times), each(h.seg_y2, times);
    for (WeightRec* w : {&c.blk}) each(w->sx, times), each(w->sy, times), each(w->ex, times), each(w->ey, times);
    for (Buoyancy& b : c.frk) each(b.w.sx, times), each(b.w.sy, times), each(b.w.ex, times), each(b.w.ey, times);
    for (StressCase& s : r.kh.kou)
        for (PileStress& p : s.p) p.x_at *= k;
    for (auto& m : r.kh.kms)
        for (MomentTable& t : m) each(t.pit, times);
}

// Quantities that never carry a sign: member sizes, strengths and allowables, factors and
// coefficients, stresses that the pages show as magnitudes, and the chloride limit. The pass of
// negative values gives them the far positive value instead.
void never_negative(Report& r, double far) {
    const Set set = [far](double& v) { v = far; };
    for (StressCase& c : r.kh.kou)
        for (PileStress& p : c.p) p.slend = p.sig_ba = p.sig_ca = far;
    for (StressCase& c : r.kh.kour)
        for (PileStress& p : c.p) p.slend = p.sig_ba = p.sig_ca = far;
    for (PileSections& k : r.k2.kdn) {
        each(k.s_slend, set);
        for (auto& cs : k.rec)
            for (SectionCheck& s : cs) s.sig_ba = s.sig_ca = far;
    }
    for (JointCase& c : r.c2.kfk)
        for (JointPile& j : c.p) {
            for (double* v : {&j.sig_cv, &j.sig_ch, &j.sig_cak, &j.tau_v, &j.tau_vt, &j.tau_hp, &j.tau_a, &j.tau_at,
                              &j.emb_l, &j.k_dia, &j.k_h, &j.k_h2, &j.k_ht})
                *v = far;
        }
    // The limit-state joint: every term but the forces, moments and capacities.
    for (auto& row : r.c2.gkt)
        for (JointLimit& g : row) {
            const JointLimit signed_terms = g;
            each(g, set);
            for (double JointLimit::*m : {&JointLimit::p_emb, &JointLimit::h_hor, &JointLimit::m_bend,
                                          &JointLimit::sd_push, &JointLimit::sd_pull, &JointLimit::up_push,
                                          &JointLimit::up_pull, &JointLimit::p_push, &JointLimit::p_pull,
                                          &JointLimit::v_push, &JointLimit::v_pull, &JointLimit::tau_hor})
                g.*m = signed_terms.*m;
        }
    CwDesign& d = r.c2.cwd;
    for (double* v : {&d.l, &d.h, &d.d, &d.ab, &d.pitch, &d.as, &d.p, &d.k, &d.j, &d.sc, &d.ss, &d.tau, &d.sca,
                      &d.ssa, &d.taua})
        *v = far;
    // The limit-state plate: every term but the level, the pressures and the section forces.
    CwLimit& k = r.c2.cw_kg;
    const CwLimit signed_terms = k;
    each(k, set);
    for (double CwLimit::*m : {&CwLimit::zt, &CwLimit::pw, &CwLimit::ps, &CwLimit::pin, &CwLimit::psv})
        k.*m = signed_terms.*m;
    for (int i = 0; i < 3; ++i) k.q[i] = signed_terms.q[i], k.m[i] = signed_terms.m[i], k.s[i] = signed_terms.s[i];
    each(r.cw.hg, set);
    for (CwWeight& t : r.cw.tzn) t.kh = t.gamma = t.gamma_sub = far;
    for (NegFriction& g : r.kh.fsm) g.f_ap = g.f_b = g.f_u = far;
    r.c2.Clim = far;
}

// Quantities that the design rules hold to a few digits, at the largest their fields show: the
// safety factors, the N values and tip coefficients of the bearing stratum, the steel's
// allowable stress, the joint's reduced allowable (a percentage below 100), the load factors and
// the plate's seismic terms (thickness in cm, unit weight, seismic coefficient).
void rule_bounded(Report& r) {
    r.cw.joint_red = 99.9;
    for (BearingCase& c : r.kh.ksj)
        for (Bearing& b : c.p) {
            b.sj_f = 9.9;
            std::fill(std::begin(b.tipv), std::end(b.tipv), 99.9);
        }
    for (NegFriction& g : r.kh.fsm) {
        std::fill(std::begin(g.ftipv), std::end(g.ftipv), 99.9);
        g.f_sig = 9999;
    }
    CwLimit& k = r.c2.cw_kg;
    std::fill(std::begin(k.gf), std::end(k.gf), 9.99);
    k.h = 999;
    k.gam = 99.9;
    k.kh = 9.99;
}

// The report's chapters on r in dir, as the program writes them from the result files.
void write_chapters(Report& r, const std::filesystem::path& dir) {
    pfm_all(r, dir);
    kek_load_chapters(r, dir);
    kek_pile_chapters(r, dir);
    kek_joint_chapters(r, dir);
    wr_gtc(r, dir);
    wr_nir(r, dir);
}

// The tables of the run's result files with every real number set to value.
Report tables_at(const qpx_test::TempDir& run, double value, bool far_geometry = false) {
    Report r;
    rd_title_date(r, run.path());
    rd_cwall(r, run.path());
    rd_kuihan(r, run.path());
    rd_kuihan2(r, run.path());
    rd_cwall2(r, run.path());
    r.w0 = 10.1;
    r.es_fac = 2.0;
    const Report as_read = r;
    each_table(r, [value](double& v) { v = value; });
    keep_geometry(r, as_read);
    if (far_geometry) scale_geometry(r);
    if (value < 0) never_negative(r, -value);
    if (std::fabs(value) > 1) rule_bounded(r);
    return r;
}

class LargestValues : public testing::TestWithParam<std::string> {};

TEST_P(LargestValues, NoFieldOfAnyPageIsCut) {
    const auto allowed = unfilled_by_design();
    const std::string& name = GetParam();
    for (const auto& [value, far_geometry] : {std::pair{9999999.9, false}, std::pair{-9999999.9, false},
                                              std::pair{0.0004, false}, std::pair{9999999.9, true}}) {
        auto dir = engine_run(name);
        report_inputs(*dir, "PROJECT1");
        Report r = tables_at(*dir, value, far_geometry);
        write_chapters(r, dir->path());
        for (const std::string& p : check_run(dir->path(), allowed)) ADD_FAILURE() << name << " at " << value << (far_geometry ? " with the geometry at its deepest" : "")
                          << ": " << p;
    }
}

// The rows the fitting writes at the far value, by hand: a field of seven columns keeps two
// significant digits in exponent form, one of six a single digit; a sign the page writes before
// the number stays; fields wide enough keep the value whole.
TEST(LargestValuesRows, WaveLengthAndEccentricityPages) {
    auto dir = engine_run("allow_goda_driven");
    report_inputs(*dir, "PROJECT1");
    Report r = tables_at(*dir, 9999999.9);
    write_chapters(r, dir->path());
    auto after = [&](const char* list, const char* page, size_t n) {
        const auto l = crlf_lines(dir->read(list));
        const auto at = std::find(l.begin(), l.end(), page);
        EXPECT_NE(at, l.end()) << page;
        if (at == l.end() || l.end() - at <= static_cast<long>(n)) return std::vector<std::string>{};
        return std::vector<std::string>(at + 1, at + 1 + static_cast<long>(n));
    };
    // L in seven columns, h and T in six.
    EXPECT_EQ(after("CW_01HAT.PDT", "$0  CW_HLL01.PFM", 3), (std::vector<std::string>{"00  1.0e+07", "01   1e+07", "02   1e+07"}));
    // The pile group's centre, the resultant's place and the eccentricity: fields of six to ten
    // columns; the count of piles is a whole number.
    EXPECT_EQ(after("CW_09HAN.PDT", "$0  CW_KGRK02.PFM", 13),
              (std::vector<std::string>{"00   1e+07", "01   1e+07", "02    2", "03   1e+07", "04   1e+07", "05  9999999.9",
                                        "06  +9999999.9", "07  10000000", "08   1e+07", "09   1e+07", "10  9999999.9",
                                        "11  - 1e+07", "12   1e+07  "}));
}

// The pages that a switch of the tables chooses, which the runs' own switches leave out: every
// tip treatment of the bearing stratum, every plate type, both Goda height modes and a raked
// pile, each at the far values.
TEST_P(LargestValues, PagesChosenBySwitchesHoldThemToo) {
    const auto allowed = unfilled_by_design();
    const std::string& name = GetParam();
    const struct Variant {
        const char* what;
        std::function<void(Report&)> set;
    } variants[] = {
        {"tip treatment", [](Report& r) {
             int k = 0;
             for (BearingCase& c : r.kh.ksj)
                 for (Bearing& b : c.p) b.bcode = k++ % 7;
             for (NegFriction& g : r.kh.fsm) g.ftip = 1 + k++ % 6;
         }},
        {"tip treatment after", [](Report& r) {
             int k = 3;
             for (BearingCase& c : r.kh.ksj)
                 for (Bearing& b : c.p) b.bcode = k++ % 7;
             for (NegFriction& g : r.kh.fsm) g.ftip = 1 + k++ % 6, g.fbear = 1 - g.fbear;
         }},
        {"plate type 3", [](Report& r) { r.cw.cw_type = 3; }},
        {"plate type 4", [](Report& r) { r.cw.cw_type = 4; }},
        {"plate type 5", [](Report& r) { r.cw.cw_type = 5; }},
        {"Goda height mode", [](Report& r) {
             for (FormulaParams& h : r.cw.hg) h.hd_mode = 1 - h.hd_mode;
         }},
        {"raked piles", [](Report& r) { r.cw.kui_ang[0] = 10, r.cw.kui_ang[1] = -10; }},
    };
    for (double value : {9999999.9, -9999999.9}) {
        auto run = engine_run(name);
        report_inputs(*run, "PROJECT1");
        for (const Variant& v : variants) {
            qpx_test::TempDir dir;
            for (const auto& e : std::filesystem::directory_iterator(run->path()))
                std::filesystem::copy(e.path(), dir.path() / e.path().filename());
            Report r = tables_at(dir, value);
            v.set(r);
            write_chapters(r, dir.path());
            for (const std::string& p : check_run(dir.path(), allowed))
                ADD_FAILURE() << name << ", " << v.what << " at " << value << ": " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRun, LargestValues, testing::ValuesIn(all_runs()), run_test_name);

}  // namespace
