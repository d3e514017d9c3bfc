// KUIHAN.SIK bearing-capacity and negative-friction blocks.
#include "cp932.h"
#include "gaibu.h"
#include "p_ru_blocks.h"
#include "result_fixture.h"
#include "result_file.h"

#include <gtest/gtest.h>

using namespace result_fixture;

namespace {

// Three layers: a sandy shaft layer, a layer of soil kind 3 (no friction) and the bearing stratum.
template <class R>
R three_layers() {
    R r{};
    r.nl = 3;
    r.ib = 2;
    for (int i = 0; i < 3; ++i) {
        r.ls[i] = 1 + i, r.ns[i] = 10 + i, r.fs_s[i] = 20 + i, r.ng_s[i] = 30 + i;
        r.cs[i] = 40 + i, r.cs2[i] = 50 + i, r.fs_c[i] = 60 + i, r.ng_c[i] = 70 + i;
    }
    r.code[0] = 1, r.code[1] = 3, r.code[2] = 2;
    r.slip[0] = 0, r.slip[1] = 1;
    r.rnf = 99;
    return r;
}

template <class F>
std::vector<std::string> block(F write) {
    return lines_of(written(
        [&] {
            TextWriter f;
            open_result(f, "kuihan.sik", "x");
            write(f);
            f.close();
        },
        "kuihan.sik"));
}

}  // namespace

TEST(PRuBlocks, DrivenBearingBlock) {
    base_gaibu();
    gaibu.sentan_n[1] = 30, gaibu.heikin_n[1] = 25;
    p_ru_uckm r = three_layers<p_ru_uckm>();
    r.pp = 1, r.tip_clay = 0, r.w_opt = 1, r.slip_any = 1, r.joint = 1;
    r.sum_fs_s = 1.5, r.sum_fs_c = 2.5, r.ap = 0.503, r.v_tip = 27.5, r.c_tip = 0;
    r.g_steel = 77, r.w12 = 16, r.w_nom = 17, r.w_cor = 18, r.w_use = 19, r.d_tip = 0.8, r.n_head = 25, r.w_plate = 31;
    const auto l = block([&](TextWriter& f) { p_uckm_ru(1, f, r, 1); });
    const std::vector<std::string> want = {
        "$ 打ち込み鋼管杭 ",
        "1 0 3 1 1 1",
        "1.000000 10.000000 20.000000 40.000000 60.000000 0",
        "2.000000 0.000000 21.000000 0.000000 61.000000 1",  // soil kind 3: values 2 and 5 print 0
        "3.000000 12.000000 22.000000 42.000000 62.000000 0",
        "1.500000  2.500000",
        "30.000000 25.000000 0.503000 27.500000 0.000000",
        "1 77.000000 0.000000 0.000000 0.000000 0.000000 0.000000",
        "0.000000 0.000000 0.000000 0.000000 16.000000",
        "17.000000 18.000000 19.000000",
        "0.800000 0.000000 0.000000 0.000000 0.000000 25.000000",
        "0.000000 0.000000 0.000000 0.000000 0.000000 31.000000",
    };
    EXPECT_EQ(l, want);
}

TEST(PRuBlocks, InnerExcavatedTipLinesByTreatment) {
    struct Case {
        int dasetsu, tip;
        const char* line;
    };
    const Case cases[] = {
        {2, 1, "3.000000 4.000000 5.000000 6.000000"},  // Ap, qd, N, a
        {2, 2, "3.000000 4.000000 6.000000"},
        {2, 3, "3.000000 4.000000 6.000000"},
        {2, 5, "3.000000 7.000000 8.000000"},
        {2, 4, "3.000000 4.000000"},
        {2, 6, "3.000000 4.000000"},
        {3, 1, "6.000000 5.000000 3.000000"},  // fishing-port rules: eta, N, Ap
    };
    for (const Case& c : cases) {
        base_gaibu();
        gaibu.dasetsu_sw = c.dasetsu;
        p_ru_nkbr r = three_layers<p_ru_nkbr>();
        r.tip_m = c.tip;
        r.ap = 3, r.qd = 4, r.tip_in2 = 5, r.tip_in1 = 6, r.qd_m = 7, r.tip_val = 8;
        const auto l = block([&](TextWriter& f) { p_nkbr_ru(1, f, r, 0); });
        ASSERT_GE(l.size(), 7u);
        EXPECT_EQ(l[0], "$   中堀杭");
        EXPECT_EQ(l[1], std::string("0 ") + std::to_string(c.tip) + " 3 0 0 0");
        EXPECT_EQ(l[6], c.line) << c.dasetsu << " " << c.tip;
        EXPECT_EQ(l.size(), 12u);
    }
}

TEST(PRuBlocks, DrivenNegativeFrictionCountsTheLinesItWrites) {
    base_gaibu();
    gaibu.case_kind[1] = 2;
    gaibu.case_tide[1] = 2;
    gaibu.tide_lv[2] = 5.0;
    p_ru_uckm r = three_layers<p_ru_uckm>();
    r.tip_clay = 1;
    // Ap is the one Rp was computed with (ap_3).
    r.sum_b_s = 32, r.sum_b_c = 33, r.sum_ng_s = 34, r.sum_ng_c = 35, r.d_tip = 20, r.u = 21, r.ap = 0, r.ap_3 = 3, r.c_tip = 5;
    gaibu.sentan_n[0] = 10, gaibu.heikin_n[0] = 20;
    auto l = block([&](TextWriter& f) { p_uckm_neg(f, r, 0, 1); });
    std::vector<std::string> want = {
        "$ 打ち込み鋼管杭 ",
        "1 0 3 2 0 L.W.L 0.000000 0 2 0 1",
        "1.000000 10.000000 30.000000 100.000000 70.000000 0",  // value 6 doubled (not a slip layer)
        "2.000000 0.000000 31.000000 0.000000 71.000000 1",     // soil kind 3: positions 2 and 4 are 0
        "3.000000 12.000000 32.000000 52.000000 72.000000",
        "32.000000  33.000000",
        "34.000000  35.000000",
        "20.000000  21.000000  3.000000",
        "10.000000 20.000000 15.000000 5.000000",
    };
    EXPECT_EQ(l, want);
    // A bearing-stratum layer above the layer limit ends the shaft lines; the head's counts
    // follow, so the reader stays in step.
    r.code[1] = 2;
    l = block([&](TextWriter& f) { p_uckm_neg(f, r, 0, 1); });
    EXPECT_EQ(l[1].substr(0, 10), "1 0 2 1 0 ");
    EXPECT_EQ(l.size(), want.size() - 1);
    EXPECT_EQ(l[3], "3.000000 12.000000 32.000000 52.000000 72.000000");
}

TEST(PRuBlocks, InnerExcavatedNegativeFriction) {
    base_gaibu();
    gaibu.dasetsu_sw = 2;
    p_ru_nkbr r = three_layers<p_ru_nkbr>();
    r.code[0] = 2;  // kinds 0, 2 and 3 print 0 at positions 2 and 4
    r.tip_m = 4;
    r.ns[2] = 0;    // the last layer has no N value: flag 1
    r.tip_val = 3000;
    // A case that pulls the pile out: the bearing record's push-in qd and Ap stay 0, and the
    // block prints the qd and Ap that Rp was computed with.
    r.pp = 1;
    r.qd = 0, r.ap = 0, r.qd_all = 3000, r.ap_3 = 1.76, r.d_tip = 1.497, r.u = 4.703;
    auto l = block([&](TextWriter& f) { p_nkbr_neg(f, r, 1, 0); });
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[1], "1 4 3 2 1 H.H.W.L 5.000000 0 2 1 2");
    EXPECT_EQ(l[2], "1.000000 0.000000 30.000000 0.000000 70.000000 0");
    EXPECT_EQ(l[4], "3.000000 0.000000 32.000000 52.000000 72.000000");
    EXPECT_EQ(l[7], "1.497000 4.703000 1.760000");
    EXPECT_EQ(l[8], "3000.000000");
    // Every tip treatment and the fishing-port rules print that qd first (fishing: eta and N).
    r.tip_in1 = 2, r.tip_in2 = 40, r.qd_all = 4800, r.tip_val = 40, r.qd_m = 4800;
    const struct {
        int dasetsu, tip_m;
        const char* line;
    } tips[] = {{2, 1, "4800.000000 40.000000 2.000000"}, {2, 2, "4800.000000 2.000000"},
                {2, 5, "4800.000000 40.000000"}, {2, 6, "4800.000000"}, {3, 0, "2.000000 40.000000"}};
    for (const auto& t : tips) {
        gaibu.dasetsu_sw = t.dasetsu;
        r.tip_m = t.tip_m;
        l = block([&](TextWriter& f) { p_nkbr_neg(f, r, 1, 0); });
        ASSERT_EQ(l.size(), 9u) << t.tip_m;
        EXPECT_EQ(l[7], "1.497000 4.703000 1.760000") << t.dasetsu << " " << t.tip_m;
        EXPECT_EQ(l[8], t.line) << t.dasetsu << " " << t.tip_m;
    }
}
