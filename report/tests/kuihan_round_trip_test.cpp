// KUIHAN.SIK from the engine's own writer to the report's reader: every record the writer prints
// is filled with distinct values, written by p_kuihan, read by rd_kuihan, and every value the
// report keeps is compared with its source at the precision the file prints. A field read from
// the wrong place, or two fields swapped, shows as a mismatch. Both installation families are
// written: driven piles (with a shaft loop that stops at a bearing layer) and inner excavation.
#include "cfmt.h"
#include "gaibu.h"
#include "numeric.h"
#include "p_kuihan.h"
#include "rd_files.h"
#include "ru_map.h"
#include "round_trip.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

constexpr int kCases = 3;

#define SAME_E(got, want) EXPECT_EQ(cfmt("%e", got), cfmt("%e", want)) << #got

struct Records {
    kui_hai hai{};
    ka_case kc{};
    std::vector<kui_kiso> kiso;
    nkr_out out;
    p_ki_case pk{};
    std::vector<kui_f> kf;
    star_tbl st;
    Seq s;
    int depths = 0;  // places down the piles, counted apart from s

    template <class R>
    void fill_ru(R& r) {
        r.nl = 4;
        r.ib = 2;
        for (int i = 0; i < kRuLayers; ++i) {
            for (double* v : {&r.ls[i], &r.ns[i], &r.fs_s[i], &r.ng_s[i], &r.cs[i], &r.cs2[i], &r.fs_c[i], &r.ng_c[i]})
                *v = s.d();
            r.slip[i] = i % 2;
        }
        // A frictional shaft layer, one of soil kind 2 above the layer limit (a driven pile's
        // shaft loop stops there), then the bearing stratum and a layer without friction.
        r.code[0] = 1, r.code[1] = 2, r.code[2] = 2, r.code[3] = 3;
        r.pp = 1;
        r.slip_any = 1;
        r.joint = 1;
        r.w_opt = 1;
    }

    explicit Records(int dasetsu) {
        round_trip_gaibu(s, {1, 2, 1});
        Gaibu& g = gaibu;
        g.dasetsu_sw = dasetsu;
        g.sentan_sw = 2;
        g.taiyo_nen = 50;
        g.nami_cnt = 2;
        g.yoatsu_sw[1] = 1;   // case 1 is a trough case with uplift
        g.fneg_sw[1] = 1;
        for (int m = 0; m < 2; ++m) g.sentan_n[m] = s.d(), g.heikin_n[m] = s.d();

        hai.n = 2;
        for (int m = 0; m < 2; ++m) {
            for (double* v : {&hai.x[m], &hai.xg[m], &hai.l_all[m]}) *v = s.d();
            // The front pile changes its wall; the rear one has one wall.
            hai.wall[m] = pile_wall::pile_with(m == 0, s.d(), 0.012, 0.009 + 0.001 * m, 1, 1);
            hai.dia[m] = 0.8 + 0.1 * m;
            hai.ang[m] = 0;   // the head values are then the forces as the analysis gives them
        }
        hai.sum = s.d(), hai.cen = s.d();

        kc.cnt = kCases;
        for (auto* v : {&kc.v, &kc.h, &kc.m, &kc.mc, &kc.arm, &kc.ecc, &kc.dx, &kc.dy, &kc.rot}) {
            v->resize(kCases);
            for (double& x : *v) x = s.d();
        }
        kiso.assign(kCases, kui_kiso{});
        kf.assign(kCases, kui_f{});
        for (auto* t : {&st.h_star, &st.v_star, &st.m_star}) t->assign(kCases, {0.0, 0.0});
        const size_t u = kCases;
        out.strs.assign(u, p_kui_strs{});
        out.strsr.assign(u, p_kui_strs{});
        out.uckm.assign(u, {});
        out.nkbr.assign(u, {});
        out.neg.assign(u, {});
        out.tou.assign(u, {});
        for (size_t c = 0; c < u; ++c) {
            kui_kiso& k = kiso[c];
            k.fix = &hai;
            for (int m = 0; m < 2; ++m) {
                kui_elm& e = k.elm[m];
                e.n = c == 0 && m == 1 ? 0 : 2 + m;   // the rear pile of case 0 has no layers
                e.l_tsk = s.d();
                for (auto* v : {&e.d, &e.a, &e.i, &e.l, &e.k, &e.beta}) {
                    v->resize(static_cast<size_t>(e.n));
                    for (double& x : *v) x = s.d();
                }
                for (double& x : k.k1234[m]) x = s.d() * 1.0e4;
                k.kv[m] = s.d() * 1.0e5;
                st.v_star[c][static_cast<size_t>(m)] = s.d();
                st.h_star[c][static_cast<size_t>(m)] = s.d();
                st.m_star[c][static_cast<size_t>(m)] = s.d();
            }
            kf[c].mh[1] = s.d();
            auto v = std::make_unique<vhm>();
            for (int m = 0; m < 2; ++m) {
                v->hn[m] = s.d(), v->hs[m] = s.d(), v->hm[m] = s.d(), v->x_half[m] = s.d(), v->m_half[m] = s.d();
                for (auto* t : {&v->tab_fix[m], &v->tab_pin[m]}) {
                    *t = std::make_unique<kui_1m_tbl>();
                    (*t)->n = 3 + m;
                    // Places down the pile stay within the longest pile the report takes; their
                    // eighths keep them apart from every other value.
                    for (size_t r = 0; r < 6; ++r) (*t)->x[r] = 0.125 + 0.25 * ++depths;
                    for (auto* a : {&(*t)->y, &(*t)->theta, &(*t)->m, &(*t)->s})
                        for (size_t r = 0; r < 6; ++r) (*a)[r] = s.d();
                }
            }
            kc.vhm.push_back(std::move(v));
            for (p_kui_strs* r : {&out.strs[c], &out.strsr[c]}) {
                r->n = 2;
                for (int m = 0; m < 2; ++m) {
                    r->kno[m] = m;
                    for (double* x : {&r->nf[m], &r->mf[m], &r->lk[m], &r->ri[m], &r->lr[m], &r->sta[m], &r->sca[m],
                                      &r->ak[m], &r->zk[m], &r->sc[m], &r->sb[m], &r->ratio[m], &r->sdif[m],
                                      &r->ssum[m], &r->kcoef[m], &r->knum[m], &r->w_plate[m]})
                        *x = s.d();
                    for (int& x : r->kst[m]) x = s.i();
                }
            }
            for (int m = 0; m < 2; ++m) {
                p_ru_uckm& a = out.uckm[c][static_cast<size_t>(m)];
                fill_ru(a);
                for (double* x : {&a.n_4d, &a.n_tip, &a.c_tip, &a.lp, &a.w_use, &a.w_nom, &a.w_cor, &a.d_tip, &a.ap,
                                  &a.u, &a.sum_ng_s, &a.sum_ng_c, &a.rnf, &a.qd, &a.sum_fs_s, &a.sum_fs_c, &a.ru,
                                  &a.ra, &a.n_head, &a.v_tip, &a.rp, &a.sum_b_s, &a.sum_b_c, &a.n_sf, &a.cw_area,
                                  &a.cw_gamma, &a.cw_h, &a.cw_w0, &a.cw_sub, &a.w_plate, &a.g_steel, &a.g_w, &a.a1,
                                  &a.len1, &a.sub1, &a.w1, &a.a2, &a.len2, &a.sub2, &a.w2, &a.w12, &a.ap_3})
                    *x = s.d();
                a.tip_clay = m;
                p_ru_nkbr& b = out.nkbr[c][static_cast<size_t>(m)];
                fill_ru(b);
                for (double* x : {&b.tip_in1, &b.tip_in2, &b.lp, &b.w_use, &b.w_nom, &b.w_cor, &b.tip_val, &b.qd_m,
                                  &b.d_tip, &b.ap, &b.u, &b.sum_ng_s, &b.sum_ng_c, &b.rnf, &b.qd, &b.sum_fs_s,
                                  &b.sum_fs_c, &b.ru, &b.ra, &b.n_head, &b.rp, &b.sum_b_s, &b.sum_b_c, &b.n_sf,
                                  &b.cw_area, &b.cw_gamma, &b.cw_h, &b.cw_w0, &b.cw_sub, &b.w_plate, &b.g_steel,
                                  &b.g_w, &b.a1, &b.len1, &b.sub1, &b.w1, &b.a2, &b.len2, &b.sub2, &b.w2, &b.w12,
                                  &b.ap_3, &b.qd_all})
                    *x = s.d();
                b.tip_m = 1;
                p_neg_f& n = out.neg[c][static_cast<size_t>(m)];
                for (double* x : {&n.rp, &n.sa_n, &n.sf_n, &n.sf, &n.ae, &n.di, &n.ra_2, &n.ra_lim_p}) *x = s.d();
                for (double* x : {&n.push.qd, &n.push.ap, &n.push.u, &n.push.sum, &n.push.ru, &n.push.n, &n.push.w,
                                  &n.push.wc})
                    *x = s.d();
                // Case 0 governs the negative friction of both piles (the search passes over the
                // trough case with uplift and the seismic case).
                n.ra = c == 0 ? 10.0 : c == 1 ? 100.0 : 1000.0;
                n.ra_lim_b = 2.0;
            }
        }
    }
};

class KuihanRoundTrip : public testing::TestWithParam<int> {};

TEST_P(KuihanRoundTrip, EveryValueTheReportKeepsIsTheOneTheEngineWrote) {
    const int dasetsu = GetParam();
    Records e(dasetsu);
    qpx_test::TempDir dir;
    // p_kuihan writes CWALL2.SIK in the working folder after KUIHAN.SIK.
    in_folder(dir.path(), [&] {
        TextWriter f(dir.path(), "kuihan.sik");
        p_kuihan(f, e.hai, e.kc, e.kiso, e.out, e.pk, e.kf, e.st);
    });
    Report r;
    r.cw.pile_rows = 2;
    r.cw.neg_sw = 1;
    // The piles' record, as CWALL.SIK gives it: KUIHAN.SIK's copies of its walls must agree.
    for (size_t m = 0; m < 2; ++m) r.cw.pile[m] = e.hai.wall[m];
    rd_kuihan(r, dir.path());
    const KuihanTables& k = r.kh;
    const Gaibu& g = gaibu;
    ASSERT_EQ(k.ki_case_cnt, kCases);
    EXPECT_EQ(r.cw.dasetsu_sw, dasetsu);
    EXPECT_EQ(r.cw.tip_cond, 2);
    for (size_t m = 0; m < 2; ++m) {
        const PileConst& a = k.kua[m];
        SAME(a.dia, e.hai.dia[m] * 1000);
        SAME(a.thk1, e.hai.wall[m].wall[pile_wall::kAbove] * 1000);
        SAME(a.plen, e.hai.l_all[m]);
        SAME(a.prot, e.kiso[0].elm[m].l_tsk);
        SAME(a.xpos, e.hai.xg[m]);
        SAME(a.incl, e.hai.ang[m]);
        SAME(a.thk2, pile_wall::written_wall2(e.hai.wall[m]) * 1000);
        SAME(a.jpos, e.hai.wall[m].pos);
        const PileLayers& b = k.kub[m];
        ASSERT_EQ(b.n, e.kiso[0].elm[m].n);
        for (size_t j = 0; j < static_cast<size_t>(b.n); ++j) {
            SAME(b.l_len[j], e.kiso[0].elm[m].l[j]);
            SAME(b.l_dia[j], e.kiso[0].elm[m].d[j] * 1000);
            SAME(b.l_area[j], e.kiso[0].elm[m].a[j] * 1.0e4);
            SAME(b.l_inert[j], e.kiso[0].elm[m].i[j] * 1.0e8);
        }
    }
    for (size_t c = 0; c < kCases; ++c) {
        const int i = static_cast<int>(c);
        const CaseHead& h = k.kuh[c];
        EXPECT_EQ(h.name, g.tide_name[c]);
        SAME(h.level, to_depth(g.tide_lv[c]));
        EXPECT_EQ(h.kind, i >= g.nami_cnt ? 1 : 0);
        EXPECT_EQ(h.side, g.case_kind[c]);
        SAME(h.ll[0], e.hai.x[0]);
        SAME(h.ll[1], e.hai.x[1]);
        SAME(h.sum_li, e.hai.sum);
        SAME(h.g_ctr, e.hai.cen);
        SAME(h.v_x, e.kc.m[c]);
        SAME(h.h_y, e.kf[c].mh[1]);
        SAME(h.v_tot, e.kc.v[c]);
        SAME(h.x_res, e.kc.arm[c]);
        SAME(h.e_ecc, e.kc.ecc[c]);
        SAME(h.m_grp, e.kc.v[c] * e.kc.ecc[c]);
        const Reactions& x = k.khs[c];
        SAME(x.h_ext, e.kc.h[c]);
        SAME(x.v_ext, e.kc.v[c]);
        SAME(x.m_ext, e.kc.v[c] * e.kc.ecc[c]);
        SAME(x.dx, e.kc.dx[c] * 100);
        SAME(x.dy, e.kc.dy[c] * 100);
        SAME(x.alpha, e.kc.rot[c]);
        const vhm& v = *e.kc.vhm[c];
        for (size_t m = 0; m < 2; ++m) {
            const kui_elm& el = e.kiso[c].elm[m];
            const Springs& sp = k.kba[c][m];
            ASSERT_EQ(sp.n, el.n);
            for (size_t j = 0; j < static_cast<size_t>(sp.n); ++j) {
                SAME(sp.hh[j], el.l[j]);
                SAME(sp.kk[j], el.k[j]);
                SAME(sp.bt[j], el.beta[j]);
            }
            SAME_E(sp.k1, e.kiso[c].k1234[m][2]);
            SAME_E(sp.k2, e.kiso[c].k1234[m][3]);
            SAME_E(sp.k3, e.kiso[c].k1234[m][0]);
            SAME_E(sp.k4, e.kiso[c].k1234[m][1]);
            SAME_E(sp.kv, e.kiso[c].kv[m]);
            SAME(x.head[m][0], e.kc.dx[c] * 100);
            SAME(x.head[m][1], (e.hai.xg[m] * e.kc.rot[c] + e.kc.dy[c]) * 100);
            const double want_head[6] = {v.hs[m], v.hn[m], v.hm[m], v.hs[m], v.hn[m], v.hm[m]};
            for (size_t q = 0; q < 6; ++q) SAME(x.head[m][q + 2], want_head[q]);
            SAME(x.vs[m], e.st.v_star[c][m]);
            SAME(x.hs[m], e.st.h_star[c][m]);
            SAME(x.ms[m], e.st.m_star[c][m]);
            const MomentTable& t = k.kms[c][m];
            const kui_1m_tbl& fx = *v.tab_fix[m];
            const kui_1m_tbl& pn = *v.tab_pin[m];
            ASSERT_EQ(t.n, fx.n);
            for (size_t j = 0; j < static_cast<size_t>(t.n); ++j) {
                SAME(t.pit[j], fx.x[j]);
                SAME(t.dlt[j], fx.y[j] * 100);
                SAME(t.mom[j], fx.m[j]);
                SAME(t.sen[j], fx.s[j]);
                SAME(t.momp[j], pn.m[j]);
            }
            const size_t n = static_cast<size_t>(fx.n);
            SAME(t.xf, fx.x[n]);
            SAME(t.mf, fx.m[n]);
            SAME(t.xp, pn.x[n]);
            SAME(t.mp, pn.m[n]);
            SAME(t.rot, fx.theta[0]);
            SAME(t.disp, fx.y[0] * 100);
            SAME(t.xh, v.x_half[m]);
            SAME(t.mh, v.m_half[m]);
        }
        // Stresses at the maximum moment and below the joint; both share the case head.
        for (const auto& [got, src] : {std::pair{&k.kou[c], &e.out.strs[c]}, std::pair{&k.kour[c], &e.out.strsr[c]}}) {
            EXPECT_EQ(got->key.name, g.tide_name[c]);
            SAME(got->key.level, to_depth(g.tide_lv[c]));
            EXPECT_EQ(got->key.kind, i >= g.nami_cnt ? 1 : 0);
            EXPECT_EQ(got->key.side, g.case_kind[c] == 1 ? 1 : 2);
            EXPECT_EQ(got->key.uplift, c == 1 ? 1 : 2);
            for (size_t m = 0; m < 2; ++m) {
                const PileStress& p = got->p[m];
                SAME(p.n_ax, src->nf[m]);
                SAME(p.m_bd, src->mf[m]);
                SAME(p.buck_l, src->lk[m] * 100);
                SAME(p.gyr_r, src->ri[m] * 100);
                SAME(p.slend, src->lr[m]);
                SAME(p.sig_ba, src->sta[m] * 0.001);
                SAME(p.sig_ca, src->sca[m] * 0.001);
                SAME(p.a_sec, src->ak[m] * 1.0e4);
                SAME(p.z_sec, src->zk[m] * 1.0e6);
                SAME(p.sig_n, src->sc[m] * 0.001);
                SAME(p.sig_bc, src->sb[m] * 0.001);
                SAME(p.chk, src->ratio[m]);
                SAME(p.sig_t, src->sdif[m] * 0.001);
                for (size_t q = 0; q < 9; ++q) EXPECT_EQ(p.ck[q], src->kst[m][q]);
                SAME(p.slope, src->kcoef[m]);
                SAME(p.numer, src->knum[m]);
                SAME(p.cw_wt, src->w_plate[m]);
            }
        }
        // Bearing capacity.
        const BearingCase& bc = k.ksj[c];
        EXPECT_EQ(bc.key.uplift, c == 1 ? 1 : 2);
        for (size_t m = 0; m < 2; ++m) {
            const Bearing& b = bc.p[m];
            // The weight and result lines: values 6..16 and 18..31 of a driven pile's record,
            // 9..19 and 21..34 of an inner-excavated pile's (the nominal weight is not kept).
            const bool driven = dasetsu == 1;
            auto val = [&](int n) { return driven ? uckm_val(e.out.uckm[c][m], n) : nkbr_val(e.out.nkbr[c][m], n); };
            const double w[] = {b.gam, b.gam_w, b.w_a, b.w_l, b.w_lw, b.w1, b.w_a2, b.w_l2, b.w_lw2, b.w2, b.w_tot,
                                b.w_corr, b.w_chk, b.sj_b, b.sj_u, b.sj_f, b.ru, b.ra, b.p_ax, b.ac, b.gam_c, b.lc,
                                b.gam_wc, b.lcw, b.wc};
            for (int q = 0; q < 25; ++q) {
                const int from = (driven ? 6 : 9) + q + (q >= 11 ? 1 : 0);
                SAME(w[q], val(from)) << " value " << from;
            }
            SAME(b.sum_nl, val(1));
            SAME(b.sum_cal, val(2));
            // The tip line: driven N1, N2, Ap, N, Cp; tip treatment 1 by road-bridge rules Ap, qd,
            // N, a; by fishing-port rules values 6, 5 and 3.
            if (driven) {
                EXPECT_EQ(b.bcode, e.out.uckm[c][m].tip_clay);
                SAME(b.tipv[0], g.sentan_n[m]);
                SAME(b.tipv[1], g.heikin_n[m]);
                for (int q = 2; q < 5; ++q) SAME(b.tipv[q], val(q + 1));
            } else {
                EXPECT_EQ(b.bcode, e.out.nkbr[c][m].tip_m);
                const int tip[] = {3, 4, 5, 6};
                const int tip3[] = {6, 5, 3};
                for (size_t q = 0; q < (dasetsu == 3 ? 3u : 4u); ++q)
                    SAME(b.tipv[q], val(dasetsu == 3 ? tip3[q] : tip[q]));
            }
            const auto layer = [&](auto& a) {
                EXPECT_EQ(b.pull, a.pp);
                EXPECT_EQ(b.nl, a.nl);
                EXPECT_EQ(b.wcorr_sw, a.w_opt);
                EXPECT_EQ(b.slip_sw, a.slip_any);
                EXPECT_EQ(b.two_sw, a.joint);
                for (size_t j = 0; j < static_cast<size_t>(b.nl); ++j) {
                    const bool none = a.code[j] >= 3;
                    SAME(b.sj_l[j], a.ls[j]);
                    SAME(b.sj_n[j], none ? 0.0 : a.ns[j]);
                    SAME(b.sj_2nl[j], a.fs_s[j]);
                    SAME(b.sj_ca[j], none ? 0.0 : a.cs[j]);
                    SAME(b.sj_cal[j], a.fs_c[j]);
                    EXPECT_EQ(b.sj_tau[j], a.slip[j]);
                }
            };
            if (dasetsu == 1)
                layer(e.out.uckm[c][m]);
            else
                layer(e.out.nkbr[c][m]);
        }
    }
    // Negative skin friction, from the governing case 0 of each pile.
    ASSERT_TRUE(k.neg_on);
    for (size_t m = 0; m < 2; ++m) {
        const NegFriction& f = k.fsm[m];
        const p_neg_f& n = e.out.neg[0][m];
        EXPECT_EQ(f.name, g.tide_name[0]);
        SAME(f.level, to_depth(g.tide_lv[0]));
        EXPECT_EQ(f.kind, 0);
        EXPECT_EQ(f.side, 1);
        EXPECT_EQ(f.pile_no, static_cast<int>(m) + 1);
        SAME(f.rp, n.rp);
        SAME(f.f_ra, n.ra_2);
        SAME(f.f_sig, n.sa_n);
        SAME(f.f_sig15, n.sf_n);
        SAME(f.f_sigf, n.sf);
        SAME(f.f_ae, n.ae);
        SAME(f.f_din, n.di);
        SAME(f.chk1, n.ra_lim_b);
        SAME(f.chk2, n.ra_lim_p);
        // A case that pulls the pile out carries the terms of its push-in allowable.
        if (f.ra_push == 1) {
            SAME(f.push.qd, n.push.qd);
            SAME(f.push.ap, n.push.ap);
            SAME(f.push.u, n.push.u);
            SAME(f.push.sum, n.push.sum);
            SAME(f.push.ru, n.push.ru);
            SAME(f.push.n, n.push.n);
            SAME(f.push.w, n.push.w);
            SAME(f.push.wc, n.push.wc);
        }
        if (dasetsu == 1) {
            const p_ru_uckm& a = e.out.uckm[0][m];
            // Layer 1 is of soil kind 2 inside the layer limit: one shaft line, then the bearing
            // layers from the limit on.
            EXPECT_EQ(f.ns, 1);
            EXPECT_EQ(f.nt, 3);
            EXPECT_EQ(f.fbear, a.tip_clay);
            SAME(f.f_l[0], a.ls[0]);
            SAME(f.f_n[0], a.ns[0]);
            SAME(f.f_c3[0], a.ng_s[0]);
            SAME(f.f_c4[0], a.cs2[0] * 2);   // no slip layer: doubled
            SAME(f.f_c5[0], a.ng_c[0]);
            for (size_t j = 1; j < 3; ++j) {
                SAME(f.f_l[j], a.ls[j + 1]);
                SAME(f.f_n[j], a.ns[j + 1]);
                SAME(f.f_c3[j], a.ng_s[j + 1]);
                SAME(f.f_c4[j], a.cs2[j + 1]);
                SAME(f.f_c5[j], a.ng_c[j + 1]);
            }
            SAME(f.ftipv[0], g.sentan_n[m]);
            SAME(f.ftipv[1], g.heikin_n[m]);
            SAME(f.ftipv[3], uckm_val(a, 5));
            SAME(f.rnf, a.rnf);
        } else {
            const p_ru_nkbr& a = e.out.nkbr[0][m];
            EXPECT_EQ(f.ns, 2);
            EXPECT_EQ(f.nt, 4);
            EXPECT_EQ(f.ftip, a.tip_m);
            for (size_t j = 0; j < 4; ++j) {
                const bool none = j < 2 && (a.code[j] == 0 || a.code[j] == 2 || a.code[j] == 3);
                SAME(f.f_l[j], a.ls[j]);
                SAME(f.f_n[j], none ? 0.0 : a.ns[j]);
                SAME(f.f_c3[j], a.ng_s[j]);
                SAME(f.f_c4[j], none ? 0.0 : j < 2 ? a.cs[j] : a.cs2[j]);
                SAME(f.f_c5[j], a.ng_c[j]);
            }
            SAME(f.rnf, a.rnf);
            // The tip values Rp was computed with: qd_all (tip treatment 1, with its N and
            // embedment ratio), or the fishing-port rules' eta and N.
            if (dasetsu == 2) {
                SAME(f.ftipv[0], a.qd_all);
                SAME(f.ftipv[1], a.tip_in2);
                SAME(f.ftipv[2], a.tip_in1);
            } else {
                SAME(f.ftipv[0], a.tip_in1);
                SAME(f.ftipv[1], a.tip_in2);
            }
        }
        // The sums and the tip geometry: values 32..35, 20 and 21 of a driven pile's record, three
        // places later in an inner-excavated pile's, and the Ap of Rp (ap_3).
        const int o = dasetsu == 1 ? 0 : 3;
        auto val = [&](int n) { return dasetsu == 1 ? uckm_val(e.out.uckm[0][m], n) : nkbr_val(e.out.nkbr[0][m], n); };
        const double got[] = {f.bsum3, f.bsum5, f.ssum3, f.ssum5, f.f_b, f.f_u};
        const int from[] = {32, 33, 34, 35, 20, 21};
        for (size_t q = 0; q < 6; ++q) SAME(got[q], val(from[q] + o)) << " value " << from[q] + o;
        SAME(f.f_ap, dasetsu == 1 ? e.out.uckm[0][m].ap_3 : e.out.nkbr[0][m].ap_3);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, KuihanRoundTrip, testing::Values(1, 2, 3));

}  // namespace
