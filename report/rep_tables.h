// The report tables: what the readers take from the engine's result files and the chapters
// print. Field names follow the chapters' own; counts are held beside the rows they count, and
// every table is a vector sized by the count the file gives.
#pragma once

#include "outline.h"
#include "pile_wall.h"
#include "zm_area.h"

#include <array>
#include <string>
#include <vector>

// ---- CWALL.SIK ----------------------------------------------------------------------------

struct SoilSide {                 // dst: the soil layers of one pile side
    int n = 0;
    std::vector<double> lvl, c0, k, nval, khe0;
    std::vector<int> fric, kmeth;
};

struct WaveHead {                 // ha
    std::string name;
    double level = 0;
    int formula = 0;              // 1 Goda, 2 standing wave, 3 breaking wave
    int side = 0;                 // 1 crest, 2 trough
};

struct PressureDiagram {          // hp
    int n = 0;
    std::vector<double> seg_y1, seg_y2, seg_p1, seg_p2;
    std::vector<int> uni;         // 1: both ends carry the same pressure
};

struct FormulaParams {            // hg (the meaning of a field depends on the formula)
    int formula = 0, hd_mode = 0;
    double h13 = 0, hd = 0, period = 0, wave_len = 0, depth_h = 0, depth_hb = 0, depth_h2 = 0, depth_d = 0,
           eta = 0, p1 = 0, p2 = 0, p3 = 0, alpha1 = 0, alpha2 = 0, alpha3 = 0, alpha2a = 0, alpha2b = 0,
           beta = 0, lambda1 = 0, lambda2 = 0;
};

struct WaveForces {               // hgm
    int n = 0;
    std::vector<int> shape;       // 1 rectangle, 0 triangle
    std::vector<double> height, inten, force, arm, moment;
    double sum_force = 0, sum_moment = 0;
};

struct Uplift {                   // yat
    std::string name;
    double level = 0, pu = 0, wave_h = 0, width = 0, force = 0, arm = 0, moment = 0;
};

struct DynPressure {              // dsa
    std::string name;
    double level = 0, kh = 0, force = 0, depth_y = 0, depth_h = 0, arm = 0, moment = 0;
    double kd = 0;                // the dynamic-pressure coefficient c the engine computed with
    double p_sup = 0, p_cwb = 0;
};

struct WeightRec {                // blk, and the weight part of a frk row
    int n = 0;
    double kh = 0;
    std::vector<int> pm, tri;     // pm: sign of the piece (+1 adds, -1 takes away)
    std::vector<double> base, pc_height, unit_wt, weight, arm_x, mom_x, hforce, arm_y, mom_y;
    double sum_w = 0, sum_h = 0, sum_wx = 0, sum_hy = 0;
    int ndiv = 0;
    std::vector<double> sx, sy, ex, ey;
};

struct Buoyancy {                 // frk
    std::string name;
    double level = 0;
    WeightRec w;
};

struct CwWeight {                 // tzn
    std::string name;
    double level = 0, area = 0, gamma = 0, gamma_sub = 0, w_air = 0, w_sub = 0, hforce = 0, kh = 0;
};

struct ForceSummary {             // zgai
    int kind = 0, side = 0;
    std::string name;
    double level = 0;
    int n = 0;
    std::vector<std::string> rname;
    std::vector<double> rv, rh, rvx, rhy;
    double tot[2][4] = {};        // line 0 per 1 m, line 1 per gai_width
};

struct CorrosionSide {            // one side of fsk
    int n = 0;
    std::vector<double> z_top, z_btm, c_rate;
};

struct CwallTables {
    // The gaibu block.
    int kijun_sw = 0, seis_mode = 0, pile_rows = 0, cw_type = 0, dasetsu_sw = 0, tip_cond = 0, neg_sw = 0,
        hcut_sw = 0, mt_mode = 0, cwwt_sw = 0, sekkei_sw = 0;
    double seis_fac[3] = {}, shindo = 0, tide_lv[4] = {};
    int study_sw[4] = {};
    std::string tide_name;
    double sup_top = 0, sup_btm = 0, cw_btm_lv = 0, mound_lv = 0, ground_lv = 0, service_life = 0;
    double cw_dim[9] = {}, cw_pile_off = 0, fck_sup = 0, fck_cw = 0, joint_red = 0, kui_pitch = 0;
    double cw_gamma = 0;          // unit weight of the curtain plate in air, kN/m3
    int cons_sw[2] = {};
    double p_lambda[2] = {};
    // The body.
    int cw_kind = 0, sup_n = 0;
    std::vector<double> sup_x, sup_y;
    double kui_pos[2] = {}, kui_emb[2] = {}, kui_len[2] = {}, kui_dia[2] = {}, kui_ang[2] = {};
    // Each pile's change, walls and steels, the one record every page and drawing asks: built by
    // the reader from the gaibu block's steels and change switch and the pile's line (walls and
    // the change position from the head), never kept loose beside it.
    pile_wall::Pile pile[2];
    int kui_line[2] = {};         // the line of each pile in the file, for messages
    std::array<SoilSide, 2> dst;
    int nami_cnt = 0, jisin_sw = 0;
    std::vector<WaveHead> ha;
    std::vector<PressureDiagram> hp;
    std::vector<FormulaParams> hg;
    std::vector<WaveForces> hgm;
    int yat_cnt = 0;
    std::vector<Uplift> yat;
    DynPressure dsa;
    WeightRec blk;
    int frk_cnt = 0;
    std::vector<Buoyancy> frk;
    int tzn_cnt = 0;
    std::vector<CwWeight> tzn;
    int gai_cnt = 0;
    double gai_width = 0;
    std::vector<ForceSummary> zgai;
    std::array<CorrosionSide, 2> fsk;
    int h14_sw = 0, crack_sw = 0, chlor_sw = 0;
    // The line of chlor_sw and its token as written: the switch decides whether CWALL2.SIK ends
    // with the chloride line, and a file that does not fit it is refused at the switch.
    int chlor_line = 0;
    std::string chlor_tok;
    double chlor_sf = 0;
};

// ---- KUIHAN.SIK ---------------------------------------------------------------------------

struct PileConst {                // kua
    double dia = 0, thk1 = 0, plen = 0, prot = 0, inert1 = 0, area1 = 0, xpos = 0, incl = 0, jpos = 0, thk2 = 0,
           inert2 = 0, area2 = 0;
};

struct PileLayers {               // kub
    int n = 0;
    std::vector<double> l_top, l_btm, l_len, l_dia, l_thk, l_area, l_inert;
};

struct CaseHead {                 // kuh
    std::string name;
    double level = 0;
    int kind = 0, side = 0;
    std::vector<double> ll;
    double sum_li = 0, g_ctr = 0, v_x = 0, h_y = 0, v_tot = 0, x_res = 0, e_ecc = 0, m_grp = 0;
};

struct Springs {                  // kba, per pile
    int n = 0;
    std::vector<double> hh, kk, bt;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0, kv = 0;
};

struct Reactions {                // khs
    double h_ext = 0, v_ext = 0, m_ext = 0, dx = 0, dy = 0, alpha = 0;
    double vs[2] = {}, hs[2] = {}, ms[2] = {};   // equivalent nodal forces V*, H*, M*
    double head[2][8] = {};
};

struct MomentTable {              // kms, per pile
    int n = 0;
    std::vector<double> pit, dlt, mom, sen, momp;
    double xf = 0, mf = 0, xp = 0, mp = 0, rot = 0, disp = 0, xh = 0, mh = 0;
};

struct PileStress {               // one pile of kou / kour
    double n_ax = 0, m_bd = 0, buck_l = 0, gyr_r = 0, slend = 0, sig_ba = 0, sig_ca = 0, a_sec = 0, z_sec = 0,
           sig_n = 0, sig_bc = 0, chk = 0, sig_t = 0;
    int ck[9] = {};
    double slope = 0, numer = 0, cw_wt = 0;
    bool placed = false;          // the record of the severest place, which carries its place:
    double x_at = 0;              //   m along the axis from the pile head
    int part = 0;                 //   the wall part (pile_wall::kAbove, kBelow)
};

struct CaseKey {                  // the head shared by kou, kour, ksj
    std::string name;
    double level = 0;
    int kind = 0, side = 0, uplift = 0;
};

struct StressCase {               // kou / kour
    CaseKey key;
    std::array<PileStress, 2> p;
};

struct Bearing {                  // one pile row of ksj
    int pull = 0, bcode = 0, nl = 0, wcorr_sw = 0, slip_sw = 0;
    std::vector<double> sj_l, sj_n, sj_2nl, sj_ca, sj_cal;
    std::vector<int> sj_tau;
    double sum_nl = 0, sum_cal = 0, tipv[5] = {};
    int two_sw = 0;
    double gam = 0, gam_w = 0, w_a = 0, w_l = 0, w_lw = 0, w1 = 0, w_a2 = 0, w_l2 = 0, w_lw2 = 0, w2 = 0,
           w_tot = 0, w_corr = 0, w_chk = 0, sj_b = 0, sj_u = 0, sj_f = 0, ru = 0, ra = 0, p_ax = 0, ac = 0,
           gam_c = 0, lc = 0, gam_wc = 0, lcw = 0, wc = 0;
};

struct BearingCase {              // ksj
    CaseKey key;
    std::array<Bearing, 2> p;
};

struct NegFriction {              // fsm, one pile row
    int fbear = 0, ftip = 0, nt = 0, ns = 0;
    std::string name;
    double level = 0;
    int kind = 0, side = 0, pile_no = 0;
    int ra_push = 0;              // 1: no counted case pushes the pile in, and f_ra is the
                                  // push-in allowable of an ordinary case all the same
    std::vector<double> f_l, f_n, f_c3, f_c4, f_c5;
    std::vector<int> f_tau;
    double bsum3 = 0, bsum5 = 0, ssum3 = 0, ssum5 = 0, f_b = 0, f_din = 0, f_u = 0, rnf = 0, ftipv[5] = {},
           f_ap = 0, rp = 0, f_ra = 0, f_sig = 0, f_sig15 = 0, f_sigf = 0, f_ae = 0, chk1 = 0, chk2 = 0;
    struct PushTerms {            // the terms of f_ra when ra_push is 1: Ra = (qd Ap + sum U) / n
        double qd = 0;            // (kN/m2)
        double ap = 0, u = 0;     // tip area (m2), perimeter (m)
        double sum = 0;           // the layers' skin-friction terms (kN/m)
        double ru = 0, n = 0;     // Ru (kN) and the safety factor of an ordinary case
        double w = 0, wc = 0;     // the weights the fishing-port rules take off (kN), else 0
    } push;
};

struct KuihanTables {
    int ki_case_cnt = 0, kui_cnt = 0;
    std::array<PileConst, 2> kua;
    std::array<PileLayers, 2> kub;
    std::vector<CaseHead> kuh;
    std::vector<std::array<Springs, 2>> kba;
    std::vector<Reactions> khs;
    std::vector<std::array<MomentTable, 2>> kms;
    std::vector<StressCase> kou, kour;
    std::vector<BearingCase> ksj;
    bool neg_on = false;          // the file carries the negative-friction blocks
    std::array<NegFriction, 2> fsm;
};

// ---- KUIHAN2.SIK --------------------------------------------------------------------------

struct SectionCheck {             // the check of one section in one case
    double n_ax = 0, m_bd = 0, sig_ba = 0, sig_ca = 0, sig_n = 0, sig_bc = 0, chk = 0, sig_t = 0;
    int ck[9] = {};
    double slope = 0, numer = 0, cw_wt = 0;
};

struct PileSections {             // kdn, one pile row
    int n_sec = 0;
    std::vector<double> s_area, s_z, s_bl, s_r, s_slend, s_len;
    std::vector<int> s_last;      // the layer of the pile constants (kub) a joined section ends with
    std::vector<std::vector<SectionCheck>> rec;   // [case][section]
};

struct Kuihan2Tables {
    int ork_sw = 0;
    std::array<PileSections, 2> kdn;
};

// ---- CWALL2.SIK ---------------------------------------------------------------------------

struct PileHead {                 // jh
    double jh_h = 0, jh_ht = 0, jh_p = 0, jh_pp = 0, jh_d = 0, jh_l = 0, jh_h2 = 0;
};

struct JointPile {                // one pile of a kfk record
    int push_sw = 0, end_sw = 0;
    double sig_cv = 0, sig_ch = 0, sig_cak = 0, tau_v = 0, tau_vt = 0, tau_hp = 0, tau_a = 0, tau_at = 0,
           p_push = 0, p_pull = 0, h_hor = 0, m_head = 0, cv_v = 0, cv_h = 0, cv_m = 0, emb_l = 0, k_dia = 0,
           k_h = 0, k_h2 = 0, k_ht = 0;
};

struct JointCase {                // kfk
    CaseKey key;
    std::array<JointPile, 2> p;
};

struct JointLimit {               // gkt
    int f_push = 0, f_emb = 0, f_bend = 0, f_hor = 0, f_pull = 0, end_sw = 0;
    double gb_push = 0, gb_emb = 0, gb_bend = 0, gb_hor = 0, gb_pull = 0, gi_push = 0, gi_bend = 0, gi_pull = 0,
           gam_m = 0, p_emb = 0, h_hor = 0, m_bend = 0, sd_push = 0, sd_pull = 0, fck = 0, fcd = 0, fpcd = 0,
           fbod = 0, fad = 0, g_dia = 0, g_u = 0, up_push = 0, up_pull = 0, d_push = 0, d_pull = 0, p_push = 0,
           p_pull = 0, bd_push = 0, bd_pull = 0, bp_push = 0, bp_pull = 0, br_push = 0, br_pull = 0, v_push = 0,
           v_pull = 0, c_push = 0, c_pull = 0, l_emb = 0, l_bend = 0, tau_hor = 0, b_edge = 0, l_have = 0,
           tau_lim = 0;
};

struct CwDesign {                 // cwd
    std::string name;
    double level = 0;
    int seismic = 0, side = 0;
    double w = 0, l = 0, mmax = 0, smax = 0, h = 0, d = 0;
    int dia = 0;
    double ab = 0, pitch = 0, as = 0, p = 0, k = 0, j = 0, sc = 0, ss = 0, tau = 0, sca = 0, ssa = 0, taua = 0;
};

struct CwLimit {                  // cw_kg
    std::string name;
    int tide = 0, kind = 0, seis = 0;
    double zt = 0, pw = 0, ps = 0, pin = 0, psv = 0, h = 0, l = 0, gam = 0, kh = 0, gf[3] = {}, gi[3] = {},
           gbm[3] = {}, gbv[3] = {}, fck = 0, fcd[2] = {}, gc[2] = {}, fy = 0, fyd[2] = {}, gs[2] = {}, q[3] = {},
           m[3] = {}, s[3] = {}, b = 0, c = 0, dc = 0, d = 0;
    int no = 0, nbar = 0;
    double phi = 0, pitch = 0, as = 0, p = 0, mud[2] = {}, mr[2] = {}, bd = 0, bp = 0, bn = 0, fvcd[2] = {},
           vcd[3] = {}, vr[2] = {}, k1 = 0, k2 = 0, k3 = 0, kc = 0, jc = 0, sse = 0, eps = 0, wk = 0, wc = 0,
           wa = 0, es = 0, ec = 0, nmod = 0, vcd07 = 0, vr2 = 0, dd = 0, cd = 0, wl = 0;
};

struct Cwall2Tables {
    std::array<PileHead, 2> jh;
    int kfk_cnt = 0;
    std::vector<JointCase> kfk;
    JointLimit gkt[2][2];
    CwDesign cwd;
    CwLimit cw_kg;
    double Clim = 0, C0 = 0, Dk = 0, D0 = 0, gi_cl = 0;
};

// ---- The whole report state ---------------------------------------------------------------

struct Report {
    std::string rep_title;
    int rep_date[6] = {};         // year (two digits), month, day, hour, minute, second
    double w0 = 0, es_fac = 0;
    // Set by the input-conditions chapter for the chapters after it.
    double service_life_copy = 0;
    CwallTables cw;
    KuihanTables kh;
    Kuihan2Tables k2;
    Cwall2Tables c2;
    // The drawings: the area and the column layout, each drawing setting them before it draws,
    // and the outline model, built once after the input-conditions chapter.
    ZmArea zm_area;
    ZmCol zm_col;
    Outline outline;
};
