// The pile layer model on a small pile: two corrosion ranges, three soil layers (one top at a
// corrosion top) and a wall-thickness change; its section table and its check file.
#include "cal_fixture.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class LayerModel : public ::testing::Test {
protected:
    qpx_test::TempDir dir;
    cal_fixture::InDir in{dir.path()};
    kui_hai hai{};
    dositu soil{};
    kui_elm elm{};
    kui_dan dan{};

    void SetUp() override {
        reset_gaibu();
        gaibu.pai = std::numbers::pi;
        gaibu.deg_rad = 0.01745329252;
        gaibu.es_steel = 2.0e8;
        gaibu.taiyo_nen = 50.0;
        gaibu.sentan_sw = 2;
        fsk_tbl_rec& f = gaibu.fsk_tbl[0];
        f.n = 2;  // 0.3 mm/year from the superstructure bottom, 0.1 below elevation -8
        f.upper[0] = 0.0, f.lower[0] = -8.0, f.rate[0] = 0.3;
        f.upper[1] = -8.0, f.lower[1] = -999.0, f.rate[1] = 0.1;
        const double z[] = {5.0, 8.0, 12.0, 999.0};
        const int kmeth[] = {0, 1, 1};
        const double n[] = {0.0, 10.0, 20.0};
        soil.n = 3;
        for (int j = 0; j < 4; ++j) soil.z[j] = z[j];
        for (int j = 0; j < 3; ++j) {
            soil.t[j] = z[j + 1] - z[j];
            soil.kmeth[j] = kmeth[j];
            soil.n_use[j] = n[j];
        }
        soil.kh[0] = 30000.0;
        hai.n = 2;
        hai.dia[0] = 1.0;
        hai.wall[0] = pile_wall::pile_with(true, 15.0, 0.022, 0.016, 1, 1);
        hai.l_all[0] = 30.0;
    }
    void TearDown() override { reset_gaibu(); }
};

}  // namespace

TEST_F(LayerModel, ElementsOfAVerticalPile) {
    set_kui_elm(0, 0, hai, elm, soil, dan);
    // Cuts at 0, 5 (ground), 8 (corrosion and soil top at once), 12, 15 (change) and 30.
    ASSERT_EQ(elm.n, 5);
    EXPECT_EQ(elm.tip, 2);
    EXPECT_EQ(elm.gl, 1);
    EXPECT_EQ(elm.l_tsk, 5.0);
    EXPECT_EQ(elm.l_all, 30.0);
    struct Row { double l, d, wall, k; };
    const Row rows[] = {{5, 0.97, 0.007, 0},       // above ground, 50 years at 0.3 mm
                        {3, 0.97, 0.007, 30000},   // Kh given
                        {4, 0.99, 0.017, 15000},   // 1500 N, 50 years at 0.1 mm
                        {3, 0.99, 0.017, 30000},
                        {15, 0.99, 0.011, 30000}};  // below the thickness change
    double amin = 1e38;
    for (int q = 0; q < 5; ++q) {
        const Row& r = rows[q];
        double a = 0, i = 0;
        set_I(r.d, r.wall, a, i);
        EXPECT_EQ(elm.e[q], 2.0e8) << q;
        EXPECT_EQ(elm.l[q], r.l) << q;
        EXPECT_NEAR(elm.d[q], r.d, 1e-12) << q;
        EXPECT_NEAR(elm.a[q], a, 1e-12) << q;
        EXPECT_NEAR(elm.i[q], i, 1e-12) << q;
        EXPECT_EQ(elm.k[q], r.k) << q;
        EXPECT_NEAR(elm.beta[q], std::pow(r.k * r.d / (4 * 2.0e8 * i), 0.25), 1e-12) << q;
        amin = std::min(amin, a);
    }
    EXPECT_NEAR(elm.a_min, amin, 1e-15);
    EXPECT_EQ(elm.d_min, 0.0);
}

TEST_F(LayerModel, SectionTableTakesTheNominalWallOfEachPart) {
    set_kui_elm(0, 0, hai, elm, soil, dan);
    ASSERT_EQ(dan.n, 5);
    const double l_v[] = {5, 3, 4, 3, 15};
    for (int q = 0; q < 5; ++q) {
        const double t = q < 4 ? 0.022 : 0.016, d = elm.d[q];
        EXPECT_EQ(dan.l_v[q], l_v[q]) << q;
        EXPECT_EQ(dan.a[q], elm.a[q]) << q;
        EXPECT_NEAR(dan.z[q], std::numbers::pi * (std::pow(d, 4) - std::pow(1.0 - 2 * t, 4)) / (32 * d), 1e-14) << q;
        EXPECT_NEAR(dan.ri[q], std::sqrt(elm.i[q] / elm.a[q]), 1e-15) << q;
        EXPECT_EQ(dan.lk[q], 0.0);
        EXPECT_EQ(dan.lr[q], 0.0);
    }
    EXPECT_EQ(dan.wall.pos, 15.0);
    EXPECT_EQ(dan.elm.n, 5);
    EXPECT_EQ(dan.elm.k, elm.k);
    for (const auto& slot : dan.node) ASSERT_EQ(slot.size(), 6u);
    // A change at the embedment puts every element in wall 2.
    hai.wall[0].pos = 0.0;
    set_kui_elm(0, 0, hai, elm, soil, dan);
    ASSERT_EQ(elm.n, 4);
    for (int q = 0; q < 4; ++q) {
        const double d = elm.d[q];
        EXPECT_EQ(dan.part[static_cast<size_t>(q)], 1) << q;
        EXPECT_NEAR(dan.z[q], std::numbers::pi * (std::pow(d, 4) - std::pow(1.0 - 2 * 0.016, 4)) / (32 * d), 1e-14) << q;
    }
    // Without a thickness change every element keeps wall 1.
    hai.wall[0] = pile_wall::pile_with(false, 0.0, 0.022, 0.016, 1, 1);
    set_kui_elm(0, 0, hai, elm, soil, dan);
    ASSERT_EQ(elm.n, 4);
    EXPECT_NEAR(elm.a[3], elm.a[2], 1e-15);
    EXPECT_NEAR(dan.z[3], std::numbers::pi * (std::pow(0.99, 4) - std::pow(0.956, 4)) / (32 * 0.99), 1e-14);
}

TEST_F(LayerModel, InclinedPileEndsExactlyAtItsTipAndTurnsKByTheSide) {
    hai.ang[0] = 10.0;
    hai.l_all[0] = 30.123;
    set_kui_elm(0, 0, hai, elm, soil, dan);
    EXPECT_EQ(elm.l_tsk, 5.077);  // 5 / c rounded to mm
    double x = elm.l_tsk;
    for (int q = elm.gl; q < elm.n; ++q) {
        EXPECT_EQ(elm.l[q], std::round(elm.l[q] * 1000) / 1000) << q;
        x += elm.l[q];
    }
    EXPECT_NEAR(x, 30.123, 1e-9);  // the roundings do not add up
    EXPECT_NEAR(dan.l_v[1], 3.0, 1e-12);  // vertical length of the element from 5 to 8 m depth
    const double trough = elm.k[1];
    set_kui_elm(0, 1, hai, elm, soil, dan);  // crest side: the angle turns round
    EXPECT_NEAR(trough, 30000 * 0.74, 1e-9);
    EXPECT_NEAR(elm.k[1], 30000 * 1.34, 1e-9);
}

// On a raked pile every cut is placed along the axis rounded to the millimetre, the change at its
// typed place: a change within a millimetre of a soil top, a corrosion top or the seabed is one
// boundary with it (no element of a millimetre or none), there is a node exactly at the change,
// each element lies wholly on one side of it with that side's wall in its A and I, and the
// element takes the corrosion and soil of its own middle.
TEST_F(LayerModel, RakedPileHasNoSliverAndItsNodeAtTheTypedChange) {
    hai.ang[0] = 10.0;
    hai.l_all[0] = 30.123;
    const double c = std::cos(10.0 * gaibu.deg_rad);
    struct Row {
        const char* what;
        double pos;       // the change along the axis below the superstructure bottom
        int n;            // elements
        double l_tsk;     // the seabed along the axis
    };
    // Along the axis the seabed lies at 5.077, the corrosion and soil top of depth 8 at 8.123,
    // the soil top of depth 12 at 12.185.
    ASSERT_EQ(rnd_dec(5.0 / c, 3), 5.077);
    ASSERT_EQ(rnd_dec(8.0 / c, 3), 8.123);
    ASSERT_EQ(rnd_dec(12.0 / c, 3), 12.185);
    const Row rows[] = {
        {"well inside a layer", 15.0, 5, 5.077},
        {"at a soil top", 12.185, 4, 5.077},
        {"a millimetre below a soil top", 12.186, 4, 5.077},
        {"a millimetre above a soil top", 12.184, 4, 5.077},
        {"at the corrosion top", 8.123, 4, 5.077},
        {"a millimetre below the corrosion top", 8.124, 4, 5.077},
        {"two millimetres below the corrosion top", 8.125, 5, 5.077},
        {"a millimetre below the seabed", 5.078, 4, 5.078},
    };
    for (const Row& r : rows) {
        hai.wall[0].pos = r.pos;
        set_kui_elm(0, 0, hai, elm, soil, dan);
        ASSERT_EQ(elm.n, r.n) << r.what;
        EXPECT_EQ(elm.l_tsk, r.l_tsk) << r.what;
        double x = 0.0;
        bool node_at_change = false;
        for (int q = 0; q < elm.n; ++q) {
            const size_t u = static_cast<size_t>(q);
            EXPECT_GE(elm.l[u], 0.002 - 1e-9) << r.what << " " << q;
            EXPECT_EQ(elm.l[u], rnd_dec(elm.l[u], 3)) << r.what << " " << q;
            node_at_change = node_at_change || std::fabs(x - r.pos) < 1e-9;
            const double x1 = x + elm.l[u];
            // Wholly on one side of the change, in that side's wall.
            const int side = x1 <= r.pos + 1e-9 ? 0 : 1;
            if (side == 1) {
                EXPECT_GE(x, r.pos - 1e-9) << r.what << " " << q;
            }
            EXPECT_EQ(dan.part[u], side) << r.what << " " << q;
            const double depth = 0.5 * (x + x1) * c;
            const double loss = (depth < 8.0 ? 0.3 : 0.1) * 50.0 * 0.001;
            double a = 0, i = 0;
            set_I(1.0 - 2.0 * loss, (side == 0 ? 0.022 : 0.016) - loss, a, i);
            EXPECT_NEAR(elm.a[u], a, 1e-12) << r.what << " " << q;
            EXPECT_NEAR(elm.i[u], i, 1e-12) << r.what << " " << q;
            EXPECT_EQ(elm.k[u] == 0.0, x1 <= r.l_tsk + 1e-9) << r.what << " " << q;
            x = x1;
        }
        EXPECT_TRUE(node_at_change) << r.what;
        EXPECT_NEAR(x, 30.123, 1e-9) << r.what;
    }
}

TEST_F(LayerModel, CheckFileGetsOneBlockPerCall) {
    set_kui_elm(0, 0, hai, elm, soil, dan);
    std::string want;
    auto block = [&](const char* head) {
        want += sj(head) + "\r\n";
        want += sj(cfmt("層数      ,%d\r\n先端支持  ,%d\r\n地表面番号,%d\r\n", 5, 2, 1));
        want += sj(cfmt("突出長    ,%1.5f\r\n全長      ,%1.5f\r\n", 5.0, 30.0));
        want += sj(cfmt("最小断面積,%1.5f\r\n最小径    ,0.00000\r\n", elm.a_min));
        want += sj("ヤング係数,杭径,断面積,二次モーメント,層長さ,Ｋ値,β\r\n");
        for (int q = 0; q < 5; ++q)
            want += cfmt("%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f\r\n", 2.0e8, elm.d[q], elm.a[q], elm.i[q],
                         elm.l[q], elm.k[q], elm.beta[q]);
        want += "\r\n\r\n";
    };
    block("《前　杭》");
    EXPECT_EQ(dir.read("kui_elm2.csv"), want);
    gaibu.fsk_tbl[1] = gaibu.fsk_tbl[0];
    hai.dia[1] = 1.0, hai.l_all[1] = 30.0;
    hai.wall[1] = pile_wall::pile_with(true, 15.0, 0.022, 0.016, 1, 1);
    set_kui_elm(1, 0, hai, elm, soil, dan);
    block("《後　杭》");
    EXPECT_EQ(dir.read("kui_elm2.csv"), want);
    EXPECT_NE(want.find("30000.00000000,"), std::string::npos);
}

// A corrosion range that starts below the tip (a table written for a longer pile) has no part of
// this pile: the model is the one of the table without it, the range above running to the tip.
TEST_F(LayerModel, CorrosionRangeBelowTheTipAddsNothing) {
    fsk_tbl_rec& f = gaibu.fsk_tbl[0];
    f.n = 1;
    f.lower[0] = -999.0;
    set_kui_elm(0, 0, hai, elm, soil, dan);
    const kui_elm alone = elm;
    f.n = 2;
    f.upper[1] = -40.0;   // the tip lies at -30
    f.lower[0] = -40.0;
    kui_elm below{};
    set_kui_elm(0, 0, hai, below, soil, dan);
    ASSERT_EQ(below.n, alone.n);
    for (int q = 0; q < alone.n; ++q) {
        const size_t i = static_cast<size_t>(q);
        EXPECT_EQ(below.l[i], alone.l[i]) << q;
        EXPECT_EQ(below.d[i], alone.d[i]) << q;
        EXPECT_EQ(below.k[i], alone.k[i]) << q;
    }
    EXPECT_EQ(below.l_all, 30.0);
}

TEST_F(LayerModel, ImpossiblePilesStopTheRun) {
    using qpx_test::fatal_message;
    {  // a range above the one before it would leave an element of negative length; named at
       // the range's line when the table was read from TZN_WIN.CAL
        gaibu.fsk_tbl[0].upper[1] = 2.0;
        EXPECT_EQ(fatal_message([&] { set_kui_elm(0, 0, hai, elm, soil, dan); }),
                  sj("腐食速度(前杭側)の2番目の範囲上限が1番目の範囲上限より高くなっています"));
        cal_items.file = "TZN_WIN.CAL";
        cal_items.fsk[0][1] = 141;
        EXPECT_EQ(fatal_message([&] { set_kui_elm(0, 0, hai, elm, soil, dan); }),
                  sj("入力データファイル[TZN_WIN.CAL]の141行目：腐食速度(前杭側)の2番目の範囲上限が1番目の範囲上限より高くなっています"));
        gaibu.fsk_tbl[0].upper[1] = 0.0;   // an equal level: a range without height still runs
        set_kui_elm(0, 0, hai, elm, soil, dan);
    }
    {  // a negative Kh
        SetUp();
        SetUp();  // back to the sound pile
        soil.kh[0] = -100.0;
        double a = 0, i = 0;
        set_I(0.97, 0.007, a, i);
        EXPECT_EQ(fatal_message([&] { set_kui_elm(0, 0, hai, elm, soil, dan); }),
                  sj("土質常数の第1層の地盤反力係数 Kh（K値）が負の値です（K=-100.0）"));
    }
    {  // corrosion ranges that do not start at the pile head
        SetUp();
        gaibu.fsk_tbl[0].upper[0] = 1.0;
        EXPECT_EQ(fatal_message([&] { set_kui_elm(0, 0, hai, elm, soil, dan); }),
                  sj("腐食速度の開始位置(前杭側)が上部工下面高と一致しません"));
        hai.l_all[1] = 30.0, hai.dia[1] = 1.0, hai.wall[1] = pile_wall::pile_with(false, 0.0, 0.02, 0.0, 1, 1);
        EXPECT_EQ(fatal_message([&] { set_kui_elm(1, 0, hai, elm, soil, dan); }),  // no range at all
                  sj("腐食速度の開始位置(後杭側)が上部工下面高と一致しません"));
    }
    {  // 100 years at 0.3 mm eat the 22 mm wall
        SetUp();
        gaibu.taiyo_nen = 100.0;
        EXPECT_EQ(fatal_message([&] { set_kui_elm(0, 0, hai, elm, soil, dan); }),
                  sj("腐食速度(前杭側)の1番目の範囲の腐食速度と耐用年数では腐食後の杭の厚みが 0 以下になります（肉厚 22.0mm  "
                     "腐食代 30.0mm）"));
    }
}
