// Wave pressure mapped onto the front pile, and the curtain-plate weight on it.
#include "gaibu.h"
#include "set_tskj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = 0.01745329252;

struct E4 { double d0, d1, p0, p1; };

enum class R { Gdc, Gdt, Stc, Stt, Brk };

struct MapCase {
    const char* name;
    R routine;
    double wl, b;                 // still-water depth and plate bottom, m
    double v[6];                  // record: Goda eta p1 p2 / trough eta p3; standing H delta pb p1 p2 h; breaking eta p
    std::vector<E4> want;         // depth entries
    int mapped;                   // entries that load the pile (the first ones)
    E4 close;                     // closing entry
};

// nami_btm 12 throughout.
const MapCase kMaps[] = {
    // Goda crest: eta, p1, p2
    {"GdcBelowTopAboveBottom", R::Gdc, 2, 6, {1.5, 30, 20}, {{0.5, 2, 0, -30}, {2, 6, -30, -26}}, 2, {6, 12, -26, -20}},
    {"GdcTopAboveBottom", R::Gdc, 1, 6, {3, 30, 20}, {{0, 1, -20, -30}, {1, 6, -30, -25.455}}, 2, {6, 12, -25.455, -20}},
    {"GdcTopAtBottom", R::Gdc, 2, 6, {2, 30, 20}, {{0, 2, 0, -30}, {2, 6, -30, -26}}, 2, {6, 12, -26, -20}},
    {"GdcWaterAboveBottom", R::Gdc, -1, 6, {1.5, 30, 20}, {{0, 6, -29.231, -24.615}}, 1, {6, 12, -24.615, -20}},
    {"GdcWaterJustBelowBottom", R::Gdc, 0.0001, 6, {1.5, 30, 20}, {{0, 6, -30, -25}}, 1, {6, 12, -25, -20}},
    {"GdcPlateAboveStillWater", R::Gdc, 2, 1.5, {1.5, 30, 20}, {{0.5, 1.5, 0, -20}, {1.5, 2, -20, -30}}, 1,
     {2, 12, -30, -20}},
    // Goda trough: eta, p3
    {"GdtWholeTrough", R::Gdt, -3, 6, {2, 15}, {{0, 6, 15, 15}}, 1, {6, 12, 15, 15}},
    {"GdtPlateWithinRamp", R::Gdt, 2, 6, {5, 15}, {{2, 6, 0, 12}, {6, 7, 12, 15}}, 1, {7, 12, 15, 15}},
    {"GdtPlateBelowRamp", R::Gdt, 2, 6, {3, 15}, {{2, 5, 0, 15}, {5, 6, 15, 15}}, 2, {6, 12, 15, 15}},
    {"GdtHighWaterPlateWithinRamp", R::Gdt, -1, 6, {8, 15}, {{0, 6, 1.875, 13.125}, {6, 7, 13.125, 15}}, 1,
     {7, 12, 15, 15}},
    {"GdtHighWaterPlateBelowRamp", R::Gdt, -1, 6, {4, 15}, {{0, 3, 3.75, 15}, {3, 6, 15, 15}}, 2, {6, 12, 15, 15}},
    {"GdtPlateAboveWater", R::Gdt, 7, 6, {2, 15}, {{7, 9, 0, 15}}, 0, {9, 12, 15, 15}},
    // standing-wave crest: H delta pb p1 p2 h (L1 from -36 at still water to -20 at 10 m)
    {"StcThreeZonesBelowBottom", R::Stc, 5, 9, {4, 0.5, 40, 36, 20, 10},
     {{0.5, 3, 0, -20}, {3, 7, -40, -40}, {7, 9, -32.8, -29.6}}, 3, {9, 12, -29.6, -20}},
    {"StcThreeZonesCutAtBottom", R::Stc, 3, 8, {4, 0.5, 40, 36, 20, 10},
     {{0, 1, -12, -20}, {1, 5, -40, -40}, {5, 8, -32.8, -28}}, 3, {8, 12, -28, -20}},
    {"StcTwoZones", R::Stc, 1, 6, {4, 0.5, 40, 36, 20, 10}, {{0, 3, -40, -40}, {3, 6, -32.8, -28}}, 2,
     {6, 12, -28, -20}},
    {"StcOneZone", R::Stc, -3, 6, {4, 0.5, 40, 36, 20, 10}, {{0, 6, -31.2, -21.6}}, 1, {6, 12, -21.6, -20}},
    {"StcPlateInConstantZone", R::Stc, 3, 2, {4, 0.5, 40, 36, 20, 10},
     {{0, 1, -12, -20}, {1, 2, -40, -40}, {2, 5, -40, -40}}, 2, {5, 12, -32.8, -20}},
    // standing-wave trough: H delta p1 p2 h (t = 2; L1 from 25 at t to 10 at 12 m)
    {"SttWaterBelowBottom", R::Stt, 1, 6, {3, 1, 0, 25, 10, 12}, {{1, 3, 0, 25}, {3, 6, 25, 20.5}}, 2,
     {6, 12, 20.5, 10}},
    {"SttRampCut", R::Stt, -1, 6, {3, 1, 0, 25, 10, 12}, {{0, 1, 12.5, 25}, {1, 6, 25, 17.5}}, 2, {6, 12, 17.5, 10}},
    {"SttOneZone", R::Stt, -3, 6, {3, 1, 0, 25, 10, 12}, {{0, 6, 23.5, 14.5}}, 1, {6, 12, 14.5, 10}},
    // breaking wave: eta p
    {"BrkTopBelowBottom", R::Brk, 4, 6, {2.5, 50}, {{1.5, 6, -50, -50}}, 1, {6, 12, -50, -50}},
    {"BrkTopAboveBottom", R::Brk, 2, 6, {2.5, 50}, {{0, 6, -50, -50}}, 1, {6, 12, -50, -50}},
    {"BrkTopAtPlateBottom", R::Brk, 8.5, 6, {2.5, 50}, {{6, 6, -50, -50}}, 1, {6, 12, -50, -50}},
    {"BrkPlateAboveTop", R::Brk, 9, 6, {2.5, 50}, {}, 0, {6.5, 12, -50, -50}},
};

void setup(const MapCase& m) {
    reset_gaibu();
    gaibu.deg_rad = kDeg;
    gaibu.kui_pitch = 2.0;
    gaibu.nami_btm = 12.0;
    gaibu.cw_btm = m.b;
    gaibu.case_tide[0] = 1;
    gaibu.tide_lv[1] = m.wl;
}

// Runs the case's routine for a pile angle; returns the pile entry count.
int run(const MapCase& m, double ang, tskj& pile, tskj& depth) {
    int k = -1;
    const double* v = m.v;
    switch (m.routine) {
    case R::Gdc: { aid r{}; r.eta = v[0]; r.p1 = v[1]; r.p2 = v[2]; set_tskj_gdc(ang, pile, depth, r, 0, k); break; }
    case R::Gdt: { aid r{}; r.eta = v[0]; r.p3 = v[1]; set_tskj_gdt(ang, pile, depth, r, 0, k); break; }
    case R::Stc: case R::Stt: {
        gyo_nami r{};
        r.H = v[0]; r.delta = v[1]; r.pb = v[2]; r.p1 = v[3]; r.p2 = v[4]; r.h = v[5];
        r.cw = m.b - m.wl;
        if (m.routine == R::Stc) set_tskj_stc(ang, pile, depth, r, 0, k);
        else set_tskj_stt(ang, pile, depth, r, 0, k);
        break;
    }
    case R::Brk: { sih r{}; r.eta = v[0]; r.p = v[1]; set_tskj_brk(ang, pile, depth, r, 0, k); break; }
    }
    return k;
}

// Integral of the linear loads of the entries of kind sw over their length.
double integral(const tskj& t, int n, int sw) {
    double s = 0.0;
    for (int j = 0; j < n; ++j)
        if (t.sw[j] == sw) s += (t.x[j][1] - t.x[j][0]) * (t.q[j][0] + t.q[j][1]) / 2;
    return s;
}

class MapPressure : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapPressure, DepthEntriesAndTheirClosingEntry) {
    const MapCase& m = GetParam();
    setup(m);
    tskj pile{}, depth{};
    run(m, 0.0, pile, depth);
    ASSERT_EQ(depth.n, static_cast<int>(m.want.size()));
    for (int j = 0; j <= depth.n; ++j) {
        const E4 w = j < depth.n ? m.want[j] : m.close;
        EXPECT_EQ(depth.sw[j], 2) << j;
        EXPECT_DOUBLE_EQ(depth.x[j][0], w.d0) << j;
        EXPECT_DOUBLE_EQ(depth.x[j][1], w.d1) << j;
        EXPECT_DOUBLE_EQ(depth.q[j][0], w.p0) << j;
        EXPECT_DOUBLE_EQ(depth.q[j][1], w.p1) << j;
    }
}

// The pile entries, integrated along the pile, give back the wave force per pile spacing on the
// plate, split across the pile (cos) and along it (sin).
TEST_P(MapPressure, PileLoadsIntegrateToThePlateForce) {
    const MapCase& m = GetParam();
    double plate = 0.0;
    for (int j = 0; j < m.mapped; ++j)
        plate += (m.want[j].d1 - m.want[j].d0) * (m.want[j].p0 + m.want[j].p1) / 2;
    plate *= 2.0;  // pile spacing
    for (double ang : {0.0, 10.0, -15.0}) {
        setup(m);
        tskj pile{}, depth{};
        const int k = run(m, ang, pile, depth);
        const double c = std::cos(ang * kDeg), s = std::sin(ang * kDeg);
        ASSERT_EQ(k, ang == 0.0 ? m.mapped : 2 * m.mapped) << ang;
        const double across = integral(pile, k, 2), along = integral(pile, k, 1);
        EXPECT_NEAR(across, plate * c, 1e-9) << ang;
        EXPECT_NEAR(along, plate * s, 1e-9) << ang;
        EXPECT_NEAR(across * c + along * s, plate, 1e-9) << ang;
        if (k > 0) {
            EXPECT_DOUBLE_EQ(pile.x[0][1], m.want[0].d1 / c) << ang;
            if (ang == 0.0) {
                EXPECT_DOUBLE_EQ(pile.q[0][0], 2.0 * m.want[0].p0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, MapPressure, ::testing::ValuesIn(kMaps),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(MapPressureFrame, TinySineDoublesTheRoomButWritesNoAxialEntry) {
    const MapCase& m = kMaps[3];  // one depth entry, switch 1
    setup(m);
    tskj pile{}, depth{};
    const int k = run(m, 0.0001, pile, depth);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(pile.sw[0], 2);
    EXPECT_EQ(pile.sw.size(), 2u * 2u + 5u);  // two per switch, doubled, five spare
    EXPECT_EQ(depth.sw.size(), 1u + 5u);
}

TEST(MapPressureFrame, WaterLevelSwitch) {
    double wl;
    reset_gaibu();
    gaibu.case_tide[3] = 2;
    for (double lv : {-1.0, 0.0, 0.0001}) {
        gaibu.tide_lv[2] = lv;
        EXPECT_EQ(get_wl_sw(3, wl), 1) << lv;
        EXPECT_EQ(wl, lv);
    }
    gaibu.tide_lv[2] = 0.00011;
    EXPECT_EQ(get_wl_sw(3, wl), 2);
}

// ---- curtain-plate weight

struct JcwCase {
    const char* name;
    double wl, ang;
    std::vector<std::vector<double>> want;  // per entry: sw, x0, x1, q (uniform)
};

const double c10 = std::cos(10 * kDeg), s10 = std::sin(10 * kDeg);

// cw_btm 6, cw_w_air 3, cw_w_sub 2; entries start at k = 2 (after wave entries).
const JcwCase kJcw[] = {
    {"SubmergedVertical", -1.0, 0.0, {{1, 0, 6, 2}}},
    {"LevelAtTheLimitIsSubmerged", 0.0001, 0.0, {{1, 0, 6, 2}}},
    {"AirAndWaterVertical", 2.0, 0.0, {{1, 0, 2, 3}, {1, 2, 6, 2}}},
    {"AirAndWaterInclined", 2.0, 10.0,
     {{1, 0, 2 / c10, 3 * c10}, {2, 0, 2 / c10, -3 * s10}, {1, 2 / c10, 6 / c10, 2 * c10},
      {2, 2 / c10, 6 / c10, -2 * s10}}},
    {"SubmergedInclined", -1.0, 10.0, {{1, 0, 6 / c10, 2 * c10}, {2, 0, 6 / c10, -2 * s10}}},
    {"WaterBelowThePlate", 8.0, 10.0, {{1, 0, 6 / c10, 3 * c10}, {2, 0, 6 / c10, -3 * s10}}},
};

class PlateWeight : public ::testing::TestWithParam<JcwCase> {};

TEST_P(PlateWeight, EntriesAppendedInOrder) {
    const JcwCase& j = GetParam();
    reset_gaibu();
    gaibu.cw_btm = 6.0;
    gaibu.cw_w_air = 3.0;
    gaibu.cw_w_sub = 2.0;
    gaibu.case_tide[1] = 0;
    gaibu.tide_lv[0] = j.wl;
    tskj pile{};
    put_tskj(pile, 0, 2, 0, 1, 7, 7);
    put_tskj(pile, 1, 1, 0, 1, 7, 7);
    int k = 2;
    set_jcw(j.ang, pile, 1, k);
    ASSERT_EQ(k, 2 + static_cast<int>(j.want.size()));
    EXPECT_EQ(pile.q[1][0], 7.0);  // earlier entries untouched
    for (size_t e = 0; e < j.want.size(); ++e) {
        const auto& w = j.want[e];
        EXPECT_EQ(pile.sw[2 + e], static_cast<int>(w[0])) << e;
        EXPECT_DOUBLE_EQ(pile.x[2 + e][0], w[1]) << e;
        EXPECT_DOUBLE_EQ(pile.x[2 + e][1], w[2]) << e;
        EXPECT_DOUBLE_EQ(pile.q[2 + e][0], w[3]) << e;
        EXPECT_DOUBLE_EQ(pile.q[2 + e][1], w[3]) << e;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlateWeight, ::testing::ValuesIn(kJcw),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
