// The wall-weight chapter on hand-set report states: the tables, the seismic block, the
// buoyancy of each tide level with its drawing, and the drawings' scale.
#include "blk.h"
#include "cp932.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>

using qpx_test::TempDir;

namespace {

// One piece per entry: {triangle, base, height, unit weight, weight, arm x, moment}.
struct Piece {
    int tri;
    double base, height, gamma, weight, arm_x, mom_x;
};

WeightRec weights(const std::vector<Piece>& ps) {
    WeightRec w;
    w.n = static_cast<int>(ps.size());
    w.kh = 0.15;
    for (const Piece& p : ps) {
        w.pm.push_back(1);
        w.tri.push_back(p.tri);
        w.base.push_back(p.base);
        w.pc_height.push_back(p.height);
        w.unit_wt.push_back(p.gamma);
        w.weight.push_back(p.weight);
        w.arm_x.push_back(p.arm_x);
        w.mom_x.push_back(p.mom_x);
        w.hforce.push_back(p.weight * 0.15);
        w.arm_y.push_back(1.0);
        w.mom_y.push_back(p.weight * 0.15);
        w.sum_w += p.weight;
        w.sum_wx += p.mom_x;
        w.sum_h += p.weight * 0.15;
        w.sum_hy += p.weight * 0.15;
    }
    return w;
}

// A superstructure 10 m wide and 3 m high from +1.0: a rectangle 10 x 2 under a triangle.
Report structure() {
    Report r;
    CwallTables& c = r.cw;
    c.sup_x = {0, 10, 10, 0};
    c.sup_y = {1, 1, 4, 4};
    c.sup_n = 4;
    c.sup_btm = 1;
    c.sup_top = 4;
    c.blk = weights({{0, 10, 2, 24, 480, 5, 2400}, {1, 10, 1, 24, 120, 6.667, 800}});
    c.blk.arm_y = {1.0, 2.333};
    c.blk.ndiv = 1;
    c.blk.sx = {0};
    c.blk.sy = {3};
    c.blk.ex = {10};
    c.blk.ey = {3};
    return r;
}

Buoyancy level(const char* name, double lv, const std::vector<Piece>& ps) {
    Buoyancy b;
    b.name = name;
    b.level = lv;
    b.w = weights(ps);
    return b;
}

std::vector<std::string> run(Report& r, TempDir& dir) {
    wr_blk(r, dir.path());
    return crlf_lines(dir.read("CW_04BLK.PDT"));
}

TEST(WallWeight, VerticalTableDrawingAndNoSeismicBlockWithoutSeismicCases) {
    Report r = structure();
    TempDir dir;
    const auto l = run(r, dir);
    const std::vector<std::string> want = {
        sj("壁体重量の算定"), l[1], sj("$M1 堤体重量・浮力の算定"), "$1  BLANK00.PFM", sj("$M2 上部工鉛直力及びモーメント"),
        "$0  BLANK00.PFM", "$0  CW_BLK01.PFM", sj("00         底辺 x 高さ x γ$S $Z    "), "$0  CW_BLK02.PFM",
        "00   1", "01       10.000x 2.000x 24.000", "02   480.000", "03     5.000", "04    2400.000",
        "$0  CW_BLK02.PFM", "00   2", "01  1/2 x10.000x 1.000x 24.000", "02   120.000", "03     6.667",
        "04     800.000", "$0  CW_BLK03.PFM", "00   600.000", "01    3200.000", "$0  BLANK00.PFM",
        "$0                  ZM_BLKV.PZK", "$E"};
    EXPECT_EQ(l, want);
    // The Part's example: 10 m x 3 m gives s 250, x0 500, y0 1050 and 13 lines.
    const auto d = crlf_lines(dir.read("ZM_BLKV.PZK"));
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0], "zm_blkv.pzk");
    EXPECT_EQ(d[1], "46  13");
    EXPECT_EQ(d[2], "L  500 1050 3000 1050 0 2");
    EXPECT_TRUE(has_line(d, "L  500  550 3000  550 1 2"));   // the division line at +3.0
    EXPECT_TRUE(has_line(d, "K 1738  825   50   50 0 2"));   // number 1 at arm (5, 1): 1750 - 12, 800 + 25
    EXPECT_EQ(r.zm_area.s, 250);
}

TEST(WallWeight, SeismicBlockKeepsItsRowsTogether) {
    Report r = structure();
    r.cw.jisin_sw = 1;
    TempDir dir;
    const auto l = run(r, dir);
    const auto at = std::find(l.begin(), l.end(), "$0                  ZM_BLKV.PZK");
    ASSERT_NE(at, l.end());
    const std::vector<std::string> want = {
        "$R   8", sj("$M2 上部工水平力及びモーメント"), "$0  BLANK00.PFM", "$0  CW_BLK05.PFM", "$0  CW_BLK06.PFM",
        "00   1", "01   480.000x 0.150", "02      72.000", "03     1.000", "04        72.000", "$0  CW_BLK06.PFM",
        "00   2", "01   120.000x 0.150", "02      18.000", "03     2.333", "04        18.000", "$0  CW_BLK07.PFM",
        "00      90.000", "01        90.000", "$0  BLANK00.PFM", "$E"};
    EXPECT_EQ(std::vector<std::string>(at + 1, l.end()), want);
}

// A level without submerged pieces gets the page saying so and no drawing, and the drawing
// numbers follow the tide index; a triangular submerged piece is one by its own flag.
TEST(WallWeight, BuoyancyPerTideLevel) {
    Report r = structure();
    r.cw.frk = {level("L.W.L", 0.0, {}), level("H.W.L", 1.8, {{1, 10, 0.8, 10.1, 40.4, 5, 202}}),
                level("H.H.W.L", 5.0, {{0, 10, 2, 10.1, 202, 5, 1010}})};
    r.cw.frk_cnt = 3;
    TempDir dir;
    const auto l = run(r, dir);
    const auto at = std::find(l.begin(), l.end(), sj("$M2 浮力及びモーメント"));
    ASSERT_NE(at, l.end());
    const std::vector<std::string> want = {
        sj("$M2 浮力及びモーメント"), "$1  BLANK00.PFM", sj("$M3 L.W.L時 (+0.000m)"), "$0  BLANK00.PFM",
        "$0  CW_BLK10.PFM", sj("$M3 H.W.L時 (+1.800m)"), "$0  BLANK00.PFM", "$0  CW_BLK01.PFM",
        sj("00         底辺 x 高さ x γ$Sw$Z    "), "$0  CW_BLK02.PFM", "00   1", "01  1/2 x10.000x 0.800x 10.100",
        "02    40.400", "03     5.000", "04     202.000", "$0  CW_BLK03.PFM", "00    40.400", "01     202.000",
        "$0                  ZM_FRKV1.PZK", sj("$M3 H.H.W.L時 (+5.000m)"), "$0  BLANK00.PFM", "$0  CW_BLK01.PFM",
        sj("00         底辺 x 高さ x γ$Sw$Z    "), "$0  CW_BLK02.PFM", "00   1", "01       10.000x 2.000x 10.100",
        "02   202.000", "03     5.000", "04    1010.000", "$0  CW_BLK03.PFM", "00   202.000", "01    1010.000",
        "$0                  ZM_FRKV2.PZK", "$E"};
    EXPECT_EQ(std::vector<std::string>(at, l.end()), want);
    EXPECT_FALSE(dir.exists("ZM_FRKV0.PZK"));
    EXPECT_TRUE(dir.exists("ZM_FRKV1.PZK"));
    EXPECT_TRUE(dir.exists("ZM_FRKV2.PZK"));
}

// The buoyancy drawing keeps the weight drawing's scale, whatever the area held before; a water
// level 1 m above the top makes it 250 units taller and moves the outline down by as much.
// The water line runs from x0 - 200 to the right end plus 590, its level at its right end.
TEST(WallWeight, BuoyancyDrawingKeepsTheScaleOfTheWeightDrawing) {
    Report r = structure();
    r.cw.frk = {level("H.H.W.L", 5.0, {{0, 10, 3, 10.1, 303, 5, 1515}})};
    r.cw.frk[0].w.arm_y = {1.5};
    r.cw.frk_cnt = 1;
    r.zm_area.s = 7;   // left by an earlier drawing
    TempDir dir;
    run(r, dir);
    const auto blkv = crlf_lines(dir.read("ZM_BLKV.PZK"));
    const auto frkv = crlf_lines(dir.read("ZM_FRKV0.PZK"));
    EXPECT_EQ(r.zm_area.s, 250);
    const std::vector<std::string> want = {
        "ZM_FRKV0.PZK", "46  16", "L  500 1300 3000 1300 0 2", "L 3000 1300 3000  550 0 2",
        "L 3000  550  500  550 0 2", "L  500  550  500 1300 0 2",
        "K 1738  950   50   50 0 2", "1",                      // arms (5, 1.5) from point 0 = (0, +1.0)
        "L  300  300 3590  300 0 2",                           // the water line at +5.0
        "K 3380  288   60   60 0 2", "+5.000"};
    ASSERT_GE(frkv.size(), want.size() + 6);
    EXPECT_EQ(std::vector<std::string>(frkv.begin(), frkv.begin() + static_cast<long>(want.size())), want);
    EXPECT_EQ(frkv[want.size()], "L 3275  300 3250  250 0 2");   // the level mark's tip at (3275, 300)
    EXPECT_EQ(frkv.size(), want.size() + 6);
    EXPECT_EQ(blkv[1], "46  13");
}

}  // namespace
