// Ground at Goda's hb against the mound level: a level above it is refused, the flat bed runs.
#include "goda_hb.h"

#include <gtest/gtest.h>

TEST(GodaHb, GroundAboveTheMoundLevelIsRefused) {
    struct Case {
        const char* what;
        double hb, mound, bed;
        bool refused;
    };
    const Case cases[] = {
        {"hb at the seabed, no mound: the flat bed", -10.0, 0.0, -10.0, false},
        {"hb a millimetre above the seabed, no mound", -9.999, 0.0, -10.0, true},
        {"hb a millimetre below the seabed, no mound", -10.001, 0.0, -10.0, false},
        {"hb at +1.0 over a seabed at -10", 1.0, 0.0, -10.0, true},
        {"hb at the mound top", -6.0, -6.0, -10.0, false},
        {"hb a metre above the mound top", -5.0, -6.0, -10.0, true},
        {"hb between the mound top and the seabed", -8.0, -6.0, -10.0, false},
        {"hb at the level 0 over a mound at -6", 0.0, -6.0, -10.0, true},
        {"a mound top above the level 0, hb at it", 0.5, 0.5, -3.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goda_hb::above_mound(c.hb, goda_hb::mound_level(c.mound, c.bed)), c.refused) << c.what;
}

// The wave table's 0 is the seabed; a level other than 0 is the level typed.
TEST(GodaHb, TheWaveTablesZeroIsTheSeabed) {
    EXPECT_EQ(goda_hb::wave_table_level(0.0, -10.0), -10.0);
    EXPECT_EQ(goda_hb::wave_table_level(-12.0, -10.0), -12.0);
    EXPECT_FALSE(goda_hb::above_mound(goda_hb::wave_table_level(0.0, -10.0), goda_hb::mound_level(0.0, -10.0)));
}

// The refusal names the ground at hb and the level it lies above, the mound top where one is
// given, else the seabed; the tables that take hb as a level say so.
TEST(GodaHb, TheRefusalNamesBothLevels) {
    EXPECT_EQ(goda_hb::fault(1.0, 0.0, -10.0, false),
              "hbでの地盤高 1.000 が地盤高 -10.000 より高い位置です（hbでの水深が壁前面の水深 d より浅いと、"
              "合田式の係数α2 が負になり波圧を小さく見積もります）");
    EXPECT_EQ(goda_hb::fault(0.0, -6.0, -10.0, true),
              "hbでの地盤高 0.000 がマウンド天端高 -6.000 より高い位置です（この表では地盤高を標高で入力します。"
              "hbでの水深が壁前面の水深 d より浅いと、合田式の係数α2 が負になり波圧を小さく見積もります）");
    EXPECT_EQ(goda_hb::fault(-6.0, -6.0, -10.0, true), "");
}
