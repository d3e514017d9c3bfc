// The curtain plate's design pressure of a wave case against the case's own profile: the plate
// hangs from the superstructure bottom down to its own bottom, and whatever the profile puts
// there must be covered, in every branch of the Goda and Kuroda/Hiroi routines.
#include "goda.h"
#include "kuroda.h"
#include "wave_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace wave_fixture;

namespace {

enum Routine { goda_crest, goda_trough, standing_crest, hiroi_crest, kuroda_trough };

// Equal: the profile on the plate governs, so cw_p is its largest value (the plate's pressure
// used to be left at 0 or below it in these rows). AtLeast: a larger value of the routine's own
// (pb, the pressure at the top, the full trough pressure) may stay. Zero: the profile does not
// reach the plate.
enum Expect { Equal, AtLeast, Zero };

struct Row {
    const char* what;
    Routine r;
    int kijun;      // 1 port, 2 fishing port
    double wl;      // still water, depth below the superstructure bottom
    double top;     // superstructure top (negative depth)
    double hh;      // wave height
    double beta;    // degrees
    double mound;   // mound top depth: decides standing or breaking under Kuroda/Hiroi
    Expect e;
};

// The pressure profile at height z above the superstructure bottom, written out from the
// formula record's parameters (magnitudes; the trough's as positive).
std::function<double(double)> profile(Routine r, double wl, const aid* a, const gyo_nami* g, const sih* s) {
    switch (r) {
    case goda_crest:
        return [=](double z) {
            const double up = z + wl;  // height above still water
            if (up >= a->eta) return 0.0;
            if (up >= 0.0) return a->p1 * (1.0 - up / a->eta);
            return a->p1 + (a->p2 - a->p1) * (-up) / (gaibu.jiban_d - wl);
        };
    case goda_trough:
        return [=](double z) {
            const double dn = -(z + wl);  // depth below still water
            if (dn <= 0.0) return 0.0;
            return dn < a->eta ? a->p3 * dn / a->eta : a->p3;
        };
    case standing_crest:
        return [=](double z) {
            const double up = z + wl;
            const double hh = g->H;
            if (up >= g->delta + hh) return 0.0;
            if (up > hh / 2.0) return g->p1 * (g->delta + hh - up) / (g->delta + hh);
            if (up >= -hh / 2.0) return g->pb;
            return g->p1 + (g->p2 - g->p1) * (-up) / g->h;
        };
    case hiroi_crest:
        return [=](double z) { return z + wl <= s->eta ? s->p : 0.0; };
    case kuroda_trough:
        return [=](double z) {
            const double dn = -(z + wl);
            const double dd = g->H - g->delta;
            if (dn <= 0.0) return 0.0;
            if (dn <= dd) return g->p1 * dn / dd;
            return g->p1 + (g->p2 - g->p1) * (dn - dd) / (g->h - dd);
        };
    }
    return [](double) { return 0.0; };
}

// The largest value over the plate, sampled densely (never above the true largest value).
double on_plate(const std::function<double(double)>& p) {
    const int n = 40000;
    double m = 0.0;
    for (int i = 0; i <= n; ++i) m = std::max(m, p(-gaibu.cw_btm * i / n));
    return m;
}

}  // namespace

TEST(PlatePressure, EveryWaveBranchCoversItsProfileOnThePlate) {
    // Superstructure bottom at depth 0, plate bottom 8 m, seabed 15 m (wave_fixture).
    const Row rows[] = {
        // Goda crest: every class, and the crest at or below the superstructure bottom
        {"goda: still water above the top", goda_crest, 1, -3.0, -2.5, 4.0, 0, 12, AtLeast},
        {"goda: still water on the face", goda_crest, 1, -1.0, -2.5, 4.0, 0, 12, AtLeast},
        {"goda: still water below the bottom, crest above it", goda_crest, 1, 2.0, -2.5, 4.0, 0, 12, AtLeast},
        // (no breaking: Hmax = 1.8 H, eta* = 0.75 (1 + cos beta) Hmax)
        {"goda: crest below the bottom, still water on the plate", goda_crest, 1, 5.0, -1.0, 1.0, 0, 12, Equal},
        {"goda: crest below the bottom, oblique", goda_crest, 1, 4.0, -1.0, 1.0, 30, 12, Equal},
        {"goda: still water below the plate, crest on it", goda_crest, 1, 8.5, -1.0, 1.0, 0, 13, Equal},
        {"goda: crest below the plate", goda_crest, 1, 11.0, -1.0, 1.0, 0, 14, Zero},
        // Goda trough: the full pressure wherever the trough reaches
        {"goda trough: still water above the top", goda_trough, 1, -3.0, -2.5, 4.0, 0, 12, AtLeast},
        {"goda trough: still water below the bottom", goda_trough, 1, 3.0, -2.5, 2.0, 0, 12, AtLeast},
        // Kuroda/Hiroi standing crest: every row, both standards, oblique waves
        {"standing: profile top below the bottom", standing_crest, 1, 6.0, -2.5, 1.0, 0, 15, Equal},
        {"standing: profile top below the plate", standing_crest, 1, 9.5, -2.5, 0.5, 0, 15, Zero},
        {"standing: zone wholly below the bottom", standing_crest, 1, 2.5, -2.5, 3.0, 0, 15, AtLeast},
        {"standing: zone across the bottom", standing_crest, 1, 0.5, -2.5, 3.0, 0, 15, AtLeast},
        {"standing: zone above the bottom, profile top below the top", standing_crest, 1, -1.0, -5.0, 1.0, 0, 15, AtLeast},
        {"standing: upper line cut at the top, zone across the bottom", standing_crest, 1, -2.0, -2.5, 3.0, 0, 15, AtLeast},
        {"standing: upper line cut at the top, zone above the bottom", standing_crest, 1, -3.5, -2.5, 3.0, 0, 15, AtLeast},
        {"standing: whole face in the zone", standing_crest, 1, -1.0, -1.0, 3.0, 0, 15, AtLeast},
        {"standing: zone above the top", standing_crest, 1, -4.0, -1.0, 1.0, 0, 15, AtLeast},
        {"standing, port, 45 deg: zone across the bottom", standing_crest, 1, -1.0, -2.5, 3.0, 45, 15, Equal},
        {"standing, port, 60 deg: zone wholly below the bottom", standing_crest, 1, 2.5, -2.5, 3.0, 60, 15, Equal},
        {"standing, port, 30 deg: whole face in the zone", standing_crest, 1, -1.0, -1.0, 3.0, 30, 15, Equal},
        {"standing, fishing port, 45 deg: zone across the bottom", standing_crest, 2, -1.0, -2.5, 3.0, 45, 15, AtLeast},
        {"standing, fishing port: profile top below the bottom", standing_crest, 2, 6.0, -2.5, 1.0, 0, 15, Equal},
        // Hiroi breaking crest: uniform from 1.25 H above still water
        {"hiroi: from above the bottom", hiroi_crest, 1, 1.0, -2.5, 3.0, 0, 5, AtLeast},
        {"hiroi: from below the bottom", hiroi_crest, 2, 5.0, -2.5, 2.0, 50, 8, AtLeast},
        // Kuroda/Hiroi trough: standing (both standards) and breaking, still water anywhere
        {"trough, port: still water at the bottom", kuroda_trough, 1, 0.0, -2.5, 2.0, 0, 15, Equal},
        {"trough, port: still water on the plate", kuroda_trough, 1, 3.0, -2.5, 2.0, 0, 15, Equal},
        {"trough, port: still water below the plate", kuroda_trough, 1, 8.5, -2.5, 2.0, 0, 15, Zero},
        {"trough, fishing port: still water on the plate", kuroda_trough, 2, 2.0, -2.5, 2.0, 0, 15, Equal},
        {"trough, fishing port: still water on the face", kuroda_trough, 2, -2.0, -2.5, 2.0, 0, 15, AtLeast},
        {"trough, breaking: still water on the plate", kuroda_trough, 1, 1.0, -2.5, 3.0, 0, 5, Equal},
        {"trough, breaking, fishing port: above the top", kuroda_trough, 2, -3.0, -2.5, 3.0, 0, 1, AtLeast},
    };
    for (const Row& c : rows) {
        base(c.wl, c.hh, 60.0);
        gaibu.kijun_sw = c.kijun;
        gaibu.jbk_top = c.top;
        gaibu.nami_beta[0] = c.beta;
        gaibu.mound_d = c.mound;
        gaibu.hb_jiban[0] = c.mound;
        gaibu.nami_h13[0] = c.hh * 0.8;
        gaibu.cw_p[0] = 0.0;
        per_case<aid> a;
        per_case<gyo_nami> g;
        per_case<sih> s;
        per_case<kajyu> k;
        switch (c.r) {
        case goda_crest: set_hats(0, a, k); break;
        case goda_trough: gaibu.case_kind[0] = 2; set_thats(0, a, k); break;
        case standing_crest: ASSERT_TRUE(kuroda_standing(0)) << c.what; sg_hats(0, g, k); break;
        case hiroi_crest: ASSERT_FALSE(kuroda_standing(0)) << c.what; gaibu.case_kind[0] = 3; set_sih(0, s, k); break;
        case kuroda_trough: gaibu.case_kind[0] = 2; sg_thats(0, g, k); break;
        }
        const double want = on_plate(profile(c.r, c.wl, a[0].get(), g[0].get(), s[0].get()));
        const double cw = gaibu.cw_p[0];
        // Every point of the profile is rounded to 3 decimals; the sampling step adds less than
        // 0.005 on the steepest line here.
        switch (c.e) {
        case Zero:
            EXPECT_EQ(want, 0.0) << c.what << ": the row is meant to miss the plate";
            EXPECT_EQ(cw, 0.0) << c.what;
            break;
        case Equal:
            EXPECT_GT(want, 0.0) << c.what;
            EXPECT_GE(cw, want - 0.0015) << c.what;
            EXPECT_LE(cw, want + 0.006) << c.what;
            break;
        case AtLeast:
            EXPECT_GT(want, 0.0) << c.what;
            EXPECT_GE(cw, want - 0.0015) << c.what;
            break;
        }
    }
}
