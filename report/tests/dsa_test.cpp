// The uplift and dynamic-water-pressure chapters on hand-set report states: the headings, the
// page of the superstructure by the still-water level, and which level pressures are shown.
#include "cp932.h"
#include "dsa.h"
#include "report_run.h"
#include "testing.h"
#include "yat.h"

#include <gtest/gtest.h>

#include <algorithm>

using qpx_test::TempDir;

namespace {

// A box superstructure from +1.0 to +3.0, the curtain plate down to -4.0, one seismic level.
Report seismic(double level, double p_sup, double p_cwb) {
    Report r;
    r.w0 = 10.1;
    CwallTables& c = r.cw;
    // The corners pair up as (0, 1), (8, 1), (8, 3), (0, 3). The top and bottom elevations below
    // repeat the polygon's 3 and 1 as separate inputs, so a change of the box has to be made in
    // both places.
    c.sup_x = {0, 8, 8, 0};
    c.sup_y = {1, 1, 3, 3};
    c.sup_n = 4;
    c.sup_top = 3;
    c.sup_btm = 1;
    c.cw_btm_lv = -4;
    c.ground_lv = c.mound_lv = -10;
    c.jisin_sw = 1;
    // Only the level and the two closing pressures vary between cases. The other figures are
    // constants and do not move with the level, so the tests that compare printed figures all use
    // level 1.4.
    c.dsa = {"H.W.L", level, 0.15, 2.5, 0.4, 12.0, 0.16, 0.4, 0.875, p_sup, p_cwb};
    return r;
}

// Writes the chapter into the caller's folder and reads the list back, so that the caller can
// still look there for the drawings.
std::vector<std::string> dsa_lines(Report& r, TempDir& dir) {
    wr_dsa(r, dir.path());
    return crlf_lines(dir.read("CW_03DSA.PDT"));
}

// Counts whole-line matches, because a page used once must be told from a page used twice, which
// has_line cannot do.
size_t count_of(const std::vector<std::string>& l, const std::string& line) {
    return static_cast<size_t>(std::count(l.begin(), l.end(), line));
}

TEST(DynamicPressure, SuperstructurePageByTheStillWaterLevel) {
    const struct {
        double level;
        bool acts;
    } cases[] = {{1.4, true}, {1.0, true}, {0.999, false}};   // exactly at the bottom acts
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Report r = seismic(c.level, 1, 1);
        TempDir dir;
        const auto l = dsa_lines(r, dir);
        // The two pages exclude each other: each case asks for one and for the absence of the
        // other, so a list with both or with neither fails.
        EXPECT_EQ(has_line(l, "$0  CW_DSA01.PFM    CW_DSA01.PZK"), c.acts);
        EXPECT_EQ(has_line(l, "$0  CW_DSA02.PFM"), !c.acts);
        // This heading begins with the whole text of the next one, so the pair of checks holds
        // only because lines are compared whole, not by their beginning.
        EXPECT_EQ(has_line(l, sj("$M3 上部工に作用する動水圧の合力及びモーメント")), c.acts);
        EXPECT_EQ(has_line(l, sj("$M3 上部工に作用する動水圧")), !c.acts);
    }
    Report r = seismic(1.4, 1, 1);
    TempDir dir;
    const auto l = dsa_lines(r, dir);
    const auto at = std::find(l.begin(), l.end(), "$0  CW_DSA01.PFM    CW_DSA01.PZK");
    ASSERT_NE(at, l.end());
    // The seven lines right after the page line. 01 is the report's w0, while 12.0 and 2.5 come
    // from the pressure record, where they stand in the opposite order.
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 8),
              (std::vector<std::string>{"00   0.150", "01  10.100", "02  12.000", "03   0.400", "04    2.500",
                                        "05    0.160", "06     0.400"}));
    EXPECT_EQ(l[4], sj("$M2 H.W.L時 (+1.400m)"));
}

// Each level pressure is shown when it is above 0 at a thousandth; the page prints it as read.
// None shown: the literal "$R  5" and the page saying none acts, and still both drawings.
TEST(DynamicPressure, LevelPressuresShownByTheirRoundedValue) {
    // 0.0004 rounds to 0.000 and is left out, 0.0006 rounds to 0.001 and is shown, and -2.0 is
    // left out despite its size. The $R line follows the number of pressures shown: 5 for none, 7
    // for one, 12 for both.
    const struct {
        double p_sup, p_cwb;
        const char* keep;
        bool sup, cwb;
    } cases[] = {
        {0.0004, 0.0, "$R  5", false, false},
        {0.0, 0.0, "$R  5", false, false},
        {0.0006, 0.0, "$R   7", true, false},
        {0.0, 3.25, "$R   7", false, true},
        {2.0, 3.25, "$R  12", true, true},
        {-2.0, 0.0, "$R  5", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p_sup << " " << c.p_cwb);
        Report r = seismic(1.4, c.p_sup, c.p_cwb);
        TempDir dir;
        const auto l = dsa_lines(r, dir);
        EXPECT_TRUE(has_line(l, c.keep));
        // Both pressures use the same page, so it appears once for each one shown; the 00 lines
        // checked below tell whose page it is.
        const size_t pages = count_of(l, "$0  CW_DSA04.PFM    CW_DSA04.PZK");
        EXPECT_EQ(pages, (c.sup ? 1u : 0u) + (c.cwb ? 1u : 0u));
        EXPECT_EQ(has_line(l, "$0  CW_DSA05.PFM"), pages == 0);
        EXPECT_EQ(has_line(l, sj("00  上部工下端 (+1.000m)")), c.sup);
        EXPECT_EQ(has_line(l, sj("00  カーテンウォール下端 (-4.000m)")), c.cwb);
        EXPECT_TRUE(dir.exists("ZM_DSAJ0.PZK"));
        EXPECT_TRUE(dir.exists("ZM_DSAJ1.PZK"));
        EXPECT_EQ(l.back(), "$E");
    }
    // The shown value is the one read; the depth is the level less the bottom's elevation.
    Report r = seismic(1.4, 0.0006, 3.25);
    TempDir dir;
    const auto l = dsa_lines(r, dir);
    const auto sup = std::find(l.begin(), l.end(), sj("00  上部工下端 (+1.000m)"));
    ASSERT_NE(sup, l.end());
    EXPECT_EQ(std::vector<std::string>(sup + 1, sup + 6),
              (std::vector<std::string>{"01   0.150", "02  10.100", "03  12.000", "04   0.400", "05    0.001"}));
    const auto cwb = std::find(l.begin(), l.end(), sj("00  カーテンウォール下端 (-4.000m)"));
    ASSERT_NE(cwb, l.end());
    EXPECT_EQ(*(cwb + 4), "04   5.400");
    EXPECT_EQ(*(cwb + 5), "05    3.250");
    // Harbour-outside drawing first, with its caption, then harbour-inside.
    const auto out = std::find(l.begin(), l.end(), sj("$N3 動水圧図 - 港外側"));
    ASSERT_NE(out, l.end());
    EXPECT_EQ(*(out + 1), "$1                  ZM_DSAJ0.PZK");
    EXPECT_EQ(*(out + 2), sj("$N3 動水圧図 - 港内側"));
    EXPECT_EQ(*(out + 3), "$1                  ZM_DSAJ1.PZK");
}

TEST(Uplift, HeadingWithoutUnitAndOnePatternBlockEach) {
    Report r;
    r.w0 = 10.1;
    // Each row agrees with itself: 218.16 x 8.0 = 1745.28, and 1745.28 x 4.0 = 6981.12. Keep these
    // products when changing a figure, as the page prints the factors beside the results.
    r.cw.yat = {{"H.H.W.L", 2.0, 218.16, 5.4, 8.0, 1745.28, 4.0, 6981.12},
                {"L.W.L", -0.25, 203.616, 5.04, 8.0, 1628.928, 4.0, 6515.712}};
    r.cw.yat_cnt = 2;
    TempDir dir;
    wr_yat(r, dir.path());
    const auto l = crlf_lines(dir.read("CW_02YAT.PDT"));
    // The second line is taken from the output itself, so it is not checked here; everything else,
    // including the order, must match to the last line.
    const std::vector<std::string> want = {
        sj("揚圧力の算定"), l[1], sj("$M1 揚圧力の算定"), "$1  CW_YAT00.PFM",
        sj("$M2 H.H.W.L時 (+2.000) 波の谷が作用"), "$0  BLANK00.PFM", sj("$M3 揚圧力強度"), "$0  CW_YAT01.PFM",
        "02  10.100", "03   5.400", "04  218.160", sj("$M3 揚圧力及びモーメント"), "$0  CW_YAT02.PFM",
        "00   8.000 x 218.160", "01    1745.280", "02     4.000", "03      6981.120",
        sj("$M2 L.W.L時 (-0.250) 波の谷が作用"), "$0  BLANK00.PFM", sj("$M3 揚圧力強度"), "$0  CW_YAT01.PFM",
        "02  10.100", "03   5.040", "04  203.616", sj("$M3 揚圧力及びモーメント"), "$0  CW_YAT02.PFM",
        "00   8.000 x 203.616", "01    1628.928", "02     4.000", "03      6515.712", "$E"};
    EXPECT_EQ(l, want);
}

}  // namespace
