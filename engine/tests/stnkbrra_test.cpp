// Bearing capacity of inner-excavated piles.
#include "bearing_fixture.h"
#include "cfmt.h"
#include "cp932.h"
#include "numeric.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace bearing_fixture;

namespace {

// A sandy settling layer, a clay stiffer than the friction limit and a sandy bearing stratum.
p_ru_nkbr three_layers() { return layers<p_ru_nkbr>({{5.0, 10.0, 0.0, 1}, {4.0, 0.0, 150.0, 0}, {2.0, 30.0, 0.0, 2}}); }

p_ru_nkbr run(const ru_pile& in, p_ru_nkbr r) {
    p_neg_f nf{};
    stnkbrra(in, two_elements(), r, nf);
    EXPECT_EQ(nf.pulled, r.pp);
    if (r.pp == 0) {
        EXPECT_EQ(nf.ra, r.ra);
    }
    EXPECT_EQ(nf.rp, r.rp);
    EXPECT_EQ(nf.rnf_max, r.rnf);
    return r;
}

}  // namespace

struct TipCase {
    const char* name;
    int sri;
    double a, b;                    // the two tip inputs of the pile
    int tip_n;
    double in1, in2, val, qd_m, qd;
    double a_after;                 // the first input after the call
};

class StnkbrraTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(StnkbrraTip, ResistanceAndShownValues) {
    const TipCase& w = GetParam();
    base(1, 2);
    gaibu.nkbr_sri = w.sri;
    gaibu.nkbr_a[1] = w.a, gaibu.nkbr_b[1] = w.b;
    gaibu.nkbr_a[0] = 99.0;
    ru_pile in = front_pile();
    in.p = 1;
    const p_ru_nkbr r = run(in, three_layers());
    EXPECT_EQ(r.tip_m, w.sri);
    EXPECT_EQ(r.tip_n, w.tip_n);
    EXPECT_EQ(r.tip_in1, w.in1);
    EXPECT_EQ(r.tip_in2, w.in2);
    EXPECT_EQ(r.tip_val, w.val);
    EXPECT_EQ(r.qd_m, w.qd_m);
    EXPECT_EQ(r.qd, w.qd);
    EXPECT_EQ(r.qd_all, w.qd);
    EXPECT_EQ(gaibu.nkbr_a[1], w.a_after);
    EXPECT_EQ(gaibu.nkbr_a[0], 99.0);               // the other pile's input untouched
}

INSTANTIATE_TEST_SUITE_P(
    Treatments, StnkbrraTip,
    ::testing::Values(TipCase{"RatioLimited", 1, 7.0, 30.0, 1, 5.0, 30.0, 30.0, 9000.0, 9000.0, 5.0},
                      TipCase{"RatioAtLimit", 1, 5.0, 30.0, 1, 5.0, 30.0, 30.0, 9000.0, 9000.0, 5.0},
                      TipCase{"Ratio", 1, 2.5, 30.0, 1, 2.5, 30.0, 30.0, 4500.0, 4500.0, 2.5},
                      TipCase{"FinalBlowNLimited", 2, 60.0, 0.0, 1, 50.0, 0.0, 50.0, 7500.0, 7500.0, 50.0},
                      TipCase{"CementSandN", 3, 40.0, 0.0, 1, 40.0, 0.0, 40.0, 8000.0, 8000.0, 40.0},
                      TipCase{"CementSandNLimited", 3, 60.0, 0.0, 1, 50.0, 0.0, 50.0, 10000.0, 10000.0, 50.0},
                      TipCase{"CementGravel", 4, 7.0, 3.0, 0, 0.0, 0.0, 3000.0, 0.0, 3000.0, 7.0},
                      TipCase{"ConcreteClayQu", 5, 200.0, 0.0, 0, 200.0, 0.0, 200.0, 600.0, 600.0, 200.0},
                      TipCase{"Fixed5000", 6, 0.0, 0.0, 0, 0.0, 0.0, 5000.0, 0.0, 5000.0, 0.0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Stnkbrra, RoadBridgeFrictionH8AndH14) {
    struct Row { int h14; double fs0, fs_c1, fs2, ru, ra, rnf, rp; };
    const Row rows[] = {
        // N L, 0.5 c L (c limited to 100), N L; Ru = 310 x 2.507 + 6000 x 0.5
        {0, 50.0, 200.0, 60.0, 3777.2, 1510.9, 125.35, 3150.42},
        // 2 N L, 0.8 c L, 2 N L; Ru = 540 x 2.507 + 3000
        {1, 100.0, 320.0, 120.0, 4353.8, 1741.5, 250.7, 3300.84},
    };
    for (const Row& w : rows) {
        base(1, 2);
        gaibu.h14_fric_sw = w.h14;
        gaibu.nkbr_sri = 2, gaibu.nkbr_a[0] = 40.0;
        plate_on_front_pile();
        const p_ru_nkbr r = run(front_pile(), three_layers());
        EXPECT_EQ(r.pp, 0) << w.h14;
        EXPECT_EQ(r.fs_s[0], w.fs0) << w.h14;
        EXPECT_EQ(r.cs[1], 100.0) << w.h14;
        EXPECT_EQ(r.cs2[1], 100.0) << w.h14;
        EXPECT_EQ(r.ns[1], 0.0) << w.h14;
        EXPECT_EQ(r.fs_c[1], w.fs_c1) << w.h14;
        EXPECT_EQ(r.fs_s[2], w.fs2) << w.h14;
        EXPECT_EQ(r.ib, 2) << w.h14;
        EXPECT_EQ(r.u, 2.507) << w.h14;
        EXPECT_EQ(r.ap, 0.5) << w.h14;
        EXPECT_EQ(r.ap_3, 0.5) << w.h14;
        EXPECT_DOUBLE_EQ(r.ru, w.ru) << w.h14;
        EXPECT_EQ(r.ru_push, r.ru) << w.h14;
        EXPECT_DOUBLE_EQ(r.ra, w.ra) << w.h14;      // Ru / 2.5, the weights not subtracted
        EXPECT_GT(r.w_plate, 0.0) << w.h14;
        EXPECT_DOUBLE_EQ(r.rnf, w.rnf) << w.h14;
        EXPECT_DOUBLE_EQ(r.rp, w.rp) << w.h14;
    }
}

TEST(Stnkbrra, FishingPortPushInIsNetOfTheWeights) {
    base(2, 3);
    plate_on_front_pile();
    gaibu.nkbr_a[0] = 0.8, gaibu.nkbr_b[0] = 30.0;
    // The cohesive layer holds an N value of 5, which the fishing-port rules bring down to 4.
    const p_ru_nkbr r = run(front_pile(), layers<p_ru_nkbr>({{5.0, 10.0, 0.0, 1}, {4.0, 0.0, 5.0, 0}, {2.0, 30.0, 0.0, 2}}));
    EXPECT_EQ(r.fs_s[0], 100.0);                    // 2 N L
    EXPECT_EQ(r.cs[1], 4.0);
    EXPECT_EQ(r.fs_c[1], 160.0);                    // 10 N L
    EXPECT_EQ(r.fs_s[2], 120.0);
    EXPECT_EQ(r.tip_n, 0);
    EXPECT_EQ(r.tip_in1, 0.8);
    EXPECT_EQ(r.tip_in2, 30.0);
    EXPECT_EQ(r.tip_val, 0.0);
    EXPECT_EQ(r.qd_m, 4800.0);                      // 200 eta N
    EXPECT_EQ(r.qd, 4800.0);
    EXPECT_DOUBLE_EQ(r.ru, 3352.7);
    EXPECT_EQ(r.w_use, 41.049);
    EXPECT_EQ(r.w_plate, 43.95);
    EXPECT_DOUBLE_EQ(r.ra, 1256.1);                 // 3352.7 / 2.5 - 41.049 - 43.95
    EXPECT_DOUBLE_EQ(r.rnf, 250.7);
    EXPECT_DOUBLE_EQ(r.rp, 2700.84);
}

TEST(Stnkbrra, PullOutKeepsTheTipOutOfRuButInRp) {
    base(1, 2);
    gaibu.nkbr_sri = 4;
    gaibu.kui_wt_sw[1] = 1;                         // pull-out weighs the corroded pile
    ru_pile in = front_pile();
    in.p = 1, in.n_head = -2000.0;
    const p_ru_nkbr r = run(in, layers<p_ru_nkbr>({{3.0, 10.0, 0.0, 0}, {2.0, 0.0, 40.0, 2}}));
    EXPECT_EQ(r.pp, 1);
    EXPECT_EQ(r.n_sf, 3.0);
    EXPECT_EQ(r.w_use, r.w_cor);
    EXPECT_DOUBLE_EQ(r.ru, 175.5);                  // (30 + 40) 2.507, rounded
    EXPECT_DOUBLE_EQ(r.ra, rnd_dec(175.5 / 3.0 + r.w_cor, 1));
    EXPECT_EQ(r.qd, 0.0);
    EXPECT_EQ(r.ap, 0.0);
    EXPECT_EQ(r.ru_push, 0.0);
    EXPECT_EQ(r.qd_all, 3000.0);
    EXPECT_DOUBLE_EQ(r.rp, 1600.28);                // 40 x 2.507 + 3000 x 0.5
}

// A sandy slip layer's tau enters once (tau L) under both rule sets and either road-bridge
// estimate, in Ru and in Rnf,max alike; the layer below it keeps the estimate's 2 N L.
TEST(Stnkbrra, SandySlipLayerTakesTauOnce) {
    const struct {
        int dasetsu, h14;
        double fs2;     // the sandy bearing stratum, N L or 2 N L
    } rows[] = {{2, 0, 60.0}, {2, 1, 120.0}, {3, 0, 120.0}};
    for (const auto& w : rows) {
        base(1, w.dasetsu);
        gaibu.h14_fric_sw = w.h14;
        gaibu.nkbr_sri = 6;
        gaibu.nkbr_a[0] = 0.8, gaibu.nkbr_b[0] = 30.0;
        gaibu.rsv_sw[0] = 1, gaibu.rsv_val = 7.0;
        const p_ru_nkbr r = run(front_pile(), three_layers());
        EXPECT_EQ(r.slip[0], 1) << w.dasetsu << w.h14;
        EXPECT_EQ(r.fs_s[0], 35.0) << w.dasetsu << w.h14;     // 7 x 5.0
        EXPECT_EQ(r.ng_s[0], 35.0) << w.dasetsu << w.h14;
        EXPECT_EQ(r.fs_s[2], w.fs2) << w.dasetsu << w.h14;
    }
}

// A case that pulls the pile out is checked for negative friction with the push-in allowable of
// an ordinary case, whose terms the record keeps for the check's page: Ru = qd Ap + sum U and
// Ra = Ru / 2.5, the fishing-port rules taking the weights off.
TEST(Stnkbrra, PulledCaseKeepsThePushInAllowablesTerms) {
    for (int dasetsu : {2, 3}) {
        base(1, dasetsu);
        gaibu.nkbr_sri = 4;
        gaibu.nkbr_a[0] = 0.8, gaibu.nkbr_b[0] = 30.0;
        plate_on_front_pile();
        ru_pile in = front_pile();
        in.n_head = -2000.0;
        p_ru_nkbr r = three_layers();
        p_neg_f nf{};
        stnkbrra(in, two_elements(), r, nf);
        ASSERT_EQ(nf.pulled, 1) << dasetsu;
        const p_neg_f::push_terms& t = nf.push;
        EXPECT_EQ(t.qd, r.qd_all) << dasetsu;
        EXPECT_EQ(t.ap, 0.5) << dasetsu;
        EXPECT_EQ(t.u, 2.507) << dasetsu;
        EXPECT_EQ(t.sum, r.sum_fs_s + r.sum_fs_c) << dasetsu;
        EXPECT_DOUBLE_EQ(t.ru, rnd_dec(t.sum * t.u + t.qd * t.ap, 1)) << dasetsu;
        EXPECT_EQ(t.n, 2.5) << dasetsu;
        if (dasetsu == 3) {
            EXPECT_EQ(t.w, r.w_nom) << dasetsu;          // the push-in weight: before corrosion
            EXPECT_EQ(t.wc, r.w_plate) << dasetsu;
            EXPECT_GT(t.wc, 0.0);
        } else {
            EXPECT_EQ(t.w + t.wc, 0.0) << dasetsu;
        }
        EXPECT_DOUBLE_EQ(nf.ra, rnd_dec(t.ru / t.n - t.w - t.wc, 1)) << dasetsu;
    }
}

TEST(Stnkbrra, IncreasedAllowanceSafetyFactors) {
    base(1, 2);
    gaibu.nkbr_sri = 6;
    ru_pile in = front_pile();
    in.increased = 1;
    EXPECT_EQ(run(in, three_layers()).n_sf, 1.5);
    in.n_head = -2000.0;
    EXPECT_EQ(run(in, three_layers()).n_sf, 2.5);
}

TEST(Stnkbrra, CodesThreeAndFourCarryNoBearingFriction) {
    base(1, 2);
    gaibu.nkbr_sri = 6;
    const p_ru_nkbr r = run(front_pile(), layers<p_ru_nkbr>({{2.0, 10.0, 0.0, 3}, {2.0, 10.0, 0.0, 4}, {2.0, 10.0, 0.0, 2}}));
    EXPECT_EQ(r.fs_s[0], 0.0);
    EXPECT_EQ(r.fs_s[1], 0.0);
    EXPECT_EQ(r.ng_s[1], 20.0);                     // but code 4 still drags the pile down
    EXPECT_EQ(r.sum_fs_s, 20.0);
    EXPECT_EQ(r.sum_ng_s, 20.0);
}

TEST(Stnkbrra, Refusals) {
    base(1, 2);
    ru_pile in = front_pile();
    for (int sri : {0, 7}) {
        gaibu.nkbr_sri = sri;
        EXPECT_EQ(qpx_test::fatal_message([&] { run(in, three_layers()); }),
                  sj(cfmt("中堀り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=%d   (stnkbrra)", sri)));
    }
    // Tip inputs left at 0 give no tip resistance, which a push-in pile cannot have.
    for (int sri : {1, 2, 3, 5}) {
        gaibu.nkbr_sri = sri;
        gaibu.nkbr_a[0] = gaibu.nkbr_b[0] = 0.0;
        EXPECT_EQ(qpx_test::fatal_message([&] { run(in, three_layers()); }),
                  sj("前杭の杭先端の支持力の値（杭先端のＮ値など）から求めた杭の極限支持力 Ru が不正です（杭先端の極限支持力度が 0 以下です）"))
            << sri;
    }
    // A negative tip input (a mistyped sign) would take resistance away from Ru.
    struct Neg { int sri; double a, b, qd; };
    for (const Neg& w : {Neg{1, 2.0, -30.0, -3600.0}, Neg{2, -10.0, 0.0, -1500.0}, Neg{5, -200.0, 0.0, -600.0}}) {
        gaibu.nkbr_sri = w.sri;
        gaibu.nkbr_a[0] = w.a, gaibu.nkbr_b[0] = w.b;
        EXPECT_EQ(qpx_test::fatal_message([&] { run(in, three_layers()); }),
                  sj("前杭の杭先端の支持力の値（杭先端のＮ値など）から求めた杭の極限支持力 Ru が不正です（杭先端の極限支持力度が 0 以下です）"))
            << w.sri;
    }
    gaibu.dasetsu_sw = 3;                           // fishing-port rules: 200 eta N
    gaibu.nkbr_a[0] = 0.8, gaibu.nkbr_b[0] = -30.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { run(in, three_layers()); }),
              sj("前杭の杭先端の支持力の値（杭先端のＮ値など）から求めた杭の極限支持力 Ru が不正です（杭先端の極限支持力度が 0 以下です）"));
    gaibu.dasetsu_sw = 2;
    in.n_head = -2000.0;                            // pull-out needs no tip
    EXPECT_EQ(run(in, three_layers()).pp, 1);

    // A friction sum beyond any soil.
    in.n_head = 1000.0;
    gaibu.nkbr_sri = 6;
    p_ru_nkbr r = layers<p_ru_nkbr>({{20.0, 1.0e9, 0.0, 0}});
    p_neg_f nf{};
    const std::string msg = qpx_test::fatal_message([&] { stnkbrra(in, two_elements(), r, nf); });
    EXPECT_EQ(msg, sj(cfmt("杭の極限支持力 Ru の計算値が不正となりました（Ru=%.1fkN）", r.ru_push)));
    EXPECT_GT(r.ru_push, 1e10);
}
