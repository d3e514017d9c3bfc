// The face record of every wave routine against the case's own profile: whatever row a tide
// level falls in, the record's segments lie on the superstructure face (bottom to top, none of
// negative length) and its force and moment are the integral of the profile over the face.
// The profiles are written here from the formula records' parameters and integrated exactly
// piece by piece, independently of how the routines cut them into rows.
#include "cal_items.h"
#include "cp932.h"
#include "goda.h"
#include "kuroda.h"
#include "testing.h"
#include "wave_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace wave_fixture;
using qpx_test::fatal_message;

namespace {

// A profile as pressure at height z above the superstructure bottom, with the heights where it
// bends or jumps.
struct Profile {
    std::function<double(double)> p;
    std::vector<double> breaks;
};

// Two-point Gauss on every piece between breaks: exact for the straight pieces and their
// moments, and it never evaluates a jump itself.
void integrate(const Profile& pr, double lo, double hi, double& force, double& moment) {
    std::vector<double> x{lo, hi};
    for (double b : pr.breaks)
        if (lo < b && b < hi) x.push_back(b);
    std::sort(x.begin(), x.end());
    force = moment = 0.0;
    const double g = 1.0 / std::sqrt(3.0);
    for (size_t i = 0; i + 1 < x.size(); ++i) {
        const double c = (x[i] + x[i + 1]) / 2, h = (x[i + 1] - x[i]) / 2;
        for (double z : {c - g * h, c + g * h}) {
            force += h * pr.p(z);
            moment += h * pr.p(z) * z;
        }
    }
}

// The profiles, from each routine's record. a = height above still water, s = depth below it.
Profile goda_crest(const aid& r, double wl) {
    const double sd = gaibu.jiban_d;
    return {[=](double z) {
                const double a = z + wl;
                if (a >= r.eta) return 0.0;
                if (a >= 0) return r.p1 * (1 - a / r.eta);
                return r.p1 + (r.p2 - r.p1) * (-a) / (sd - wl);
            },
            {r.eta - wl, -wl}};
}

Profile goda_trough(const aid& r, double wl) {
    return {[=](double z) {
                const double s = -(z + wl);
                if (s <= 0) return 0.0;
                return s < r.eta ? -r.p3 * s / r.eta : -r.p3;
            },
            {-wl, -wl - r.eta}};
}

Profile standing_crest(const gyo_nami& r, double wl) {
    return {[=](double z) {
                const double a = z + wl, top = r.delta + r.H;
                if (a >= top) return 0.0;
                if (a >= r.H / 2) return r.p1 * (top - a) / top;
                if (a >= -r.H / 2) return r.pb;
                return r.p1 + (r.p2 - r.p1) * (-a) / r.h;
            },
            {r.delta + r.H - wl, r.H / 2 - wl, -r.H / 2 - wl}};
}

Profile breaking_crest(const sih& r, double wl) {
    return {[=](double z) { return z + wl >= r.eta ? 0.0 : r.p; }, {r.eta - wl}};
}

Profile kuroda_trough(const gyo_nami& r, double wl) {
    const double dd = r.H - r.delta;
    return {[=](double z) {
                const double s = -(z + wl);
                if (s <= 0) return 0.0;
                if (s < dd) return -r.p1 * s / dd;
                return r.p1 == r.p2 ? -r.p1 : -(r.p1 + (r.p2 - r.p1) * (s - dd) / (r.h - dd));
            },
            {-wl, -wl - dd}};
}

struct Checked {
    int runs = 0, off_face = 0, wrong_force = 0;
};

// Every segment on the face and the totals the integral of the profile over it. Forces and
// arms are stored to 3 decimals and every end pressure is a rounding: the tolerances take that.
void check(const kajyu& k, const Profile& pr, const std::string& what, Checked& c) {
    const double top = -gaibu.jbk_top;
    ++c.runs;
    for (int j = 0; j < k.n; ++j) {
        const bool on = k.z[j][1] >= -1e-9 && k.z[j][0] >= k.z[j][1] && k.z[j][0] <= top + 1e-9;
        if (!on) ++c.off_face;
        EXPECT_TRUE(on) << what << " segment " << j << ": " << k.z[j][0] << " to " << k.z[j][1];
    }
    double f, m;
    integrate(pr, 0.0, top, f, m);
    const double got_f = k.n > 0 ? k.f[k.n][0] : 0.0;
    const double got_m = k.n > 0 ? k.m[k.n][0] : 0.0;
    const bool ok = std::fabs(got_f - f) <= 0.01 && std::fabs(got_m - m) <= 0.02 + 0.0006 * std::fabs(f) * top;
    if (!ok) ++c.wrong_force;
    EXPECT_NEAR(got_f, f, 0.01) << what;
    EXPECT_NEAR(got_m, m, 0.02 + 0.0006 * std::fabs(f) * top) << what;
}

// Still-water depths from well above the highest top to below every profile, and the levels
// where rows change for each wave height.
std::vector<double> levels(double hh) {
    std::vector<double> wl;
    for (double v = -9.0; v <= 9.0 + 1e-9; v += 0.25) wl.push_back(v);
    for (double v : {hh / 2, -hh / 2, 1.25 * hh, 0.9 * hh}) wl.push_back(v);
    return wl;
}

std::string label(const char* routine, int kijun, double top, double hh, double wl) {
    std::ostringstream o;
    o << routine << " standard " << kijun << " top " << top << " H " << hh << " WL " << wl;
    return o.str();
}

}  // namespace

TEST(FaceRecord, EveryRowOfEveryRoutineIsTheProfileOnTheFace) {
    Checked c;
    for (int kijun : {1, 2})
        for (double top : {-1.0, -2.5, -6.0})
            for (double hh : {2.0, 4.0, 6.0})
                for (double wl : levels(hh)) {
                    auto setup = [&](double h13) {
                        base(wl, hh, 80.0);
                        gaibu.kijun_sw = kijun;
                        gaibu.jbk_top = top;
                        gaibu.nami_h13[0] = h13;
                    };
                    if (kijun == 1) {  // the Goda formula knows no standard
                        setup(hh);
                        per_case<aid> a;
                        per_case<kajyu> k;
                        set_hats(0, a, k);
                        check(*k[0], goda_crest(*a[0], wl), label("set_hats", kijun, top, hh, wl), c);
                        setup(hh);
                        set_thats(0, a, k);
                        check(*k[0], goda_trough(*a[0], wl), label("set_thats", kijun, top, hh, wl), c);
                    }
                    per_case<gyo_nami> g;
                    per_case<sih> s;
                    per_case<kajyu> k;
                    setup(0.1);
                    sg_hats(0, g, k);
                    check(*k[0], standing_crest(*g[0], wl), label("sg_hats", kijun, top, hh, wl), c);
                    setup(0.1);
                    gaibu.case_kind[0] = 3;
                    set_sih(0, s, k);
                    check(*k[0], breaking_crest(*s[0], wl), label("set_sih", kijun, top, hh, wl), c);
                    for (double h13 : {0.1, 100.0}) {  // standing, then breaking
                        setup(h13);
                        gaibu.case_kind[0] = 2;
                        sg_thats(0, g, k);
                        check(*k[0], kuroda_trough(*g[0], wl), label("sg_thats", kijun, top, hh, wl), c);
                    }
                }
    EXPECT_EQ(c.off_face, 0);
    EXPECT_EQ(c.wrong_force, 0) << "of " << c.runs << " records";
}

// The standing crest whose constant zone starts below the superstructure bottom while the
// profile reaches above its top (row B1 with H/2 - WL < 0): the face carries the upper line
// alone. fishing_inner_uplift at L.W.L. -1.000: top 2.5 m above the bottom, still water 3.0 m
// below it, mound 5.0 m below still water, H 4.0 m, L 45.629 m. By hand: 0 at delta0 + H =
// 5.845 m above still water, 2.638 at the top and 21.750 at the bottom, H = 30.485 kN/m and
// M = 28.152 kN m/m; the record's triangles are stored to 3 decimals (30.486, 28.146).
TEST(FaceRecord, StandingCrestWithTheConstantZoneBelowTheBottom) {
    base(3.0, 4.0, 45.629);
    gaibu.kijun_sw = 2;
    gaibu.mound_d = gaibu.nami_btm = 8.0;
    gaibu.jiban_d = 10.0;
    gaibu.nami_h13[0] = 2.2;
    per_case<gyo_nami> g;
    per_case<kajyu> k;
    sg_hats(0, g, k);
    EXPECT_EQ(g[0]->delta, 1.845);
    EXPECT_EQ(g[0]->p1, 44.685);
    EXPECT_EQ(g[0]->pb, 60.6);
    expect_segs(*k[0], {{2.5, 2.638, 0.0, 21.75}}, "B1 below the bottom");
    EXPECT_NEAR(k[0]->f[1][0], 30.486, 1e-9);
    EXPECT_NEAR(k[0]->m[1][0], 28.146, 1e-9);
    EXPECT_NEAR(k[0]->f[1][0], 2.5 * (2.638 + 21.75) / 2, 0.0015);
    EXPECT_EQ(gaibu.cw_p[0], 60.6);  // the plate below the bottom still lies in the constant zone
}

// A trough whose full pressure is reached exactly at the water depth (D' = h) has the constant
// line below D': the record and the plate pressure are those of the depths either side.
TEST(FaceRecord, TroughWithItsDepthAtTheWaterDepthIsTheLimitOfEitherSide) {
    struct Case { const char* what; int kijun; double h13; };
    // H 2.0, still water 1.5 m above the bottom: D' = 1.0 (port standing H/2, breaking H/2)
    const Case cases[] = {{"port standing", 1, 0.1}, {"port breaking", 1, 100.0}, {"fishing-port breaking", 2, 100.0}};
    for (const Case& c : cases) {
        std::vector<std::vector<Seg>> got;
        std::vector<double> cw;
        for (double dh : {-0.001, 0.0, 0.001}) {
            base(-1.5, 2.0, 80.0);
            gaibu.kijun_sw = c.kijun;
            gaibu.nami_h13[0] = c.h13;
            gaibu.nami_btm = gaibu.mound_d = -0.5 + dh;  // h = 1.0 + dh
            gaibu.case_kind[0] = 2;
            per_case<gyo_nami> g;
            per_case<kajyu> k;
            sg_thats(0, g, k);
            ASSERT_EQ(g[0]->H - g[0]->delta, 1.0) << c.what;
            got.push_back(segs(*k[0]));
            cw.push_back(gaibu.cw_p[0]);
        }
        EXPECT_EQ(got[1], got[0]) << c.what;
        EXPECT_EQ(got[1], got[2]) << c.what;
        EXPECT_EQ(cw[1], cw[0]) << c.what;
        ASSERT_EQ(got[1].size(), 2u) << c.what;
        EXPECT_EQ(got[1][1][3], got[1][1][1]) << c.what;  // constant below D'
        EXPECT_EQ(got[1][1][1], -cw[1]) << c.what;
    }
}

// A lower line that changes over no depth has no value: the refusal names the tide level and the
// line of its wave height, and a water depth of nothing names the tide level and the mound.
TEST(FaceRecord, TroughRefusalsNameTheTideLevelAndItsInput) {
    base(-1.5, 2.0, 80.0);
    gaibu.tide_name[0] = "L.W.L";
    cal_items.file = "TZN_WIN.CAL";
    cal_items.wave_h = 24;
    cal_items.mound = 12;
    cal_items.bed = 13;
    EXPECT_EQ(trough_line(0, 1.0, -10.1, 1.0, -10.1, 1.5), -10.1);
    EXPECT_EQ(fatal_message([] { trough_line(0, 1.0, 10.1, 1.0, 8.0, 1.5); }),
              sj("入力データファイル[TZN_WIN.CAL]の24行目：L.W.Lの波高では引き波の作用深さD'（1.000m）が水深と等しく、"
                 "引き波圧の直線が定まりません"));
    // fishing-port standing trough, still water at the seabed that ends the wave pressure
    gaibu.kijun_sw = 2;
    gaibu.nami_h13[0] = 0.1;
    gaibu.nami_btm = gaibu.jiban_d = -1.5;
    gaibu.case_kind[0] = 2;
    per_case<gyo_nami> g;
    per_case<kajyu> k;
    EXPECT_EQ(fatal_message([&] { sg_thats(0, g, k); }),
              sj("入力データファイル[TZN_WIN.CAL]の13行目：L.W.Lの潮位と地盤高では（波圧）水深が0以下になり計算できません"));
    cal_items = cal_item_lines{};
}
