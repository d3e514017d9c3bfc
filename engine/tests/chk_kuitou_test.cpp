// The pile-head joint checks: allowable stresses of the footing concrete, the horizontal
// punching side of each pile, the stresses, and the limit-state capacities.
#include "chk_kuitou.h"
#include "conc_allow.h"
#include "cp932.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Two piles of 800 mm, embedded 1.0 m, footing 1.5 m (push) and 1.2 m (pull), edge distances
// 50 cm (front) and 70 cm (rear) as the member design leaves them.
kui_hai joint_piles() {
    kui_hai h{};
    h.n = 2;
    for (int p = 0; p < 2; ++p) {
        h.dia[p] = 0.8;
        h.ume_v[p] = 1.0;
        h.h_push[p] = 1.5;
        h.h_pull[p] = 1.2;
        h.p_push[p] = 0.005;
        h.p_pull[p] = 0.004;
    }
    h.edge[0] = 50.0;
    h.edge[1] = 70.0;
    return h;
}

void joint_gaibu(double fck) {
    reset_gaibu();
    gaibu.pai = std::numbers::pi;
    gaibu.fck_sup = fck;
    gaibu.nami_cnt = 2;
    gaibu.case_tide[0] = gaibu.case_tide[1] = 1;
    gaibu.case_kind[0] = 1;
    gaibu.case_kind[1] = 2;
    gaibu.yoatsu_sw[1] = 2;
}

}  // namespace

TEST(ConcAllow, TablePointsBracketsAndTop) {
    struct Row { double fck, sca, taua; };
    const Row rows[] = {{18, 7, 0.8}, {21, 8, 0.85}, {24, 9, 0.9}, {30, 11, 1.0}, {35, 12.5, 1.05}, {40, 14, 1.1},
                        {60, 14, 1.1}};
    for (const Row& r : rows) {
        double sca = 0, taua = 0;
        conc_allow(r.fck, sca, taua);
        EXPECT_DOUBLE_EQ(sca, r.sca) << r.fck;
        EXPECT_DOUBLE_EQ(taua, r.taua) << r.fck;
    }
    double sca = -1, taua = -1;
    EXPECT_EQ(qpx_test::fatal_message([&] { conc_allow(17.9, sca, taua); }),
              sj("コンクリート基準強度が 18(N/mm2) よりも小さい"));
}

TEST(ChkKuitou, PushInStressesOfAWaveCase) {
    joint_gaibu(24.0);
    const kui_hai hai = joint_piles();
    kui_tou t{};
    chk_kuitou(0, 0, 1000.0, 100.0, 200.0, hai, t);
    EXPECT_EQ(t.blk, 0);
    EXPECT_EQ(t.dir, 1);
    EXPECT_EQ(t.h_chk, 1);
    EXPECT_DOUBLE_EQ(t.l_emb, 1000.0);
    EXPECT_DOUBLE_EQ(t.h_eff, 1500.0);
    EXPECT_DOUBLE_EQ(t.b_edge, 500.0);
    EXPECT_DOUBLE_EQ(t.d_p, 800.0);
    EXPECT_DOUBLE_EQ(t.sca, 7.2);
    EXPECT_DOUBLE_EQ(t.taua, 0.9);
    EXPECT_DOUBLE_EQ(t.k_ah, 3.0);
    // As computed, unrounded: a stress is judged on its own value.
    EXPECT_NEAR(t.sig_v, 1.989437, 1e-6);    // 4 V / (pi D^2) = 4e6 / (pi 800^2)
    EXPECT_NEAR(t.tau_v, 0.0922637, 1e-7);   // V / (pi (D + h) h) = 1e6 / (pi 2300 1500)
    EXPECT_DOUBLE_EQ(t.sig_h, 1.625);        // 6M / (D l^2) + H / (D l) = 1.5 + 0.125
    EXPECT_NEAR(t.tau_h, 0.0526316, 1e-7);   // H / (B (2B + 2l + D)) = 1e5 / (500 x 3800)
}

TEST(ChkKuitou, PullOutSeismicAndUpliftTroughRaiseOnlyTheBearingAllowance) {
    joint_gaibu(30.0);
    const kui_hai hai = joint_piles();
    kui_tou t{};
    chk_kuitou(2, 1, -500.0, -10.0, 0.0, hai, t);   // case 2 is seismic
    EXPECT_EQ(t.blk, 1);
    EXPECT_EQ(t.dir, 2);
    EXPECT_DOUBLE_EQ(t.h_eff, 1200.0);
    EXPECT_DOUBLE_EQ(t.sca, 1.5 * 0.3 * 30.0);
    EXPECT_DOUBLE_EQ(t.taua, 1.0);
    EXPECT_DOUBLE_EQ(t.k_ah, 2.0);
    EXPECT_DOUBLE_EQ(t.v_in, -500.0);
    EXPECT_DOUBLE_EQ(t.v_abs, 500.0);

    gaibu.yoatsu_sw[1] = 1;                          // trough case 1 now under uplift
    chk_kuitou(1, 0, 10.0, 0.0, 0.0, hai, t);
    EXPECT_EQ(t.blk, 0);
    EXPECT_DOUBLE_EQ(t.k_ah, 2.0);
    chk_kuitou(0, 0, 10.0, 0.0, 0.0, hai, t);       // the crest case is not
    EXPECT_DOUBLE_EQ(t.k_ah, 3.0);
}

TEST(ChkKuitou, HorizontalPunchingSideOfEachPile) {
    joint_gaibu(24.0);
    const kui_hai hai = joint_piles();
    struct Row { int pile; double h; int chk; double b; };
    // The front pile pushed harbourward and the rear pile pushed seaward have no edge to punch;
    // H = 0 pushes neither pile anywhere, as in the limit-state check and its design force.
    const Row rows[] = {{0, 50.0, 1, 500.0}, {0, -50.0, 0, 0.0}, {0, 0.0, 0, 0.0},
                        {1, -50.0, 1, 700.0}, {1, 0.0, 0, 0.0}, {1, 50.0, 0, 0.0}};
    for (const Row& r : rows) {
        kui_tou t{};
        chk_kuitou(0, r.pile, 100.0, r.h, 0.0, hai, t);
        EXPECT_EQ(t.h_chk, r.chk) << r.pile << " " << r.h;
        EXPECT_DOUBLE_EQ(t.b_edge, r.b) << r.pile << " " << r.h;
        if (r.chk == 0) {
            EXPECT_DOUBLE_EQ(t.tau_h, 0.0);
        }
    }
}

TEST(ChkKuitou, BadInputStopsTheRun) {
    kui_tou t{};
    joint_gaibu(17.9);
    kui_hai hai = joint_piles();
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 0, 1.0, 1.0, 1.0, hai, t); }),
              sj("コンクリート基準強度が 18(N/mm2) よりも小さい"));
    gaibu.fck_sup = 40.1;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 0, 1.0, 1.0, 1.0, hai, t); }),
              sj("コンクリート基準強度が 40(N/mm2) よりも大きい"));
    gaibu.fck_sup = 40.0;
    chk_kuitou(0, 0, 1.0, 1.0, 1.0, hai, t);
    EXPECT_DOUBLE_EQ(t.taua, 1.1);

    hai.h_pull[0] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 0, -1.0, 1.0, 1.0, hai, t); }),
              sj("前杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません"));
    // The line of the calculation input holds both piles: the message names the one refused.
    hai.h_pull[1] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 1, -1.0, -1.0, 1.0, hai, t); }),
              sj("後杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません"));
    hai.ume_v[0] = -0.05;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 0, 1.0, 1.0, 1.0, hai, t); }),
              sj("前杭の鉛直方向の埋込長が 0 以下なので杭頭部の結合計算ができません"));
    hai = joint_piles();
    hai.edge[0] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_kuitou(0, 0, 1.0, 1.0, 1.0, hai, t); }),
              sj("前杭の位置と杭径から求めた杭の縁端距離が 0 以下です"));
    chk_kuitou(0, 0, 1.0, 0.0, 1.0, hai, t);       // no horizontal force: nothing to punch
    EXPECT_EQ(t.h_chk, 0);
    EXPECT_DOUBLE_EQ(t.tau_h, 0.0);
}

namespace {

void lsd_gaibu() {
    joint_gaibu(24.0);
    gaibu.lsf_gm_c[0] = 1.3;
    for (int k = 0; k < 4; ++k) {
        gaibu.joint_sw[k] = 1;
        gaibu.joint_v[k] = 1.3;
    }
    gaibu.lsf_row8[0] = 1.1;
    gaibu.lsf_row8[1] = 1.0;
}

}  // namespace

TEST(ChkPunchLsd, CapacitiesOfTheWaveBlock) {
    lsd_gaibu();
    const kui_hai hai = joint_piles();
    gkui_t g{};
    chk_punch_lsd(0, 0, 1200.0, -300.0, 80.0, 150.0, hai, g);
    EXPECT_DOUBLE_EQ(g.fcd, 18.5);      // 24 / 1.3 = 18.46
    EXPECT_DOUBLE_EQ(g.fpcd, 860.2);    // 0.2 sqrt(18.5) = 0.86023
    EXPECT_DOUBLE_EQ(g.fbod, 704.0);    // 0.11 x 24^(2/3) / 1.3
    EXPECT_DOUBLE_EQ(g.fad, 18.5);
    EXPECT_DOUBLE_EQ(g.u, 2.5133);
    EXPECT_DOUBLE_EQ(g.b_edge, 0.5);
    EXPECT_DOUBLE_EQ(g.l_emb, 1.0);
    EXPECT_DOUBLE_EQ(g.gi[0], 1.1);
    EXPECT_DOUBLE_EQ(g.gi[4], 1.1);
    EXPECT_EQ(g.h_dir, 1);
    EXPECT_DOUBLE_EQ(g.n_push, 1200.0);
    EXPECT_DOUBLE_EQ(g.n_pull, 300.0);
    EXPECT_DOUBLE_EQ(g.n_max, 1200.0);
    // push-in: beta_d (1/1.5)^(1/4) = 0.9036, beta_p 0.5^(1/3) = 0.7937, beta_r 1 + 1/(1 + 0.25 u/d)
    EXPECT_DOUBLE_EQ(g.bd[0], 0.90);
    EXPECT_DOUBLE_EQ(g.bp[0], 0.79);
    EXPECT_DOUBLE_EQ(g.br[0], 1.70);
    EXPECT_DOUBLE_EQ(g.up[0], 7.2257);
    EXPECT_DOUBLE_EQ(g.vpcd[0], 8668.5);    // 0.9 x 0.79 x 1.7 x 860.2 x 7.2257 x 1.5 / 1.3
    EXPECT_DOUBLE_EQ(g.ratio[0], 1.1 * 1200.0 / 8668.5);
    EXPECT_EQ(g.sw[4], 1);
    EXPECT_DOUBLE_EQ(g.vpcd[1], 5883.4);
    EXPECT_DOUBLE_EQ(g.ratio[1], 1.1 * 300.0 / 5883.4);
    EXPECT_DOUBLE_EQ(g.l_ax, 0.882);        // 1200 / (2.5133 x 704) x 1.3
    EXPECT_DOUBLE_EQ(g.l_mom, 0.353);       // sqrt(6 x 150 / (0.8 x 18500)) x 1.3 x 1.1
    EXPECT_NEAR(g.tau_h, 42.105263, 1e-6);   // 80 / (0.5 (1 + 2 + 0.8)), unrounded
    EXPECT_DOUBLE_EQ(g.fpcd_b, 661.7);
}

// Both joint checks see a pile pushed towards its edge alike, and the design force of the
// limit-state check is chosen by the same side: H = 0 pushes no pile anywhere.
TEST(ChkPunchLsd, EdgeSideAsTheAllowableStressCheck) {
    lsd_gaibu();
    const kui_hai hai = joint_piles();
    const double forces[] = {50.0, -50.0, 0.0, 1.0e-9, -1.0e-9};
    for (int p = 0; p < 2; ++p)
        for (double h : forces) {
            gkui_t g{};
            chk_punch_lsd(0, p, 100.0, 100.0, h, 0.0, hai, g);
            joint_gaibu(24.0);
            kui_tou t{};
            chk_kuitou(0, p, 100.0, h, 0.0, hai, t);
            lsd_gaibu();
            EXPECT_EQ(g.h_dir, t.h_chk) << p << " " << h;
            EXPECT_EQ(kj_towards_edge(p, h), t.h_chk == 1) << p << " " << h;
        }
}

TEST(ChkPunchLsd, AxialSidesLimitsAndHorizontalDirection) {
    lsd_gaibu();
    kui_hai hai = joint_piles();
    gkui_t g{};
    // Compression in both extremes: no pull-out check.
    chk_punch_lsd(1, 1, 900.0, 400.0, 80.0, 0.0, hai, g);
    EXPECT_EQ(g.sw[0], 1);
    EXPECT_EQ(g.sw[4], 0);
    EXPECT_DOUBLE_EQ(g.n_pull, 0.0);
    EXPECT_DOUBLE_EQ(g.gi[0], 1.0);
    EXPECT_EQ(g.h_dir, 0);              // the rear pile pushed seaward
    EXPECT_DOUBLE_EQ(g.tau_h, 0.0);
    // Tension in both: no push-in check; equal magnitudes take F4 for n_max.
    g = gkui_t{};
    chk_punch_lsd(0, 1, -400.0, -400.0, -80.0, 0.0, hai, g);
    EXPECT_EQ(g.sw[0], 0);
    EXPECT_EQ(g.sw[4], 1);
    EXPECT_DOUBLE_EQ(g.n_push, 0.0);
    EXPECT_DOUBLE_EQ(g.n_pull, 400.0);
    EXPECT_DOUBLE_EQ(g.n_max, 400.0);
    EXPECT_EQ(g.h_dir, 1);
    // beta_d and beta_p stop at 1.5; beta_r is not limited.
    hai.h_push[0] = 0.1;
    hai.p_push[0] = 0.05;
    g = gkui_t{};
    chk_punch_lsd(0, 0, 100.0, 50.0, 0.0, 0.0, hai, g);
    EXPECT_DOUBLE_EQ(g.bd[0], 1.5);
    EXPECT_DOUBLE_EQ(g.bp[0], 1.5);
    EXPECT_DOUBLE_EQ(g.br[0], 1.14);    // 1 + 1 / (1 + 0.25 x 2.5133 / 0.1)
    // A check that is switched off leaves its values at 0.
    gaibu.joint_sw[2] = 0;
    g = gkui_t{};
    chk_punch_lsd(0, 0, 100.0, 50.0, 0.0, 99.0, hai, g);
    EXPECT_EQ(g.sw[2], 0);
    EXPECT_DOUBLE_EQ(g.l_mom, 0.0);
}

// An effective height of 0 is refused only where the punching check is computed; a direction
// without a force, or with the check off, keeps its zeros and the run goes on.
TEST(ChkPunchLsd, EffectiveHeightIsRequiredOnlyWhereTheCheckRuns) {
    struct Case {
        int sw0;              // punching switch
        double push_h, pull_h;
        double f1, f4;        // the two axial extremes
        const char* message;  // the stop, for a case whose check needs the height
        int zero_dir;         // the direction whose values stay 0 (-1 none)
    };
    const Case cases[] = {
        {1, 1.5, 0.0, 900.0, 400.0, "", 1},                                      // no pull-out force
        {1, 0.0, 1.2, -400.0, -300.0, "", 0},                                    // no push-in force
        {0, 0.0, 1.2, 900.0, -300.0, "", 0},                                     // check off
        {1, 1.5, 0.0, 900.0, -300.0, "前杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません", -1},  // pulled
        {1, -0.5, 1.2, 900.0, -300.0, "前杭の押込み有効厚が 0 以下なので押抜きせん断の照査ができません", -1}, // pushed
    };
    for (const Case& c : cases) {
        lsd_gaibu();
        gaibu.joint_sw[0] = c.sw0;
        kui_hai hai = joint_piles();
        hai.h_push[0] = c.push_h;
        hai.h_pull[0] = c.pull_h;
        gkui_t g{};
        if (c.zero_dir < 0) {
            EXPECT_EQ(qpx_test::fatal_message([&] { chk_punch_lsd(0, 0, c.f1, c.f4, 0.0, 0.0, hai, g); }),
                      sj(c.message));
            continue;
        }
        chk_punch_lsd(0, 0, c.f1, c.f4, 0.0, 0.0, hai, g);
        const int k = c.zero_dir;
        EXPECT_DOUBLE_EQ(g.bd[k], 0.0);
        EXPECT_DOUBLE_EQ(g.br[k], 0.0);
        EXPECT_DOUBLE_EQ(g.up[k], 0.0);
        EXPECT_DOUBLE_EQ(g.vpcd[k], 0.0);
        EXPECT_DOUBLE_EQ(g.ratio[k], 0.0);
        EXPECT_GT(g.bd[1 - k] + g.up[1 - k], 0.0) << "the other direction is computed";
    }
}

TEST(ChkPunchLsd, NoCapacityOrNoEdgeStopsInsteadOfAnInfiniteRatio) {
    lsd_gaibu();
    kui_hai hai = joint_piles();
    gkui_t g{};
    hai.p_push[0] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_punch_lsd(0, 0, 100.0, 50.0, 0.0, 0.0, hai, g); }),
              sj("前杭の押し込み時の鉄筋比が 0 なので押抜きせん断耐力が 0 以下になります"));
    hai = joint_piles();
    hai.edge[0] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_punch_lsd(0, 0, 100.0, 50.0, 10.0, 0.0, hai, g); }),
              sj("前杭の位置と杭径から求めた杭の縁端距離が 0 以下です"));
}
