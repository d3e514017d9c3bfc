// Wave pressures by the Goda formula, crest and trough, against worked and published values.
#include "cal_items.h"
#include "cp932.h"
#include "goda.h"
#include "testing.h"
#include "wave_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace wave_fixture;
using qpx_test::fatal_message;

namespace {

struct Goda {
    per_case<aid> a;
    per_case<kajyu> k;
    void crest() { set_hats(0, a, k); }
    void trough() {
        gaibu.case_kind[0] = 2;
        set_thats(0, a, k);
    }
};

// The worked crest: top 2.5 m above the bottom, still water 1.2 m below it, seabed and hb 15 m,
// mound top 12 m, H 4.0 m without breaking, L 105.470 m (T = 10 s), beta 0.
void worked() {
    base(1.2, 4.0, 105.470);
    gaibu.mound_d = 12.0;
}

// The published formula with unrounded values, for depths below still water.
struct Published {
    double a1, a2, a3, eta, p1, p2, p3;
    Published(double hh, double l, double h, double d, double hb, double beta_deg, double lam1 = 1, double lam2 = 1) {
        const double k = 2 * std::numbers::pi * h / l;
        const double cb = std::cos(beta_deg * std::numbers::pi / 180);
        a1 = 0.6 + 0.5 * std::pow(2 * k / std::sinh(2 * k), 2);
        a2 = std::min((hb - d) / (3 * hb) * std::pow(hh / d, 2), 2 * d / hh);
        a3 = 1 - d / h * (1 - 1 / std::cosh(k));
        eta = 0.75 * (1 + cb) * lam1 * hh;
        p1 = 0.5 * (1 + cb) * (lam1 * a1 + lam2 * a2 * cb * cb) * 1.03 * 9.81 * hh;
        p2 = p1 / std::cosh(k);
        p3 = a3 * p1;
    }
    // Pressure at height z above the superstructure bottom, still water at depth wl, seabed sd.
    double at(double z, double wl, double sd) const {
        const double above = z + wl;  // height above still water
        if (above >= eta) return 0;
        if (above >= 0) return p1 * (1 - above / eta);
        return p1 + (p2 - p1) * (-above) / (sd - wl);
    }
};

double integrate(const std::function<double(double)>& f, double lo, double hi) {
    const int n = 20000;
    double s = 0;
    for (int i = 0; i < n; ++i) s += f(lo + (i + 0.5) * (hi - lo) / n);
    return s * (hi - lo) / n;
}

}  // namespace

TEST(SetHats, WorkedCrest) {
    worked();
    Goda g;
    g.crest();
    const aid& a = *g.a[0];
    EXPECT_EQ(a.kind, 1);
    EXPECT_EQ(a.d, 10.8);
    EXPECT_EQ(a.hd, 10.8);
    EXPECT_EQ(a.h, 13.8);
    EXPECT_EQ(a.hb, 13.8);
    EXPECT_EQ(a.hmax, 7.2);
    EXPECT_EQ(a.a1, 0.818);
    EXPECT_EQ(a.a2a, 0.032);
    EXPECT_EQ(a.a2b, 3.0);
    EXPECT_EQ(a.a2, 0.032);
    EXPECT_EQ(a.a3, 0.794);
    EXPECT_EQ(a.eta, 10.8);
    EXPECT_EQ(a.p1, 61.838);
    EXPECT_EQ(a.p2, 45.56);
    EXPECT_EQ(a.p3, 49.099);
    const kajyu& k = *g.k[0];
    expect_segs(k, {{2.5, 40.653, 0.0, 54.967}}, "worked");
    EXPECT_EQ(k.f[0][0], 50.816);
    EXPECT_EQ(k.f[0][1], 68.709);
    EXPECT_EQ(k.y[0][0], 1.667);
    EXPECT_EQ(k.y[0][1], 0.833);
    EXPECT_EQ(k.m[0][0], 84.71);
    EXPECT_EQ(k.m[0][1], 57.235);
    EXPECT_NEAR(k.f[1][0], 119.525, 1e-9);
    EXPECT_NEAR(k.m[1][0], 141.945, 1e-9);
    EXPECT_EQ(gaibu.cw_p[0], 61.838);
    EXPECT_EQ(gaibu.case_kind[0], 1);
}

TEST(SetHats, CrestClasses) {
    struct Case {
        const char* what;
        double wl;
        int n;
        std::function<double(const aid&)> cw;  // expected cw_p; nullptr: left as it was
    };
    const Case cases[] = {
        {"class 0: crest exactly at the bottom (WL = eta*), still water below the plate", 10.8, 0, nullptr},
        {"class 1: still water at the bottom", 0.0, 1, [](const aid& a) { return a.p1; }},
        {"class 2: still water at the top, first segment of zero length", -2.5, 2, nullptr},
        {"class 3: still water above the top", -3.0, 1, nullptr},
    };
    for (const Case& c : cases) {
        worked();
        gaibu.tide_lv[0] = c.wl;
        gaibu.mound_d = 20.0;
        gaibu.jiban_d = gaibu.nami_btm = gaibu.hb_jiban[0] = 25.0;
        gaibu.cw_p[0] = -99.0;
        Goda g;
        g.crest();
        const aid& a = *g.a[0];
        const kajyu& k = *g.k[0];
        ASSERT_EQ(k.n, c.n) << c.what;
        const Published pub(a.hmax, a.L, a.h, a.d, a.hb, 0.0);
        auto line = [&](double z) { return pub.at(z, c.wl, 25.0); };
        if (c.n == 0) {
            // no face, but the plate (down to 8 m) takes the upper line at its bottom
            EXPECT_NEAR(gaibu.cw_p[0], a.p1 * (1.0 - (c.wl - 8.0) / a.eta), 0.0015) << c.what;
        } else if (c.n == 1 && c.wl == 0.0) {
            expect_segs(k, {{2.5, k.p[0][0], 0.0, a.p1}}, c.what);
            EXPECT_EQ(gaibu.cw_p[0], a.p1) << c.what;
        } else if (c.n == 2) {
            expect_segs(k, {{2.5, a.p1, 2.5, a.p1}, {2.5, a.p1, 0.0, k.p[1][1]}}, c.what);
            EXPECT_EQ(k.f[0][0], 0.0) << c.what;
            EXPECT_NEAR(k.p[1][1], line(0.0), 0.002 * line(0.0)) << c.what;
            EXPECT_EQ(gaibu.cw_p[0], k.p[1][1]) << c.what;
        } else {
            EXPECT_NEAR(k.z[0][0], 2.5, 1e-12);
            EXPECT_NEAR(k.p[0][0], line(2.5), 0.002 * line(2.5)) << c.what;
            EXPECT_NEAR(k.p[0][1], line(0.0), 0.002 * line(0.0)) << c.what;
            EXPECT_EQ(gaibu.cw_p[0], k.p[0][0]) << "the plate takes the pressure at the top";
        }
    }
}

TEST(SetHats, BreakingInfluenceTakesTheHeightAsHmaxAndMakesKind3) {
    worked();
    gaibu.saiha_sw[0] = 1;
    Goda g;
    g.crest();
    EXPECT_EQ(g.a[0]->hmax, 4.0);
    EXPECT_EQ(gaibu.case_kind[0], 3);
    g.trough();
    EXPECT_EQ(g.a[0]->hmax, 4.0);
    EXPECT_EQ(g.a[0]->eta, 2.0);
    EXPECT_EQ(gaibu.case_kind[0], 2);
}

TEST(SetHats, AgreesWithThePublishedFormula) {
    struct Case { double wl, hh, l, mound, seabed, hb, beta; int saiha; double lam1 = 1, lam2 = 1; };
    const Case cases[] = {
        {1.2, 4.0, 105.470, 12.0, 15.0, 15.0, 0.0, 0},
        {-0.8, 3.0, 70.854, 6.0, 9.2, 11.0, 15.0, 0},    // still water above the bottom
        {0.5, 6.5, 120.0, 9.0, 18.0, 19.0, 30.0, 1},     // breaking: Hmax as given
        {-4.0, 2.0, 60.0, 10.0, 12.0, 12.0, 0.0, 0},     // still water above the top
        {0.6, 2.5, 45.0, 3.5, 8.0, 8.0, 20.0, 0, 0.8, 1.4},  // shallow mound, corrected by lambda1, lambda2
    };
    for (const Case& c : cases) {
        worked();
        gaibu.tide_lv[0] = c.wl;
        gaibu.nami_h[0] = c.hh;
        gaibu.nami_l[0] = c.l;
        gaibu.mound_d = c.mound;
        gaibu.jiban_d = gaibu.nami_btm = c.seabed;
        gaibu.hb_jiban[0] = c.hb;
        gaibu.nami_beta[0] = c.beta;
        gaibu.saiha_sw[0] = c.saiha;
        gaibu.hats_lam1 = c.lam1;
        gaibu.hats_lam2 = c.lam2;
        Goda g;
        g.crest();
        const aid& a = *g.a[0];
        const double hmax = c.saiha == 1 ? c.hh : 1.8 * c.hh;
        const Published pub(hmax, c.l, c.seabed - c.wl, c.mound - c.wl, c.hb - c.wl, c.beta, c.lam1, c.lam2);
        EXPECT_NEAR(a.a1, pub.a1, 0.0011) << c.wl;
        EXPECT_NEAR(a.a2, pub.a2, 0.0011) << c.wl;
        EXPECT_NEAR(a.a3, pub.a3, 0.0011) << c.wl;
        EXPECT_NEAR(a.eta, pub.eta, 0.0006) << c.wl;
        EXPECT_NEAR(a.p1, pub.p1, 0.002 * pub.p1) << c.wl;
        EXPECT_NEAR(a.p2, pub.p2, 0.002 * pub.p2) << c.wl;
        EXPECT_NEAR(a.p3, pub.p3, 0.002 * pub.p3) << c.wl;
        // the resultant on the face: the integral of the published profile from the bottom up
        const kajyu& k = *g.k[0];
        const double top = std::min(-gaibu.jbk_top, pub.eta - c.wl);
        const double f = integrate([&](double z) { return pub.at(z, c.wl, c.seabed); }, 0.0, top);
        const double m = integrate([&](double z) { return z * pub.at(z, c.wl, c.seabed); }, 0.0, top);
        EXPECT_NEAR(k.f[k.n][0], f, 0.003 * f) << c.wl;
        EXPECT_NEAR(k.m[k.n][0], m, 0.003 * m) << c.wl;
    }
}

TEST(SetThats, TroughClasses) {
    // H 2.0: Hmax 3.6, eta 1.8, pn 18.188; H 3.0: Hmax 5.4, eta 2.7, pn 27.282
    struct Case { const char* what; double hh, wl; std::vector<Seg> want; };
    const double a = 18.188, b = 27.282;
    const Case cases[] = {
        {"still water below the bottom", 2.0, 0.5, {}},
        {"still water at the bottom", 2.0, 0.0, {}},
        {"-pn reached at the bottom", 2.0, -1.8, {{1.8, 0, 0, -a}}},
        {"-pn reached above the bottom", 2.0, -2.2, {{2.2, 0, 0.4, -a}, {0.4, -a, 0, -a}}},
        {"-pn reached below the bottom", 2.0, -1.0, {{1.0, 0, 0, -10.104}}},
        {"still water at the top", 2.0, -2.5, {{2.5, 0, 0.7, -a}, {0.7, -a, 0, -a}}},
        {"above the top, -pn at the bottom", 3.0, -2.7, {{2.5, -2.021, 0, -b}}},
        {"above the top, -pn above the bottom", 3.0, -3.0, {{2.5, -5.052, 0.3, -b}, {0.3, -b, 0, -b}}},
        {"above the top, -pn below the bottom", 3.0, -2.6, {{2.5, -1.01, 0, -26.272}}},
        {"above the top, -pn above the top: clipped", 3.0, -6.0, {{2.5, -b, 0, -b}}},
    };
    for (const Case& c : cases) {
        base(c.wl, c.hh, 100.0);
        Goda g;
        g.trough();
        const aid& ai = *g.a[0];
        EXPECT_EQ(ai.kind, 2);
        EXPECT_EQ(ai.p3, c.hh == 2.0 ? a : b) << c.what;
        expect_segs(*g.k[0], c.want, c.what);
        EXPECT_EQ(gaibu.cw_p[0], ai.p3) << c.what;
        if (c.want.empty()) {
            EXPECT_TRUE(g.k[0]->z.empty()) << c.what;
        }
        if (!c.want.empty()) {
            EXPECT_LT(g.k[0]->f[g.k[0]->n][0], 0.0) << c.what;
        }
        EXPECT_EQ(gaibu.case_kind[0], 2);
    }
}

TEST(SetThats, StillWaterBetweenATopBelowTheBottomAndTheBottomIsFatal) {
    base(0.2, 2.0, 100.0);
    gaibu.jbk_top = 0.5;
    Goda g;
    EXPECT_EQ(fatal_message([&] { g.trough(); }), sj("上部工天端高が上部工下面高以下になっています"));
}

TEST(SetHats, DegenerateDepthsAreRefusedNotComputed) {
    worked();
    gaibu.mound_d = 1.2;  // the mound top at still water: alpha2 would divide by zero
    gaibu.tide_name[0] = "H.H.W.L";
    Goda g;
    EXPECT_EQ(fatal_message([&] { g.crest(); }),
              sj("H.H.W.Lの潮位とマウンド天端高（水深 0.000m）では（波圧）マウンド天端の水深が0以下になり計算できません"));
    worked();
    gaibu.tide_lv[0] = -3.0;
    gaibu.jiban_d = -3.0;  // still water at the seabed: the lower line has no second point
    gaibu.nami_btm = gaibu.hb_jiban[0] = 10.0;
    EXPECT_EQ(fatal_message([&] { g.crest(); }), sj("一次補間の計算エラー"));
}

// A wave moving straight away from the wall (1 + cos 180 = 0) has no crest height: the run stops
// naming the wave angle at its line, the quantity only after it.
TEST(SetHats, WaveAngleOf180DegreesIsNamedByItsLine) {
    worked();
    gaibu.tide_name[0] = "H.H.W.L";
    gaibu.nami_beta[0] = 180.0;
    cal_items.file = "TZN_WIN.CAL";
    cal_items.beta = 29;
    Goda g;
    EXPECT_EQ(fatal_message([&] { g.crest(); }),
              sj("入力データファイル[TZN_WIN.CAL]の29行目：H.H.W.Lの入射角β（180.000 度）では（波圧）波圧の作用高さη*が0以下になり計算できません"));
    cal_items = cal_item_lines{};
}
