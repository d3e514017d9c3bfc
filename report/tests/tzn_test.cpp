// The curtain-wall weight chapter on hand-set report states: the cross-section outline of each
// dimension type, the area page, the dimensioned drawing and the weight pages per tide level.
#include "cp932.h"
#include "report_run.h"
#include "testing.h"
#include "tzn.h"
#include "zm_tzns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using qpx_test::TempDir;

namespace {

// d1..d5 and D, f, e; the front pile's diameter p.
Report plate(int type, std::array<double, 6> d, double f = 0, double e = 0, double p = 1.0) {
    Report r;
    CwallTables& c = r.cw;
    c.cw_type = type;
    for (int k = 0; k < 6; ++k) c.cw_dim[k] = d[static_cast<size_t>(k)];
    c.cw_dim[7] = f;
    c.cw_dim[8] = e;
    c.cw_pile_off = 0.5;
    c.kui_dia[0] = p;
    c.sup_btm = 2.0;
    c.cw_btm_lv = -4.0;
    c.tzn = {{"H.W.L", 1.0, 3.513, 24.0, 13.9, 24.0, 48.8, 15.176, 0.18}};
    c.tzn_cnt = 1;
    return r;
}

double shoelace(const std::vector<Pt>& v) {
    double a = 0;
    for (size_t k = 0; k < v.size(); ++k) {
        const Pt& p = v[k];
        const Pt& q = v[(k + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

// Each shape: its vertex count, top corners, symmetry about the middle, and its area equal to
// the area page's formula without the pile hole.
TEST(CurtainWallWeight, OutlinesOfTheDimensionTypes) {
    const struct {
        int type;
        std::array<double, 6> d;
        double f, e;
        size_t n;
        double H, W, area, ymin;
    } cases[] = {
        // d1 d2 d3 d4 d5: 3 x 0.8 + (1.0 + 2.6)/2 x 1.6
        {1, {3.0, 0.8, 1.6, 1.0, 0.8, 1.5}, 0, 0, 8, 2.4, 3.0, 2.4 + 2.88, 0},
        {7, {3.0, 0.8, 1.6, 1.0, 0.8, 1.5}, 0, 0, 8, 2.4, 3.0, 2.4 + 2.88, 0},
        // 3 x 0.8 + (2 x 0.3 + 1.0) x 1.6 + 0.2^2 - 0.3^2
        {4, {3.0, 0.8, 1.6, 1.0, 0.3, 1.5}, 0.2, 0, 12, 2.4, 3.0, 2.4 + 2.56 + 0.04 - 0.09, 0},
        // 0.6 x 3.0 + 1.2 x 0.4 + 0.5 x (2 x 0.5 + 0.4) + 2 x 0.1^2
        {5, {0.5, 0.6, 1.2, 3.0, 0.4, 1.5}, 0.5, 0.1, 16, 2.3, 3.0, 1.8 + 0.48 + 0.7 + 0.02, 0},
        // the plate alone, the pile of diameter 1.0 below it
        {3, {3.0, 0.8, 0, 0, 0, 1.0}, 0, 0, 4, 1.8, 3.0, 2.4, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const TznShape t = tzn_outline(plate(c.type, c.d, c.f, c.e).cw);
        ASSERT_EQ(t.v.size(), c.n);
        EXPECT_NEAR(t.H, c.H, 1e-12);
        EXPECT_NEAR(t.W, c.W, 1e-12);
        EXPECT_NEAR(t.v[0].x, 0, 1e-12);
        EXPECT_NEAR(t.v[0].y, c.H, 1e-12);
        EXPECT_NEAR(t.v[1].x, c.W, 1e-12);
        EXPECT_NEAR(t.v[1].y, c.H, 1e-12);
        EXPECT_NEAR(shoelace(t.v), c.area, 1e-9);
        double ymin = 1e9;
        for (const Pt& p : t.v) {
            ymin = std::min(ymin, p.y);
            const bool mirrored = std::any_of(t.v.begin(), t.v.end(), [&](const Pt& q) {
                return std::fabs(q.x - (c.W - p.x)) < 1e-9 && std::fabs(q.y - p.y) < 1e-9;
            });
            EXPECT_TRUE(mirrored) << p.x << " " << p.y;
        }
        EXPECT_NEAR(ymin, c.ymin, 1e-12);
    }
}

TEST(CurtainWallWeight, AreaPageByType) {
    const struct {
        int type;
        std::vector<std::string> want;
    } cases[] = {
        {5, {"$0  CW_TZN08.PFM", "01   0.600", "02   3.000", "03   1.200", "04   0.400", "05   0.500", "06   1.400",
             "07   0.100", "08   1.500", "09   3.513"}},
        {4, {"$0  CW_TZN07.PFM", "01   0.500", "02   0.600", "03   3.800", "04   1.200", "05   0.500", "08   0.400",
             "06   1.500", "07   3.513"}},
        {3, {"$0  CW_TZN06.PFM", "01   0.500", "02   0.600", "03   3.513"}},
        {6, {"$0  CW_TZN00.PFM", "01   0.500", "02   0.600", "03   3.000", "04   3.800", "05   1.200", "06   1.500",
             "07   3.513"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Report r = plate(c.type, {0.5, 0.6, 1.2, 3.0, 0.4, 1.5}, 0.5, 0.1);
        TempDir dir;
        wr_tzn(r, dir.path());
        const auto l = crlf_lines(dir.read("CW_05TZN.PDT"));
        ASSERT_GE(l.size(), 3 + c.want.size());
        EXPECT_EQ(l[2], sj("$M1 カーテンウォール重量の算定"));
        EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.begin() + 3 + static_cast<long>(c.want.size())), c.want);
        EXPECT_EQ(l[3 + c.want.size()], "$0                  ZM_TZNS.PZK");
    }
}

std::vector<std::string> drawing(Report& r) {
    TempDir dir;
    wr_tzn(r, dir.path());
    return crlf_lines(dir.read("ZM_TZNS.PZK"));
}

// W 10 m and H 4 m: s 250; y0 1800 and 23 lines for curtain-wall kind 0, 1600 and 18 for 1.
TEST(CurtainWallWeight, DrawingScaleAndHeightByKind) {
    for (int kind : {0, 1}) {
        Report r = plate(1, {10, 1, 3, 2, 0.4, 1.0});
        r.cw.cw_kind = kind;
        const auto d = drawing(r);
        ASSERT_GE(d.size(), 3u);
        EXPECT_EQ(d[0], sj("zm_tzns.pzk     ｶｰﾃﾝｳｫｰﾙ寸法図"));
        EXPECT_EQ(d[1], kind == 0 ? "46  23" : "46  18");
        EXPECT_EQ(d[2], kind == 0 ? "L  500  800 3000  800 0 2" : "L  500  600 3000  600 0 2");
        EXPECT_EQ(r.zm_area.s, 250);
    }
}

// Type 3: four edges, the pile circle hanging below the plate, the overall width and one
// vertical dimension; no chain below the plate.
TEST(CurtainWallWeight, DrawingOfTypeThree) {
    Report r = plate(3, {2.5, 1.0, 0, 0, 0, 1.5}, 0, 0, 1.5);   // W 2.5, H 2.5: s 800, y0 2800
    const std::vector<std::string> want = {
        sj("zm_tzns.pzk     ｶｰﾃﾝｳｫｰﾙ寸法図"), "46  33",
        "L  500  800 2500  800 0 2", "L 2500  800 2500 1600 0 2", "L 2500 1600  500 1600 0 2",
        "L  500 1600  500  800 0 2",
        "A 1500 2200  600 2",                                // r 600 below the plate's lower edge
        "Y 1924 1776 1076 2624   50   30 2",                 // q = trunc(600/sqrt 2) = 424
        "K 1417 2265   70   70 45 2", sj("φ1500"),          // 105/sqrt 2 -> 74, 14/sqrt 2 -> 9
        "L  500  780  500  530 0 2", "L 2500  780 2500  530 0 2", "Y  500  600 2500  600   50   30 2",
        "K 1413  586   70   70  0 2", "2.500",
        "L  480  800  250  800 0 2", "Y  300  800  300 1600   50   30 2", "K  286 1287   70   70 90 2", "1.000",
        "L  480 1600  250 1600 0 2"};
    EXPECT_EQ(drawing(r), want);
}

// The chain below the plate of types 1 and 2; a span of at most 150 units is a plain line with
// its text below it when the text does not fit. Another type has no such chain.
TEST(CurtainWallWeight, ChainBelowThePlateAndShortSpans) {
    // d1 10, d2 1, d3 3, d4 2, d5 0.4: g 3.6; s 250, x0 500, y0 1800; X2 3000, X3 2100, X4 2000.
    Report r = plate(1, {10, 1, 3, 2, 0.4, 1.0});
    const auto d = drawing(r);
    const std::vector<std::string> want = {
        "L 3000 1820 3000 2050 0 2", "Y 3000 2000 2100 2000   50   30 2", "K 2463 1986   70   70  0 2", "3.600",
        "L 2100 1820 2100 2050 0 2", "L 2100 2000 2000 2000 0 2", "K 1963 2084   70   70  0 2", "0.400",
        "L 2000 1820 2000 2050 0 2"};
    const auto at = std::search(d.begin(), d.end(), want.begin(), want.end());
    EXPECT_NE(at, d.end());

    Report other = plate(7, {10, 1, 3, 2, 0.4, 1.0});
    const auto o = drawing(other);
    EXPECT_EQ(std::search(o.begin(), o.end(), want.begin(), want.begin() + 1), o.end());
    // Six extension lines, five dimensions and their five texts fewer.
    EXPECT_EQ(d.size() - o.size(), 6u + 5u + 2u * 5u);
}

// The records of the wide shapes, counted by their parts: name and height lines, the outline,
// the pile hole (circle, arrow, text), the overall width (two extension lines, arrow, text), the
// chain below (extension lines, spans, texts of the spans that are not 0), the chain at the left
// and, by type, the chain at the right or the chamfer.
TEST(CurtainWallWeight, RecordsOfTypesFourAndFive) {
    Report four = plate(4, {3.0, 0.8, 1.6, 1.0, 0.3, 1.5}, 0.2);
    const auto d4 = drawing(four);
    EXPECT_EQ(d4.size(), 2u + 12 + 4 + 5 + (8 + 9 + 2 * 7) + (3 + 2 * 3) + (5 + 4 * 3));
    Report five = plate(5, {0.5, 0.6, 1.2, 3.0, 0.4, 1.5}, 0.5, 0.1);
    const auto d5 = drawing(five);
    EXPECT_EQ(d5.size(), 2u + 16 + 4 + 5 + (4 + 3 + 2 * 3) + (4 + 3 * 3) + 8);
    // The chamfer's texts, across and upright.
    EXPECT_EQ(std::count(d5.begin(), d5.end(), "0.100"), 2);
}

// W or H not above 0: the list line and the name and height lines, nothing scaled.
TEST(CurtainWallWeight, DegenerateSectionDrawsNothing) {
    for (auto d : {std::array<double, 6>{0, 1, 3, 2, 0.4, 1}, std::array<double, 6>{10, 0, 0, 2, 0.4, 1},
                   std::array<double, 6>{-1, 1, 3, 2, 0.4, 1}}) {
        Report r = plate(1, d);
        TempDir dir;
        wr_tzn(r, dir.path());
        EXPECT_EQ(crlf_lines(dir.read("ZM_TZNS.PZK")),
                  (std::vector<std::string>{sj("zm_tzns.pzk     ｶｰﾃﾝｳｫｰﾙ寸法図"), "46  13"}));
        EXPECT_TRUE(has_line(crlf_lines(dir.read("CW_05TZN.PDT")), "$0                  ZM_TZNS.PZK"));
    }
}

// The weight pages by where the water stands against the plate (bottom -4.0, top +2.0).
TEST(CurtainWallWeight, WeightPagesByTheWaterLevel) {
    const struct {
        double level, w_air, w_sub;
        std::vector<std::string> want;
    } cases[] = {
        // Water cutting the plate: both parts, bounded by the water level.
        {1.0, 30.0, 20.0, {"$R   4", "?", "$0  BLANK00.PFM", "$0  CW_TZN03.PFM", "00  +2.000", "01  +1.000", "02   3.513",
                           "03  24.000", "04   30.000", "$0  CW_TZN04.PFM", "00  +1.000", "01  -4.000", "02   3.513",
                           "03  13.900", "04   20.000", "$0  BLANK00.PFM"}},
        // The whole plate under water (the level at or above its top): the part below water alone.
        {2.0, 0.0, 48.8, {"$R   3", "?", "$0  BLANK00.PFM", "$0  CW_TZN04.PFM", "00  +2.000", "01  -4.000",
                          "02   3.513", "03  13.900", "04   48.800", "$0  BLANK00.PFM"}},
        // Water exactly at the plate bottom does not cut it: the full range above water.
        {-4.0, 84.3, 0.0, {"$R   3", "?", "$0  BLANK00.PFM", "$0  CW_TZN03.PFM", "00  +2.000", "01  -4.000",
                           "02   3.513", "03  24.000", "04   84.300", "$0  BLANK00.PFM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Report r = plate(1, {3.0, 0.8, 1.6, 1.0, 0.8, 1.5});
        r.cw.tzn[0].level = c.level;
        r.cw.tzn[0].w_air = c.w_air;
        r.cw.tzn[0].w_sub = c.w_sub;
        TempDir dir;
        wr_tzn(r, dir.path());
        const auto l = crlf_lines(dir.read("CW_05TZN.PDT"));
        const auto at = std::find(l.begin(), l.end(), "$0  BLANK00.PFM");   // after the vertical heading
        ASSERT_NE(at, l.end());
        std::vector<std::string> got(at + 1, l.end());
        ASSERT_EQ(got.size(), c.want.size() + 1);
        got[1] = "?";   // the level heading, checked below
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end() - 1), c.want);
        EXPECT_EQ(got.back(), "$E");   // no horizontal force without seismic cases
    }
    Report r = plate(1, {3.0, 0.8, 1.6, 1.0, 0.8, 1.5});
    r.cw.jisin_sw = 1;
    r.cw.tzn.push_back({"L.W.L", 0.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 0.9});
    TempDir dir;
    wr_tzn(r, dir.path());
    const auto l = crlf_lines(dir.read("CW_05TZN.PDT"));
    EXPECT_TRUE(has_line(l, sj("$M3 H.W.L時 (+1.000m)")));
    EXPECT_TRUE(has_line(l, sj("$M3 L.W.L時 (+0.000m)")));
    // The horizontal force from the first record.
    const std::vector<std::string> tail = {sj("$M2 カーテンウォール水平力"), "$0  BLANK00.PFM", "$0  CW_TZN05.PFM",
                                           "01   3.513", "02  24.000", "03  0.180", "04   15.176", "$E"};
    EXPECT_EQ(std::vector<std::string>(l.end() - static_cast<long>(tail.size()), l.end()), tail);
}

}  // namespace
