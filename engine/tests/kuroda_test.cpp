// Wave pressures by the Kuroda/Hiroi method: standing and breaking crests, and the troughs.
#include "cal_items.h"
#include "cp932.h"
#include "kuroda.h"
#include "testing.h"
#include "wave_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wave_fixture;
using qpx_test::fatal_message;

namespace {

struct Kuroda {
    per_case<gyo_nami> g;
    per_case<sih> s;
    per_case<kajyu> k;
    void crest() { sg_hats(0, g, k); }
    void breaking() {
        gaibu.case_kind[0] = 3;
        set_sih(0, s, k);
    }
    void trough() {
        gaibu.case_kind[0] = 2;
        sg_thats(0, g, k);
    }
};

// The worked standing-wave crest: top 2.5 m, still water 1.2 m below the bottom, water depth
// 13.8 m, mound top 10.8 m below still water, H1/3 2.5 m, H 3.0 m, L 79.547 m (T = 8 s).
void worked() {
    base(1.2, 3.0, 79.547);
    gaibu.mound_d = 12.0;
    gaibu.nami_h13[0] = 2.5;
}

// Sainflou's published standing-wave values with unrounded parameters.
struct Sainflou {
    double d0, p1, p2;
    Sainflou(double hh, double l, double h, double w0) {
        const double k = 2 * std::numbers::pi * h / l;
        d0 = std::numbers::pi * hh * hh / l / std::tanh(k);
        p2 = w0 * hh / std::cosh(k);
        p1 = (w0 * h + p2) * (hh + d0) / (h + hh + d0);
    }
    // The lower line at depth s below still water.
    double q(double s, double h) const { return p1 + (p2 - p1) * s / h; }
};

}  // namespace

TEST(SgHats, WorkedStandingCrest) {
    worked();
    Kuroda w;
    w.crest();
    const gyo_nami& g = *w.g[0];
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.h, 13.8);
    EXPECT_EQ(g.pb, 45.45);
    EXPECT_EQ(g.delta, 0.446);
    EXPECT_EQ(g.p2, 18.305);
    EXPECT_EQ(g.p1, 31.508);
    EXPECT_EQ(g.cw, 8.0 - 1.2);
    const kajyu& k = *w.k[0];
    expect_segs(k, {{2.246, 0.0, 0.3, 17.793}, {0.3, 45.45, 0.0, 45.45}}, "worked");
    EXPECT_EQ(k.f[0][0], 0.0);
    EXPECT_EQ(k.f[0][1], 17.313);
    EXPECT_EQ(k.f[1][0], 6.818);
    EXPECT_EQ(k.f[1][1], 6.818);
    EXPECT_EQ(k.y[0][0], 1.597);
    EXPECT_EQ(k.y[0][1], 0.949);
    EXPECT_EQ(k.y[1][0], 0.2);
    EXPECT_EQ(k.y[1][1], 0.1);
    EXPECT_EQ(k.m[0][0], 0.0);
    EXPECT_EQ(k.m[0][1], 16.43);
    EXPECT_EQ(k.m[1][0], 1.364);
    EXPECT_EQ(k.m[1][1], 0.682);
    EXPECT_NEAR(k.f[2][0], 30.949, 1e-9);
    EXPECT_NEAR(k.m[2][0], 18.476, 1e-9);
    EXPECT_EQ(gaibu.cw_p[0], 45.45);
}

// Every row of the standing-wave crest. Heights and which pressure each end carries are the
// row's; values on the Sainflou lines are checked against the published formula.
TEST(SgHats, EveryRow) {
    enum P { zero, pb, upper, lower };  // what an end carries
    struct End { double z; P p; };
    struct Case { const char* row; double top, wl; std::vector<std::array<End, 2>> segs; P cw; };
    // with H 3.0 the constant zone runs from 1.5 above to 1.5 below still water
    const Case cases[] = {
        {"A1", -2.5, 4.0, {}, pb},   // no face, but the constant zone lies on the plate
        {"A2", -2.5, 2.0, {{{{-1, zero}, {0.0, upper}}}}, pb},
        {"A3", -2.5, 1.2, {{{{-1, zero}, {0.3, upper}}}, {{{0.3, pb}, {0.0, pb}}}}, pb},
        {"A4", -6.0, -2.0, {{{{-1, zero}, {3.5, upper}}}, {{{3.5, pb}, {0.5, pb}}}, {{{0.5, lower}, {0.0, lower}}}}, lower},
        {"A5", -2.5, 1.5, {{{{-1, zero}, {0.0, upper}}}}, pb},
        {"B1", -2.5, 0.5, {{{{2.5, upper}, {1.0, upper}}}, {{{1.0, pb}, {0.0, pb}}}}, pb},
        {"B1 at WL = H/2", -1.8, 1.5, {{{{1.8, upper}, {0.0, upper}}}, {{{0.0, pb}, {0.0, pb}}}}, pb},
        {"B2", -6.0, -3.0, {{{{6.0, upper}, {4.5, upper}}}, {{{4.5, pb}, {1.5, pb}}}, {{{1.5, lower}, {0.0, lower}}}}, lower},
        {"B3", -1.0, 0.2, {{{{1.0, pb}, {0.0, pb}}}}, pb},
        {"B4", -2.5, -2.0, {{{{2.5, pb}, {0.5, pb}}}, {{{0.5, lower}, {0.0, lower}}}}, lower},
        {"B4 zone above the top: clipped", -2.5, -5.0, {{{{2.5, lower}, {0.0, lower}}}}, lower},
    };
    for (const Case& c : cases) {
        worked();
        gaibu.jbk_top = c.top;
        gaibu.tide_lv[0] = c.wl;
        gaibu.cw_p[0] = -99.0;
        Kuroda w;
        w.crest();
        const gyo_nami& g = *w.g[0];
        const kajyu& k = *w.k[0];
        const Sainflou pub(3.0, 79.547, 15.0 - c.wl, 10.1);
        ASSERT_EQ(k.n, static_cast<int>(c.segs.size())) << c.row;
        auto value = [&](P p, double z) {
            switch (p) {
            case zero: return 0.0;
            case pb: return 45.45;
            case upper: return pub.p1 * (g.delta + 3.0 - (z + c.wl)) / (g.delta + 3.0);
            case lower: return pub.q(-c.wl - z, 15.0 - c.wl);
            }
            return 0.0;
        };
        for (int j = 0; j < k.n; ++j)
            for (int e = 0; e < 2; ++e) {
                const End& end = c.segs[j][e];
                const double z = end.z < 0 ? g.delta + 3.0 - c.wl : end.z;  // -1: top of the profile
                EXPECT_NEAR(k.z[j][e], z, 1e-9) << c.row << " segment " << j << " end " << e;
                const double want = value(end.p, z);
                EXPECT_NEAR(k.p[j][e], want, 0.002 * std::fabs(want) + 0.0015) << c.row << " segment " << j << " end " << e;
            }
        if (c.cw == pb) {
            EXPECT_EQ(gaibu.cw_p[0], 45.45) << c.row;
        }
        if (c.cw == lower) {
            // the lower line at the bottom; the plate's cut of the same line, interpolated
            // between its rounded ends, may lie a rounding above
            EXPECT_GE(gaibu.cw_p[0], k.p[k.n - 1][1]) << c.row;
            EXPECT_NEAR(gaibu.cw_p[0], k.p[k.n - 1][1], 0.0015) << c.row;
        }
        EXPECT_EQ(gaibu.case_kind[0], 1);
    }
}

TEST(SgHats, PublishedSainflouAndTheTwoStandards) {
    struct Case { double hh, l, wl, beta; int kijun; };
    const Case cases[] = {{3.0, 79.547, 1.2, 0.0, 1}, {2.0, 50.0, -0.5, 20.0, 1}, {4.5, 110.0, 0.8, 20.0, 2}};
    for (const Case& c : cases) {
        worked();
        gaibu.nami_h[0] = c.hh;
        gaibu.nami_l[0] = c.l;
        gaibu.tide_lv[0] = c.wl;
        gaibu.nami_beta[0] = c.beta;
        gaibu.kijun_sw = c.kijun;
        Kuroda w;
        w.crest();
        const gyo_nami& g = *w.g[0];
        const Sainflou pub(c.hh, c.l, 15.0 - c.wl, 10.1);
        EXPECT_NEAR(g.delta, pub.d0, 0.0006);
        EXPECT_NEAR(g.p1, pub.p1, 0.002 * pub.p1);
        EXPECT_NEAR(g.p2, pub.p2, 0.002 * pub.p2);
        const double cb = std::cos(c.beta * std::numbers::pi / 180);
        const double pb = 1.5 * 10.1 * c.hh * (c.kijun == 1 ? cb * cb : 1.0);  // port: oblique waves reduce it
        EXPECT_NEAR(g.pb, pb, 0.0006) << c.kijun;
    }
}

TEST(SgHats, NoWaterDepthIsAnInterpolationError) {
    worked();
    gaibu.nami_btm = 1.2;
    Kuroda w;
    EXPECT_EQ(fatal_message([&] { w.crest(); }), sj("一次補間の計算エラー"));
}

TEST(SetSih, BreakingCrest) {
    struct Case { const char* what; double wl, beta, p; std::vector<Seg> segs; };
    // H 3.0: the uniform pressure starts 3.75 m above still water
    const double p0 = 45.45;      // 1.5 w0 H
    const double p45 = 22.725;    // 0.75 w0 H
    const double p4499 = 22.733;  // 1.5 w0 H cos2(44.99 deg), just above 0.75 w0 H
    const Case cases[] = {
        {"zone starts below the bottom", 4.0, 0.0, p0, {}},
        {"zone starts at the bottom: zero length", 3.75, 0.0, p0, {{0.0, p0, 0.0, p0}}},
        {"zone starts below the top", 2.0, 0.0, p0, {{1.75, p0, 0.0, p0}}},
        {"zone starts above the top", 0.0, 0.0, p0, {{2.5, p0, 0.0, p0}}},
        {"beta 45", 0.0, 45.0, p45, {{2.5, p45, 0.0, p45}}},
        {"beta 44.99", 0.0, 44.99, p4499, {{2.5, p4499, 0.0, p4499}}},
    };
    for (int kijun : {1, 2})
        for (const Case& c : cases) {
            worked();
            gaibu.kijun_sw = kijun;
            gaibu.tide_lv[0] = c.wl;
            gaibu.nami_beta[0] = c.beta;
            Kuroda w;
            w.breaking();
            const sih& s = *w.s[0];
            EXPECT_EQ(s.p, c.p) << c.what;
            EXPECT_EQ(s.eta, 3.75);
            EXPECT_EQ(s.h, 15.0 - c.wl);
            EXPECT_EQ(s.beta, c.beta);
            expect_segs(*w.k[0], c.segs, c.what);
            if (!c.segs.empty()) {
                // Hiroi: the uniform pressure over the face height it covers, acting at mid-height
                const kajyu& k = *w.k[0];
                const double z = c.segs[0][0];
                EXPECT_NEAR(k.f[1][0], c.p * z, 0.0011) << c.what;
                EXPECT_NEAR(k.m[1][0], c.p * z * z / 2.0, 0.0021) << c.what;
            }
            EXPECT_EQ(gaibu.cw_p[0], c.p) << c.what;
            EXPECT_EQ(gaibu.case_kind[0], 3);
        }
}

TEST(SgThats, TroughClasses) {
    // port standing trough: delta = D' = H/2, p1' = p2' = 0.5 w0 H (H 2.0: 10.1; H 6.0: 30.3)
    struct Case { const char* what; double hh, wl; std::vector<Seg> want; double cw; };
    const Case cases[] = {
        {"still water at the bottom: no face, the plate takes the full pressure", 2.0, 0.0, {}, 10.1},
        {"above the top, full pressure below the bottom", 6.0, -2.8, {{2.5, -3.03, 0, -28.28}}, 30.3},
        {"above the top, full pressure above the bottom", 6.0, -4.0, {{2.5, -15.15, 1.0, -30.3}, {1.0, -30.3, 0, -30.3}}, 30.3},
        {"above the top, full pressure above the top: clipped", 2.0, -4.0, {{2.5, -10.1, 0, -10.1}}, 10.1},
        {"below the top, full pressure below the bottom", 2.0, -0.5, {{0.5, 0, 0, -5.05}}, 10.1},
        {"below the top, full pressure above the bottom", 2.0, -1.5, {{1.5, 0, 0.5, -10.1}, {0.5, -10.1, 0, -10.1}}, 10.1},
    };
    for (const Case& c : cases) {
        base(c.wl, c.hh, 80.0);
        gaibu.nami_h13[0] = 1.0;
        gaibu.cw_p[0] = -99.0;
        Kuroda w;
        w.trough();
        const gyo_nami& g = *w.g[0];
        EXPECT_EQ(g.kind, 2) << c.what;
        EXPECT_EQ(g.delta, c.hh / 2) << c.what;
        EXPECT_EQ(g.cw, 8.0 - c.wl) << c.what;
        expect_segs(*w.k[0], c.want, c.what);
        EXPECT_EQ(gaibu.cw_p[0], c.cw) << c.what;
        EXPECT_EQ(gaibu.case_kind[0], 2);
    }
}

TEST(SgThats, FishingPortStandingTroughDecaysWithDepth) {
    base(-2.0, 2.0, 40.0);
    gaibu.kijun_sw = 2;
    gaibu.nami_h13[0] = 1.0;
    gaibu.mound_d = gaibu.nami_btm = 5.0;
    Kuroda w;
    w.trough();
    const gyo_nami& g = *w.g[0];
    const Sainflou pub(2.0, 40.0, 7.0, 10.1);
    EXPECT_NEAR(g.delta, pub.d0, 0.0006);
    EXPECT_NEAR(g.p1, (2.0 - pub.d0) * 10.1, 0.01);
    EXPECT_NEAR(g.p2, pub.p2, 0.002 * pub.p2);
    // D' = H - delta lies above the bottom: below it the face carries the decaying lower line
    const double dd = 2.0 - g.delta;
    const kajyu& k = *w.k[0];
    ASSERT_EQ(k.n, 2);
    EXPECT_NEAR(k.z[0][1], 2.0 - dd, 0.0006);
    const double at_btm = -g.p1 + (g.p1 - g.p2) * (2.0 - dd) / (7.0 - dd);
    EXPECT_NEAR(k.p[1][1], at_btm, 0.0015);
    EXPECT_EQ(gaibu.cw_p[0], std::fabs(k.p[1][1]));
    EXPECT_LT(std::fabs(k.p[1][1]), g.p1);
}

TEST(SgThats, BreakingTroughByStandard) {
    // d / 2 exactly H1/3: breaking for the trough (kind 4) as for the crest
    for (int kijun : {1, 2}) {
        base(-0.5, 3.0, 60.0);
        gaibu.kijun_sw = kijun;
        gaibu.mound_d = 4.5;
        gaibu.nami_h13[0] = 2.5;
        EXPECT_FALSE(kuroda_standing(0));
        Kuroda w;
        w.trough();
        const gyo_nami& g = *w.g[0];
        const double p = kijun == 1 ? 15.156 : 15.15;  // 5.05215 H or 0.5 w0 H
        EXPECT_EQ(g.kind, 4);
        EXPECT_EQ(gaibu.case_kind[0], 4);
        EXPECT_EQ(g.delta, 1.5);
        EXPECT_EQ(g.p1, p);
        EXPECT_EQ(g.p2, p);
        EXPECT_EQ(g.pb, 0.0);
        expect_segs(*w.k[0], {{0.5, 0, 0, kijun == 1 ? -5.052 : -5.05}}, "breaking");
        EXPECT_EQ(gaibu.cw_p[0], p);
    }
    base(-0.5, 3.0, 60.0);
    gaibu.mound_d = 4.5 + 1e-9;
    gaibu.nami_h13[0] = 2.5;
    EXPECT_TRUE(kuroda_standing(0));
}

TEST(SgThats, WaterDepthAtTheFullPressureTakesTheConstantLine) {
    base(-1.5, 2.0, 80.0);  // D' = 1.0 = h
    gaibu.nami_btm = gaibu.mound_d = -0.5;
    gaibu.nami_h13[0] = 0.4;
    Kuroda w;
    w.trough();
    expect_segs(*w.k[0], {{1.5, 0, 0.5, -10.1}, {0.5, -10.1, 0, -10.1}}, "D' = h");
    EXPECT_EQ(gaibu.cw_p[0], 10.1);
}

TEST(SgThats, TroughDepthOfNoLengthIsRefusedNotDividedBy) {
    // Fishing-port standing trough of a steep wave: delta0 = pi H2 / L = 2.513 exceeds H, so
    // D' = H - delta0 is negative and the upper line would divide by it.
    base(-1.0, 2.0, 5.0);
    gaibu.kijun_sw = 2;
    gaibu.nami_h13[0] = 0.5;
    gaibu.tide_name[0] = "H.W.L";
    Kuroda w;
    // delta = r3(pi 2^2 / 5 / tanh(2 pi 16 / 5)) = 2.513 over a depth of 16 m.
    const char* const refusal = "H.W.Lの潮位では重複波の引き波の作用深さ D'=HD-δ が 0 以下になり、引き波圧が定まりません"
                                "（設計波高 HD=2.000m、δ=2.513m、D'=-0.513m、水深 16.000m、波長 5.000m）。潮位か設計波高を確認してください";
    EXPECT_EQ(fatal_message([&] { w.trough(); }), sj(refusal));
    // Named at the tide level's line, with the still water below the superstructure bottom as
    // well (there the trough's profile reaches the plate only), never as a fault of the plate.
    cal_items = cal_item_lines{};
    cal_items.file = "TZN_WIN.CAL";
    cal_items.tide[0] = 17;
    gaibu.tide_lv[0] = 1.0;
    gaibu.nami_btm = gaibu.mound_d = 17.0;   // the same depth of 16 m
    EXPECT_EQ(fatal_message([&] { w.trough(); }), sj(std::string("入力データファイル[TZN_WIN.CAL]の17行目：") + refusal));
    cal_items = cal_item_lines{};
}
