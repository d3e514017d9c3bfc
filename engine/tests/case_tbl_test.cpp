// Pile-design case rows, their links, and the per-case tables of the pile analysis.
#include "case_fixture.h"
#include "case_tbl.h"
#include "cp932.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Row = std::array<int, 5>;  // kind, tide, side, eq, link

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int j = 0; j < gaibu.ptn_cnt; ++j) {
        const kj_ptn_row& p = gaibu.kj_ptn[j];
        r.push_back({p.kind, p.tide, p.side, p.eq, p.link});
    }
    return r;
}

sonota force(double vw, double hw, double vs = 0.0, double hs = 0.0) {
    sonota so{};
    so.flag = (vw != 0.0 || hw != 0.0 || vs != 0.0 || hs != 0.0) ? 1 : 0;
    so.v[0] = vw;
    so.h[0] = hw;
    so.v[1] = vs;
    so.h[1] = hs;
    return so;
}

struct PtnCase {
    const char* name;
    std::vector<LevelSpec> levels;
    double kh;
    sonota so;
    std::vector<Row> want;
};

// Cases: wave cases in level order (crest, trough), then the seismic pair.
const PtnCase kPtnCases[] = {
    {"CrestOnly", {{1, 1, 0}}, 0.0, force(0, 0), {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}},
    {"WithTrough", {{1, 1, 1}}, 0.0, force(0, 0),
     {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 1, 0, 1}, {1, 1, 1, 0, 1}}},
    // the trough-side dead load of a seismic level links to the second seismic case (case 2)
    {"SeismicLevelNoTrough", {{0, 2, 0}}, 0.2, force(0, 0),
     {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 2}, {4, 0, 0, 1, 1}, {4, 0, 1, 1, 2}}},
    // no seismic cases: that row takes the level's first case, not case 0 of another level
    {"SeismicLevelWithoutSeismicCases", {{0, 1, 0}, {2, 2, 0}}, 0.0, force(0, 0),
     {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {1, 2, 0, 0, 1}, {0, 2, 1, 0, 1}}},
    // a coefficient of 0.0000001 or less adds no seismic rows (its seismic cases still exist)
    {"TinySeismicCoefficient", {{0, 1, 0}, {2, 2, 0}}, 0.0000001, force(0, 0, 0, 5),
     {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {1, 2, 0, 0, 1}, {0, 2, 1, 0, 3}}},
    // V = 0 and H = 5: kind 3 only
    {"HorizontalForceOnly", {{1, 1, 1}}, 0.0, force(0, 5),
     {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {0, 1, 1, 0, 1}, {1, 1, 1, 0, 1}, {3, 1, 1, 0, 1}}},
    // a component counts by its size, either sign: a V upward and an H towards the sea add their
    // rows; one of exactly the limit, either sign, adds nothing
    {"NegativeForces", {{1, 1, 1}}, 0.2, force(-3, -7, 0.00001, -2),
     {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {0, 1, 1, 0, 1}, {1, 1, 1, 0, 1},
      {2, 1, 1, 0, 1}, {3, 1, 1, 0, 1}}},
    {"LimitForces", {{1, 2, 0}}, 0.2, force(0.00001, -0.00001, -0.00001, 0.00001),
     {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 1, 0, 2}, {4, 1, 0, 1, 1}, {4, 1, 1, 1, 2}}},
    {"NegativeSeismicForces", {{1, 2, 0}}, 0.2, force(0, 0, -4, -6),
     {{0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 1, 0, 2}, {4, 1, 0, 1, 1}, {5, 1, 0, 1, 1}, {6, 1, 0, 1, 1},
      {4, 1, 1, 1, 2}, {5, 1, 1, 1, 2}, {6, 1, 1, 1, 2}}},
    {"SeismicForces", {{3, 2, 1}}, 0.15, force(2, 0, 0, 4),
     {{0, 3, 0, 0, 0}, {1, 3, 0, 0, 0}, {2, 3, 0, 0, 0}, {0, 3, 1, 0, 1}, {1, 3, 1, 0, 1}, {2, 3, 1, 0, 1},
      {4, 3, 0, 1, 2}, {6, 3, 0, 1, 2}, {4, 3, 1, 1, 3}, {6, 3, 1, 1, 3}}},
};

// A failing case names itself and its levels, coefficient and forces, not its bytes.
void PrintTo(const PtnCase& c, std::ostream* os) {
    *os << c.name << " levels {";
    for (const LevelSpec& l : c.levels) *os << " (tide " << l.tide << " kento " << l.kento << " trough " << l.trough << ")";
    *os << " } kh " << c.kh << " V/H wave " << c.so.v[0] << "/" << c.so.h[0] << " seismic " << c.so.v[1] << "/"
        << c.so.h[1];
}

class KjPtn : public ::testing::TestWithParam<PtnCase> {};

TEST_P(KjPtn, RowsInOrderWithLinks) {
    const PtnCase& c = GetParam();
    setup_cases(c.levels, c.kh);
    const int antei = gaibu.antei_cnt;
    set_kj_ptn(c.so);
    EXPECT_EQ(rows(), c.want);
    EXPECT_EQ(gaibu.case_cnt, antei + static_cast<int>(c.want.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, KjPtn, ::testing::ValuesIn(kPtnCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KjPtnTable, AllowableStressHasNoRows) {
    setup_cases({{0, 2, 1}}, 0.2, 0);
    set_kj_ptn(force(1, 1, 1, 1));
    EXPECT_EQ(gaibu.ptn_cnt, 0);
    EXPECT_EQ(gaibu.case_cnt, gaibu.antei_cnt);
}

TEST(KjPtnTable, FourLevelsWithForcesFitTheTable) {
    // The largest table the input allows: every level with trough and both forces, one of them
    // studied for earthquakes: 32 wave-time rows and 6 seismic rows.
    setup_cases({{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 1, 1}}, 0.2);
    set_kj_ptn(force(1, 1, 1, 1));
    EXPECT_EQ(gaibu.ptn_cnt, 38);
}

TEST(KjPtnTable, MoreRowsThanTheTableIsRefused) {
    // Two seismic levels (the input reader refuses them) would need 44 rows.
    setup_cases({{0, 2, 1}, {1, 2, 1}, {2, 1, 1}, {3, 1, 1}}, 0.2);
    EXPECT_EQ(qpx_test::fatal_message([] { set_kj_ptn(force(1, 1, 1, 1)); }),
              sj("杭設計用の荷重ケース（kj_ptn）が40件を超えました"));
}

TEST(CaseFlags, SeismicCrestAndDoublingPerCase) {
    // H.W.L with trough and uplift, L.W.L seismic: cases 0 crest, 1 trough, 2 crest, 3, 4 seismic.
    setup_cases({{1, 1, 1}, {2, 2, 0}}, 0.2);
    gaibu.yoatsu_sw[1] = 1;
    gaibu.yoatsu_sw[2] = 1;
    gaibu.case_kind[2] = 3;  // a breaking-wave crest is still a crest
    set_kj_ptn(force(0, 0));
    p_ki_case pk{};
    set_p_ki_case(pk);
    ASSERT_EQ(pk.cnt, gaibu.case_cnt);
    struct Want { int eq, crest, nibai; };
    std::vector<Want> want = {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}};
    for (int j = 0; j < gaibu.ptn_cnt; ++j)
        want.push_back({gaibu.kj_ptn[j].eq, 1 - gaibu.kj_ptn[j].side, gaibu.kj_ptn[j].eq});
    ASSERT_EQ(static_cast<int>(want.size()), gaibu.case_cnt);
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        EXPECT_EQ(pk.eq[a], want[a].eq) << "case " << a;
        EXPECT_EQ(pk.crest[a], want[a].crest) << "case " << a;
        EXPECT_EQ(nibai_of_case(pk, a), want[a].nibai) << "case " << a;
    }
    // a trough without uplift is not doubled
    gaibu.yoatsu_sw[1] = 2;
    EXPECT_EQ(nibai_of_case(pk, 1), 0);
}

TEST(KaCase, ResultantOfLoadsAndOfUpliftAndTheBranchWithoutVerticalLoad) {
    setup_cases({{1, 1, 0}}, 0.0);
    gaibu.case_cnt = 3;
    kui_hai hai{};
    hai.cen = 2.5;
    std::vector<kui_f> kf(3);
    kf[0].v[1] = 400.0;
    kf[0].h[1] = 60.0;
    kf[0].mv[1] = 700.0;
    kf[0].mh[1] = 133.7;
    kf[1].v[1] = 0.00001;   // exactly the limit: no division
    kf[1].h[1] = 10.0;
    kf[1].mh[1] = 20.0;
    kf[2].v[1] = -5.0;      // lifted: its resultant still has an arm, and its moment counts
    kf[2].mv[1] = -10.0;
    kf[2].mh[1] = -7.0;
    ka_case kc{};
    set_ka_case(kc, kf, hai);
    ASSERT_EQ(kc.cnt, 3);
    EXPECT_EQ(kc.no[2], 2);
    EXPECT_EQ(kc.v[0], 400.0);
    EXPECT_EQ(kc.h[0], -60.0);
    EXPECT_EQ(kc.m[0], 700.0);
    EXPECT_DOUBLE_EQ(kc.arm[0], 2.084);  // 833.7 / 400 = 2.08425
    EXPECT_DOUBLE_EQ(kc.ecc[0], 0.416);
    EXPECT_DOUBLE_EQ(kc.mc[0], 166.4);
    EXPECT_EQ(kc.arm[1], 0.0);
    EXPECT_EQ(kc.ecc[1], 2.5);
    EXPECT_EQ(kc.mc[1], -20.0);
    // A net uplift acts at (-10 - 7) / -5 = 3.4, 0.9 behind the group centre: its moment about
    // the centre is -5 x -0.9 = 4.5, which equals V x centre - Mv - Mh = -12.5 + 10 + 7.
    EXPECT_DOUBLE_EQ(kc.arm[2], 3.4);
    EXPECT_DOUBLE_EQ(kc.ecc[2], -0.9);
    EXPECT_DOUBLE_EQ(kc.mc[2], 4.5);
    EXPECT_EQ(kc.vhm.size(), 3u);
    EXPECT_EQ(kc.vhm[0], nullptr);
}

TEST(EcSup, TableInterpolationAndItsEnds) {
    struct Case { double fck, ec; };
    const Case cases[] = {{17, 2.2e7}, {18, 2.2e7}, {19.5, 2.275e7}, {21, 2.35e7}, {24, 2.5e7},
                          {35, 2.95e7}, {75, 3.75e7}, {79.9, 3.799e7}, {80, 3.8e7}, {120, 3.8e7}};
    for (const Case& c : cases) EXPECT_NEAR(ec_sup(c.fck), c.ec, 1e-6) << c.fck;
    EXPECT_EQ(ec_sup(21), 2.35e7);  // a table point starts its own interval
}

TEST(KuiLenSum, PushInHeightPlusHeadEmbedment) {
    kui_hai hai{};
    hai.h_push[0] = 12.5;
    hai.ume[0] = 1.25;
    hai.h_push[1] = 99.0;
    EXPECT_EQ(kui_len_sum(hai), 13.75);
}

}  // namespace
