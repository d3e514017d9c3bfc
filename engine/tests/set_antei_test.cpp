// The stability-loads driver on the two input fixtures (Goda and Kuroda/Hiroi), with the inputs
// changed where a case needs it.
#include "cal_fixture.h"
#include "dositu.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "set_antei.h"
#include "sonota.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace cal_fixture;
using qpx_test::TempDir;

namespace {

// The input of a fixture and every record the driver fills.
struct Antei {
    sonota so{};
    ring pxy{};
    xy pts{};
    brk_name brk{};
    dositu soil[2]{};
    kui_hai hai{};
    per_case<::aid> goda;
    per_case<gyo_nami> gyo;
    per_case<::sih> hiroi;
    per_case<kajyu> kaj;
    std::unique_ptr<dsiat> dsi;
    std::unique_ptr<an_jy> anjy;
    std::unique_ptr<c_jijyu> jijyu;
    j_bnkt bnkt{};
    std::unique_ptr<brk_name> f_brk;
    std::vector<ring> fpxy;
    per_tide<yoatsu> uy;
    per_tide<c_jijyu> f_jijyu;
    per_tide<j_bnkt> f_bnkt;

    explicit Antei(const char* fixture) {
        TempDir dir;
        write(dir, load(fixture));
        InDir in(dir.path());
        reset_gaibu();
        gaibu.pai = 3.141592653589793;
        gaibu.w0 = 10.1;
        inp_gaib(so, pxy, pts, brk, soil, hai);
    }
    void antei() {
        set_antei(goda, gyo, hiroi, pts, dsi, anjy, jijyu, bnkt, std::span<const ring>(&pxy, 1), brk, f_brk, fpxy, uy,
                  hai, kaj, f_jijyu, f_bnkt);
    }
    std::vector<int> kinds() const { return {gaibu.case_kind, gaibu.case_kind + gaibu.case_cnt}; }
};

// The six values of an uplift record: H, pu, B, Pu, x, Mu.
std::vector<double> values(const yoatsu& u) { return {u.H, u.pu, u.B, u.Pu, u.x, u.Mu}; }

}  // namespace

// Goda fixture: H.H.W.L (crest, trough), H.W.L (crest, seismic), L.W.L (breaking crest,
// trough, uplift); the outline 8 m x 1.5 m from elevation 1.5, unit weights 24 and 14.
TEST(SetAntei, GodaFixture) {
    Antei r("goda.cal");
    ASSERT_EQ(gaibu.nami_cnt, 5);
    r.antei();
    EXPECT_EQ(r.kinds(), (std::vector<int>{1, 2, 1, 3, 2, 1, 2})) << "the L.W.L crest is a breaking wave";
    EXPECT_EQ(gaibu.case_cnt, 7);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(r.goda[i], nullptr) << i;
        EXPECT_NE(r.kaj[i], nullptr) << i;
    }
    ASSERT_NE(r.dsi, nullptr);
    EXPECT_EQ(gaibu.cw_p[6], -gaibu.cw_p[5]) << "the second seismic case is the first reversed";
    EXPECT_NE(gaibu.cw_p[5], 0.0);

    ASSERT_NE(r.anjy, nullptr);
    EXPECT_EQ(r.anjy->n, 5);
    EXPECT_EQ(r.anjy->name[4][0], "a");
    ASSERT_NE(r.jijyu, nullptr);
    EXPECT_EQ(r.jijyu->n, 1);
    EXPECT_EQ(r.jijyu->sum_w, 288.0);
    EXPECT_EQ(r.jijyu->kh, 0.15);
    EXPECT_EQ(r.bnkt.n, 0);

    // Buoyancy: 0.5 m and 0.1 m of the block under water, unit weight 24 - 14.
    ASSERT_NE(r.f_jijyu[0], nullptr);
    EXPECT_EQ(r.f_jijyu[0]->sum_w, 40.0);
    ASSERT_NE(r.f_jijyu[1], nullptr);
    EXPECT_EQ(r.f_jijyu[1]->sum_w, 8.0);
    EXPECT_EQ(r.f_jijyu[2], nullptr) << "L.W.L lies below the superstructure";
    EXPECT_EQ(r.f_jijyu[3], nullptr) << "the arbitrary level is not studied";
    ASSERT_NE(r.f_bnkt[0], nullptr);
    EXPECT_EQ(r.f_bnkt[0]->n, 0);

    // Uplift only at L.W.L, whose wave is affected by breaking: H is the wave height itself.
    EXPECT_EQ(r.uy[0], nullptr);
    EXPECT_EQ(r.uy[1], nullptr);
    EXPECT_EQ(r.uy[3], nullptr);
    ASSERT_NE(r.uy[2], nullptr);
    EXPECT_EQ(values(*r.uy[2]), (std::vector<double>{4.5, 181.8, 8.0, 1454.4, 4.0, 5817.6}));
    EXPECT_GT(gaibu.cw_w_air, 0.0) << "the curtain-plate weight is computed";
}

TEST(SetAntei, UpliftOfANonBreakingGodaWave) {
    Antei r("goda.cal");
    gaibu.nami_h[2] = 4.0;
    gaibu.saiha_sw[2] = 0;
    gaibu.btm_width = 1.0;
    r.antei();
    ASSERT_NE(r.uy[2], nullptr);
    EXPECT_EQ(values(*r.uy[2]), (std::vector<double>{7.2, 290.88, 1.0, 290.88, 0.5, 145.44}));
    EXPECT_EQ(gaibu.case_kind[3], 1) << "a crest without breaking stays kind 1";
}

TEST(SetAntei, WithoutSeismicCoefficient) {
    Antei r("goda.cal");
    gaibu.shindo = 0.0;
    gaibu.cw_p[6] = 12.5;
    r.antei();
    EXPECT_EQ(gaibu.case_cnt, 5);
    EXPECT_NE(r.dsi, nullptr) << "the dynamic-pressure record is made all the same";
    EXPECT_EQ(gaibu.cw_p[6], 12.5) << "not touched";
    EXPECT_EQ(r.jijyu->kh, 0.0);
}

// Kuroda/Hiroi: the crest is a standing wave while the mound top lies deeper below still
// water than twice H1/3, and a breaking wave from equality on.
TEST(SetAntei, KurodaFixtureStandingAndBreakingCrests) {
    {
        Antei r("kuroda.cal");
        r.antei();
        EXPECT_EQ(gaibu.case_kind[0], 1);
        EXPECT_NE(r.gyo[0], nullptr);
        EXPECT_EQ(r.hiroi[0], nullptr);
        ASSERT_NE(r.uy[2], nullptr);
        EXPECT_EQ(r.uy[2]->H, 4.5) << "wave formula 2: the design wave height itself";
    }
    {
        Antei r("kuroda.cal");
        gaibu.nami_h13[0] = (gaibu.mound_d - gaibu.tide_lv[0]) / 2.0;
        r.antei();
        EXPECT_EQ(gaibu.case_kind[0], 3);
        EXPECT_NE(r.hiroi[0], nullptr);
        EXPECT_EQ(r.gyo[0], nullptr);
        ASSERT_NE(r.f_jijyu[0], nullptr) << "a breaking crest has its buoyancy too";
        EXPECT_EQ(r.f_jijyu[0]->sum_w, 40.0);
    }
}
