// The protruding-pile frame: its mesh, the cantilever closed forms, the equivalent head forces
// and the refusals of bad load tables.
#include "cal_items.h"
#include "chk_twm.h"
#include "cp932.h"
#include "gaibu.h"
#include "get_s0m0.h"
#include "pile_builder.h"
#include "testing.h"
#include "tmat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pile_builder::kA;
using pile_builder::kE;
using pile_builder::kI;

struct Entry {
    int sw;
    double x0, x1, q0, q1;
};

tskj loads(const std::vector<Entry>& es) {
    tskj t{};
    t.n = static_cast<int>(es.size());
    for (const Entry& e : es) {
        t.sw.push_back(e.sw);
        t.x.push_back({e.x0, e.x1});
        t.q.push_back({e.q0, e.q1});
    }
    return t;
}

struct Frame {
    kt_twm tw{};
    kui_elm emb{};
    double frm[6]{};
    double m0 = 0, s0 = 0, n0 = 0;
};

Frame run(const kui_elm& e, const tskj& kj, double kv = 1.0e6, double kv_g = 2.0e6) {
    Frame f;
    get_s0m0(0, kv, kv_g, kj, f.tw, e, f.emb, f.frm, f.m0, f.s0, f.n0);
    return f;
}

class S0m0 : public ::testing::Test {
protected:
    void SetUp() override {
        reset_gaibu();
        gaibu.sentan_sw = 1;
    }
};

}  // namespace

TEST_F(S0m0, CantileverClosedForms) {
    const double h = 5.0, q = 10.0, ei = kE * kI, ea = kE * kA;
    const kui_elm e = pile_builder::make({h}, {20.0}, 30000.0);
    Frame f = run(e, loads({{2, 0.0, h, q, q}}));
    const int m3 = 3 * f.tw.n;
    EXPECT_NEAR(f.frm[1], q * std::pow(h, 4) / (8.0 * ei), 1e-12);  // head deflection
    EXPECT_NEAR(f.frm[2], q * std::pow(h, 3) / (6.0 * ei), 1e-12);   // head rotation, transfer-matrix sign
    EXPECT_NEAR(f.frm[4], q * h, 1e-9);                               // ground shear
    EXPECT_NEAR(f.frm[5], q * h * h / 2.0, 1e-9);                     // ground moment
    // Unit solutions: a lateral force of -1 and a moment of +1 at the head.
    EXPECT_NEAR(f.tw.hen[m3 + 1], -std::pow(h, 3) / (3.0 * ei), 1e-15);
    EXPECT_NEAR(f.tw.hen[m3 + 2], h * h / (2.0 * ei), 1e-15);
    EXPECT_NEAR(f.tw.hen[2 * m3 + 1], -h * h / (2.0 * ei), 1e-15);
    EXPECT_NEAR(f.tw.hen[2 * m3 + 2], h / ei, 1e-15);
    // A uniform axial load: head shortening p h^2 / 2EA and the ground force p h.
    f = run(e, loads({{1, 0.0, h, q, q}}));
    EXPECT_NEAR(std::fabs(f.frm[0]), q * h * h / (2.0 * ea), 1e-15);
    EXPECT_NEAR(std::fabs(f.frm[3]), q * h, 1e-9);
    EXPECT_NEAR(f.frm[1], 0.0, 1e-15);
}

// Layer ends 1 mm from a whole metre leave an element of 1 mm beside elements of up to 1 m:
// 10^9 times as stiff in bending, and still a supported cantilever with the closed forms of a
// uniform one. The last layout is the rear pile of the template raked 5 degrees, whose lengths
// held to 1 mm add up to 11.001 m.
TEST_F(S0m0, ShortElementsBesideLongOnesKeepTheClosedForms) {
    struct Layout {
        std::vector<double> top;
        int ne;
    };
    const std::vector<Layout> layouts = {
        {{2.999, 2.001}, 6},            // 1 mm below a station
        {{3.001, 1.999}, 6},            // 1 mm above a station
        {{0.001, 4.999}, 6},            // 1 mm at the head
        {{2.999, 0.002, 1.999}, 7},     // 1 mm on each side of a station
        {{0.703, 2.811, 7.487}, 14},    // a tail of 1 mm at the ground
    };
    const double q = 10.0, ei = kE * kI;
    // The stiffness ratio of 10^9 costs about nine of the sixteen digits of the solution, and the
    // end forces of a 1 mm element are its huge stiffness times small displacements: what is left
    // is still far inside the digits of the results files.
    auto near = [](double v, double ref) { EXPECT_NEAR(v, ref, 1e-5 * std::fabs(ref)); };
    for (const Layout& c : layouts) {
        double h = 0.0;
        for (double l : c.top) h += l;
        SCOPED_TRACE(c.ne);
        SCOPED_TRACE(c.top[0]);
        const Frame f = run(pile_builder::make(c.top, {20.0}, 30000.0), loads({{2, 0.0, h, q, q}}));
        ASSERT_EQ(f.tw.n, c.ne);
        const int m3 = 3 * f.tw.n;
        near(f.frm[1], q * std::pow(h, 4) / (8.0 * ei));
        near(f.frm[2], q * std::pow(h, 3) / (6.0 * ei));
        near(f.frm[4], q * h);
        near(f.frm[5], q * h * h / 2.0);
        near(f.tw.hen[m3 + 1], -std::pow(h, 3) / (3.0 * ei));
        near(f.tw.hen[m3 + 2], h * h / (2.0 * ei));
        near(f.tw.hen[2 * m3 + 2], h / ei);
        // The station 1 m below the head under the loads: q (x^4 - 4 h^3 x + 3 h^4) / 24EI, x
        // from the head.
        const double x = 1.0;
        near(f.tw.hen[3 * f.tw.poi[1] + 1], q * (std::pow(x, 4) - 4.0 * std::pow(h, 3) * x + 3.0 * std::pow(h, 4)) / (24.0 * ei));
    }
}

TEST_F(S0m0, MeshStationsAndElements) {
    struct Case {
        const char* what;
        std::vector<double> top;
        int ne;
        std::vector<int> poi;
        std::vector<double> x;
    };
    const std::vector<Case> cases = {
        {"whole 5 m", {5.0}, 5, {0, 1, 2, 3, 4}, {5.0, 4.0, 3.0, 2.0, 1.0}},
        {"boundary just above a metre", {2.99995, 1.50005}, 5, {0, 1, 2, 3, 4}, {4.5, 3.5, 2.5, 1.5, 0.5}},
        {"tail below the limit", {3.000005, 1.5}, 5, {0, 1, 2, 3, 4}, {4.500005, 3.500005, 2.500005, 1.500005, 0.500005}},
        {"layer ends between metres", {1.5, 1.2}, 4, {0, 1, 3}, {2.7, 1.7, 0.7}},
        {"head at the ground", {}, 0, {0}, {0.0}},
        // The ground node is never a station: neither when the layer lengths add up to a little
        // more than the whole metre at the ground, nor when the tail past it is too short for
        // an element of its own.
        {"lengths adding up past the ground metre", {0.1, 2.22, 0.68}, 5, {0, 2, 3}, {3.0, 2.0, 1.0}},
        {"ground just past a metre", {2.0, 1.000005}, 3, {0, 1, 2}, {3.000005, 2.000005, 1.000005}},
    };
    for (const Case& c : cases) {
        const Frame f = run(pile_builder::make(c.top, {20.0}, 30000.0), loads({}));
        EXPECT_EQ(f.tw.n, c.ne) << c.what;
        EXPECT_EQ(f.tw.np, static_cast<int>(c.poi.size())) << c.what;
        if (f.tw.np != static_cast<int>(c.poi.size())) continue;
        for (size_t k = 0; k < c.poi.size(); ++k) {
            EXPECT_EQ(f.tw.poi[k], c.poi[k]) << c.what << " station " << k;
            EXPECT_NEAR(f.tw.x[k], c.x[k], 1e-9) << c.what << " station " << k;
            EXPECT_LT(f.tw.poi[k], std::max(f.tw.n, 1)) << c.what << " station " << k;
        }
    }
}

TEST_F(S0m0, PileWithoutLoadsHasUnitSolutionsOnly) {
    const Frame f = run(pile_builder::make({4.0, 2.5}, {20.0}, 30000.0), loads({}));
    const int m3 = 3 * f.tw.n;
    for (int k = 0; k < m3; ++k) EXPECT_EQ(f.tw.hen[k], 0.0) << k;
    EXPECT_NE(f.tw.hen[m3 + 1], 0.0);
    EXPECT_NE(f.tw.hen[2 * m3 + 2], 0.0);
    EXPECT_EQ(f.m0, 0.0);
    EXPECT_EQ(f.s0, 0.0);
    EXPECT_EQ(f.n0, 0.0);
    for (double v : f.frm) EXPECT_EQ(v, 0.0);
}

TEST_F(S0m0, EquivalentHeadForcesHoldTheHeadStill) {
    // Head forces equal to the equivalent forces (a cap that does not move) leave the head of the
    // loaded pile where it was: deflection and rotation 0.
    const kui_elm e = pile_builder::make({2.3, 4.2}, {6.0, 20.0}, 30000.0);
    const tskj kj = loads({{2, 0.5, 4.0, -30.0, -10.0}, {5, 1.0, 6.0, -20.0, 0.0}, {1, 0.0, 6.5, 5.0, 5.0}});
    const Frame f = run(e, kj);
    tmat tm{};
    make_trnsf(f.emb, tm);
    double q[4];
    set_vamt(1, -(f.m0 + f.frm[5] + f.s0 * e.l_tsk), -(f.s0 + f.frm[4]), tm, q);
    kui_1m_tbl t(ms1m_room(e.l_all));
    const vec4 g = state_at(tm, 0.0);
    chk_twm(f.tw, g[0], g[1], f.s0, f.m0, t, {0, 0, false});
    EXPECT_NEAR(t.y[0], 0.0, 1e-12);
    EXPECT_NEAR(t.theta[0], 0.0, 1e-12);
    EXPECT_NE(t.y[3], 0.0);
    // The axial force: the head held, the embedded part takes what the frame passes down.
    EXPECT_NEAR(f.n0, -(f.frm[3] / 2.0e6 + f.frm[0]) * 1.0e6, 1e-9);
    EXPECT_NE(f.n0, 0.0);
}

TEST_F(S0m0, SquareRootLoadKeepsItsOriginAcrossElements) {
    // A dynamic-pressure entry from 1.3 m to 5.6 m below the head is cut at every whole metre;
    // each piece below the first must carry the distance from the entry's origin as its offset.
    // The ground reactions then equal the statics of the whole square-root load (up to the
    // six-point rule, which is least exact on the first piece when the root starts at 0).
    const double x_gl = 6.5, x0 = 1.3, x1 = 5.6, c = -20.0;
    const kui_elm e = pile_builder::make({x_gl}, {20.0}, 30000.0);
    for (double off : {0.0, 0.5}) {
        const Frame f = run(e, loads({{5, x0, x1, c, off}}));
        const double u0 = off, u1 = x1 - x0 + off, g = x_gl - x0 + off;  // u = t - x0 + off
        const double force = c * 2.0 / 3.0 * (std::pow(u1, 1.5) - std::pow(u0, 1.5));
        const double moment = c * (g * 2.0 / 3.0 * (std::pow(u1, 1.5) - std::pow(u0, 1.5)) -
                                   2.0 / 5.0 * (std::pow(u1, 2.5) - std::pow(u0, 2.5)));
        EXPECT_NEAR(f.frm[4], force, std::fabs(force) * 2e-4) << off;
        EXPECT_NEAR(f.frm[5], moment, std::fabs(moment) * 2e-4) << off;
    }
}

TEST_F(S0m0, LoadEntriesWithoutLengthCarryNothing) {
    const kui_elm e = pile_builder::make({5.0}, {20.0}, 30000.0);
    const Frame f = run(e, loads({{2, 2.0, 2.0, -50.0, -50.0}, {5, 3.0, 3.0, -10.0, 0.5}}));
    EXPECT_EQ(f.m0, 0.0);
    EXPECT_EQ(f.s0, 0.0);
    for (double v : f.frm) EXPECT_EQ(v, 0.0);
}

TEST_F(S0m0, BadInputsStopWithTheirMessages) {
    const kui_elm e = pile_builder::make({5.0}, {20.0}, 30000.0);
    EXPECT_EQ(qpx_test::fatal_message([&] { run(e, loads({{2, 3.0, 2.0, 1.0, 1.0}})); }),
              sj("カーテン版下端高が上部工下面高より高くなっています"));
    cal_items.file = "TZN_WIN.CAL";   // the plate bottom read at its line
    cal_items.cw_btm = 11;
    EXPECT_EQ(qpx_test::fatal_message([&] { run(e, loads({{2, 3.0, 2.0, 1.0, 1.0}})); }),
              sj("入力データファイル[TZN_WIN.CAL]の11行目：カーテン版下端高が上部工下面高より高くなっています"));
    cal_items = cal_item_lines{};
    EXPECT_EQ(qpx_test::fatal_message([&] { run(e, loads({{2, 0.0, 5.0, 1.0, 1.0}, {5, 1.5, 4.0, 1.0, -0.2}})); }),
              sj("動水圧処理 tsbkj[1]->q[1][1]=-0.200000\n"));
    double k[36];
    EXPECT_EQ(qpx_test::fatal_message([&] { bstfnmat(kE, kA, kI, -1.0, k); }),
              sj("(bstfnmat)  部材長がマイナスです l=-1.000000"));
    kui_elm soft = e;
    soft.i[0] = 0.0;
    EXPECT_EQ(qpx_test::fatal_message([&] { run(soft, loads({{2, 0.0, 5.0, 1.0, 1.0}})); }),
              sj("前杭の突出部（上部工下面から地盤面まで）に曲げ剛性か軸剛性のほとんどない区間があり、杭の変形が求まりません。"
                 "杭径、杭厚さ、腐食速度と耐用年数を確認してください"));
}
