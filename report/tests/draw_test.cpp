// The drawing file's records byte for byte, the drawing area, the level mark, hatch and level list.
#include "cfmt.h"
#include "cp932.h"
#include "outline_case.h"
#include "pzk.h"
#include "report_run.h"
#include "testing.h"
#include "zm_hatch.h"
#include "zm_levels.h"
#include "zm_lvmark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double pi = 3.141592653589793;

// The lines a drawing writer leaves after the name line and the height line.
std::vector<std::string> records(const std::function<void(Pzk&)>& draw) {
    qpx_test::TempDir dir;
    {
        Pzk f(dir.path(), "T.PZK");
        f.name_line("T.PZK");
        f.height(64);
        draw(f);
        f.close();
    }
    const std::string bytes = dir.read("T.PZK");
    std::vector<std::string> l = crlf_lines(bytes);
    EXPECT_GE(l.size(), 2u);
    l.erase(l.begin(), l.begin() + 2);
    return l;
}

}  // namespace

TEST(DrawingFile, EveryRecordFormByteForByte) {
    qpx_test::TempDir dir;
    {
        Pzk f(dir.path(), "zm_knt.pzk");
        f.name_line("zm_knt.pzk", sj("検討条件図"));
        f.height(8);
        f.L(100, 300, 4000, 300, 0, 3);
        f.L(-1234, 12345, 5, 0, 1, 2);                       // wider numbers widen the field
        f.K(930, 5886, 70, 70, 0, KAngle::w5, "H.W.L.   +1.000");
        f.K(1, 2, 3, 4, 0, KAngle::tight, "a");
        f.K(1, 2, 3, 4, 45, KAngle::tight, "b");
        f.K(1, 2, 3, 4, 0, KAngle::w3, "c");
        f.K(1, 2, 3, 4, 90, KAngle::w5, "d");
        f.K(1, 2, 3, 4, 180, KAngle::w5, "e");
        f.K(1, 2, 80, 80, 0, KAngle::w6, "f");
        f.K(1, 2, 3, 4, 180, KAngle::w3, "g");               // as wide as its room: no blank
        f.K(1, 2, 3, 4, -90, KAngle::w3, "h");
        f.Y(10, 20, 30, 40, 50, 30, 2);
        f.Y_small(10, 20, 30, 40);
        f.P(1, 2, 3, 4, 5, 6);
        f.A(500, 600, 25, 2);
        f.comment(sj("寸法線"));
        f.close();
    }
    const std::string want = qpx_test::crlf(
        "zm_knt.pzk      " + sj("検討条件図") + "\n"
        "46   8\n"
        "L  100  300 4000  300 0 3\n"
        "L -1234 12345    5    0 1 2\n"
        "K  930 5886   70   70    0 2\nH.W.L.   +1.000\n"
        "K    1    2    3    4 0 2\na\n"
        "K    1    2    3    4 45 2\nb\n"
        "K    1    2    3    4  0 2\nc\n"
        "K    1    2    3    4   90 2\nd\n"
        "K    1    2    3    4  180 2\ne\n"
        "K    1    2   80   80     0 2\nf\n"
        "K    1    2    3    4180 2\ng\n"
        "K    1    2    3    4-90 2\nh\n"
        "Y   10   20   30   40   50   30 2\n"
        "Y   10   20   30   40 30 20 2\n"
        "P    1    2    3    4    5    6 2\n"
        "A  500  600   25 2\n"
        "# " + sj("寸法線") + "\n");
    EXPECT_EQ(dir.read("zm_knt.pzk"), want);
}

TEST(DrawingFile, NameLineCaptionColumn) {
    const struct {
        const char* name;
        const char* caption;
        int col;
        const char* want;
    } cases[] = {
        {"zm_fsk.pzk", "X", 17, "zm_fsk.pzk      X"},
        {"ZM_HATJ0.PZK", "X", 17, "ZM_HATJ0.PZK    X"},
        {"GKT_ZU.PZK", "X", 13, "GKT_ZU.PZK  X"},
        {"ABCDEFGHIJKLMNOP.PZK", "X", 17, "ABCDEFGHIJKLMNOP.PZK X"},   // too long: one blank
        {"ZM_FRKV0.PZK", "", 17, "ZM_FRKV0.PZK"},
    };
    for (const auto& c : cases) {
        qpx_test::TempDir dir;
        {
            Pzk f(dir.path(), "N.PZK");
            f.name_line(c.name, c.caption, c.col);
            f.close();
        }
        EXPECT_EQ(dir.read("N.PZK"), std::string(c.want) + "\r\n");
    }
}

TEST(DrawingFile, ATextRecordHoldsExactlyOneTextLine) {
    // A line end inside a text would add lines the viewer takes for records.
    const auto l = records([](Pzk& f) {
        f.K(0, 0, 50, 50, 0, KAngle::tight, "12\n");
        f.K(0, 0, 50, 50, 0, KAngle::tight, "");
        f.L(0, 0, 1, 1, 0, 2);
    });
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "12");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4][0], 'L');
}

TEST(DrawingFile, AFileThatCannotBeCreatedIsFatalWithItsName) {
    qpx_test::TempDir dir;
    const std::string msg = qpx_test::fatal_message([&] { Pzk f(dir / "no_such_folder", "ZM_KNT.PZK"); });
    EXPECT_NE(msg.find("ZM_KNT.PZK"), std::string::npos) << msg;
}

TEST(DrawingArea, MappingsTruncateTowardZero) {
    ZmArea a;
    a.xmin = 1;
    a.ymin = -2;
    a.s = 100;
    a.x0 = 500;
    a.y0 = 800;
    EXPECT_EQ(a.X(1.0179), 501);      // 1.79 -> 1
    EXPECT_EQ(a.X(0.9821), 499);      // -1.79 -> -1, not -2
    EXPECT_EQ(a.Y(-1.9821), 799);
    EXPECT_EQ(a.col_X(300, 2.5), 450);
    EXPECT_EQ(a.col_Y(-1.0), 5900);
    // Extents grow by strict comparison only; a reset starts them at +-999.9.
    a.reset();
    a.widen({2, 3});
    a.widen({-1, 3});
    EXPECT_EQ(a.xmin, -1);
    EXPECT_EQ(a.xmax, 2);
    EXPECT_EQ(a.ymin, 3);
    EXPECT_EQ(a.ymax, 3);
    // No scale, no scaled records; an extreme value saturates instead of overflowing.
    for (double s : {0.0, -1.0, HUGE_VAL, std::nan("")}) {
        a.s = s;
        EXPECT_FALSE(a.scaled()) << s;
    }
    a.s = 1e300;
    EXPECT_EQ(a.col_Y(1e10), 6000 - 1000000000);
}

TEST(LevelMark, TriangleAboveThePointStrokesBelow) {
    EXPECT_EQ(records([](Pzk& f) { zm_lvmark(f, 1000, 500, 0); }),
              (std::vector<std::string>{"L 1000  500  975  450 0 2", "L  975  450 1025  450 0 2",
                                        "L 1025  450 1000  500 0 2", "L  925  510 1075  510 0 2",
                                        "L  950  520 1050  520 0 2", "L  975  530 1025  530 0 2"}));
    // Turned a quarter anticlockwise on the page, as the pressure drawings pass it: the
    // triangle lies to the left of the point, the strokes to its right.
    EXPECT_EQ(records([](Pzk& f) { zm_lvmark(f, 1000, 500, pi / 2); }),
              (std::vector<std::string>{"L 1000  500  950  525 0 2", "L  950  525  950  475 0 2",
                                        "L  950  475 1000  500 0 2", "L 1010  575 1010  425 0 2",
                                        "L 1020  550 1020  450 0 2", "L 1030  525 1030  475 0 2"}));
}

TEST(GroundHatch, TheTwoTurnsTheDrawingsUse) {
    // -pi/2 (the moment drawing) cancels the fixed quarter turn: the strokes as computed, with
    // the long ones truncated.
    const auto down = records([](Pzk& f) { zm_hatch(f, 3570, 1250, -pi / 2); });
    const auto strokes = zm_hatch_strokes(3570, 1250);
    ASSERT_EQ(down.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const Stroke& s = strokes[i];
        EXPECT_EQ(down[i], cfmt("L %4d %4d %4d %4d 0 2", static_cast<int>(s.a.x), static_cast<int>(s.a.y),
                                static_cast<int>(s.b.x), static_cast<int>(s.b.y)))
            << i;
    }
    EXPECT_EQ(down[9], "L 3610 1250 3661 1270 0 2");
    // 0 (the pressure drawings): (dx, dy) becomes (dy, -dx), the hatch lies along the page's y.
    const auto side = records([](Pzk& f) { zm_hatch(f, 1000, 650, 0); });
    ASSERT_EQ(side.size(), 15u);
    EXPECT_EQ(side[0], "L 1000  650 1050  670 0 2");
    EXPECT_EQ(side[8], "L 1000  410 1050  430 0 2");
    EXPECT_EQ(side[9], "L 1000  610 1020  559 0 2");
}

namespace {

// A report whose drawing area maps level 0 to y 6000 at 100 units per metre, labels of ch 70.
Report level_report() {
    Report r;
    r.zm_area.ymin = 0;
    r.zm_area.s = 100;
    r.zm_col.ch = 70;
    for (int t = 0; t < 4; ++t) r.cw.study_sw[t] = 3;
    r.cw.tide_name = "ARB";
    return r;
}

}  // namespace

TEST(LevelList, ModeOneWithNoStudiedTideWritesNothing) {
    Report r = level_report();
    r.cw.sup_top = 3;   // structure levels belong to mode 0 only
    EXPECT_TRUE(records([&](Pzk& f) { zm_levels(f, r, 1000, 1); }).empty());
}

TEST(LevelList, EqualLevelsReverseAndCrowdedLabelsMoveDown) {
    Report r = level_report();
    r.cw.study_sw[1] = r.cw.study_sw[2] = r.cw.study_sw[3] = 1;
    r.cw.tide_lv[1] = 1.0;    // H.W.L., y 5900
    r.cw.tide_lv[2] = 1.0;    // L.W.L. at the same level: drawn first
    r.cw.tide_lv[3] = -0.5;   // y 6050: 38 below the moved label (6012), far enough for a line
    const auto l = records([&](Pzk& f) { zm_levels(f, r, 1000, 1); });
    ASSERT_EQ(l.size(), 9 + 11 + 11u);   // a straight line and two leaders, each with its label and mark
    // L.W.L.: straight line, label at x2 - 35*18 and 14 above the line, the mark at x3 + 35 + 75.
    EXPECT_EQ(l[0], "L 1000 5900   80 5900 0 2");
    EXPECT_EQ(l[1], "K  300 5886   70   70    0 2");
    EXPECT_EQ(l[2], "L.W.L.  " + std::string("   +1.000"));
    EXPECT_EQ(l[3], "L  190 5900  165 5850 0 2");
    // H.W.L.: trunc(1.6 * 70) = 112 below the label above, on the three-part leader.
    EXPECT_EQ(l[9], "L 1000 5900  965 5900 0 2");
    EXPECT_EQ(l[10], "L  965 5900  930 6012 0 2");
    EXPECT_EQ(l[11], "L  930 6012   80 6012 0 2");
    EXPECT_EQ(l[12], "K  300 5998   70   70    0 2");
    EXPECT_EQ(l[13], "H.W.L.     +1.000");
    // The arbitrary level 6050 - 6012 = 38 < 112 below: a leader again, at 6012 + 112.
    EXPECT_EQ(l[20], "L 1000 6050  965 6050 0 2");
    EXPECT_EQ(l[22], "L  930 6124   80 6124 0 2");
    EXPECT_EQ(l[24], "ARB        -0.500");
}

TEST(LevelList, ALevelFarEnoughBelowGetsAStraightLine) {
    Report r = level_report();
    r.cw.study_sw[1] = r.cw.study_sw[2] = 1;
    r.cw.tide_lv[1] = 1.0;     // y 5900
    r.cw.tide_lv[2] = -0.12;   // y 6012: exactly 112 below
    const auto l = records([&](Pzk& f) { zm_levels(f, r, 1000, 1); });
    ASSERT_EQ(l.size(), 2 * (1 + 2 + 6u));
    EXPECT_EQ(l[9], "L 1000 6012   80 6012 0 2");
}

TEST(LevelList, NoScaleNoRecords) {
    Report r = level_report();
    r.cw.study_sw[1] = 1;
    r.zm_area.s = 0;
    EXPECT_TRUE(records([&](Pzk& f) { zm_levels(f, r, 1000, 1); }).empty());
}
