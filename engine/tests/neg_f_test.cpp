// Negative skin friction: layer terms, neutral-point values and the p_neg_f record.
#include "bearing_fixture.h"
#include "neg_f.h"
#include "numeric.h"

#include <gtest/gtest.h>

using namespace bearing_fixture;

namespace {

// Runs the driven pile's layer rules as stuckmra orders them: slip rule, cs2 copy, terms.
void driven_terms(p_ru_uckm& r, int p) {
    for (int i = 0; i < r.nl; ++i) {
        slip_layer(r, i, p);
        r.cs2[i] = r.cs[i];
        neg_layer_driven(r, i);
    }
}

}  // namespace

TEST(LimN, LimitsByStandardAndMethod) {
    struct Row { int kijun, dasetsu; double in, out; };
    const Row rows[] = {
        {1, 1, 150.0, 100.0}, {1, 3, 0.3, 0.3}, {1, 3, 150.0, 100.0},   // port standard: at most 100
        {2, 2, 150.0, 100.0}, {2, 2, 100.0, 100.0}, {2, 1, 0.3, 0.3},
        {2, 3, 0.3, 0.5}, {2, 3, 5.0, 4.0}, {2, 3, 2.5, 2.5},           // fishing-port rules: N in [0.5, 4]
    };
    for (const Row& w : rows) {
        base(w.kijun, w.dasetsu);
        double v[3] = {-1.0, w.in, -1.0};
        lim_n(1, v);
        EXPECT_EQ(v[1], w.out) << w.kijun << " " << w.dasetsu << " " << w.in;
        EXPECT_EQ(v[0], -1.0);
        EXPECT_EQ(v[2], -1.0);
    }
}

// A settling sandy layer, a settling clay (code 4, no bearing friction), a layer without
// negative friction and a cohesive bearing stratum stiffer than the limit.
TEST(NegFriction, DrivenPileTermsAndNeutralPoint) {
    base();
    auto r = layers<p_ru_uckm>({{2.0, 10.0, 0.0, 1}, {1.5, 0.0, 150.0, 4}, {3.0, 20.0, 0.0, 0}, {2.0, 0.0, 150.0, 2}});
    driven_terms(r, 0);
    EXPECT_EQ(r.ng_s[0], 40.0);     // 2 N L
    EXPECT_EQ(r.ng_c[1], 225.0);    // c L, the cohesion not limited
    EXPECT_EQ(r.ng_s[2], 0.0);
    EXPECT_EQ(r.ng_c[2], 0.0);
    EXPECT_EQ(r.cs2[3], 100.0);     // the bearing stratum's friction takes the limited cohesion
    EXPECT_EQ(r.ng_c[3], 200.0);
    EXPECT_EQ(r.sum_ng_s, 40.0);
    EXPECT_EQ(r.sum_ng_c, 225.0);
    EXPECT_EQ(r.sum_b_c, 200.0);

    r.d_tip = 0.8, r.u = rnd_dec(gaibu.pai * 0.8, 3);   // 2.513
    r.tip_clay = 1, r.c_tip = 150.0;                    // the tip takes the cohesion unlimited
    neg_point_driven(r, 0);
    EXPECT_EQ(r.ap_3, 0.503);
    EXPECT_EQ(r.v_tip, 150.0);
    EXPECT_DOUBLE_EQ(r.rnf, 665.9);                     // (40 + 225) 2.513 = 665.945
    EXPECT_DOUBLE_EQ(r.rp, 1106.2);                     // 200 x 2.513 + 8 x 150 x 0.503
}

TEST(NegFriction, DrivenSandyTipUsesTheMeanOfTheTipValues) {
    base();
    gaibu.sentan_n[1] = 40.0, gaibu.heikin_n[1] = 31.0;
    auto r = layers<p_ru_uckm>({{4.0, 30.0, 0.0, 2}});
    driven_terms(r, 1);
    EXPECT_EQ(r.sum_b_s, 240.0);
    r.d_tip = 0.6, r.u = 1.885;
    neg_point_driven(r, 1);
    EXPECT_EQ(r.v_tip, 35.5);
    EXPECT_EQ(r.ap_3, 0.283);
    EXPECT_DOUBLE_EQ(r.rp, rnd_dec(240.0 * 1.885 + 300.0 * 35.5 * 0.283, 1));
    EXPECT_EQ(r.rnf, 0.0);                              // no settling layer
}

TEST(NegFriction, SlipLayersTakeTauWithoutFactor) {
    base();
    gaibu.rsv_sw[0] = 1, gaibu.rsv_val = 5.0;
    auto r = layers<p_ru_uckm>({{2.0, 10.0, 0.0, 1}, {2.0, 0.0, 30.0, 1}, {2.0, 10.0, 0.0, 4}});
    driven_terms(r, 0);
    EXPECT_EQ(r.ns[0], 5.0);
    EXPECT_EQ(r.cs[1], 5.0);
    EXPECT_EQ((std::vector<int>{r.slip[0], r.slip[1], r.slip[2]}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(r.slip_any, 1);
    EXPECT_EQ(r.ng_s[0], 10.0);     // tau L, not 2 N L
    EXPECT_EQ(r.ng_c[1], 10.0);
    EXPECT_EQ(r.ng_s[2], 40.0);     // code 4 is never a slip layer
    // The rear pile is built the conventional way.
    auto q = layers<p_ru_uckm>({{2.0, 10.0, 0.0, 1}});
    driven_terms(q, 1);
    EXPECT_EQ(q.slip[0], 0);
    EXPECT_EQ(q.ng_s[0], 40.0);
}

// Inner-excavated piles: one settling sandy layer (positive term already formed), one settling
// clay and a sandy and a cohesive bearing-stratum layer, under each rule set.
TEST(NegFriction, InnerExcavatedTermsByRules) {
    struct Row { const char* name; int dasetsu, h14; double ng_c1, ng_s2, ng_c3; };
    const Row rows[] = {
        {"RoadBridgeH8", 2, 0, 30.0, 40.0, 40.0},       // c L / 2, N L, c L / 2
        {"RoadBridgeH14", 2, 1, 48.0, 80.0, 64.0},      // 0.8 c L, 2 N L, 0.8 c L
        {"FishingPort", 3, 0, 600.0, 80.0, 800.0},      // 10 c L, 2 N L, 10 c L
    };
    for (const Row& w : rows) {
        base(2, w.dasetsu);
        gaibu.h14_fric_sw = w.h14;
        auto r = layers<p_ru_nkbr>({{2.0, 10.0, 0.0, 1}, {2.0, 0.0, 30.0, 4}, {2.0, 20.0, 0.0, 2}, {2.0, 0.0, 40.0, 2}});
        r.fs_s[0] = 17.0;
        for (int i = 0; i < r.nl; ++i) {
            r.cs2[i] = r.cs[i];
            neg_layer_inner(r, i);
        }
        EXPECT_EQ(r.ng_s[0], 17.0) << w.name;           // the layer's own positive sandy term
        EXPECT_EQ(r.ng_c[1], w.ng_c1) << w.name;
        EXPECT_EQ(r.ng_s[2], w.ng_s2) << w.name;
        EXPECT_EQ(r.ng_c[3], w.ng_c3) << w.name;
        EXPECT_EQ(r.sum_ng_s, 17.0) << w.name;
        EXPECT_EQ(r.sum_ng_c, w.ng_c1) << w.name;
        EXPECT_EQ(r.sum_b_s, w.ng_s2) << w.name;
        EXPECT_EQ(r.sum_b_c, w.ng_c3) << w.name;
    }
}

TEST(NegFriction, InnerExcavatedSlipClayAndRounding) {
    base(1, 2);
    gaibu.rsv_sw[1] = 1, gaibu.rsv_val = 7.0;
    auto r = layers<p_ru_nkbr>({{1.5, 0.0, 30.0, 1}});
    slip_layer(r, 0, 1);
    r.cs2[0] = r.cs[0];
    neg_layer_inner(r, 0);
    EXPECT_EQ(r.ng_c[0], 10.5);     // tau L

    // Rnf,max and Rp to 0.001 kN.
    r.sum_ng_s = 12.3, r.sum_ng_c = 0.0, r.sum_b_s = 40.0, r.sum_b_c = 0.0;
    r.d_tip = 0.8, r.u = 2.513, r.qd_all = 3000.0;
    neg_point_inner(r);
    EXPECT_EQ(r.ap_3, 0.503);
    EXPECT_DOUBLE_EQ(r.rnf, rnd_dec(12.3 * 2.513, 3));          // 30.910 (30.9099)
    EXPECT_DOUBLE_EQ(r.rp, rnd_dec(40.0 * 2.513 + 1509.0, 3));
}

TEST(NegFriction, RecordLimitsAndEffectiveArea) {
    base();
    ru_pile in{};
    in.d = 0.8, in.sig_a = 140000.0;
    in.wall = pile_wall::pile_with(false, 0.0, 0.012, 0.009, 1, 1);
    p_neg_f nf{};
    set_neg_f(in, 1000.0, 3000.0, 500.0, 0.798, 0, nf);
    EXPECT_EQ(nf.ra, 1000.0);
    EXPECT_EQ(nf.ra_lim_b, 2000.0);                 // 3000 / 1.2 - 500
    EXPECT_DOUBLE_EQ(nf.di, 0.776);
    EXPECT_EQ(nf.ae, rnd_dec(gaibu.pai / 4.0 * (0.798 * 0.798 - 0.776 * 0.776), 3));
    EXPECT_DOUBLE_EQ(nf.sa_n, 140.0);
    EXPECT_DOUBLE_EQ(nf.sf_n, 210.0);
    EXPECT_EQ(nf.sf, 210000.0);
    EXPECT_DOUBLE_EQ(nf.ra_lim_p, rnd_dec(210000.0 * nf.ae - 500.0, 1));
    EXPECT_EQ(nf.ra_2, nf.ra);
    EXPECT_EQ(nf.sf_2, nf.sf);
    EXPECT_EQ(nf.ae_2, nf.ae);
    EXPECT_EQ(nf.rnf_max_2, nf.rnf_max);

    in.wall = pile_wall::pile_with(true, 10.0, 0.012, 0.009, 1, 1);   // the tip's wall is the lower one
    set_neg_f(in, 1000.0, 3000.0, 500.0, 0.798, 0, nf);
    EXPECT_DOUBLE_EQ(nf.di, 0.782);
}

// A case that pulls the pile out has no push-in allowable of its own, yet the negative friction
// bears on the pile's push-in capacity: its record carries the push-in allowable of an ordinary
// case of the same pile, marked as such, and leaves the case's own pull-out allowable in the
// bearing record. The weight options differ for push and pull so that a pull-out weight in the
// fishing-port Ra (net of the weights) shows.
TEST(NegFriction, APulledCaseCarriesThePushInAllowable) {
    const struct Row {
        const char* what;
        int dasetsu;
    } rows[] = {{"driven", 1}, {"road-bridge rules", 2}, {"fishing-port rules", 3}};
    for (const Row& w : rows) {
        SCOPED_TRACE(w.what);
        base(1, w.dasetsu);
        plate_on_front_pile();
        gaibu.sentan_n[0] = 50.0, gaibu.heikin_n[0] = 40.0;
        gaibu.nkbr_sri = 6;
        gaibu.nkbr_a[0] = 0.8, gaibu.nkbr_b[0] = 30.0;
        gaibu.kui_wt_sw[0] = 1;
        gaibu.kui_wt_sw[1] = 0;
        auto bearing = [&](const ru_pile& in, double& ra, p_neg_f& nf) {
            const std::vector<Layer> soil = {{5.0, 10.0, 0.0, 1}, {4.0, 0.0, 40.0, 0}, {2.0, 30.0, 0.0, 2}};
            if (w.dasetsu == 1) {
                auto r = layers<p_ru_uckm>(soil);
                stuckmra(in, two_elements(), r, nf);
                ra = r.ra;
                return r.pp;
            }
            auto r = layers<p_ru_nkbr>(soil);
            stnkbrra(in, two_elements(), r, nf);
            ra = r.ra;
            return r.pp;
        };
        ru_pile in = front_pile();
        double ra_push = 0.0, ra_pull = 0.0;
        p_neg_f pushed{}, pulled{};
        ASSERT_EQ(bearing(in, ra_push, pushed), 0);
        EXPECT_EQ(pushed.pulled, 0);
        EXPECT_EQ(pushed.ra, ra_push);
        // pulled out in an increased-allowance case: the record still takes the ordinary push-in
        in.n_head = -2000.0;
        in.increased = 1;
        ASSERT_EQ(bearing(in, ra_pull, pulled), 1);
        EXPECT_EQ(pulled.pulled, 1);
        EXPECT_DOUBLE_EQ(pulled.ra, ra_push);
        EXPECT_DOUBLE_EQ(pulled.ra_2, ra_push);
        EXPECT_NE(ra_pull, ra_push);
        EXPECT_EQ(pulled.rp, pushed.rp);
        EXPECT_EQ(pulled.rnf_max, pushed.rnf_max);
    }
}
