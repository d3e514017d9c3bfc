// Section forces along the pile: statics above the ground, the 1 m table and its found points
// against Chang's closed forms for a long pile with a free length in uniform soil.
#include "alloc.h"
#include "chk_twm.h"
#include "gaibu.h"
#include "get_s0m0.h"
#include "kui_ms1m.h"
#include "pile_builder.h"
#include "tmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kKh = 30000.0;   // kN/m3
constexpr double kH = 100.0;      // head shear, kN

double beta() { return std::pow(kKh * pile_builder::kD / (4.0 * pile_builder::kE * pile_builder::kI), 0.25); }

// One pile with its embedded part, frame and head forces, ready for the 1 m tables.
struct PileRun {
    kui_elm e;
    tskj kj;
    kui_elm emb{};
    kt_twm tw{};
    tmat tm{};
    kui_1m_tbl t;
    double r[5]{};

    double frm[6]{};  // the loads' share of the ground forces

    explicit PileRun(kui_elm pile, tskj loads = {}) : e(std::move(pile)), kj(std::move(loads)), t(ms1m_room(e.l_all)) {
        double m0, s0, n0;
        get_s0m0(0, 1.0e6, 1.0e6, kj, tw, e, emb, frm, m0, s0, n0);
    }
    // The embedded part's states and the rows above the ground under head shear s, moment m.
    void head(double s, double m) {
        make_trnsf(emb, tm);
        double q[4];
        set_vamt(1, -(m + frm[5] + s * e.l_tsk), -(s + frm[4]), tm, q);
        t.resize(ms1m_room(e.l_all));
        const vec4 g = state_at(tm, 0.0);
        chk_twm(tw, g[0], g[1], s, m, t, {0, 0, false});
    }
    void fix(double s, double m, std::optional<double> joint, kui_dan& dan) {
        head(s, m);
        kui_ms1m_fix(0, kj, emb, tm, 0.0, s, m, t, joint, r[0], r[1], r[2], r[3], r[4], dan, 0);
    }
    void pin(double s, std::optional<double> joint = std::nullopt) {
        head(s, 0.0);
        kui_ms1m_pin(1, kj, emb, tm, 0.0, s, 0.0, t, joint, r[0], r[1], r[2], r[3], r[4]);
    }
    // The head moment that keeps the head from rotating under the shear s.
    double fixing_moment(double s) {
        head(s, 0.0);
        const double th_s = t.theta[0];
        head(0.0, 1.0);
        return -th_s / t.theta[0];
    }
};

class Ms1m : public ::testing::Test {
protected:
    void SetUp() override {
        reset_gaibu();
        gaibu.sentan_sw = 1;
        gaibu.mom_sw = 0;
    }
    static constexpr double h = 4.0;   // free length, m
    static kui_elm long_pile() { return pile_builder::make({h}, {10.0, 10.0, 10.0, 15.5}, kKh); }
};

}  // namespace

TEST_F(Ms1m, ProtrudingStatesAreStatics) {
    const kui_elm e = pile_builder::make({8.0}, {20.0}, kKh);
    const tmat none{};
    struct Case {
        const char* what;
        tskj kj;
        double x, f, mo;  // resultant and moment about x of the loads above x
    };
    auto one = [](int sw, double x0, double x1, double q0, double q1) {
        return tskj{1, {sw}, {{x0, x1}}, {{q0, q1}}};
    };
    const double q = 12.0, c = 3.0;
    std::vector<Case> cases = {
        {"no loads", tskj{}, 5.0, 0.0, 0.0},
        {"uniform", one(2, 1.0, 7.0, q, q), 5.0, q * 4.0, q * 8.0},
        {"uniform, all above", one(2, 1.0, 3.0, q, q), 5.0, q * 2.0, q * 2.0 * 3.0},
        {"triangular", one(2, 0.0, 6.0, 0.0, q), 6.0, q * 3.0, q * 36.0 / 6.0},
        {"square root with offset", one(5, 1.0, 7.0, c, 2.0), 5.0,
         c * 2.0 / 3.0 * (std::pow(6.0, 1.5) - std::pow(2.0, 1.5)),
         c * (4.0 * 2.0 / 3.0 * (std::pow(6.0, 1.5) - std::pow(2.0, 1.5)) -
              (2.0 / 5.0 * (std::pow(6.0, 2.5) - std::pow(2.0, 2.5)) - 2.0 * 2.0 / 3.0 * (std::pow(6.0, 1.5) - std::pow(2.0, 1.5))))},
    };
    const double n = 40.0, s = 25.0, m = -60.0;
    for (const Case& k : cases) {
        double st[5];
        int layer;
        tsk_state(k.kj, none, n, s, m, k.x, e, st, layer);
        EXPECT_EQ(st[0], 0.0) << k.what;
        EXPECT_NEAR(st[2], -(s * k.x + k.mo + m), 1e-6) << k.what;  // the Gauss rule for the root
        EXPECT_NEAR(st[3], -(s + k.f), 1e-7) << k.what;
        EXPECT_EQ(st[4], n) << k.what;
    }
    double st[5];
    int layer;
    tsk_state(one(1, 2.0, 6.0, q, q), none, n, s, m, 5.0, e, st, layer);
    EXPECT_NEAR(st[4], n + 3.0 * q, 1e-9);  // axial loads add to N
    EXPECT_NEAR(st[3], -s, 1e-12);
}

TEST_F(Ms1m, PinnedHeadMatchesChang) {
    const double b = beta(), ei = pile_builder::kE * pile_builder::kI, bh = b * h;
    PileRun p(long_pile());
    p.pin(kH);
    EXPECT_NEAR(std::fabs(p.t.y[0]), kH / (3.0 * ei * b * b * b) * (std::pow(1.0 + bh, 3) + 0.5), 1e-6);
    // Maximum moment below the ground and its depth.
    const double lm = std::atan(1.0 / (1.0 + 2.0 * bh)) / b;
    const double mmax = kH / (2.0 * b) * std::sqrt(std::pow(1.0 + 2.0 * bh, 2) + 1.0) * std::exp(-b * lm);
    EXPECT_EQ(p.r[0], 0.0);  // the head row: no shear zero above the ground
    EXPECT_NEAR(std::fabs(p.r[2]), mmax, 1e-3 * mmax);
    EXPECT_NEAR(p.r[3], h + lm, 1e-3);
    const int n = p.t.n;
    EXPECT_NEAR(p.t.x[n], h + lm, 1e-3);  // no point above the ground: the one below takes row n
    // First deflection zero below the ground: tan(bz) = (1 + bh) / bh.
    EXPECT_NEAR(p.t.x[n + 1], h + std::atan((1.0 + bh) / bh) / b, 1e-3);
    EXPECT_LT(std::fabs(p.t.y[n + 1]), 1e-6);
    // The section-change position: where the moment has fallen to half the maximum below it.
    double x_half;
    srch_zero(p.emb, p.tm, p.t, p.r[2] / 2.0, x_half);
    EXPECT_GT(x_half, p.r[3]);
    double st[5];
    int layer;
    tsk_state(p.kj, p.tm, 0.0, kH, 0.0, x_half + 0.00001, p.emb, st, layer);
    EXPECT_NEAR(std::fabs(st[2]), std::fabs(p.r[2]) / 2.0, 0.001);
    srch_zero(p.emb, p.tm, p.t, 10.0 * mmax, x_half);
    EXPECT_EQ(x_half, 0.0);  // never reached
}

TEST_F(Ms1m, FixedHeadMatchesChang) {
    const double b = beta(), ei = pile_builder::kE * pile_builder::kI, bh = b * h;
    PileRun p(long_pile());
    const double m = p.fixing_moment(kH);
    EXPECT_NEAR(std::fabs(m), kH * (1.0 + bh) / (2.0 * b), 1e-3 * std::fabs(m));
    kui_dan dan{};
    p.fix(kH, m, std::nullopt, dan);
    EXPECT_NEAR(p.t.theta[0], 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(p.t.y[0]), kH / (12.0 * ei * b * b * b) * (std::pow(1.0 + bh, 3) + 2.0), 1e-6);
    // The head moment is the largest; below the ground the moment peaks where the shear is 0.
    EXPECT_EQ(p.r[0], p.t.m[0]);
    EXPECT_EQ(p.r[1], 0.0);
    EXPECT_LT(std::fabs(p.r[2]), std::fabs(p.r[0]));
    EXPECT_EQ(p.r[4], 0.0);  // no joint
    // At the ground the moment is H (bh - 1) / 2b: the shear vanishes at tan(bz) = 1 / bh and
    // the deflection first at tan(bz) = (bh + 1) / (bh - 1) (here bh > 1).
    ASSERT_GT(bh, 1.0);
    const double m0 = kH * (bh - 1.0) / (2.0 * b);
    const double lm = std::atan(1.0 / bh) / b;
    const double mmax = std::exp(-b * lm) / b * (kH * std::sin(b * lm) + b * m0 * (std::cos(b * lm) + std::sin(b * lm)));
    EXPECT_NEAR(std::fabs(p.r[2]), mmax, 1e-3 * mmax);
    EXPECT_NEAR(p.r[3], h + lm, 1e-3);
    const int n = p.t.n;
    EXPECT_NEAR(p.t.x[n + 1], h + std::atan((bh + 1.0) / (bh - 1.0)) / b, 1e-3);
    EXPECT_LT(std::fabs(p.t.y[n + 1]), 1e-6);
}

TEST_F(Ms1m, RowsPerMetreGroundAndTip) {
    PileRun p(pile_builder::make({6.0}, {10.5}, kKh));
    p.pin(kH);
    EXPECT_EQ(p.t.n_top, 6);
    ASSERT_EQ(p.t.n, 18);
    for (int k = 0; k < 17; ++k) EXPECT_EQ(p.t.x[k], k) << k;  // no separate ground row
    EXPECT_EQ(p.t.x[17], 16.5);                                   // the tip
    PileRun q(pile_builder::make({5.5}, {10.0}, kKh));
    q.pin(kH);
    EXPECT_EQ(q.t.n_top, 6);
    EXPECT_EQ(q.t.x[6], 5.5);  // the ground row
    EXPECT_EQ(q.t.x[7], 6.0);
    EXPECT_EQ(q.t.x[q.t.n - 1], 15.5);
    // Shear and moment continue across the ground.
    EXPECT_NEAR(q.t.s[5], q.t.s[6], 1e-6);
    EXPECT_NEAR(q.t.m[6], q.t.m[5] + q.t.s[5] * 0.5, 0.01);
    // Free tip: no moment and no shear.
    EXPECT_NEAR(q.t.m[q.t.n - 1], 0.0, 0.01);
    EXPECT_NEAR(q.t.s[q.t.n - 1], 0.0, 0.01);
}

TEST_F(Ms1m, PileLongerThanTheOldRoom) {
    PileRun p(pile_builder::make({5.0}, {40.0, 40.0, 35.0}, kKh));
    p.pin(kH);
    EXPECT_EQ(p.t.n, 121);
    EXPECT_GE(p.t.room(), p.t.n + 4);
    EXPECT_EQ(p.t.x[120], 120.0);
}

TEST_F(Ms1m, NothingToFind) {
    PileRun p(long_pile());
    p.pin(0.0);
    const int n = p.t.n;
    EXPECT_EQ(p.t.x[n], 0.0);
    EXPECT_EQ(p.t.x[n + 1], 1000.0);
    EXPECT_EQ(p.t.x[n + 2], 1000.0);
    for (double v : p.r) EXPECT_EQ(v, 0.0);
}

TEST_F(Ms1m, PinnedMaximumBelowGroundWithSwitchOne) {
    gaibu.mom_sw = 1;
    PileRun p(long_pile());
    p.pin(kH);
    EXPECT_GT(p.r[1], h);  // the rows below the ground only
    EXPECT_NE(p.r[0], 0.0);
    EXPECT_EQ(p.r[2], 0.0);
    EXPECT_EQ(p.r[3], 0.0);
}

TEST_F(Ms1m, JointSectionNodesAndMarks) {
    PileRun p(long_pile());
    kui_dan dan{};
    dan.n = 3;
    dan.elm.l = {h, 6.0, 10.0};
    for (auto& slot : dan.node) slot.assign(4, sect_node{});
    const double m = p.fixing_moment(kH);
    p.fix(kH, m, 7.5, dan);
    double st[5];
    int layer;
    tsk_state(p.kj, p.tm, 0.0, kH, m, 7.5, p.emb, st, layer);
    EXPECT_EQ(p.r[4], st[2]);
    EXPECT_EQ(p.t.x[p.t.n + 3], 7.5);
    const double pos[4] = {0.0, h, h + 6.0, h + 16.0};
    for (int k = 0; k < 4; ++k) {
        tsk_state(p.kj, p.tm, 0.0, kH, m, pos[k], p.emb, st, layer);
        EXPECT_EQ(dan.node[0][k].mf, std::fabs(st[2])) << k;
    }
    EXPECT_EQ(dan.mark[0][0], p.r[1]);
    EXPECT_EQ(dan.mark[1][0], p.r[0]);
    EXPECT_EQ(dan.mark[2][0], p.r[3]);
    EXPECT_EQ(dan.mark[3][0], p.r[2]);
    // A joint at the head (a change at or inside the embedment) takes the head's moment, the
    // largest of a fixed head, and not the 0 of a pile without a joint.
    p.fix(kH, m, 0.0, dan);
    EXPECT_EQ(p.t.x[p.t.n + 3], 0.0);
    EXPECT_EQ(p.r[4], p.t.m[0]);
    EXPECT_GT(std::fabs(p.r[4]), 1.0);
}

// A small head shear that turns under the loads just below the head, then turns back lower
// down: the first shear zero is a minimum of the moment next to the head, the second the
// maximum. The shear -(s + Sa) with s = -1 and 40 kN/m over 0..1, -50 kN/m over 1..4 (the
// ground) vanishes at 0.025 and at 1.78; the moment -(s x + Ma + m) is there 0.0125 - m and
// -34.21 - m (Ma(1.78) = 40 x 1.28 - 50 x 0.78^2 / 2 = 35.99).
TEST_F(Ms1m, MaximumAboveTheGroundIsTheLargestShearZero) {
    const tskj loads{2, {2, 2}, {{0.0, 1.0}, {1.0, h}}, {{40.0, 40.0}, {-50.0, -50.0}}};
    struct Case {
        const char* what;
        int mom_sw;
        bool fixed;
        double m;         // head moment
        double r1, r2;    // the maximum and its position
    };
    const Case cases[] = {
        {"no head moment: the second zero, not the first", 0, true, 0.0, -34.21, 1.78},
        {"the first zero is smaller than the head, the second larger", 0, true, 20.0, -54.21, 1.78},
        {"the first zero is the larger: it stays", 0, true, -100.0, 100.0125, 0.025},
        {"pinned head", 0, false, 0.0, -34.21, 1.78},
    };
    for (const Case& c : cases) {
        gaibu.mom_sw = c.mom_sw;
        PileRun p(long_pile(), loads);
        kui_dan dan{};
        if (c.fixed)
            p.fix(-1.0, c.m, std::nullopt, dan);
        else
            p.pin(-1.0);
        // The table's statics above the ground meet the embedded part's states at the ground
        // (taken 0.01 mm above it).
        ASSERT_EQ(p.t.n_top, 4) << c.what;
        EXPECT_NEAR(p.t.s[4], -(-1.0 + 40.0 - 150.0), 0.002) << c.what;
        EXPECT_NEAR(p.t.m[4], -(-4.0 + 40.0 * 3.5 - 150.0 * 1.5 + c.m), 0.002) << c.what;
        EXPECT_NEAR(p.r[0], c.r1, 1e-6) << c.what;
        EXPECT_NEAR(p.r[1], c.r2, 1e-6) << c.what;
        const int n = p.t.n;
        EXPECT_EQ(p.t.x[n], p.r[1]) << c.what;  // row n is the point reported
        EXPECT_EQ(p.t.m[n], p.r[0]) << c.what;
        EXPECT_GT(p.r[3], h) << c.what;  // below the ground the search is its own
        if (c.fixed) {
            EXPECT_EQ(dan.mark[0][0], p.r[1]) << c.what;
            EXPECT_EQ(dan.mark[1][0], p.r[0]) << c.what;
        }
    }
}

// The fixed-head table keeps every shear zero for the member design, each between the two rows
// whose shears differ in sign and bisected as the maximum search bisects (the maximum is one of
// them, to the bit); the loads of the test above give two zeros above the ground (0.025 m and
// 1.78 m) and the embedded part its own. The pinned-head table keeps none.
TEST_F(Ms1m, FixedTableKeepsEveryShearZero) {
    const tskj loads{2, {2, 2}, {{0.0, 1.0}, {1.0, h}}, {{40.0, 40.0}, {-50.0, -50.0}}};
    for (int mom_sw : {0, 1}) {
        SCOPED_TRACE(mom_sw);
        gaibu.mom_sw = mom_sw;
        PileRun p(long_pile(), loads);
        kui_dan dan{};
        p.fix(-1.0, 20.0, std::nullopt, dan);
        const kui_1m_tbl& t = p.t;
        int changes = 0;
        for (int q = 1; q < t.n; ++q) changes += t.s[static_cast<size_t>(q - 1)] * t.s[static_cast<size_t>(q)] < 0.0;
        ASSERT_EQ(t.zero_x.size(), static_cast<size_t>(changes));
        ASSERT_EQ(t.zero_m.size(), t.zero_x.size());
        ASSERT_GE(changes, 3);
        EXPECT_NEAR(t.zero_x[0], 0.025, 1e-5);
        EXPECT_NEAR(t.zero_m[0], 0.0125 - 20.0, 1e-4);
        EXPECT_NEAR(t.zero_x[1], 1.78, 1e-5);
        EXPECT_NEAR(t.zero_m[1], -34.21 - 20.0, 1e-2);
        EXPECT_GT(t.zero_x[2], h);
        int same = 0;
        for (size_t k = 0; k < t.zero_x.size(); ++k) {
            int q = 1;
            while (q < t.n && t.x[static_cast<size_t>(q)] < t.zero_x[k]) ++q;
            ASSERT_LT(q, t.n) << k;
            EXPECT_LT(t.s[static_cast<size_t>(q - 1)] * t.s[static_cast<size_t>(q)], 0.0) << k;
            same += t.zero_x[k] == p.r[1] && t.zero_m[k] == p.r[0];
        }
        EXPECT_EQ(same, 1);
        p.pin(-1.0);
        EXPECT_TRUE(p.t.zero_x.empty());
    }
}

namespace {

// The largest moment below the ground of a long pile in uniform soil whose embedded part takes
// the shear s0 and the moment m0 of the table at the ground, both of one sign (the moment grows
// into the ground): where tan(bz) = s0 / (s0 + 2 b m0), e^-bz / b (s0 sin bz + b m0 (cos bz +
// sin bz)). Its depth below the ground and its value, of m0's sign.
struct BelowMax {
    double z, m;
};
BelowMax below_max(double s0, double m0) {
    const double b = beta(), hs = std::fabs(s0), hm = std::fabs(m0);
    const double z = std::atan(hs / (hs + 2.0 * b * hm)) / b;
    const double bz = b * z;
    return {z, std::copysign(std::exp(-bz) / b * (hs * std::sin(bz) + b * hm * (std::cos(bz) + std::sin(bz))), m0)};
}

}  // namespace

// With one maximum for the whole pile (the section-change method 1) every shear zero the walk
// covers competes, below the ground too: a minimum next to the head or a smaller maximum above
// the ground no longer ends the search. Head shear -1 kN; the loads "near" are 40 kN/m over the
// first metre only (the shear turns at 0.025 m, a minimum of 0.0125 - m, then the moment grows
// to the ground at 4 m: S -39, M -136 - m); "two" are those of the test above (zeros at 0.025
// and 1.78 m above the ground; at the ground S 111, M 89 - m). The pinned-head table looks from
// the ground down only. With the maxima apart (method 0) the one above the ground stays its own.
TEST_F(Ms1m, MaximumWithOneTableIsTheLargestShearZeroAlongThePile) {
    const tskj near{1, {2}, {{0.0, 1.0}}, {{40.0, 40.0}}};
    const tskj two{2, {2, 2}, {{0.0, 1.0}, {1.0, h}}, {{40.0, 40.0}, {-50.0, -50.0}}};
    struct Case {
        const char* what;
        const tskj* loads;
        int mom_sw;
        bool fixed;
        double m;           // head moment
        double s0, m0;      // shear and moment at the ground
        bool below;         // the maximum is the one below the ground
        double r1, r2;      // else the maximum and its position
    };
    const Case cases[] = {
        {"a minimum next to the head, the maximum below the ground", &near, 1, true, 0.0, -39.0, -136.0, true, 0, 0},
        {"the same on the pinned head", &near, 1, false, 0.0, -39.0, -136.0, true, 0, 0},
        {"two zeros above the ground, a larger one below", &two, 1, true, 20.0, 111.0, 69.0, true, 0, 0},
        {"pinned: the zeros above the ground do not count", &two, 1, false, 0.0, 111.0, 89.0, true, 0, 0},
        {"the zero next to the head is the largest: it stays", &near, 1, true, -1000.0, -39.0, 864.0, false,
         1000.0125, 0.025},
        {"maxima apart: the minimum above the ground is its own", &near, 0, true, 0.0, -39.0, -136.0, false,
         0.0125, 0.025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gaibu.mom_sw = c.mom_sw;
        PileRun p(long_pile(), *c.loads);
        kui_dan dan{};
        if (c.fixed)
            p.fix(-1.0, c.m, std::nullopt, dan);
        else
            p.pin(-1.0);
        ASSERT_EQ(p.t.n_top, 4);
        ASSERT_NEAR(p.t.s[4], c.s0, 0.002);
        ASSERT_NEAR(p.t.m[4], c.m0, 0.002);
        const BelowMax g = std::signbit(c.s0) == std::signbit(c.m0) ? below_max(c.s0, c.m0) : BelowMax{0.0, 0.0};
        if (c.below) {
            EXPECT_NEAR(p.r[0], g.m, 1e-3 * std::fabs(g.m));
            EXPECT_NEAR(p.r[1], h + g.z, 1e-3);
        } else {
            EXPECT_NEAR(p.r[0], c.r1, 1e-6);
            EXPECT_NEAR(p.r[1], c.r2, 1e-6);
        }
        if (c.mom_sw == 0) {   // the second maximum, below the ground
            EXPECT_NEAR(p.r[2], g.m, 1e-3 * std::fabs(g.m));
            EXPECT_NEAR(p.r[3], h + g.z, 1e-3);
        } else {
            EXPECT_EQ(p.r[2], 0.0);
            EXPECT_EQ(p.r[3], 0.0);
        }
        const int n = p.t.n;
        EXPECT_EQ(p.t.x[n], p.r[1]);   // row n is the point reported
        EXPECT_EQ(p.t.m[n], p.r[0]);
        // With one maximum no tabulated moment exceeds it (the bisection finds the peak between
        // two rows).
        if (c.mom_sw == 1) {
            for (int q = 0; q < n; ++q) EXPECT_LE(std::fabs(p.t.m[static_cast<size_t>(q)]), std::fabs(p.r[0]) + 1e-9) << q;
        }
        if (c.fixed) {
            EXPECT_EQ(dan.mark[0][0], p.r[1]);
            EXPECT_EQ(dan.mark[1][0], p.r[0]);
        }
    }
}

namespace {

// A pinned pile whose embedded moment is a broken line, so that its 1 m table and every crossing
// can be written down by hand: layers without subgrade (beta 0, a plain beam) between the given
// points (depth below the ground, moment), whose states at the layer tops are set directly. Above
// the ground the head shear s and a uniform lateral load q (kN/m) over the whole protrusion.
struct BrokenLine {
    kui_elm emb{};
    tmat tm{};
    tskj kj{};
    kui_1m_tbl t;
    double r[5]{};

    BrokenLine(double x_gl, const std::vector<std::pair<double, double>>& pts, double s, double q)
        : t(ms1m_room(x_gl + pts.back().first)) {
        const int n = static_cast<int>(pts.size()) - 1;
        mlkuielm(emb, n);
        emb.n = n;
        emb.tip = 1;
        emb.l_tsk = x_gl;
        emb.l_all = x_gl + pts.back().first;
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
            const double len = pts[k + 1].first - pts[k].first;
            emb.e[k] = pile_builder::kE;
            emb.i[k] = pile_builder::kI;
            emb.l[k] = len;
            tm.along.push_back({pts[k].first, 0.0, pile_builder::kE * pile_builder::kI, static_cast<int>(k),
                                {0.0, 0.0, pts[k].second, (pts[k + 1].second - pts[k].second) / len}});
        }
        if (q != 0.0) kj = tskj{1, {2}, {{0.0, x_gl}}, {{q, q}}};
        kui_ms1m_pin(1, kj, emb, tm, 0.0, s, 0.0, t, std::nullopt, r[0], r[1], r[2], r[3], r[4]);
    }
};

}  // namespace

// With one maximum (the section-change method 1) the pinned-head table's maximum is looked for
// from the ground row down, the ground row competing, and the section-change position is the
// first fall of |M| through the target below that maximum, from the maximum itself: found in the
// metre that holds the maximum too, never above it, 0.0 only where |M| never falls through it.
// Ground at 2 m; the embedded moment straight between the points (depth below the ground, kN m).
TEST_F(Ms1m, PinnedMaximumAndSectionChangeWithOneMaximum) {
    gaibu.mom_sw = 1;
    using Pts = std::vector<std::pair<double, double>>;
    const Pts rise = {{0, 100}, {1, 300}, {2, 200}, {3, 100}, {4, 0}};
    struct Case {
        const char* what;
        Pts pts;
        double s, q;          // head shear (kN) and load above the ground (kN/m)
        double target;        // the moment whose fall is sought
        double mmax, xmax;    // the maximum and its position, m from the head
        double pos;           // the section-change position (0.0 none)
    };
    const Case cases[] = {
        {"rising from the ground, then falling", rise, -50.0, 0.0, 150.0, 300.0, 3.0, 4.5},
        {"the same with negative moments", {{0, -100}, {1, -300}, {2, -200}, {3, -100}, {4, 0}}, 50.0, 0.0, -150.0,
         -300.0, 3.0, 4.5},
        // Above the ground M = 500 x - 150 x^2: 400 at the ground with the shear -100 there; the
        // shear turns at 1.667 m, above the ground row (416.7 there, outside the search); below,
        // small swings down to -10 at 7 m.
        {"falling from the ground row itself", {{0, 400}, {1, 300}, {2, 150}, {3, 50}, {4, 0}, {5, -10}, {6, 0}},
         -500.0, 300.0, 200.0, 400.0, 2.0, 3.0 + 100.0 / 150.0},
        {"the fall in the metre that holds the maximum", {{0, 100}, {0.5, 400}, {1, 100}, {2, 0}}, -50.0, 0.0, 200.0,
         400.0, 2.5, 2.5 + 200.0 / 600.0},
        {"the moment turns its sign between two rows beyond the target",
         {{0, 100}, {1, 400}, {2, 300}, {3, -300}, {4, 0}}, -50.0, 0.0, 150.0, 400.0, 3.0, 4.25},
        {"a fall and a rise above the maximum do not count",
         {{0, 200}, {1, 50}, {2, 400}, {3, 300}, {4, 100}, {5, 0}}, -100.0, 0.0, 150.0, 400.0, 4.0, 5.75},
        {"no fall: the target above the maximum", rise, -50.0, 0.0, 350.0, 300.0, 3.0, 0.0},
        {"no fall: the moment stays above the target to the tip", {{0, 100}, {1, 300}, {2, 250}, {3, 200}}, -50.0, 0.0,
         150.0, 300.0, 3.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenLine p(2.0, c.pts, c.s, c.q);
        ASSERT_EQ(p.t.n_top, 2);
        EXPECT_NEAR(p.r[0], c.mmax, 0.01);
        EXPECT_NEAR(p.r[1], c.xmax, 1e-4);
        const int n = p.t.n;
        EXPECT_EQ(p.t.x[n], p.r[1]);   // row n is the point reported
        EXPECT_EQ(p.t.m[n], p.r[0]);
        double pos = -1.0;
        srch_zero(p.emb, p.tm, p.t, c.target, pos);
        EXPECT_NEAR(pos, c.pos, 1e-4);
    }
}
