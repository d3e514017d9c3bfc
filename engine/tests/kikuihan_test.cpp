// The pile analysis of a load case in its two passes: cap equilibrium, the head forces of a pile
// without loads, the results per head condition, the scratch file's read-back and the deflection
// stop.
#include "alloc.h"
#include "cal_fixture.h"
#include "cal_items.h"
#include "chk_twm.h"
#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "pile.h"
#include "pile_wall.h"
#include "rd_katamo.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Case 0 of the Goda fixture's pile arrangement under given cap loads and a wave-like load on
// the front pile, analysed in both passes.
class Kikuihan : public ::testing::Test {
protected:
    qpx_test::TempDir dir;
    std::unique_ptr<cal_fixture::InDir> in;
    cal_fixture::Records r;
    std::vector<kui_kiso> kiso;
    ka_case kc{};
    ckuikj_t kj;
    ckuitwm_t tw;
    star_tbl st;
    kui_dan dan[2]{};

    void SetUp() override {
        cal_fixture::write(dir, cal_fixture::corrosion_as_checked(cal_fixture::load("goda.cal")));
        in = std::make_unique<cal_fixture::InDir>(dir.path());
        r.read();
        gaibu.pai = std::numbers::pi;
        kiso.assign(1, kui_kiso{});
        kiso[0].fix = &r.hai;
        for (int p = 0; p < 2; ++p) {
            dan[p].case_cnt = 1;
            set_kui_elm(p, 1, r.hai, kiso[0].elm[p], r.soil[p], dan[p]);
        }
        set_k124(kiso[0]);
        set_kv(kiso[0]);
        set_mat(0, kiso[0], r.hai.h_push[0] + r.hai.ume[0], 2.5e7);
        mlkacase(kc, 1);
        kc.cnt = 1;
        kc.h[0] = -300.0;
        kc.v[0] = 800.0;
        kc.mc[0] = -150.0;
        kj.assign(1, {});
        tskj& f = kj[0][0];
        f.n = 3;
        f.sw = {2, 5, 1};
        f.x = {{2.0, 9.0}, {1.0, 9.0}, {0.0, 9.0}};
        f.q = {{-60.0, -20.0}, {-15.0, 0.0}, {8.0, 8.0}};
        tw.assign(1, {});
        for (auto* t : {&st.h_star, &st.v_star, &st.m_star, &st.eq_n, &st.eq_s, &st.eq_mo}) t->assign(1, {0.0, 0.0});
        first_pass();
    }
    void TearDown() override {
        in.reset();
        reset_gaibu();
    }
    void first_pass() {
        TextWriter f(".", "katamo.dat");
        kikuihan_tsk(f, kiso, kc, kj, tw, 0);
        f.close();
    }
    void second_pass() {
        LineReader f(".", "katamo.dat");
        kikuihan(f, kiso, kc, kj, tw, st, 0, dan);
        std::string rest;
        EXPECT_FALSE(f.next(rest));  // both records read, nothing more
    }
    double ang(int p) const { return r.hai.ang[p] * gaibu.deg_rad; }
};

}  // namespace

TEST_F(Kikuihan, CapEquilibriumAndHeadForces) {
    second_pass();
    const vhm& v = *kc.vhm[0];
    double h = 0, vv = 0, m = 0;
    for (int p = 0; p < 2; ++p) {
        const double s = std::sin(ang(p)), c = std::cos(ang(p));
        const double hp = c * v.hs[p] + s * v.hn[p], vp = c * v.hn[p] - s * v.hs[p];
        h += hp;
        vv += vp;
        m += r.hai.xg[p] * vp - r.hai.y[p] * hp + v.hm[p];
    }
    EXPECT_NEAR(h, kc.h[0], 1e-6 * 300.0);
    EXPECT_NEAR(vv, kc.v[0], 1e-6 * 800.0);
    EXPECT_NEAR(m, kc.mc[0], 1e-5 * 800.0);
    // The loaded front pile has equivalent forces; the rear pile none.
    EXPECT_NE(st.eq_s[0][0], 0.0);
    EXPECT_NE(st.eq_n[0][0], 0.0);
    EXPECT_EQ(st.eq_s[0][1], 0.0);
    EXPECT_EQ(st.eq_mo[0][1], 0.0);
    // The rear pile follows the cap alone: its head moves with the cap at the pile.
    const double s = std::sin(ang(1)), c = std::cos(ang(1));
    const double uc = kc.dx[0] - r.hai.y[1] * kc.rot[0], wc = r.hai.xg[1] * kc.rot[0] + kc.dy[0];
    const kui_1m_tbl& fx = *v.tab_fix[1];
    // (Up to the seven digits the unit solutions keep in the scratch file.)
    EXPECT_NEAR(fx.y[0], uc * c - wc * s, 1e-6 * std::fabs(fx.y[0]));
    EXPECT_NEAR(fx.theta[0], kc.rot[0], 1e-6 * std::fabs(kc.rot[0]));
    EXPECT_NEAR(v.hn[1], kiso[0].kv[1] * (uc * s + wc * c), 1e-6);
    // The section nodes carry the head axial force.
    EXPECT_EQ(dan[0].node[0][0].nf, v.hn[0]);
    EXPECT_EQ(dan[1].node[0][dan[1].n - 1].nf, v.hn[1]);
}

TEST_F(Kikuihan, FrontPileTablesAreContinuousAtTheGround) {
    second_pass();
    const vhm& v = *kc.vhm[0];
    const kui_1m_tbl& t = *v.tab_fix[0];
    const double x_gl = kiso[0].emb[0].l_tsk;
    int g = 0;
    while (t.x[g] < x_gl - 0.001) ++g;
    ASSERT_GT(g, 0);
    // From the last metre above the ground to the ground: the shear grows by the loads in
    // between, the moment by the shear over the gap (loads end above that metre).
    EXPECT_NEAR(t.s[g], t.s[g - 1], 0.5);
    EXPECT_NEAR(t.m[g], t.m[g - 1] + t.s[g - 1] * (t.x[g] - t.x[g - 1]), 1e-3 * std::fabs(t.m[g]) + 0.01);
    // The shear at the ground: the head shear and all the lateral loads.
    const double lateral = 0.5 * 7.0 * (-60.0 - 20.0) - 15.0 * 2.0 / 3.0 * std::pow(8.0, 1.5);
    EXPECT_NEAR(t.s[g], -(v.hs[0] + lateral), 0.5);
}

TEST_F(Kikuihan, ResultsPerSectionChangeMethod) {
    gaibu.mom_sw = 0;
    second_pass();
    const vhm v0 = [&] {
        vhm c{};
        const vhm& s = *kc.vhm[0];
        for (int p = 0; p < 3; ++p) {
            c.m_max[p] = s.m_max[p], c.m_max_g[p] = s.m_max_g[p], c.x_max_g[p] = s.x_max_g[p];
            c.m_half[p] = s.m_half[p], c.x_half[p] = s.x_half[p], c.m_joint[p] = s.m_joint[p];
        }
        return c;
    }();
    for (int p = 0; p < 2; ++p) {
        EXPECT_NE(v0.m_max_g[p], 0.0) << p;
        EXPECT_GT(v0.x_max_g[p], kiso[0].emb[p].l_tsk) << p;
        EXPECT_EQ(v0.m_half[p], v0.m_max_g[p] / 2.0) << p;
        EXPECT_GT(v0.x_half[p], v0.x_max_g[p]) << p;
    }
    EXPECT_NE(v0.m_joint[0], 0.0);  // the front pile changes its wall
    EXPECT_EQ(v0.m_joint[1], 0.0);
    gaibu.mom_sw = 1;
    second_pass();
    const vhm& v1 = *kc.vhm[0];
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(v1.m_max_g[p], 0.0);
        EXPECT_EQ(v1.x_max_g[p], 0.0);
        EXPECT_EQ(v1.m_half[p], v1.m_max[p] / 2.0);
    }
}

// The check at the change takes the fixed-head moment where the change meets the pile below the
// superstructure: at the change itself, or, for a change typed at or inside the embedment, where
// the pile enters the concrete. Found here from the solution's own section forces: the node where
// the first section of the lower wall (by the layer model's part of each section) begins.
TEST_F(Kikuihan, CheckAtTheChangeTakesTheMomentWhereTheLowerWallBegins) {
    const double ume = r.hai.ume[0];
    const pile_wall::Pile typed_wall = r.hai.wall[0];
    const struct {
        const char* name;
        double typed;      // from the pile head, m
        bool at_bottom;    // the lower wall begins at the superstructure bottom
    } rows[] = {
        {"in the middle", ume + 9.0, false},
        {"a millimetre below the embedment", ume + 0.001, false},
        {"at the embedment", ume, true},
        {"inside the embedment", ume - 0.2, true},
    };
    for (const auto& row : rows) {
        const pile_wall::Pile& tw = typed_wall;
        r.hai.wall[0] = pile_wall::pile_of(row.typed, ume, tw.wall[pile_wall::kAbove], tw.wall[pile_wall::kBelow],
                                           tw.steel[pile_wall::kAbove], tw.steel[pile_wall::kBelow]);
        set_kui_elm(0, 1, r.hai, kiso[0].elm[0], r.soil[0], dan[0]);
        set_k124(kiso[0]);
        set_kv(kiso[0]);
        set_mat(0, kiso[0], r.hai.h_push[0] + r.hai.ume[0], 2.5e7);
        first_pass();
        second_pass();
        const vhm& v = *kc.vhm[0];
        size_t k = 0;
        while (k < dan[0].part.size() && dan[0].part[k] != pile_wall::kBelow) ++k;
        ASSERT_LT(k, dan[0].part.size()) << row.name;
        EXPECT_EQ(k == 0, row.at_bottom) << row.name;
        const double node_m = dan[0].node[0][k].mf;
        EXPECT_GT(node_m, 1.0) << row.name;
        EXPECT_NEAR(std::fabs(v.m_joint[0]), node_m, 1e-9 * node_m) << row.name;
        // At the superstructure bottom that is the head moment of the fixed-head table.
        if (row.at_bottom) {
            EXPECT_NEAR(v.m_joint[0], v.tab_fix[0]->m[0], 1e-9 * node_m) << row.name;
        }
        EXPECT_EQ(v.m_joint[1], 0.0) << row.name;   // the rear pile has no change
    }
}

TEST_F(Kikuihan, DamagedScratchFileStopsTheRun) {
    const std::string whole = *read_file_ci(".", "katamo.dat");
    const kt_twm keep = tw[0][0];
    auto read_with = [&](const std::string& bytes) {
        qpx_test::TempDir d;
        d.write("katamo.dat", bytes);
        LineReader f(d.path(), "katamo.dat");
        double frm[6], s0m0[3];
        kt_twm t = keep;
        return qpx_test::fatal_message([&] { rd_katamo(f, frm, s0m0, t); });
    };
    const std::string shorted = sj("ファイル[katamo.dat]が途中で終わっています (rd_katamo)");
    const std::string broken = sj("ファイル[katamo.dat]が壊れています (rd_katamo)");
    EXPECT_EQ(read_with(""), shorted);
    EXPECT_EQ(read_with(whole.substr(0, whole.find('\n', whole.size() / 4) + 1)), shorted);
    std::string bad = whole;
    bad[bad.find('.')] = 'x';
    EXPECT_EQ(read_with(bad), broken);
    std::string nan = whole;
    nan.replace(0, nan.find(' '), "nan");
    EXPECT_EQ(read_with(nan), broken);
    // A record whose counts are not this pile's.
    tw[0][0].np += 1;
    LineReader f(".", "katamo.dat");
    double frm[6], s0m0[3];
    EXPECT_EQ(qpx_test::fatal_message([&] { rd_katamo(f, frm, s0m0, tw[0][0]); }), broken);
}

TEST_F(Kikuihan, ScratchFileKeepsThePrintedValues) {
    LineReader f(".", "katamo.dat");
    double frm[6], s0m0[3];
    rd_katamo(f, frm, s0m0, tw[0][0]);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", s0m0[1]);
    EXPECT_EQ(std::stod(buf), s0m0[1]);             // six decimals as printed
    std::snprintf(buf, sizeof buf, "%e", tw[0][0].hen[1]);
    EXPECT_EQ(std::stod(buf), tw[0][0].hen[1]);     // seven digits as printed
}

namespace {

// Four cases, two wave cases at H.H.W.L and two seismic ones at L.W.L, each crest or seaward
// then trough or landward; and the frame of a protruding part of two stations whose lower one a
// unit head force bends.
kt_twm four_cases_frame() {
    reset_gaibu();
    gaibu.tide_name[0] = "H.H.W.L";
    gaibu.tide_name[2] = "L.W.L";
    gaibu.nami_cnt = 2;
    gaibu.case_cnt = 4;
    const int tide[4] = {0, 0, 2, 2}, kind[4] = {1, 2, 1, 2};
    for (int c = 0; c < 4; ++c) {
        gaibu.case_tide[c] = tide[c];
        gaibu.case_kind[c] = kind[c];
    }
    kt_twm tw{};
    tw.n = 2;
    tw.np = 2;
    tw.poi = {0, 1};
    tw.x = {2.0, 1.0};
    tw.hen.assign(18, 0.0);
    tw.hen[6 + 3 + 1] = 0.5;    // unit force: v of node 1
    tw.hen[6 + 3 + 2] = 0.25;
    return tw;
}

}  // namespace

TEST(ChkTwm, DeflectionLimitAndErrorFile) {
    qpx_test::TempDir dir;
    cal_fixture::InDir in(dir.path());
    kt_twm tw = four_cases_frame();
    gaibu.wave_sw = 1;
    tw.hen[12 + 3 + 1] = -0.125;
    tw.hen[12 + 3 + 2] = 0.0625;
    kui_1m_tbl t;
    chk_twm(tw, 4.0, 0.0, 0.0, 0.0, t, {0, 0, false});  // exactly the limit passes
    EXPECT_EQ(t.y[1], 4.0);
    EXPECT_FALSE(exists_ci(".", "ERROR.TZN"));
    // The message names the pile, the case with its tide and side, the head condition and the
    // station's depth below the head, and says what it means and what to check: in a wave case
    // also the wave inputs of its tide level that make the pressure (Goda's hb and λ only under
    // Goda's formula); it does not send the user to a file of the run folder.
    const std::string pile_and_soil = "杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、波圧が大きすぎます。杭長、杭径、杭厚さ、土質条件と、";
    gaibu.wave_sw = 2;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_twm(tw, -3.0, 0.0, 2.0, -8.0, t, {1, 1, false}); }),
              sj("後杭の突出部のたわみが 4.0m を超えました（波圧時 H.H.W.L 波の谷が作用、杭頭固定の計算、杭頭から 1.000m 下で"
                 "たわみ 5.0000m）。" + pile_and_soil + "H.H.W.Lの有義波高と波高を確認してください"));
    gaibu.wave_sw = 1;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_twm(tw, -3.0, 0.0, 2.0, -8.0, t, {1, 1, false}); }),
              sj("後杭の突出部のたわみが 4.0m を超えました（波圧時 H.H.W.L 波の谷が作用、杭頭固定の計算、杭頭から 1.000m 下で"
                 "たわみ 5.0000m）。" + pile_and_soil + "H.H.W.Lの波高、hbでの地盤高と波圧の補正係数λ1、λ2を確認してください"));
    EXPECT_EQ(*read_file_ci(".", "ERROR.TZN"),
              sj("fabs(kbf->y[1]) = 5.000000\r\n"
                 "水平力による  dlt = 1.000000  alp = 0.500000\r\n"
                 "モーメントによる  dlt = 1.000000  alp = -0.500000\r\n"
                 "kbf->y[1] = -5.000000  kuitwm->x[1] = 1.000000\r\n"
                 "kjk[6+1*3+1] = 0.500000  kjk[2*6+1*3+1] = -0.125000\r\n"));
    // The head itself, in a seismic case of the pinned-head analysis; the file cannot be
    // written: the run stops all the same.
    remove_ci(".", "ERROR.TZN");
    std::filesystem::create_directory("ERROR.TZN");
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_twm(tw, 4.0001, 0.0, 0.0, 0.0, t, {0, 3, true}); }),
              sj("前杭の突出部のたわみが 4.0m を超えました（地震時 L.W.L 港内側から作用、杭頭ピンの計算、杭頭から 0.000m 下で"
                 "たわみ 4.0001m）。杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、設計震度が大きすぎます。"
                 "杭長、杭径、杭厚さ、土質条件と、設計震度を確認してください"));
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_twm(tw, 4.0, 0.0, -1.0, 0.0, t, {0, 2, false}); }),
              sj("前杭の突出部のたわみが 4.0m を超えました（地震時 L.W.L 港外側から作用、杭頭固定の計算、杭頭から 1.000m 下で"
                 "たわみ 4.5000m）。杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、設計震度が大きすぎます。"
                 "杭長、杭径、杭厚さ、土質条件と、設計震度を確認してください"));
}

// A pile bent too far names the loads that drive its case among what to change: the seismic
// coefficient in a seismic case, the case's external force where it is not 0 (with its name). Of
// the given loads of GbKju.kj it names the final level only where that level, below the water
// bottom, makes the dynamic pressure that outweighs the group's loads; a level within the water
// leaves that pressure to the seismic coefficient. Else the case's group, at its strongest load.
TEST(ChkTwm, ABentPileNamesTheLoadsThatDriveIt) {
    qpx_test::TempDir dir;
    cal_fixture::InDir in(dir.path());
    const kt_twm tw = four_cases_frame();
    gaibu.antei_cnt = 4;
    gaibu.wave_sw = 2;
    gaibu.nami_btm = 10.0;   // the water bottom, a depth
    kui_1m_tbl t;
    const char* const bent[4] = {"波圧時 H.H.W.L 波の山が作用", "波圧時 H.H.W.L 波の谷が作用", "地震時 L.W.L 港外側から作用",
                                 "地震時 L.W.L 港内側から作用"};
    const std::string pile = "杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、";
    const std::string group = "が大きすぎるか、杭が短すぎます。";
    const struct {
        const char* what;
        int c;
        bool wave_force, seismic_force;
        bool gbkju;
        double level, dynamic;   // GbKju.kj's final level (a depth) and its dynamic pressure's resultant
        std::string refusal;     // after the deflection's words
    } cases[] = {
        {"a wave case and its external force", 1, true, true, false, 0, 0,
         pile + "波圧か波圧時の外力（防舷材反力）が大きすぎます。杭長、杭径、杭厚さ、土質条件と、H.H.W.Lの有義波高と波高、"
                "波圧時の外力（防舷材反力）を確認してください"},
        {"a seismic case without its external force", 2, true, false, false, 0, 0,
         pile + "設計震度が大きすぎます。杭長、杭径、杭厚さ、土質条件と、設計震度を確認してください"},
        {"a seismic case and its external force", 3, false, true, false, 0, 0,
         pile + "設計震度か地震時の外力（地震時付加荷重）が大きすぎます。杭長、杭径、杭厚さ、土質条件と、設計震度、"
                "地震時の外力（地震時付加荷重）を確認してください"},
        {"GbKju.kj's level within the water", 2, false, true, true, 5.0, 50.0,
         pile + "設計震度か地震時の外力（地震時付加荷重）が大きすぎます。杭長、杭径、杭厚さ、土質条件と、設計震度、"
                "地震時の外力（地震時付加荷重）を確認してください"},
        {"GbKju.kj's level below the water bottom", 2, false, false, true, 15.0, 50.0,
         "入力データファイル[GbKju.kj]の26行目：*最終行のレベルが低すぎて動水圧が大きすぎるか、杭が短すぎます。"
         "最終行のレベル、設計震度、杭長、杭径、杭厚さと土質条件を確認してください"},
        {"GbKju.kj's group outweighing the dynamic pressure", 3, false, true, true, 15.0, 5.0,
         "入力データファイル[GbKju.kj]の20行目：*荷重グループ4の荷重" + group +
             "この荷重グループの荷重、設計震度、地震時の外力（地震時付加荷重）、杭長、杭径、杭厚さと土質条件を確認してください"},
        {"GbKju.kj's group of a wave case", 0, true, false, true, 15.0, 50.0,
         "入力データファイル[GbKju.kj]の3行目：*荷重グループ1の荷重" + group +
             "この荷重グループの荷重、波圧時の外力（防舷材反力）、杭長、杭径、杭厚さと土質条件を確認してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cal_items = cal_item_lines{};
        cal_items.force[0] = c.wave_force ? 37 : 0;
        cal_items.force[1] = c.seismic_force ? 38 : 0;
        cal_items.force_name[0] = sj("防舷材反力");
        cal_items.force_name[1] = sj("地震時付加荷重");
        gaibu.gbkju_sw = c.gbkju ? 1 : 0;
        if (c.gbkju) {
            cal_items.gbkju_group = {{3, 10.0}, {8, 10.0}, {13, 10.0}, {20, 10.0}};
            cal_items.gbkju_lv = 26;
            cal_items.gbkju_dynamic = c.dynamic;
            gaibu.gbkju_lv = c.level;
        }
        // The deflection's words, where the refusal names a file before them.
        std::string words = std::string("前杭の突出部のたわみが 4.0m を超えました（") + bent[c.c] +
                            "、杭頭固定の計算、杭頭から 1.000m 下でたわみ 4.5000m）。";
        std::string expected = c.refusal;
        if (const size_t at = expected.find('*'); at != std::string::npos) expected.replace(at, 1, words);
        else expected = words + expected;
        EXPECT_EQ(qpx_test::fatal_message([&] { chk_twm(tw, 4.0, 0.0, -1.0, 0.0, t, {0, c.c, false}); }), sj(expected));
    }
    cal_items = cal_item_lines{};
}
