// The superstructure drawings: scale, extent, outline, division lines and their numbers.
#include "pzk.h"
#include "report_run.h"
#include "testing.h"
#include "zm_blk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// The records a piece writes (the name and height lines left out).
std::vector<std::string> records(const std::function<void(Pzk&)>& draw) {
    qpx_test::TempDir dir;
    {
        Pzk f(dir.path(), "T.PZK");
        f.name_line("T.PZK");
        f.height(11);
        draw(f);
        f.close();
    }
    std::vector<std::string> l = crlf_lines(dir.read("T.PZK"));
    EXPECT_GE(l.size(), 2u);
    l.erase(l.begin(), l.begin() + 2);
    return l;
}

CwallTables box(double w, double h) {
    CwallTables c;
    c.sup_n = 4;
    c.sup_x = {0, w, w, 0};
    c.sup_y = {0, 0, h, h};
    return c;
}

struct Placed {
    int x, y;
    std::string text;
};

// The text records of a drawing with their positions.
std::vector<Placed> texts(const std::vector<std::string>& rec) {
    std::vector<Placed> out;
    for (size_t i = 0; i < rec.size(); ++i) {
        int x, y;
        if (rec[i].rfind("K ", 0) == 0 && std::sscanf(rec[i].c_str(), "K %d %d", &x, &y) == 2) {
            EXPECT_LT(i + 1, rec.size());
            if (i + 1 < rec.size()) out.push_back({x, y, rec[i + 1]});
            ++i;
        }
    }
    return out;
}

}  // namespace

// The scale fits 2500 x 1000 units, centred in 3500 with the top at y 300.
TEST(SuperstructureDrawing, ScaleOriginAndHeight) {
    struct Case {
        double w, h;
        double s;
        int x0, y0, height;
    } const cases[] = {
        {10, 2, 250, 500, 800, 11},      // width decides: min(250, 500)
        {10, 3, 250, 500, 1050, 13},     // min(250, 333.3)
        {4, 2, 500, 750, 1300, 16},      // height decides: min(625, 500); 3500 - 2000 halved
        {10, 4, 250, 500, 1300, 16},     // both give 250: the height's
        {3, 8, 125, 1562, 1300, 16},     // x0 = (3500 - 375)/2 = 1562 (integer halving)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h);
        const CwallTables c = box(k.w, k.h);
        ZmArea a;
        zm_blk_extent(c, a, 0, 0);
        zm_blk_scale(a, 0);
        EXPECT_DOUBLE_EQ(a.s, k.s);
        EXPECT_EQ(a.x0, k.x0);
        EXPECT_EQ(a.y0, k.y0);
        EXPECT_EQ(zm_blk_height(a), k.height);
    }
}

// Extents start afresh: the outline of an earlier drawing does not widen them.
TEST(SuperstructureDrawing, ExtentResetsAndTakesEveryPoint) {
    CwallTables c;
    c.sup_x = {1, 6, 5, -2};
    c.sup_y = {-1, -1, 3, 2.5};
    ZmArea a;
    a.xmin = -50;
    a.ymax = 80;
    zm_blk_extent(c, a, 0, 0);
    EXPECT_EQ(a.xmin, -2);
    EXPECT_EQ(a.xmax, 6);
    EXPECT_EQ(a.ymin, -1);
    EXPECT_EQ(a.ymax, 3);
}

// A water level above the top makes the buoyancy drawing taller by the distance at the same
// scale; one below the bottom moves the outline up the page. The scale is the one kept.
TEST(SuperstructureDrawing, WaterLevelWidensTheExtentInModeOneOnly) {
    CwallTables c = box(10, 2);
    c.frk.resize(2);
    c.frk[0].level = 3.0;    // 1 m above the top
    c.frk[1].level = -0.4;   // below the bottom
    ZmArea a;
    zm_blk_extent(c, a, 0, 0);
    zm_blk_scale(a, 0);
    const int h0 = zm_blk_height(a);
    const auto base = records([&](Pzk& f) { zm_blk_outline(f, c, a); });

    zm_blk_extent(c, a, 1, 0);
    zm_blk_scale(a, 1);
    EXPECT_EQ(a.s, 250);
    EXPECT_EQ(a.ymax, 3.0);
    EXPECT_EQ(a.y0, 1050);
    EXPECT_EQ(zm_blk_height(a), h0 + 2);   // (750 + 600)/100 = 13 against (500 + 600)/100 = 11
    const auto above = records([&](Pzk& f) { zm_blk_outline(f, c, a); });
    // The outline sits 250 units lower: y 800 -> 1050 for the bottom, 300 -> 550 for the top.
    EXPECT_EQ(base[0], "L  500  800 3000  800 0 2");
    EXPECT_EQ(above[0], "L  500 1050 3000 1050 0 2");
    EXPECT_EQ(above[2], "L 3000  550  500  550 0 2");

    zm_blk_extent(c, a, 1, 1);
    zm_blk_scale(a, 1);
    EXPECT_EQ(a.ymin, -0.4);
    EXPECT_EQ(a.y0, 900);
    const auto below = records([&](Pzk& f) { zm_blk_outline(f, c, a); });
    EXPECT_EQ(below[0], "L  500  800 3000  800 0 2");   // the bottom stays 100 units above y0
}

TEST(SuperstructureDrawing, OutlineIsClosedAndDivisionLinesBroken) {
    CwallTables c = box(10, 2);
    c.blk.ndiv = 2;
    c.blk.sx = {4, 0};
    c.blk.sy = {0, 1};
    c.blk.ex = {4, 4};
    c.blk.ey = {2, 1};
    ZmArea a;
    zm_blk_extent(c, a, 0, 0);
    zm_blk_scale(a, 0);
    EXPECT_EQ(records([&](Pzk& f) { zm_blk_outline(f, c, a); }),
              (std::vector<std::string>{"L  500  800 3000  800 0 2", "L 3000  800 3000  300 0 2",
                                        "L 3000  300  500  300 0 2", "L  500  300  500  800 0 2"}));
    EXPECT_EQ(records([&](Pzk& f) { zm_blk_divline(f, c.blk, a); }),
              (std::vector<std::string>{"L 1500  800 1500  300 1 2", "L  500  550 1500  550 1 2"}));
    c.blk.ndiv = 0;
    EXPECT_TRUE(records([&](Pzk& f) { zm_blk_divline(f, c.blk, a); }).empty());
}

// One text record and exactly one text line per number; a number of n characters is moved left
// by ((n·50)/2)/2: 12 units for "7", 25 for "12".
TEST(SuperstructureDrawing, DivisionNumbersCentredOnTheirArms) {
    CwallTables c = box(10, 2);
    c.blk.n = 12;
    for (int i = 0; i < 12; ++i) {
        c.blk.arm_x.push_back(0.4 + 0.8 * i);   // 100 + 200 i units from the left end
        c.blk.arm_y.push_back(1.0);             // 250 units up from the bottom
    }
    ZmArea a;
    zm_blk_extent(c, a, 0, 0);
    zm_blk_scale(a, 0);
    const auto rec = records([&](Pzk& f) { zm_blk_divnum(f, c, c.blk, a); });
    ASSERT_EQ(rec.size(), 24u);
    const auto t = texts(rec);
    ASSERT_EQ(t.size(), 12u);
    // Number 7: cx = 500 + trunc(5.2·250) = 1800, cy = 800 - 250 = 550.
    EXPECT_EQ(rec[12], "K 1788  575   50   50 0 2");
    EXPECT_EQ(rec[13], "7");
    // Number 12: cx = 500 + trunc(9.2·250) = 2800.
    EXPECT_EQ(rec[22], "K 2775  575   50   50 0 2");
    EXPECT_EQ(rec[23], "12");
}

// The arms are measured from outline point 0. With an overhang left of point 0 (point 0 not the
// leftmost), every number still falls inside its own piece.
TEST(SuperstructureDrawing, DivisionNumbersFollowPointZeroWithAnOverhang) {
    // Bottom from x 0 to 6 at y 0, a deck overhanging 2 m to the left at y 1.5 to 2.
    CwallTables c;
    c.sup_x = {0, 6, 6, -2, -2, 0};
    c.sup_y = {0, 0, 2, 2, 1.5, 1.5};
    // Piece 1: the block x 0..6, y 0..1.5 (centre 3, 0.75); piece 2: the overhang x -2..0,
    // y 1.5..2 (centre -1, 1.75); piece 3: the deck over the block x 0..6, y 1.5..2.
    struct Box {
        double x1, y1, x2, y2;
    } const piece[] = {{0, 0, 6, 1.5}, {-2, 1.5, 0, 2}, {0, 1.5, 6, 2}};
    c.blk.n = 3;
    for (const Box& b : piece) {
        c.blk.arm_x.push_back((b.x1 + b.x2) / 2);   // arms from point 0 = (0, 0)
        c.blk.arm_y.push_back((b.y1 + b.y2) / 2);
    }
    // The same structure shifted so that point 0 is not at the origin of the coordinates.
    for (double shift : {0.0, 7.25}) {
        SCOPED_TRACE(shift);
        CwallTables d = c;
        for (double& x : d.sup_x) x += shift;
        for (double& y : d.sup_y) y -= shift;
        ZmArea a;
        zm_blk_extent(d, a, 0, 0);
        zm_blk_scale(a, 0);
        const auto t = texts(records([&](Pzk& f) { zm_blk_divnum(f, d, d.blk, a); }));
        ASSERT_EQ(t.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The centre of the text record (its base point is 12 left of and 25 below it).
            const int cx = t[i].x + 12, cy = t[i].y - 25;
            EXPECT_GT(cx, a.X(piece[i].x1 + shift)) << t[i].text;
            EXPECT_LT(cx, a.X(piece[i].x2 + shift)) << t[i].text;
            EXPECT_LT(cy, a.Y(piece[i].y1 - shift)) << t[i].text;
            EXPECT_GT(cy, a.Y(piece[i].y2 - shift)) << t[i].text;
        }
    }
}

// An outline with no width, no height or no points has no scale: the origin of an empty drawing,
// the height of its margin, and no record from any piece (no division by zero).
TEST(SuperstructureDrawing, DegenerateOutlineDrawsNothing) {
    CwallTables flat = box(10, 0), thin = box(0, 2), none;
    for (CwallTables* c : {&flat, &thin, &none}) {
        c->blk.n = 1;
        c->blk.arm_x = {1};
        c->blk.arm_y = {1};
        c->blk.ndiv = 1;
        c->blk.sx = c->blk.sy = c->blk.ex = c->blk.ey = {1};
        ZmArea a;
        a.s = 250;   // left from an earlier drawing
        zm_blk_extent(*c, a, 0, 0);
        zm_blk_scale(a, 0);
        EXPECT_FALSE(a.scaled());
        EXPECT_EQ(a.x0, 1750);
        EXPECT_EQ(a.y0, 300);
        EXPECT_EQ(zm_blk_height(a), 6);
        EXPECT_TRUE(records([&](Pzk& f) {
                        zm_blk_outline(f, *c, a);
                        zm_blk_divline(f, c->blk, a);
                        zm_blk_divnum(f, *c, c->blk, a);
                    }).empty());
    }
}
