// The study-conditions and corrosion-rate drawings: their fixed head and frame, the pieces
// they share (pile table, soil columns, inclination marks, joint and tip labels) and the
// corrosion columns, on the small structure and on a real run.
#include "cfmt.h"
#include "cp932.h"
#include "outline.h"
#include "outline_case.h"
#include "rd_files.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"
#include "zm_fsk.h"
#include "zm_knt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Report small_report(const std::function<void(CwallTables&)>& set = {}) {
    Report r;
    r.cw = small_case();
    r.cw.kui_pitch = 3.5;
    if (set) set(r.cw);
    r.outline = mk_outline(r.cw);
    return r;
}

Lines draw(Report& r, const char* name) {
    qpx_test::TempDir dir;
    if (std::string(name) == "ZM_KNT.PZK")
        zm_knt(r, dir.path());
    else
        zm_fsk(r, dir.path());
    return crlf_lines(dir.read(name));
}

// A text record and its text: the two lines as they stand in the file.
bool has_text(const Lines& l, const std::string& record, const std::string& text) {
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i] == record && l[i + 1] == text) return true;
    return false;
}

std::string K(int x, int y, int size = 60) { return cfmt("K %4d %4d %4d %4d    0 2", x, y, size, size); }
std::string L(int x1, int y1, int x2, int y2, int t = 0, int p = 2) {
    return cfmt("L %4d %4d %4d %4d %1d %1d", x1, y1, x2, y2, t, p);
}

// Records that start a line in a drawing; every "K" is followed by exactly one text line.
void expect_one_text_line_per_k(const Lines& l, const char* what) {
    for (size_t i = 2; i < l.size(); ++i) {
        const char c = l[i].empty() ? '\0' : l[i][0];
        ASSERT_TRUE(l[i].size() > 2 && l[i][1] == ' ' && std::string("LKYPA").find(c) != std::string::npos)
            << what << " line " << i + 1 << ": " << l[i];
        if (c == 'K') ++i;   // its text
    }
}

}  // namespace

TEST(StudyDrawings, HeadFrameAndTitle) {
    struct Case {
        const char* file;
        const char* name_line;
        const char* title;
    } cases[] = {{"ZM_KNT.PZK", "zm_knt.pzk      検討条件図", "《 検 討 条 件 図 》"},
                 {"ZM_FSK.PZK", "zm_fsk.pzk      腐食速度図", "《 腐 食 速 度 》"}};
    for (const Case& k : cases) {
        Report r = small_report();
        const Lines l = draw(r, k.file);
        const Lines head = {sj(k.name_line),
                            "46  64",
                            "L  100  300 4000  300 0 3",
                            "L 4000  300 4000 6200 0 3",
                            "L 4000 6200  100 6200 0 3",
                            "L  100 6200  100  300 0 3",
                            "L  100  500 4000  500 0 3",
                            "K  300  460  120  120    0 2",
                            sj(k.title)};
        ASSERT_GE(l.size(), head.size()) << k.file;
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(head.size())), head) << k.file;
        expect_one_text_line_per_k(l, k.file);
    }
}

TEST(StudyDrawings, LayoutOfTheStudyDrawing) {
    // 4 m wide, 21 m high (superstructure top +2 to the tips at -19): the height rules,
    // s = 4700/21; the cross-section is trunc(4 s/10 + 1) 10 = 900 wide, centred in 3700.
    Report r = small_report();
    draw(r, "ZM_KNT.PZK");
    EXPECT_NEAR(r.zm_area.s, 4700.0 / 21, 1e-9);
    EXPECT_NEAR(r.zm_area.ymin, -19, 1e-9);
    EXPECT_EQ(r.zm_col.colw[0], 920);
    EXPECT_EQ(r.zm_col.colw[1], 140);
    EXPECT_EQ(r.zm_col.colw[2], 900);
    EXPECT_EQ(r.zm_col.colx[0], 1070);
    EXPECT_EQ(r.zm_col.colx[2], 2130);
}

TEST(StudyDrawings, PileTableRows) {
    // Columns from the right edge 4000: widths 150 450 150 510 630 270.
    Report r = small_report([](CwallTables& c) {
        // A thickness change on the front pile, 9 m below the superstructure bottom (10 m from
        // its head): a two-line row, SKK490 above the change, SKK400 below.
        c.pile[0] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 2, 1);
        c.pile[1] = pile_wall::pile_with(false, 0.0, 0.014, 0.0, 1, 1);
    });
    const Lines l = draw(r, "ZM_KNT.PZK");
    // Head: lines 500 to 656, texts at 572 and 644.
    EXPECT_TRUE(has_text(l, K(2005, 572), sj("   材    質   ")));
    EXPECT_TRUE(has_text(l, K(2455, 644), "(mm)"));
    EXPECT_TRUE(has_text(l, K(3745, 644), sj("間隔 (m)")));
    EXPECT_TRUE(has_line(l, L(1840, 656, 4000, 656)));
    // Front row, two lines: bottom 812, texts at 764, 728 and 800.
    EXPECT_TRUE(has_line(l, L(1840, 812, 4000, 812)));
    EXPECT_TRUE(has_line(l, L(2440, 656, 2440, 812)));
    EXPECT_TRUE(has_text(l, K(1855, 764), sj("前杭")));
    EXPECT_TRUE(has_text(l, K(2005, 764), sj("鋼管杭")));
    EXPECT_TRUE(has_text(l, K(2005, 728), "      (SKK490)"));
    EXPECT_TRUE(has_text(l, K(2005, 800), "      (SKK400)"));
    EXPECT_TRUE(has_text(l, K(2455, 764), " 800"));
    EXPECT_TRUE(has_text(l, K(2605, 764), " 20.000 ( 1.000)"));
    EXPECT_TRUE(has_text(l, K(3115, 728), sj(" 0.000～10.000  12.0")));
    EXPECT_TRUE(has_text(l, K(3115, 800), sj("10.000～20.000   9.0")));
    EXPECT_TRUE(has_text(l, K(3745, 764), "   3.500"));
    // Rear row, one line: bottom 896, texts at 884.
    EXPECT_TRUE(has_line(l, L(1840, 896, 4000, 896)));
    EXPECT_TRUE(has_text(l, K(1855, 884), sj("後杭")));
    EXPECT_TRUE(has_text(l, K(2005, 884), sj("鋼管杭(SKK400)")));
    EXPECT_TRUE(has_text(l, K(3115, 884), sj(" 0.000～20.000  14.0")));
}

TEST(StudyDrawings, SoilColumnsAndLabels) {
    Report r = small_report([](CwallTables& c) {
        c.dst[1].n = 2;
        c.dst[1].lvl = {-8, -12};
        c.dst[1].c0 = {0, 20};
        c.dst[1].k = {0, 1.5};
        c.dst[1].nval = {10, 0};
    });
    const Lines l = draw(r, "ZM_KNT.PZK");
    const ZmArea& a = r.zm_area;
    const int y8 = a.col_Y(-8), y12 = a.col_Y(-12);
    const int xm = 2130 + static_cast<int>(2 * a.s);   // middle of the piles, 2 m right of xmin
    // Front side, one layer: its top boundary only, the label 2 ch below it.
    EXPECT_TRUE(has_line(l, L(200, y8, xm, y8, 2, 2)));
    EXPECT_TRUE(has_text(l, K(1070 + 70, y8 - 14, 70), "  -8.000"));
    EXPECT_TRUE(has_text(l, K(1070 + 280, y8 + 140, 70), sj("砂質土")));
    EXPECT_TRUE(has_text(l, K(1070 + 280, y8 + 140 + 84, 70), "N=10"));
    // Rear side, two layers from 3900 - 12 ch: the labels of layer 0 halfway, of layer 1 below.
    const int xs = 3900 - 840;
    EXPECT_TRUE(has_line(l, L(xm, y12, 3900, y12, 2, 2)));
    EXPECT_TRUE(has_text(l, K(xs + 70, y12 - 14, 70), " -12.000"));
    EXPECT_TRUE(has_text(l, K(xs + 280, (y8 + y12) / 2, 70), sj("砂質土")));
    EXPECT_TRUE(has_text(l, K(xs + 280, y12 + 140, 70), sj("粘性土")));
    EXPECT_TRUE(has_text(l, K(xs + 280, y12 + 140 + 84, 70), "C=20.000+1.500Z"));
}

TEST(StudyDrawings, InclinationMarks) {
    struct Case {
        double front, rear;
        int marks;
        int drop;   // the vertical line below the ground point: h + ch/2
        const char* text;
    } cases[] = {
        {0.4, 0, 0, 0, nullptr},      // under half a degree: vertical
        {5, 0, 1, 835, "5ﾟ"},         // h = trunc(70 / tan 5) = 800
        {30, 0, 1, 245, "30ﾟ"},       // 105 / tan 30 = 181.9, less than the least height 210
        {0, -30, 1, 245, "30ﾟ"},      // the rear pile, after the front pile's thickness mark
    };
    for (const Case& k : cases) {
        Report r = small_report([&](CwallTables& c) {
            c.kui_ang[0] = k.front;
            c.kui_ang[1] = k.rear;
            c.pile[0] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 1, 1);   // moves the rear pile's nodes by 3
        });
        const Lines l = draw(r, "ZM_KNT.PZK");
        int arcs = 0;
        for (const std::string& s : l) arcs += s[0] == 'P';
        EXPECT_EQ(arcs, k.marks) << k.front << " " << k.rear;
        if (!k.marks) continue;
        // Where the inclined pile's axis meets the ground (-8).
        const double th = (k.front != 0 ? k.front : k.rear) * 3.141592653589793 / 180;
        const double x_ref = k.front != 0 ? 1 : 3;
        const ZmArea& a = r.zm_area;
        const int Y = a.col_Y(-8);
        const int Xg = a.col_X(r.zm_col.colx[2], x_ref - 8 * std::tan(th));
        EXPECT_TRUE(has_line(l, L(Xg, Y, Xg, Y + k.drop))) << k.front << " " << k.rear;
        const int w = (static_cast<int>(sj(k.text).size()) * 70) / 2;
        const int h = k.drop - 35;
        EXPECT_TRUE(has_text(l, K(k.front > 0 ? Xg - w : Xg + 5, Y + h + 84, 70), sj(k.text)))
            << k.front << " " << k.rear;
    }
}

TEST(StudyDrawings, JointAndTipLabels) {
    Report r = small_report([](CwallTables& c) {
        c.pile[1] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 1, 1);   // 9 m below the reference point: elevation -9
    });
    const Lines l = draw(r, "ZM_KNT.PZK");
    const ZmArea& a = r.zm_area;
    const int c = r.zm_col.colx[2];
    // The mark's right end on the rear pile (x 3.4 at -9), half a character right and down.
    EXPECT_TRUE(has_text(l, K(a.col_X(c, 3.4) + 35, a.col_Y(-9) + 35, 70), sj("継手位置 -9.000 ")));
    // The tips at -19, a character right of the axis.
    EXPECT_TRUE(has_text(l, K(a.col_X(c, 1) + 70, a.col_Y(-19) + 35, 70), "-19.000"));
    EXPECT_TRUE(has_text(l, K(a.col_X(c, 3) + 70, a.col_Y(-19) + 35, 70), "-19.000"));
}

TEST(CorrosionDrawing, RangesLabelsAndTheJoggedLine) {
    Report r = small_report([](CwallTables& c) {
        c.fsk[0].n = 3;
        c.fsk[0].z_top = {2, 1.9, -8};
        c.fsk[0].z_btm = {1.9, -8, -19};
        c.fsk[0].c_rate = {0.3, 0.1, 0.03};
        c.fsk[1] = {};   // a side without ranges
    });
    const Lines l = draw(r, "ZM_FSK.PZK");
    const ZmArea& a = r.zm_area;
    const ZmCol& k = r.zm_col;
    EXPECT_EQ(k.colw[2], 400);
    EXPECT_EQ(k.colw[6], 400);
    const int lx = k.colx[2], rx = lx + 400, tx = lx + 30;
    const int y2 = a.col_Y(2), y19 = a.col_Y(1.9), y8 = a.col_Y(-8), ybot = a.col_Y(-19);
    ASSERT_LT(y19 - y2, 168);   // the first range is thin at this scale
    EXPECT_TRUE(has_line(l, L(lx, y2, rx, y2)));
    EXPECT_TRUE(has_text(l, K(tx, y2 - 12), "+2.000m"));
    // The thin range: its lower label moved to 168 below the one above, the line jogging to it.
    const int moved = y2 + 168;
    EXPECT_TRUE(has_line(l, L(rx, y19, rx - 30, y19)));
    EXPECT_TRUE(has_line(l, L(rx - 30, y19, rx - 60, moved)));
    EXPECT_TRUE(has_line(l, L(rx - 60, moved, lx, moved)));
    EXPECT_TRUE(has_text(l, K(tx, moved - 12), "+1.900m"));
    EXPECT_TRUE(has_text(l, K(tx, moved - 90), sj("0.300mm/年")));
    // The dimension runs between the true levels.
    EXPECT_TRUE(has_line(l, cfmt("Y %4d %4d %4d %4d   50   30 2", rx - 15, y2, rx - 15, y19)));
    // The next range is wide: a straight line, its rate halfway from its true top to its label.
    EXPECT_TRUE(has_line(l, L(lx, y8, rx, y8)));
    EXPECT_TRUE(has_line(l, cfmt("Y %4d %4d %4d %4d   50   30 2", rx - 15, y19, rx - 15, y8)));
    EXPECT_TRUE(has_text(l, K(tx, (y19 + y8) / 2), sj("0.100mm/年")));
    EXPECT_TRUE(has_text(l, K(tx, ybot - 12), "-19.000m"));
    // One dimension per range of the front side, none for the side without ranges.
    int dims = 0;
    for (const std::string& s : l) dims += s[0] == 'Y';
    EXPECT_EQ(dims, 3);
}

TEST(CorrosionDrawing, RearColumnAndTideLevelsOnly) {
    Report r = small_report([](CwallTables& c) {
        c.fsk[1].n = 1;
        c.fsk[1].z_top = {2};
        c.fsk[1].z_btm = {-19};
        c.fsk[1].c_rate = {0.1};
    });
    const Lines l = draw(r, "ZM_FSK.PZK");
    const ZmArea& a = r.zm_area;
    const int lx = r.zm_col.colx[6], rx = lx + 400;
    EXPECT_TRUE(has_text(l, K(rx - 300, a.col_Y(2) - 12), "+2.000m"));
    EXPECT_TRUE(has_line(l, cfmt("Y %4d %4d %4d %4d   50   30 2", lx + 15, a.col_Y(2), lx + 15, a.col_Y(-19))));
    // The tide levels are listed, the structure levels (the superstructure top +2.000) are not.
    EXPECT_TRUE(has_line(l, "H.W.L.     +1.000"));
    EXPECT_FALSE(has_line(l, std::string(11, ' ') + "+2.000"));
}

TEST(StudyDrawings, NoExtentDrawsFrameAndTableOnly) {
    // No superstructure and no piles: the extents never grow.
    Report r = small_report();
    r.cw.sup_n = 0;
    r.outline = mk_outline(r.cw);
    for (const char* file : {"ZM_KNT.PZK", "ZM_FSK.PZK"}) {
        const Lines l = draw(r, file);
        for (const std::string& s : l) EXPECT_EQ(s.find("2147483647"), std::string::npos) << file << s;
        EXPECT_TRUE(has_text(l, K(1855, 728), sj("前杭"))) << file;
        expect_one_text_line_per_k(l, file);
    }
}

TEST(StudyDrawings, RunWritesTheDrawingItsListNames) {
    auto dir = report_run("port_goda_allowable_seismic");
    const Lines l = crlf_lines(dir->read("ZM_KNT.PZK"));
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], sj("zm_knt.pzk      検討条件図"));
    EXPECT_EQ(l[1], "46  64");
    expect_one_text_line_per_k(l, "run");
    // What the input-conditions list names stands in the folder and fits its pages.
    for (const std::string& p : check_run(dir->path()))
        EXPECT_TRUE(p.find("ZM_KNT") == std::string::npos && p.find("SKJ") == std::string::npos) << p;
}

// Whole drawings of real runs against goldens derived independently from the run's cwall.sik
// (sets/derive_pzk.py): the study-conditions drawing as the run writes it, and the
// corrosion-rate drawing written from the tables the report reads in that folder.
TEST(StudyDrawings, WholeDrawingsOfRunsAsGoldens) {
    const struct {
        const char* fixture;
        const char* prefix;
    } runs[] = {
        {"port_goda_allowable_seismic", "goda_allowable"},
        // Both piles inclined, one each way; a thickness change on the rear pile only, with
        // another steel grade below it.
        {"fishing_seismic", "fishing_seismic"},
        // A front-pile thickness change only; no thickness change; a mound above the ground,
        // one-line pile rows and clay layers; the sets that share a geometry share its drawings.
        {"limit_kuroda_inner", "limit_kuroda_inner"},
        {"port_breaking", "port_breaking"},
        {"fishing_inner_plain", "fishing_inner_plain"},
        {"allow_goda_driven", "goda_allowable"},
        {"fishing_inner_uplift", "fishing_inner_plain"},
        {"fishing_breaking", "fishing_inner_plain"},
        {"fishing_goda", "goda_allowable"},
    };
    for (const auto& run : runs) {
        auto dir = report_run(run.fixture);
        const std::string knt = dir->read("ZM_KNT.PZK");
        EXPECT_EQ(knt, golden(std::string(run.prefix) + "_ZM_KNT.PZK", knt)) << run.fixture;
        Report r;
        rd_cwall(r, dir->path());
        r.outline = mk_outline(r.cw);
        // The run writes the drawing with the pile chapter; drawn again from CWALL.SIK alone it
        // is the same.
        const std::string in_run = dir->read("ZM_FSK.PZK");
        zm_fsk(r, dir->path());
        const std::string fsk = dir->read("ZM_FSK.PZK");
        EXPECT_EQ(fsk, golden(std::string(run.prefix) + "_ZM_FSK.PZK", fsk)) << run.fixture;
        EXPECT_EQ(in_run, fsk) << run.fixture;
    }
}
