// CWALL.SIK from the engine's own writers (p_gaibu and p_cwall) to the report's reader: every
// record the writers print is filled with distinct values, and every value the report keeps is
// compared with its source at the precision the file prints. Goda's formula with a seismic case,
// and Kuroda/Hiroi with a standing wave and a breaking crest and trough.
#include "gaibu.h"
#include "numeric.h"
#include "p_cwall.h"
#include "p_gaibu.h"
#include "rd_files.h"
#include "rnd_unit.h"
#include "round_trip.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The engine's side of the test: the records handed to p_gaibu and p_cwall, filled by the
// constructor. It also sets the global gaibu, so a second instance would replace the settings the
// first one was built with, and the checks read their expected values from both places.
struct Cwall {
    inp_rec in;
    antei_rec an;
    std::vector<tskj> tsk;
    p_ki_case pk{};
    ka_case kc{};
    std::vector<trai_t> trai;
    std::vector<kui_f> kf;
    // One sequence serves the constructor and the helpers, so values of different records differ
    // as well and a number read into the wrong table is noticed.
    Seq s;

    // Builds one wave case's pressure on the face: two segments, each entry a pair for its two
    // ends or its two force pieces. The lists hold three entries while n is 2, and the checks read
    // the first two.
    kajyu pressure() {
        kajyu k{};
        k.n = 2;
        for (auto* v : {&k.z, &k.p, &k.f, &k.y, &k.m}) {
            v->resize(3);
            for (auto& a : *v) a = {s.d(), s.d()};
        }
        k.p[1][1] = k.p[1][0];   // a uniform segment: one rectangle
        // Entries 0 and 2 are the ones compared, as the sum of the forces and of the moments;
        // entry 1 stays 0.
        k.sum[0] = s.d(), k.sum[2] = s.d();
        return k;
    }

    // Builds a weight table of n pieces. The totals are numbers of their own and not the sums of
    // the pieces, so the comparison fails if the report adds up the pieces instead of keeping the
    // printed totals.
    std::unique_ptr<c_jijyu> weights(int n) {
        auto w = std::make_unique<c_jijyu>();
        w->n = n;
        w->kh = s.d();
        for (int i = 0; i < n; ++i) {
            // For three pieces pm runs 1, 2, 1 and type runs 1, 1, 2. The two patterns differ, so
            // a reader that swaps the columns is caught at the second piece.
            w->pm[i] = 1 + i % 2, w->type[i] = 1 + (i / 2) % 2;   // added or taken off; triangle or rectangle
            for (double* v : {&w->a[i], &w->b[i], &w->gam[i], &w->w[i], &w->x[i], &w->wx[i], &w->hw[i], &w->y[i],
                              &w->hwy[i]})
                *v = s.d();
        }
        for (double* v : {&w->sum_w, &w->sum_hw, &w->sum_wx, &w->sum_hwy}) *v = s.d();
        return w;
    }

    // Index 0 of the second dimension is a line's start and index 1 its end; the report keeps them
    // as sx, sy and ex, ey.
    void lines(j_bnkt& b, int n) {
        b.n = n;
        for (int k = 0; k < n; ++k) b.x[k][0] = s.d(), b.y[k][0] = s.d(), b.x[k][1] = s.d(), b.y[k][1] = s.d();
    }

    // wave_sw 1: a crest and its trough at the first level and a seismic case; 2: a standing
    // crest, then a breaking crest and its trough at the second level, no seismic case.
    explicit Cwall(int wave_sw) {
        // The three numbers are the kinds of the cases. The checks take 1 and 3 as crests and 2
        // and 4 as troughs, with 3 and 4 the breaking pair.
        round_trip_gaibu(s, wave_sw == 1 ? std::initializer_list<int>{1, 2, 1} : std::initializer_list<int>{1, 3, 4});
        Gaibu& g = gaibu;
        // A trough case follows the crest case of its level, as the engine orders them.
        const int trough = wave_sw == 1 ? 1 : 2;
        // For wave_sw 1 case 1 takes the level of case 0, for wave_sw 2 case 2 that of case 1. The
        // settings read through case_tide are therefore shared by a crest and its trough.
        g.case_tide[trough] = g.case_tide[trough - 1];
        for (int t = 0; t < kTideRoom; ++t) {
            g.tide_lv[t] -= 20;   // the first levels above the superstructure bottom
            // Waves studied at the levels of the wave cases (a seismic case needs no level of its own here).
            g.kento_sw[t] = t < (wave_sw == 1 ? 1 : 2) ? 1 + t % 2 : 3;
            // Alternates 1, 0, 1, 0 over the levels, so that the Goda check of hd_mode depends on
            // the right level being looked up.
            g.saiha_sw[t] = 1 - t % 2;
            g.namicho_sw[t] = 1;
            g.nami_t[t] = s.d(), g.nami_h13[t] = s.d(), g.nami_beta[t] = s.d();
        }
        g.wave_sw = wave_sw;
        g.kijun_sw = 2;
        g.shindo_sw = 1;
        for (double* v : {&g.shindo_f1, &g.shindo_f2, &g.shindo_f3, &g.shindo, &g.jbk_top, &g.jbk_btm, &g.cw_btm,
                          &g.mound_d, &g.jiban_d, &g.taiyo_nen, &g.cw_gamma, &g.cw_gamma_w, &g.cw_dim6,
                          &g.cw_pile_ofs, &g.fck_sup, &g.fck_cw, &g.joint_red, &g.kui_pitch, &g.hats_lam1,
                          &g.hats_lam2, &g.cw_area, &g.cw_w_air, &g.cw_w_sub, &g.cw_kw, &g.jbk_btm_lv, &g.gam_cl})
            *v = s.d();
        for (double& v : g.cw_dim) v = s.d();
        g.cw_type = 5;
        g.kui_type2[0] = 2, g.kui_type2[1] = 1;
        g.dasetsu_sw = 2, g.sentan_sw = 2;
        // The flag is set for the rear pile; the report has a single neg_sw, and the check expects
        // it to be this one.
        g.fneg_sw[1] = 1, g.kui_cut_sw = 1, g.mom_sw = 1, g.cwwt_sw = 1, g.sekkei_sw = 1;
        g.h14_fric_sw = 1, g.crack_sw = 2, g.enso_sw = 2;
        // Of the three cases the first nami_cnt are wave cases and the rest seismic: one seismic
        // case remains for wave_sw 1 and none for wave_sw 2.
        g.nami_cnt = wave_sw == 1 ? 2 : 3;
        g.jbk_cnt = 4;
        in.pts.n = 4;
        for (int k = 0; k < 4; ++k) in.pts.x.push_back(s.d()), in.pts.y.push_back(s.d());
        kui_hai& h = in.hai;
        h.n = 2;
        for (int p = 0; p < 2; ++p) {
            double pos = 0.0;
            // The change position is drawn along with the pile's other values and only afterwards
            // brought onto the pile, which needs len and ume to be filled already.
            for (double* v : {&h.x[p], &h.ume[p], &h.len[p], &pos, &h.ang[p], &h.l_all[p], &h.xg[p]}) *v = s.d();
            // The front pile changes its wall and steel; the rear one has one of each.
            // The engine's change lies on the millimetre (pile_wall::change_position), on the pile.
            pos = rnd_dec(std::fmod(std::fabs(pos), h.len[p] - h.ume[p]), 3);
            // By now pos is a remainder by the length less the embedment, rounded to three
            // decimals: a draw of 30.2 on a free length of 12.5 would give 5.2. The front pile
            // goes from steel 1 to 2 and from wall 0.012 to 0.009; the rear one is built with the
            // change flag off.
            h.wall[p] = pile_wall::pile_with(p == 0, pos, 0.012 + 0.001 * p, 0.009, p == 0 ? 1 : 2,
                                             g.kui_type2[p]);
            h.dia[p] = 0.8 + 0.1 * p;
        }
        for (int side = 0; side < 2; ++side) {
            dositu& d = in.soil[side];
            // The sides get two and three layers, so a count taken from the wrong side shows. The
            // same holds for the corrosion ranges below.
            d.n = 2 + side;
            for (int k = 0; k < d.n; ++k) {
                for (double* v : {&d.z[k], &d.c0[k], &d.k[k], &d.kh[k]}) *v = s.d();
                // Small whole numbers with different patterns: over three layers n_use is 10, 11,
                // 12, fric 0, 1, 2 and kmeth 5, 4, 3.
                d.n_use[k] = 10 + k, d.fric[k] = k, d.kmeth[k] = 5 - k;
            }
            fsk_tbl_rec& f = g.fsk_tbl[side];
            f.n = 2 + side;
            for (int k = 0; k < f.n; ++k) f.upper[k] = s.d(), f.lower[k] = s.d(), f.rate[k] = s.d();
        }
        tsk.resize(3);
        for (tskj& t : tsk) {
            // n is 1 although x and q hold two segments; the report is expected to take both and
            // place them after the two of the face.
            t.n = 1;
            t.x = {{s.d(), s.d()}, {s.d(), s.d()}};
            t.q = {{s.d(), s.d()}, {s.d(), s.d()}};
        }
        // Each case gets the records of all the formulas, whichever wave_sw applies. The values
        // differ, so a number taken from the wrong formula's record fails the comparison.
        for (int i = 0; i < 3; ++i) {
            an.kajyus[i] = std::make_unique<kajyu>(pressure());
            auto a = std::make_unique<aid>();
            for (double* v : {&a->L, &a->H, &a->hmax, &a->eta, &a->p1, &a->p2, &a->p3, &a->h, &a->hb, &a->hd, &a->d,
                              &a->beta, &a->a1, &a->a2, &a->a2a, &a->a2b, &a->a3})
                *v = s.d();
            an.aids[i] = std::move(a);
            auto y = std::make_unique<gyo_nami>();
            for (double* v : {&y->H, &y->L, &y->pb, &y->p1, &y->p2, &y->delta, &y->cw, &y->h}) *v = s.d();
            an.gyos[i] = std::move(y);
            auto b = std::make_unique<sih>();
            for (double* v : {&b->eta, &b->p, &b->h, &b->H, &b->beta}) *v = s.d();
            an.sihs[i] = std::move(b);
        }
        // Level 1 is left without an uplift record, so the report has to skip it and still name
        // the second entry after level 2.
        for (int t : {0, 2}) {
            auto y = std::make_unique<yoatsu>();
            for (double* v : {&y->H, &y->pu, &y->B, &y->Pu, &y->x, &y->Mu}) *v = s.d();
            an.yoatsus[t] = std::move(y);
        }
        an.ds = std::make_unique<dsiat>();
        for (double* v : {&an.ds->kh, &an.ds->wl, &an.ds->P, &an.ds->y, &an.ds->h, &an.ds->arm, &an.ds->M,
                          &an.ds->c, &an.ds->y2, &an.ds->yb, &an.ds->pb})
            *v = s.d();
        an.jijyu = weights(3);
        lines(an.bnkt, 2);
        // Buoyancy is stored by tide level and not by case, so each level has a table and a
        // division line ready for whichever crest refers to it.
        for (int t = 0; t < kTideRoom; ++t) {
            an.fu_jijyu[t] = weights(2);
            an.fu_bnkt[t] = std::make_unique<j_bnkt>();
            lines(*an.fu_bnkt[t], 1);
        }
        pk.cnt = kc.cnt = 3;
        trai.resize(3);
        kf.resize(3);
        for (int i = 0; i < 3; ++i) {
            // Marks the cases behind the wave cases as seismic: 0, 0, 1 for wave_sw 1 and 0, 0, 0
            // for wave_sw 2. The force summary must return these as its kinds.
            pk.eq[i] = i >= g.nami_cnt ? 1 : 0;
            trai_t& t = trai[static_cast<size_t>(i)];
            t.n = 2;
            t.name[0] = "ROW" + std::to_string(i);   // the second row has no name
            for (int r = 0; r < 2; ++r)
                for (double* v : {&t.v[r], &t.h[r], &t.mv[r], &t.mh[r]}) *v = s.d();
            kui_f& k = kf[static_cast<size_t>(i)];
            k.pitch = g.kui_pitch;
            for (int r = 0; r < 2; ++r)
                for (double* v : {&k.v[r], &k.h[r], &k.mv[r], &k.mh[r]}) *v = s.d();
        }
    }
};

// The parameter is the wave_sw handed to Cwall.
class CwallRoundTrip : public testing::TestWithParam<int> {};

TEST_P(CwallRoundTrip, EveryValueTheReportKeepsIsTheOneTheEngineWrote) {
    const int wave_sw = GetParam();
    // Has to come before the writers, since building it also fills the global that g refers to and
    // from which the expected values are taken.
    Cwall e(wave_sw);
    const Gaibu& g = gaibu;
    qpx_test::TempDir dir;
    {
        TextWriter f(dir.path(), "cwall.sik");
        // Both writers share one open file: the settings block goes first and the tables follow.
        // Closing it before rd_cwall makes sure that buffered text has reached the disk.
        p_gaibu(f, e.in.hai);
        p_cwall(f, e.in, e.an, e.tsk, e.pk, e.kc, e.trai, e.kf);
        f.close();
    }
    Report r;
    rd_cwall(r, dir.path());
    const CwallTables& c = r.cw;
    // The gaibu block.
    EXPECT_EQ(c.kijun_sw, 2);
    SAME(c.seis_fac[0], g.shindo_f1);
    SAME(c.seis_fac[1], g.shindo_f2);
    SAME(c.seis_fac[2], g.shindo_f3);
    SAME(c.shindo, g.shindo);
    EXPECT_EQ(c.seis_mode, 1);
    EXPECT_EQ(c.pile_rows, 2);
    for (int t = 0; t < 4; ++t) {
        SAME(c.tide_lv[t], to_depth(g.tide_lv[t]));
        EXPECT_EQ(c.study_sw[t], g.kento_sw[t]);
    }
    EXPECT_EQ(c.tide_name, "LVL4");
    SAME(c.sup_top, to_depth(g.jbk_top));
    SAME(c.sup_btm, to_depth(g.jbk_btm));
    SAME(c.cw_btm_lv, to_depth(g.cw_btm));
    SAME(c.mound_lv, to_depth(g.mound_d));
    SAME(c.ground_lv, to_depth(g.jiban_d));
    SAME(c.service_life, g.taiyo_nen);
    EXPECT_EQ(c.cw_type, 5);
    // The report's index is shifted here: its entry 7 is the engine's entry 6, and its entry 8
    // comes from the separate cw_dim6. Entries 0 to 5 keep their index and are compared further
    // down.
    SAME(c.cw_dim[7], g.cw_dim[6]);
    SAME(c.cw_dim[8], g.cw_dim6);
    SAME(c.cw_pile_off, g.cw_pile_ofs);
    SAME(c.fck_sup, g.fck_sup);
    SAME(c.fck_cw, g.fck_cw);
    SAME(c.joint_red, g.joint_red);
    EXPECT_EQ(c.dasetsu_sw, 2);
    EXPECT_EQ(c.tip_cond, 2);
    SAME(c.kui_pitch, g.kui_pitch);
    EXPECT_EQ(c.neg_sw, 1);   // the rear pile's flag
    EXPECT_EQ(c.hcut_sw, 1);
    EXPECT_EQ(c.mt_mode, 1);
    EXPECT_EQ(c.cwwt_sw, 1);
    SAME(c.p_lambda[0], g.hats_lam1);
    SAME(c.p_lambda[1], g.hats_lam2);
    EXPECT_EQ(c.sekkei_sw, 1);
    // Structure, piles, soil.
    EXPECT_EQ(c.cw_kind, 0);
    ASSERT_EQ(c.sup_n, 4);
    for (size_t k = 0; k < 4; ++k) {
        SAME(c.sup_x[k], e.in.pts.x[k]);
        SAME(c.sup_y[k], e.in.pts.y[k]);
    }
    const kui_hai& h = e.in.hai;
    for (int p = 0; p < 2; ++p) {
        SAME(c.kui_pos[p], h.x[p]);
        SAME(c.kui_emb[p], h.ume[p]);
        SAME(c.kui_len[p], h.len[p]);
        SAME(c.kui_dia[p], h.dia[p]);
        // The pile's record is the engine's: the front pile changes (SKK400 above, SKK490
        // below); the rear one does not, and its typed lower steel (SKK400) is not its steel.
        const pile_wall::Pile& w = c.pile[p];
        EXPECT_EQ(w.change, h.wall[p].change) << p;
        SAME(w.pos, h.wall[p].pos);
        for (int part : {pile_wall::kAbove, pile_wall::kBelow}) {
            // The walls are compared to within 1e-12, far below a printed digit, so the value read
            // has to be the same number and not merely one that prints alike.
            EXPECT_NEAR(w.wall[part], h.wall[p].wall[part], 1e-12) << p << " " << part;
            EXPECT_EQ(w.steel[part], h.wall[p].steel[part]) << p << " " << part;
        }
        SAME(c.kui_ang[p], h.ang[p]);
        const dositu& d = e.in.soil[p];
        ASSERT_EQ(c.dst[p].n, d.n);
        for (size_t k = 0; k < static_cast<size_t>(d.n); ++k) {
            SAME(c.dst[p].lvl[k], to_depth(d.z[k]));
            SAME(c.dst[p].c0[k], d.c0[k]);
            SAME(c.dst[p].k[k], d.k[k]);
            EXPECT_EQ(c.dst[p].fric[k], d.fric[k]);
            EXPECT_EQ(c.dst[p].kmeth[k], d.kmeth[k]);
            SAME(c.dst[p].nval[k], d.n_use[k]);
            SAME(c.dst[p].khe0[k], d.kh[k]);
        }
    }
    // Wave cases: head, pressure segments (the face, then the protruding pile), formula values.
    ASSERT_EQ(c.nami_cnt, g.nami_cnt);
    // This switch is expected to follow from the cases: on with the seismic case of wave_sw 1, off
    // for wave_sw 2.
    EXPECT_EQ(c.jisin_sw, wave_sw == 1 ? 1 : 0);
    for (size_t i = 0; i < static_cast<size_t>(c.nami_cnt); ++i) {
        const int kind = g.case_kind[i];
        const int iz = g.case_tide[i];
        EXPECT_EQ(c.ha[i].name, g.tide_name[iz]);
        SAME(c.ha[i].level, to_depth(g.tide_lv[iz]));
        // The breaking kinds fold onto the two sides: 1 and 3 give side 1, 2 and 4 give side 2.
        EXPECT_EQ(c.ha[i].side, kind == 3 ? 1 : kind == 4 ? 2 : kind);
        // For wave_sw 2 the kinds 1, 3, 4 must give the formulas 2, 3, 3; for wave_sw 1 both wave
        // cases stay at 1.
        EXPECT_EQ(c.ha[i].formula, wave_sw == 2 && kind >= 3 ? 3 : wave_sw);
        const kajyu& k = *e.an.kajyus[i];
        const PressureDiagram& p = c.hp[i];
        ASSERT_EQ(p.n, 2 + 2);
        for (size_t q = 0; q < 4; ++q) {
            // Positions 0 and 1 are the face from the pressure record, positions 2 and 3 the
            // protruding pile from tsk, read there at q - 2.
            const bool face = q < 2;
            const auto& z = face ? k.z[q] : e.tsk[i].x[q - 2];
            const auto& v = face ? k.p[q] : e.tsk[i].q[q - 2];
            // The face's levels have the opposite sign to those of the pile segments, hence the
            // minus before to_depth on one side only. Pressures are expected without sign in both.
            SAME(p.seg_y1[q], face ? to_depth(-z[0]) : to_depth(z[0]));
            SAME(p.seg_p1[q], std::fabs(v[0]));
            SAME(p.seg_y2[q], face ? to_depth(-z[1]) : to_depth(z[1]));
            SAME(p.seg_p2[q], std::fabs(v[1]));
        }
        // Segment 1 was given equal pressures at its ends and must be marked uniform; segment 0
        // has two different ones.
        EXPECT_EQ(p.uni[1], 1);
        EXPECT_EQ(p.uni[0], 0);
        const FormulaParams& f = c.hg[i];
        if (wave_sw == 1) {
            const aid& a = *e.an.aids[i];
            const double got[] = {f.wave_len, f.h13, f.hd, f.eta, f.period, f.p1, f.p2, f.p3, f.depth_h, f.depth_hb,
                                  f.alpha1, f.alpha2a, f.alpha2b, f.alpha2, f.alpha3, f.depth_d, f.depth_h2, f.beta,
                                  f.lambda1, f.lambda2};
            // The period comes from the wave settings of the case's level, the two lambdas from
            // the general settings, and the rest from the Goda record. Note that hd is matched
            // with hmax, while the record's own hd goes to depth_h2.
            const double want[] = {a.L, a.H, a.hmax, a.eta, g.nami_t[iz], a.p1, a.p2, a.p3, a.h, a.hb, a.a1, a.a2a,
                                   a.a2b, a.a2, a.a3, a.d, a.hd, a.beta, g.hats_lam1, g.hats_lam2};
            for (size_t q = 0; q < std::size(got); ++q) SAME(got[q], want[q]) << " Goda " << q;
            EXPECT_EQ(f.hd_mode, g.saiha_sw[iz]);
        } else if (kind == 1) {
            const gyo_nami& y = *e.an.gyos[i];
            const double got[] = {f.hd, f.wave_len, f.p3, f.p1, f.h13, f.p2, f.eta, f.depth_d, f.depth_h, f.period,
                                  f.beta};
            // The report's shared fields hold other quantities here than for Goda: hd takes the
            // record's H, eta its delta, depth_d its cw and p3 its pb, while h13 is read from the
            // settings of the level.
            const double want[] = {y.H, y.L, y.pb, y.p1, g.nami_h13[iz], y.p2, y.delta, y.cw, y.h, g.nami_t[iz],
                                   g.nami_beta[iz]};
            for (size_t q = 0; q < std::size(got); ++q) SAME(got[q], want[q]) << " standing " << q;
        } else {
            const sih& b = *e.an.sihs[i];
            const gyo_nami& y = *e.an.gyos[i];
            const double got[] = {f.eta, f.p3, f.depth_h, f.hd, f.beta, f.h13};
            const double crest[] = {b.eta, b.p, b.h, b.H, b.beta, g.nami_h13[iz]};
            const double trough[] = {y.delta, y.p1, y.h, y.H, 0.0, g.nami_h13[iz]};
            // A breaking crest is checked against the sih record and its trough against the
            // gyo_nami record. The trough is expected with beta 0, although the settings hold an
            // angle for that level.
            for (size_t q = 0; q < 6; ++q) SAME(got[q], kind == 3 ? crest[q] : trough[q]) << " breaking " << q;
        }
        // The wave force pieces: two triangles of the first segment, one rectangle of the second.
        const WaveForces& w = c.hgm[i];
        // Two pieces for the varying segment and one for the uniform one make three. Shape 0 is a
        // triangle, shape 1 a rectangle.
        ASSERT_EQ(w.n, 3);
        EXPECT_EQ(w.shape[0], 0);
        SAME(w.inten[0], k.p[0][0]);
        SAME(w.force[1], k.f[0][1]);
        SAME(w.arm[1], k.y[0][1]);
        SAME(w.moment[1], k.m[0][1]);
        // The height is not printed as such in the source record; it is the distance between the
        // segment's two converted end levels.
        SAME(w.height[0], to_depth(-k.z[0][0]) - to_depth(-k.z[0][1]));
        EXPECT_EQ(w.shape[2], 1);
        // The rectangle carries both halves of its segment: halves of 12 and 8 would have to
        // appear as one force of 20.
        SAME(w.force[2], k.f[1][0] + k.f[1][1]);
        SAME(w.sum_force, k.sum[0]);
        SAME(w.sum_moment, k.sum[2]);
    }
    // Uplift at two tide levels, dynamic water pressure with the seismic case.
    ASSERT_EQ(c.yat_cnt, 2);
    // The report's entries 0 and 1 belong to the levels 0 and 2, the two that were given an uplift
    // record.
    for (size_t q = 0; q < 2; ++q) {
        const yoatsu& y = *e.an.yoatsus[q * 2];
        EXPECT_EQ(c.yat[q].name, g.tide_name[q * 2]);
        SAME(c.yat[q].level, to_depth(g.tide_lv[q * 2]));
        const double got[] = {c.yat[q].pu, c.yat[q].wave_h, c.yat[q].width, c.yat[q].force, c.yat[q].arm,
                              c.yat[q].moment};
        const double want[] = {y.pu, y.H, y.B, y.Pu, y.x, y.Mu};
        for (size_t k = 0; k < 6; ++k) SAME(got[k], want[k]) << " uplift " << k;
    }
    if (wave_sw == 1) {
        const dsiat& d = *e.an.ds;
        EXPECT_EQ(c.dsa.name, g.tide_name[2]);
        const double got[] = {c.dsa.kh, c.dsa.force, c.dsa.depth_y, c.dsa.depth_h, c.dsa.arm, c.dsa.moment,
                              c.dsa.kd, c.dsa.p_sup, c.dsa.p_cwb};
        // The next to last value is derived: twice c times the root of y2, rounded to three
        // decimals. With c 1.5 and y2 4 it would be 6. The record's y2 and yb are not compared
        // directly.
        const double want[] = {d.kh, d.P, d.y, d.h, d.arm, d.M, d.c, rnd_dec(2.0 * d.c * std::sqrt(d.y2), 3), d.pb};
        for (size_t k = 0; k < std::size(got); ++k) SAME(got[k], want[k]) << " dsa " << k;
    }
    // Self weight with its division lines, buoyancy of the crest cases.
    const auto weight = [](const WeightRec& w, const c_jijyu& j, const j_bnkt& b) {
        ASSERT_EQ(w.n, j.n);
        SAME(w.kh, j.kh);
        for (size_t k = 0; k < static_cast<size_t>(j.n); ++k) {
            EXPECT_EQ(w.pm[k], j.pm[k]);
            EXPECT_EQ(w.tri[k], j.type[k]);
            const double got[] = {w.base[k], w.pc_height[k], w.unit_wt[k], w.weight[k], w.arm_x[k], w.mom_x[k],
                                  w.arm_y[k], w.mom_y[k], w.hforce[k]};
            const double want[] = {j.a[k], j.b[k], j.gam[k], j.w[k], j.x[k], j.wx[k], j.y[k], j.hwy[k], j.hw[k]};
            for (size_t q = 0; q < 9; ++q) SAME(got[q], want[q]) << " piece " << k << " " << q;
        }
        SAME(w.sum_w, j.sum_w);
        SAME(w.sum_h, j.sum_hw);
        SAME(w.sum_wx, j.sum_wx);
        SAME(w.sum_hy, j.sum_hwy);
        ASSERT_EQ(w.ndiv, b.n);
        for (size_t k = 0; k < static_cast<size_t>(b.n); ++k) {
            SAME(w.sx[k], b.x[k][0]);
            SAME(w.sy[k], b.y[k][0]);
            SAME(w.ex[k], b.x[k][1]);
            SAME(w.ey[k], b.y[k][1]);
        }
    };
    weight(c.blk, *e.an.jijyu, e.an.bnkt);
    // Troughs are left out, because buoyancy and curtain wall weight are expected once per crest.
    // That gives case 0 for wave_sw 1 and the cases 0 and 1 for wave_sw 2.
    std::vector<int> crest;
    for (int i = 0; i < g.nami_cnt; ++i)
        if (g.case_kind[i] != 2 && g.case_kind[i] != 4) crest.push_back(i);
    ASSERT_EQ(c.frk_cnt, static_cast<int>(crest.size()));
    ASSERT_EQ(c.tzn_cnt, static_cast<int>(crest.size()));
    for (size_t q = 0; q < crest.size(); ++q) {
        const int iz = g.case_tide[crest[q]];
        EXPECT_EQ(c.frk[q].name, g.tide_name[iz]);
        weight(c.frk[q].w, *e.an.fu_jijyu[iz], *e.an.fu_bnkt[iz]);
        const CwWeight& t = c.tzn[q];
        EXPECT_EQ(t.name, g.tide_name[iz]);
        const double got[] = {t.area, t.gamma, t.gamma_sub, t.w_air, t.w_sub, t.hforce, t.kh};
        // The weight in air is expected to be 0 when the engine's tide level is 0 or less; the
        // submerged weight is kept either way.
        const double want[] = {g.cw_area, g.cw_gamma, g.cw_gamma_w, g.tide_lv[iz] <= 0 ? 0.0 : g.cw_w_air,
                               g.cw_w_sub, g.cw_kw, g.shindo};
        for (size_t k = 0; k < 7; ++k) SAME(got[k], want[k]) << " curtain wall " << k;
    }
    for (int k = 0; k < 6; ++k) SAME(c.cw_dim[k], g.cw_dim[k]);
    // External-force summary.
    ASSERT_EQ(c.gai_cnt, 3);
    SAME(c.gai_width, g.kui_pitch);
    for (size_t i = 0; i < 3; ++i) {
        const ForceSummary& z = c.zgai[i];
        EXPECT_EQ(z.name, g.tide_name[g.case_tide[i]]);
        EXPECT_EQ(z.kind, e.pk.eq[i]);
        // Unlike the wave tables, this summary also covers the seismic case, whose kind 1 puts it
        // on side 1.
        EXPECT_EQ(z.side, g.case_kind[i] == 1 || g.case_kind[i] == 3 ? 1 : 2);
        SAME(z.level, to_depth(g.tide_lv[g.case_tide[i]]));
        ASSERT_EQ(z.n, 2);
        const trai_t& t = e.trai[i];
        EXPECT_EQ(z.rname[0], t.name[0]);
        // The row without a name has to come back as an empty text, with its four values still in
        // their own columns.
        EXPECT_EQ(z.rname[1], "");
        for (size_t k = 0; k < 2; ++k) {
            SAME(z.rv[k], t.v[k]);
            SAME(z.rh[k], t.h[k]);
            SAME(z.rvx[k], t.mv[k]);
            SAME(z.rhy[k], t.mh[k]);
        }
        for (size_t l = 0; l < 2; ++l) {
            const kui_f& k = e.kf[i];
            // The four columns are vertical force, horizontal force and the moment of each, in the
            // order v, h, mv, mh.
            SAME(z.tot[l][0], k.v[l]);
            SAME(z.tot[l][1], k.h[l]);
            SAME(z.tot[l][2], k.mv[l]);
            SAME(z.tot[l][3], k.mh[l]);
        }
    }
    // Corrosion ranges: the last one ends at the pile tip.
    for (int p = 0; p < 2; ++p) {
        const fsk_tbl_rec& f = g.fsk_tbl[p];
        ASSERT_EQ(c.fsk[p].n, f.n);
        for (size_t k = 0; k < static_cast<size_t>(f.n); ++k) {
            const bool last = static_cast<int>(k) == f.n - 1;
            SAME(c.fsk[p].z_top[k], f.upper[k]);
            // For the last range the typed lower bound is not expected back. The pile's full
            // length is turned into a depth by the cosine of its angle, so 20 m at 15 degrees
            // would end at 19.32; the earlier ranges keep their typed bound.
            SAME(c.fsk[p].z_btm[k], last ? to_depth(std::cos(h.ang[p] * g.deg_rad) * h.l_all[p]) : f.lower[k]);
            SAME(c.fsk[p].c_rate[k], f.rate[k]);
        }
    }
    // These come from switches with other names: h14_fric_sw, crack_sw, enso_sw and the factor
    // gam_cl.
    EXPECT_EQ(c.h14_sw, 1);
    EXPECT_EQ(c.crack_sw, 2);
    EXPECT_EQ(c.chlor_sw, 2);
    SAME(c.chlor_sf, g.gam_cl);
}

// Runs the whole comparison once for each wave_sw, so both sets of case kinds pass through the
// same writers and reader.
INSTANTIATE_TEST_SUITE_P(Formulas, CwallRoundTrip, testing::Values(1, 2));

}  // namespace
