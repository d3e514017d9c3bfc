// CWALL2.SIK from the engine's own writer to the report's reader, by the allowable-stress method
// and by the limit-state method with and without the chloride line: every record the writer
// prints is filled with distinct values and every value the report keeps is compared with its
// source at the precision the file prints.
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "p_cwall2.h"
#include "rd_files.h"
#include "round_trip.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One run's pair of switches. With sekkei 0 the checks follow the allowable-stress tables,
// otherwise the limit-state ones; enso 2 adds the chloride values to the latter.
struct Method {
    int sekkei, enso;
};

class Cwall2RoundTrip : public testing::TestWithParam<Method> {};

// The source records stay in local variables and in the global gaibu, so that after writing and
// reading each report value can be held against the number it came from. A new field needs its
// filling, its place in got and the same place in want.
TEST_P(Cwall2RoundTrip, EveryValueTheReportKeepsIsTheOneTheEngineWrote) {
    const Method meth = GetParam();
    Seq s;
    round_trip_gaibu(s, {1, 2, 1});
    // p_cwall2 is not handed these settings as an argument, so they reach it through the global.
    // The switches have to be set before the writer runs.
    Gaibu& g = gaibu;
    g.sekkei_sw = meth.sekkei;
    g.enso_sw = meth.enso;
    // The chloride values are filled in each run, also where enso is 1. That gives the zero checks
    // at the end their meaning: the report must stay at zero although the engine holds numbers.
    for (double& v : g.enso_v) v = s.d();
    for (double& v : g.lsf_row8) v = s.d();
    g.nami_cnt = 2;
    // This one switch is the source of the uplift code expected of joint case 1; the other two
    // cases are expected with code 2.
    g.yoatsu_sw[1] = 1;

    kui_hai hai{};
    round_trip_walls(hai);
    hai.n = 2;
    // The list of addresses lets one loop fill a whole row of the pile layout, and the two rows
    // get different numbers, so swapped rows show up as a mismatch.
    for (int p = 0; p < 2; ++p)
        for (double* v : {&hai.h_push[p], &hai.h_pull[p], &hai.p_push[p], &hai.p_pull[p], &hai.dia[p], &hai.ume_v[p],
                          &hai.edge[p]})
            *v = s.d();
    ka_case kc{};
    kc.cnt = 3;
    std::vector<std::array<kui_tou, 2>> tou(3);
    for (size_t c = 0; c < 3; ++c)
        for (size_t p = 0; p < 2; ++p) {
            kui_tou& t = tou[c][p];
            // The third case is the seismic one (kind 1 in the report). Pile 0 gets direction 1
            // and pile 1 direction 2, which the checks below treat as pushed and pulled; h_chk
            // runs 0, 1, 0 over the cases.
            t.blk = c == 2 ? 1 : 0;
            t.dir = p == 0 ? 1 : 2;
            t.h_chk = static_cast<int>(c % 2);
            for (double* v : {&t.l_emb, &t.h_eff, &t.b_edge, &t.d_p, &t.sca, &t.taua, &t.v_abs, &t.sig_v, &t.tau_v,
                              &t.sig_h, &t.tau_h, &t.m_abs, &t.h_abs, &t.v_in, &t.h_in, &t.m_in})
                *v = s.d();
        }
    cw_kisnk ks{};
    ks.name = "H.W.L";
    // The case number counts from 0: the checks expect the level of gaibu.tide_lv[1] and side 2,
    // both belonging to the second case. The name is compared with the record's own text.
    ks.case_no = 1;
    ks.seismic = 0;
    ks.dia = s.i();
    for (double* v : {&ks.w, &ks.l, &ks.mmax, &ks.smax, &ks.h, &ks.d, &ks.ab, &ks.pitch, &ks.as, &ks.p, &ks.k, &ks.j,
                      &ks.sc, &ks.ss, &ks.tau, &ks.sca, &ks.ssa, &ks.taua})
        *v = s.d();
    gkui_t gk[2][2]{};
    for (auto& row : gk)
        for (gkui_t& x : row) {
            // Switches are 0 or 1: a pattern that differs between neighbours and blocks.
            for (int& v : x.sw) v = s.i() % 2;
            x.h_dir = s.i() % 2;
            for (double* v : {&x.gm, &x.fck, &x.fcd, &x.fpcd, &x.u, &x.d_p, &x.fbod, &x.l_ax, &x.fad, &x.l_mom,
                              &x.tau_h, &x.b_edge, &x.l_emb, &x.n_max, &x.h_d, &x.m_d, &x.n_push, &x.n_pull, &x.fpcd_b})
                *v = s.d();
            // Five factors are filled in both arrays, but of gi only entries 0, 2 and 4 have a
            // counterpart in the report and are compared.
            for (double* a : {x.gb, x.gi})
                for (int q = 0; q < 5; ++q) a[q] = s.d();
            for (double* a : {x.bd, x.bp, x.br, x.up, x.d_eff, x.vpcd, x.p_reb, x.ratio}) a[0] = s.d(), a[1] = s.d();
        }
    cw_kg kg{};
    kg.name = "LVL4";   // a tide level's name: one word
    kg.tide = 3, kg.kind = 2, kg.seis = 1, kg.no = s.i(), kg.nb = s.i();   // codes within their sets
    for (double* v : {&kg.zt, &kg.pw, &kg.ps, &kg.pin, &kg.psv, &kg.h, &kg.l, &kg.gam, &kg.kh, &kg.b, &kg.c, &kg.dc,
                      &kg.d, &kg.phi, &kg.pitch, &kg.as, &kg.fck, &kg.fy, &kg.bd, &kg.bp, &kg.bn, &kg.k1, &kg.k2,
                      &kg.k3, &kg.kc, &kg.jc, &kg.sse, &kg.eps, &kg.wk, &kg.wc, &kg.wa, &kg.es, &kg.ec, &kg.nmod,
                      &kg.vcd07, &kg.vr2, &kg.wl, &kg.dd, &kg.cd})
        *v = s.d();
    // Seven decimals exactly, so the text comparison with "%1.7f" below tests the last printed
    // digit of this small ratio.
    kg.p = 0.0012345;
    for (double* a : {kg.gf, kg.q, kg.m, kg.s, kg.gbm, kg.gbv, kg.gi, kg.vcd})
        for (int q = 0; q < 3; ++q) a[q] = s.d();
    for (double* a : {kg.fcd, kg.fyd, kg.gc, kg.gs, kg.mud, kg.mr, kg.fvcd, kg.vr}) a[0] = s.d(), a[1] = s.d();

    qpx_test::TempDir dir;
    // p_cwall2 takes no folder, so it is called through in_folder with the temporary path; the
    // reader gets the same path as an argument.
    in_folder(dir.path(), [&] { p_cwall2(hai, kc, tou, ks, gk, kg); });

    Report r;
    // rd_cwall fills these three from CWALL.SIK, which this test does not read, so they are set by
    // hand. They have to agree with what the writer saw in gaibu and hai, and be in place before
    // rd_cwall2 is called.
    r.cw.pile_rows = 2;
    r.cw.sekkei_sw = meth.sekkei;
    r.cw.chlor_sw = meth.enso;
    // The pile analysis's cases as KUIHAN.SIK names them, which the joint's records must name.
    r.kh.ki_case_cnt = kc.cnt;
    // The key holds name, level, kind, side and uplift in that order. The third case has kind 1,
    // the second has side 2 and uplift 1, the same values the joint checks expect.
    r.kh.ksj.resize(static_cast<size_t>(kc.cnt));
    for (int c = 0; c < kc.cnt; ++c)
        r.kh.ksj[static_cast<size_t>(c)].key = {gaibu.tide_name[c], to_depth(gaibu.tide_lv[c]), c == 2 ? 1 : 0,
                                                c == 1 ? 2 : 1, c == 1 ? 1 : 2};
    rd_cwall2(r, dir.path());
    const Cwall2Tables& t = r.c2;
    for (size_t p = 0; p < 2; ++p) {
        SAME(t.jh[p].jh_h, hai.h_push[p]);
        SAME(t.jh[p].jh_ht, hai.h_pull[p]);
        SAME(t.jh[p].jh_p, hai.p_push[p]);
        SAME(t.jh[p].jh_pp, hai.p_pull[p]);
        SAME(t.jh[p].jh_d, hai.dia[p]);
        SAME(t.jh[p].jh_l, hai.ume_v[p]);
        SAME(t.jh[p].jh_h2, hai.edge[p]);
    }
    if (meth.sekkei == 0) {
        // A wrong count ends the test here, before the loop could index cases that were not read.
        ASSERT_EQ(t.kfk_cnt, 3);
        for (size_t c = 0; c < 3; ++c) {
            const JointCase& j = t.kfk[c];
            EXPECT_EQ(j.key.name, g.tide_name[c]);
            SAME(j.key.level, to_depth(g.tide_lv[c]));
            EXPECT_EQ(j.key.kind, c == 2 ? 1 : 0);
            EXPECT_EQ(j.key.side, c == 1 ? 2 : 1);
            EXPECT_EQ(j.key.uplift, c == 1 ? 1 : 2);
            for (size_t p = 0; p < 2; ++p) {
                const JointPile& q = j.p[p];
                const kui_tou& w = tou[c][p];
                // The engine keeps one value for either direction, the report a field for each.
                // Pile 0 must fill the push field and leave the pull field at 0, pile 1 the
                // reverse; a value of 300 in v_abs of pile 1 has to appear as p_pull 300 and
                // p_push 0.
                const bool push = p == 0;
                EXPECT_EQ(q.push_sw, w.dir);
                EXPECT_EQ(q.end_sw, w.h_chk);
                SAME(q.sig_cv, w.sig_v);
                SAME(q.sig_ch, w.sig_h);
                SAME(q.sig_cak, w.sca);
                SAME(q.tau_v, push ? w.tau_v : 0.0);
                SAME(q.tau_vt, push ? 0.0 : w.tau_v);
                SAME(q.tau_hp, w.tau_h);
                // The engine's single allowable shear is expected in both fields, whatever the
                // pile's direction.
                SAME(q.tau_a, w.taua);
                SAME(q.tau_at, w.taua);
                SAME(q.p_push, push ? w.v_abs : 0.0);
                SAME(q.p_pull, push ? 0.0 : w.v_abs);
                SAME(q.h_hor, w.h_abs);
                SAME(q.m_head, w.m_abs);
                SAME(q.cv_v, w.v_in);
                SAME(q.cv_h, w.h_in);
                SAME(q.cv_m, w.m_in);
                SAME(q.emb_l, w.l_emb);
                SAME(q.k_dia, w.d_p);
                SAME(q.k_h, push ? w.h_eff : 0.0);
                SAME(q.k_h2, w.b_edge);
                SAME(q.k_ht, push ? 0.0 : w.h_eff);
            }
        }
        const CwDesign& w = t.cwd;
        EXPECT_EQ(w.name, "H.W.L");
        SAME(w.level, to_depth(g.tide_lv[1]));
        EXPECT_EQ(w.seismic, 0);
        EXPECT_EQ(w.side, 2);
        EXPECT_EQ(w.dia, ks.dia);
        // The two arrays are matched by position, so they must have the same order and length; the
        // loop runs by the size of got. The number after "cwd" in a failure is the position in
        // both lists.
        const double got[] = {w.w, w.l, w.mmax, w.smax, w.h, w.d, w.ab, w.pitch, w.as, w.p, w.k, w.j, w.sc, w.ss,
                              w.tau, w.sca, w.ssa, w.taua};
        const double want[] = {ks.w, ks.l, ks.mmax, ks.smax, ks.h, ks.d, ks.ab, ks.pitch, ks.as, ks.p, ks.k, ks.j,
                               ks.sc, ks.ss, ks.tau, ks.sca, ks.ssa, ks.taua};
        for (size_t q = 0; q < std::size(got); ++q) SAME(got[q], want[q]) << " cwd " << q;
        // The allowable-stress run ends here; the limit-state tables below are checked in the
        // other two runs.
        return;
    }
    for (size_t b = 0; b < 2; ++b)
        for (size_t p = 0; p < 2; ++p) {
            const JointLimit& q = t.gkt[b][p];
            const gkui_t& x = gk[b][p];
            // The order push, embedment, bending, horizontal, pull is that of the engine's sw and
            // of its gb factors, so entry 3 is the horizontal check in both.
            const int flags[] = {q.f_push, q.f_emb, q.f_bend, q.f_hor, q.f_pull};
            for (size_t k = 0; k < 5; ++k) EXPECT_EQ(flags[k], x.sw[k]);
            EXPECT_EQ(q.end_sw, x.h_dir);
            const double got[] = {q.gb_push, q.gb_emb, q.gb_bend, q.gb_hor, q.gb_pull, q.gi_push, q.gi_bend,
                                  q.gi_pull, q.gam_m, q.p_emb, q.h_hor, q.m_bend, q.sd_push, q.sd_pull, q.fck, q.fcd,
                                  q.fpcd, q.fbod, q.fad, q.g_dia, q.g_u, q.up_push, q.up_pull, q.d_push, q.d_pull,
                                  q.p_push, q.p_pull, q.bd_push, q.bd_pull, q.bp_push, q.bp_pull, q.br_push,
                                  q.br_pull, q.v_push, q.v_pull, q.l_emb, q.l_bend, q.tau_hor, q.b_edge, q.l_have,
                                  q.c_push, q.c_pull, q.tau_lim};
            // Several names differ between the sides: p_emb comes from n_max, g_dia from d_p,
            // l_bend from l_mom and tau_lim from fpcd_b. Position ties them together, not
            // spelling.
            const double want[] = {x.gb[0], x.gb[1], x.gb[2], x.gb[3], x.gb[4], x.gi[0], x.gi[2], x.gi[4], x.gm,
                                   x.n_max, x.h_d, x.m_d, x.n_push, x.n_pull, x.fck, x.fcd, x.fpcd, x.fbod, x.fad,
                                   x.d_p, x.u, x.up[0], x.up[1], x.d_eff[0], x.d_eff[1], x.p_reb[0], x.p_reb[1],
                                   x.bd[0], x.bd[1], x.bp[0], x.bp[1], x.br[0], x.br[1], x.vpcd[0], x.vpcd[1],
                                   x.l_ax, x.l_mom, x.tau_h, x.b_edge, x.l_emb, x.ratio[0], x.ratio[1], x.fpcd_b};
            for (size_t k = 0; k < std::size(got); ++k) SAME(got[k], want[k]) << " gkt " << b << p << " " << k;
        }
    const CwLimit& k = t.cw_kg;
    EXPECT_EQ(k.name, kg.name);
    EXPECT_EQ(k.tide, kg.tide);
    EXPECT_EQ(k.kind, kg.kind);
    EXPECT_EQ(k.seis, kg.seis);
    EXPECT_EQ(k.no, kg.no);
    EXPECT_EQ(k.nbar, kg.nb);
    EXPECT_EQ(cfmt("%1.7f", k.p), cfmt("%1.7f", kg.p));
    const double got[] = {k.zt, k.pw, k.ps, k.pin, k.psv, k.h, k.l, k.gam, k.kh, k.gf[0], k.gf[1], k.gf[2], k.gi[0],
                          k.gi[1], k.gi[2], k.gbm[0], k.gbm[1], k.gbm[2], k.gbv[0], k.gbv[1], k.gbv[2], k.fck,
                          k.fcd[0], k.fcd[1], k.gc[0], k.gc[1], k.fy, k.fyd[0], k.fyd[1], k.gs[0], k.gs[1], k.q[0],
                          k.q[1], k.q[2], k.m[0], k.m[1], k.m[2], k.s[0], k.s[1], k.s[2], k.b, k.c, k.dc, k.d, k.phi,
                          k.pitch, k.as, k.mud[0], k.mud[1], k.mr[0], k.mr[1], k.bd, k.bp, k.bn, k.fvcd[0],
                          k.fvcd[1], k.vcd[0], k.vcd[1], k.vcd[2], k.vr[0], k.vr[1], k.k1, k.k2, k.k3, k.kc, k.jc,
                          k.sse, k.eps, k.wk, k.wc, k.wa, k.es, k.ec, k.nmod, k.vcd07, k.vr2};
    const double want[] = {kg.zt, kg.pw, kg.ps, kg.pin, kg.psv, kg.h, kg.l, kg.gam, kg.kh, kg.gf[0], kg.gf[1],
                           kg.gf[2], kg.gi[0], kg.gi[1], kg.gi[2], kg.gbm[0], kg.gbm[1], kg.gbm[2], kg.gbv[0],
                           kg.gbv[1], kg.gbv[2], kg.fck, kg.fcd[0], kg.fcd[1], kg.gc[0], kg.gc[1], kg.fy, kg.fyd[0],
                           kg.fyd[1], kg.gs[0], kg.gs[1], kg.q[0], kg.q[1], kg.q[2], kg.m[0], kg.m[1], kg.m[2],
                           kg.s[0], kg.s[1], kg.s[2], kg.b, kg.c, kg.dc, kg.d, kg.phi, kg.pitch, kg.as, kg.mud[0],
                           kg.mud[1], kg.mr[0], kg.mr[1], kg.bd, kg.bp, kg.bn, kg.fvcd[0], kg.fvcd[1], kg.vcd[0],
                           kg.vcd[1], kg.vcd[2], kg.vr[0], kg.vr[1], kg.k1, kg.k2, kg.k3, kg.kc, kg.jc, kg.sse,
                           kg.eps, kg.wk, kg.wc, kg.wa, kg.es, kg.ec, kg.nmod, kg.vcd07, kg.vr2};
    for (size_t q = 0; q < std::size(got); ++q) SAME(got[q], want[q]) << " cw_kg " << q;
    if (meth.enso == 2) {
        SAME(t.Clim, g.enso_v[0]);
        SAME(t.C0, g.enso_v[1]);
        SAME(t.Dk, g.enso_v[2]);
        SAME(t.D0, g.enso_v[3]);
        SAME(k.dd, kg.dd);
        SAME(k.cd, kg.cd);
        SAME(t.gi_cl, g.lsf_row8[2]);
        SAME(k.wl, kg.wl);
    } else {
        // With enso 1 the chloride line is expected to be absent, so the report's fields keep
        // their zeros.
        EXPECT_EQ(t.Clim, 0.0);
        EXPECT_EQ(k.wl, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, Cwall2RoundTrip, testing::Values(Method{0, 1}, Method{1, 1}, Method{1, 2}),
                         [](const testing::TestParamInfo<Method>& i) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and wants them unique; the pair {1, 2} becomes "sekkei1_chloride2".
                             return "sekkei" + std::to_string(i.param.sekkei) + "_chloride" +
                                    std::to_string(i.param.enso);
                         });

}  // namespace
