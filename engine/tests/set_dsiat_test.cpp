// The seismic dynamic water pressure record: a worked case, its edge levels, and Westergaard.
#include "cp932.h"
#include "set_dsiat.h"
#include "cal_items.h"
#include "testing.h"
#include "wave_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using qpx_test::fatal_message;

namespace {

// The worked record: kh 0.15, still water 1.0 m above the superstructure bottom, water bottom
// 15.0 m and curtain-plate bottom 8.0 m below it; the seismic cases are 0 and 1.
void worked() {
    wave_fixture::base(-1.0, 2.0, 50.0);
    gaibu.shindo = 0.15;
    gaibu.case_tide[0] = gaibu.case_tide[1] = 0;
}

}  // namespace

TEST(SetDsiat, WorkedRecord) {
    worked();
    std::unique_ptr<dsiat> d;
    set_dsiat(0, d);
    EXPECT_EQ(d->kind, 2);
    EXPECT_EQ(d->kh, 0.15);
    EXPECT_EQ(d->wl, 0.0);
    EXPECT_EQ(d->h, 16.0);
    EXPECT_DOUBLE_EQ(d->c, 5.3025);
    EXPECT_EQ(d->yb, 9.0);
    EXPECT_EQ(d->pb, 31.815);
    EXPECT_EQ(d->y, 1.0);
    EXPECT_EQ(d->P, 7.07);
    EXPECT_EQ(d->arm, 0.4);
    EXPECT_EQ(d->M, 2.828);
    EXPECT_EQ(d->y2, 1.0);
    EXPECT_EQ(gaibu.cw_p[0], 31.815);
}

TEST(SetDsiat, NoSeismicCoefficientLeavesTheRecordCleared) {
    worked();
    gaibu.shindo = 0.0;
    gaibu.cw_btm = -5.0;  // no exit test without kh
    gaibu.cw_p[0] = 7.0;
    std::unique_ptr<dsiat> d;
    set_dsiat(0, d);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 0);
    EXPECT_EQ(d->h, 0.0);
    EXPECT_EQ(d->c, 0.0);
    EXPECT_EQ(d->pb, 0.0);
    EXPECT_EQ(gaibu.cw_p[0], 0.0);
}

TEST(SetDsiat, StillWaterBelowTheSuperstructure) {
    worked();
    gaibu.tide_lv[0] = 0.5;
    std::unique_ptr<dsiat> d;
    set_dsiat(0, d);
    EXPECT_EQ(d->kind, 0);
    EXPECT_EQ(d->wl, 0.5);
    EXPECT_EQ(d->P, 0.0);
    EXPECT_EQ(d->M, 0.0);
    EXPECT_EQ(d->y, 0.0);
    EXPECT_EQ(d->h, 14.5);
    EXPECT_EQ(d->yb, 7.5);
    EXPECT_GT(d->pb, 0.0);
    EXPECT_EQ(gaibu.cw_p[0], d->pb);
}

TEST(SetDsiat, PlateBottomAtStillWaterGivesZeroAndAboveItStopsTheRun) {
    worked();
    gaibu.cw_btm = -1.0;
    std::unique_ptr<dsiat> d;
    set_dsiat(0, d);
    EXPECT_EQ(d->pb, 0.0);
    EXPECT_EQ(d->yb, 0.0);
    gaibu.cw_btm = -1.2;
    gaibu.tide_name[0] = "H.W.L";
    EXPECT_EQ(fatal_message([&] { set_dsiat(0, d); }),
              sj("カーテン版下端高が地震時を検討するH.W.Lの潮位より上にあります（（動水圧）カーテン版下端が静水面より上にあります）"));
    gaibu.gbkju_lv = -1.2;
    // Read from the file, the level is named at its line there.
    EXPECT_EQ(fatal_message([&] { set_dsiat2(0, d); }),
              sj("GbKju.kj最終行のレベルが地震時を検討するH.W.Lの潮位より上にあります（（動水圧）静水面より上にあります）"));
    cal_items.gbkju_lv = 26;
    EXPECT_EQ(fatal_message([&] { set_dsiat2(0, d); }),
              sj("入力データファイル[GbKju.kj]の26行目：最終行のレベルが地震時を検討するH.W.Lの潮位より上にあります（（動水圧）静水面より上にあります）"));
    cal_items.gbkju_lv = 0;
}

TEST(SetDsiat, WaterBottomAboveStillWaterIsRefusedNotRooted) {
    worked();
    gaibu.nami_btm = -1.5;  // the plate bottom stays below still water
    gaibu.tide_name[0] = "H.W.L";
    std::unique_ptr<dsiat> d;
    EXPECT_EQ(fatal_message([&] { set_dsiat(0, d); }),
              sj("地盤高（マウンド天端高）が地震時を検討するH.W.Lの潮位より上にあります（（動水圧）水底が静水面より上にあります）"));
}

TEST(SetDsiat2, TheGbKjuLevelIsBothBottoms) {
    worked();
    gaibu.gbkju_lv = 9.0;  // 10 m below still water
    std::unique_ptr<dsiat> d;
    set_dsiat2(0, d);
    EXPECT_EQ(d->h, 10.0);
    EXPECT_EQ(d->yb, 10.0);
    EXPECT_EQ(d->pb, 26.512);  // 2 x 0.875 x 0.15 x 10.1 x 10 = 26.5125: the half to the even neighbour
}

TEST(SetDsiat, AgreesWithWestergaard) {
    // p = 7/8 kh w0 sqrt(h s) per face; both faces over the submerged face height y, and at the
    // curtain-plate bottom
    struct Case { double kh, wl, btm, plate; };
    const Case cases[] = {{0.15, -1.0, 15.0, 8.0}, {0.2, -2.3, 11.0, 6.5}, {0.08, -0.4, 20.0, 12.0}};
    for (const Case& c : cases) {
        worked();
        gaibu.shindo = c.kh;
        gaibu.tide_lv[0] = c.wl;
        gaibu.nami_btm = c.btm;
        gaibu.cw_btm = c.plate;
        std::unique_ptr<dsiat> d;
        set_dsiat(0, d);
        const double h = c.btm - c.wl;
        const double y = -c.wl;
        auto p2 = [&](double s) { return 2 * 0.875 * c.kh * 10.1 * std::sqrt(h * s); };
        const int n = 20000;
        double f = 0, m = 0;
        for (int i = 0; i < n; ++i) {
            const double s = (i + 0.5) * y / n;
            f += p2(s) * y / n;
            m += p2(s) * (y - s) * y / n;  // about the superstructure bottom
        }
        EXPECT_NEAR(d->P, f, 0.001 * f) << c.wl;
        EXPECT_NEAR(d->arm, m / f, 0.0006) << c.wl;
        EXPECT_NEAR(d->M, m, 0.002 * m) << c.wl;
        EXPECT_NEAR(d->pb, p2(c.plate - c.wl), 0.0006) << c.wl;
    }
}
