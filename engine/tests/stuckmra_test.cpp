// Bearing capacity of driven piles.
#include "bearing_fixture.h"
#include "cp932.h"
#include "numeric.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace bearing_fixture;

// The results are traced from the inputs up: weights first, then layer friction, tip resistance,
// Ru and Ra, and last the negative friction terms.
TEST(Stuckmra, FrontPilePushedIntoSand) {
    base();
    plate_on_front_pile();
    gaibu.sentan_n[0] = 50.0, gaibu.heikin_n[0] = 40.0;
    gaibu.kui_wt_sw[0] = 1;     // push-in weighs the corroded pile (Ra does not use it)
    // The odd 5.0004 shows that the layer length is rounded before it is used: ls[0] comes out as
    // exactly 5.0 and the friction as exactly 100.
    auto r = layers<p_ru_uckm>({{5.0004, 10.0, 0.0, 1}, {8.0, 0.0, 40.0, 0}, {2.0, 40.0, 0.0, 2}});
    p_neg_f nf{};
    stuckmra(front_pile(), two_elements(), r, nf);

    EXPECT_EQ(r.pp, 0);
    EXPECT_EQ(r.a1, 0.030);
    EXPECT_EQ(r.len1, 20.0);
    EXPECT_EQ(r.sub1, 17.0);
    EXPECT_EQ(r.w1, 41.049);                        // (77 x 20 - 10.1 x 17) 0.030
    EXPECT_EQ(r.w_nom, 41.049);
    EXPECT_EQ(r.a2, 0.0);
    // The corroded weight is summed in stretches: 3 m above the water at 77, 7 m below it at 77 -
    // 10.1 = 66.9, then 10 m with the second element's area. It is about 40.170 and stays
    // unrounded.
    EXPECT_DOUBLE_EQ(r.w_cor, 77 * .0297 * 3 + 66.9 * .0297 * 7 + 66.9 * .029 * 10);
    EXPECT_EQ(r.w_opt, 1);
    EXPECT_EQ(r.w_use, r.w_cor);
    EXPECT_EQ(r.cw_sub, 1.0);
    EXPECT_EQ(r.w_plate, 43.95);                    // (24.5 x 4 - 10.1 x 1) 0.5

    EXPECT_EQ(r.ls[0], 5.0);
    EXPECT_EQ(r.fs_s[0], 100.0);                    // 2 N L
    EXPECT_EQ(r.fs_c[1], 320.0);                    // c L
    EXPECT_EQ(r.fs_s[2], 160.0);
    EXPECT_EQ(r.sum_fs_s, 260.0);
    EXPECT_EQ(r.sum_fs_c, 320.0);
    EXPECT_EQ(r.ib, 2);
    EXPECT_EQ(r.l_b, 2.0);
    EXPECT_EQ(r.v_b, 40.0);
    EXPECT_EQ(r.tip_clay, 0);

    EXPECT_EQ(r.d_tip, 0.798);
    EXPECT_EQ(r.u, 2.507);
    EXPECT_EQ(r.ap, 0.5);
    EXPECT_EQ(r.tip_k, 30);
    EXPECT_EQ(r.k_tip, 300.0);
    EXPECT_EQ(r.n_tip, 50.0);
    EXPECT_EQ(r.n_4d, 40.0);
    EXPECT_EQ(r.qd, 13500.0);                       // 300 (50 + 40) / 2
    EXPECT_DOUBLE_EQ(r.ru, 8204.1);                 // 580 x 2.507 + 13500 x 0.5
    EXPECT_EQ(r.ru_push, r.ru);
    EXPECT_EQ(r.n_sf, 2.5);
    EXPECT_DOUBLE_EQ(r.ra, 8204.1 / 2.5);           // not rounded, no pile weight
    EXPECT_EQ(r.n_head, 1000.0);
    for (double c : {r.u_2, r.u_3, r.u_4}) EXPECT_EQ(c, r.u);
    EXPECT_EQ(r.ap_2, r.ap);
    EXPECT_EQ(r.d_tip_2, r.d_tip);
    EXPECT_EQ(r.n_sf_2, r.n_sf);

    // 100 x 2.507: the layer with code 1 is the one that drags the pile down here.
    EXPECT_DOUBLE_EQ(r.rnf, 250.7);
    EXPECT_EQ(r.v_tip, 45.0);
    // The bearing stratum (code 2) and the tip resist: 160 x 2.507 + 13500 x 0.5 = 7151.12,
    // rounded to 7151.1. The 320 of the clay with code 0 enters neither this sum nor rnf.
    EXPECT_DOUBLE_EQ(r.rp, 7151.1);
    // The negative friction check reads its values from nf, so they must match the record's.
    EXPECT_EQ(nf.ra, r.ra);
    EXPECT_EQ(nf.rp, r.rp);
    EXPECT_EQ(nf.rnf_max, r.rnf);
    EXPECT_EQ(nf.dp, 0.798);
}

// An inclined rear pile with a thickness change 10 m down, pulled out in an increased-allowance
// case, tipped into clay stiffer than the friction limit.
TEST(Stuckmra, RearPilePulledOutOfClay) {
    base();
    plate_on_front_pile();      // the rear pile carries no plate
    ru_pile in = front_pile();
    in.p = 1, in.ang = 10.0, in.lp = 25.0;
    in.wall = pile_wall::pile_with(true, 10.0, 0.012, 0.009, 1, 1);
    in.n_head = -2000.0, in.increased = 1;
    auto r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 0}, {4.0, 0.0, 150.0, 2}});
    p_neg_f nf{};
    stuckmra(in, two_elements(0.8), r, nf);

    EXPECT_EQ(r.pp, 1);
    EXPECT_EQ(r.joint, 1);
    EXPECT_EQ(r.len1, 10.0);
    EXPECT_DOUBLE_EQ(r.sub1, 10.0 - 3.046);         // water level 3 / cos 10 along the pile
    EXPECT_EQ(r.len2, 15.0);
    // The wall changes below the water level, so the lower part is submerged over its full length.
    EXPECT_EQ(r.sub2, 15.0);
    EXPECT_EQ(r.a2, 0.022);
    EXPECT_EQ(r.w1, 20.993);
    EXPECT_EQ(r.w2, 22.077);
    EXPECT_DOUBLE_EQ(r.w12, 43.07);
    EXPECT_EQ(r.w_opt, 0);
    EXPECT_EQ(r.w_use, r.w_nom);
    EXPECT_EQ(r.w_plate, 0.0);
    EXPECT_EQ(r.cw_area, 0.0);

    EXPECT_EQ(r.cs[1], 100.0);                      // friction limited
    EXPECT_EQ(r.cs2[1], 100.0);
    EXPECT_EQ(r.fs_c[1], 400.0);
    EXPECT_EQ(r.tip_clay, 1);
    EXPECT_EQ(r.c_tip, 150.0);                      // the tip keeps the cohesion unlimited
    // The bearing layer's value is the limited one, unlike c_tip.
    EXPECT_EQ(r.v_b, 100.0);

    // An ordinary pull-out case divides by 3.0; the increased allowance lowers that to 2.5.
    EXPECT_EQ(r.n_sf, 2.5);
    // Pull-out takes no tip resistance, so the push-in tip terms and ru_push stay 0.
    EXPECT_EQ(r.qd, 0.0);
    EXPECT_EQ(r.k_tip, 0.0);
    EXPECT_EQ(r.tip_k, 0);
    EXPECT_EQ(r.ru_push, 0.0);
    // 460 is 2 x 10 x 3 from the sand plus the 400 of the clay.
    EXPECT_DOUBLE_EQ(r.ru, 460.0 * 2.513);          // not rounded
    // 1155.98 / 2.5 + 43.07 = 505.462, rounded to one decimal.
    EXPECT_DOUBLE_EQ(r.ra, 505.5);                  // Pu / 2.5 + the nominal pile weight
    EXPECT_EQ(r.v_tip, 150.0);                      // the neutral point is still formed
    EXPECT_DOUBLE_EQ(r.rp, 1608.8);                 // 400 x 2.513 + 8 x 150 x 0.503
    // 0.8 - 2 x 0.009, the wall thickness below the change.
    EXPECT_DOUBLE_EQ(nf.di, 0.782);
}

// The sign of head force plus corroded weight decides the direction, and a sum of exactly 0 counts
// as push-in. The first run serves to read that weight.
TEST(Stuckmra, BalancedHeadForceIsPushIn) {
    base();
    ru_pile in = front_pile();
    in.p = 1, in.n_head = 0.0;
    auto r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
    p_neg_f nf{};
    stuckmra(in, two_elements(), r, nf);
    const double w = r.w_cor;

    in.n_head = -w;
    // The call writes its results into the record that holds the layers, so each run starts from a
    // new one.
    r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
    stuckmra(in, two_elements(), r, nf);
    EXPECT_EQ(r.pp, 0);
    EXPECT_EQ(r.n_sf, 2.5);

    // Just past the balance the pile is pulled. With the nominal weight of 41.049 the sum would
    // still be positive, so this also pins which weight is compared.
    in.n_head = -w - 0.001;
    r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
    stuckmra(in, two_elements(), r, nf);
    EXPECT_EQ(r.pp, 1);
    EXPECT_EQ(r.n_sf, 3.0);
}

// sub1 and sub2 are the lengths of the upper and lower wall parts below the water. A level above
// the reference counts as 0. For a change at 10 and water at 3, the upper part has 10 - 3 = 7
// submerged and the lower part all of its 10.
TEST(Stuckmra, PileLengthsInAirAndWater) {
    struct Row { int jflag; double joint, tide, len1, sub1, len2, sub2; };
    const Row rows[] = {
        {0, 0.0, 3.0, 20.0, 17.0, 0.0, 0.0},
        {0, 0.0, -1.0, 20.0, 20.0, 0.0, 0.0},       // water above the reference level
        {1, 10.0, -1.0, 10.0, 10.0, 10.0, 10.0},
        {1, 10.0, 0.0, 10.0, 10.0, 10.0, 10.0},
        {1, 10.0, 3.0, 10.0, 7.0, 10.0, 10.0},
        {1, 10.0, 10.0, 10.0, 0.0, 10.0, 10.0},     // water level at the change
        {1, 2.0, 3.0, 2.0, 0.0, 18.0, 17.0},        // change above the water level
    };
    for (const Row& w : rows) {
        base();
        ru_pile in = front_pile();
        // Without the change flag the whole pile is the upper part and len2 is 0.
        in.wall = pile_wall::pile_with(w.jflag == 1, w.joint, 0.012, 0.009, 1, 1);
        in.tide = w.tide;
        auto r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
        p_neg_f nf{};
        stuckmra(in, two_elements(), r, nf);
        const std::string at = std::to_string(w.jflag) + " " + std::to_string(w.joint) + " " + std::to_string(w.tide);
        EXPECT_EQ(r.len1, w.len1) << at;
        EXPECT_EQ(r.sub1, w.sub1) << at;
        EXPECT_EQ(r.len2, w.len2) << at;
        EXPECT_EQ(r.sub2, w.sub2) << at;
    }
}

// The submerged height is the plate bottom at 4.0 less the water level, kept between 0 and the
// plate's full height of 4.0.
TEST(Stuckmra, SubmergedPlateHeight) {
    struct Row { double tide, sub; };
    const Row rows[] = {{-1.0, 4.0}, {0.0, 4.0}, {2.5, 1.5}, {4.0, 0.0}, {6.0, 0.0}};
    for (const Row& w : rows) {
        base();
        plate_on_front_pile();
        ru_pile in = front_pile();
        in.tide = w.tide;
        auto r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
        p_neg_f nf{};
        stuckmra(in, two_elements(), r, nf);
        EXPECT_EQ(r.cw_sub, w.sub) << w.tide;
        // For a level of 2.5 this is (98 - 10.1 x 1.5) x 0.5 = 41.425.
        EXPECT_EQ(r.w_plate, rnd_dec((24.5 * 4.0 - 10.1 * w.sub) * 0.5, 3)) << w.tide;
    }
    // Without the option the front pile carries no plate either.
    base();
    // The plate's dimensions are set directly, without plate_on_front_pile, so they must have no
    // effect.
    gaibu.cw_area = 0.5, gaibu.cw_gamma = 24.5, gaibu.cw_btm = 4.0;
    auto r = layers<p_ru_uckm>({{3.0, 10.0, 0.0, 2}});
    p_neg_f nf{};
    stuckmra(front_pile(), two_elements(), r, nf);
    EXPECT_EQ(r.w_plate, 0.0);
    EXPECT_EQ(r.cw_h, 0.0);
}

TEST(Stuckmra, SlipLayersAreNotLimited) {
    base();
    gaibu.rsv_sw[0] = 1, gaibu.rsv_val = 150.0;
    // Code 1 marks the two slip layers, whose friction becomes 150 x 2 = 300 in place of the
    // values from N or cohesion. The third layer has the same 150 as cohesion but is cut to 100,
    // giving 200.
    auto r = layers<p_ru_uckm>({{2.0, 10.0, 0.0, 1}, {2.0, 0.0, 30.0, 1}, {2.0, 0.0, 150.0, 0}, {1.0, 30.0, 0.0, 2}});
    p_neg_f nf{};
    stuckmra(front_pile(), two_elements(), r, nf);
    EXPECT_EQ(r.fs_s[0], 300.0);                    // tau L on the sandy slip layer
    EXPECT_EQ(r.fs_c[1], 300.0);                    // tau L, tau over the limit kept
    EXPECT_EQ(r.fs_c[2], 200.0);                    // a conventional clay layer is limited
    EXPECT_EQ(r.slip_any, 1);
}

TEST(Stuckmra, RefusesLayersOutsideTheRoom) {
    base();
    p_ru_uckm r{};
    p_neg_f nf{};
    // One layer more than the record has room for, which is 16.
    r.nl = kRuLayers + 1;
    EXPECT_EQ(qpx_test::fatal_message([&] { stuckmra(front_pile(), two_elements(), r, nf); }),
              sj("支持力計算の層数が範囲外です nl=17 (stuckmra)"));
    // A valid layer count gets past the first refusal, so the empty element model is what gets
    // reported.
    r.nl = 1;
    EXPECT_EQ(qpx_test::fatal_message([&] { stuckmra(front_pile(), kui_elm{}, r, nf); }),
              sj("杭の層モデルがありません n=0 (stuckmra)"));
}
