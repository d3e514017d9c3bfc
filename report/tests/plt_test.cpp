// The outline's marks and the plot file: scale, levels, soil, plot settings and the run's end.
#include "plt.h"

#include "cp932.h"
#include "outline_case.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int count_kind(const Outline& o, int kind) {
    int n = 0;
    for (const OutlineSeg& s : o.seg) n += s.kind == kind;
    return n;
}

std::vector<std::string> plot_lines(const CwallTables& c, const std::string& dat) {
    qpx_test::TempDir dir;
    dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
    plt_main(c, mk_outline(c), dir.path());
    return crlf_lines(dir.read("MVQPLT.PLT"));
}

}  // namespace

TEST(Outline, ThicknessChangeMarks) {
    struct Case {
        bool change;
        int marks;
        size_t nodes;
    };
    // 4 outline points, front pile 15 nodes (curtain plate in front), rear pile 12; 3 per mark.
    for (const Case& k : {Case{false, 0, 31}, Case{true, 2, 37}}) {
        CwallTables c = small_case();
        c.pile[0] = c.pile[1] = pile_wall::pile_with(k.change, 9.0, 0.012, 0.009, 1, 1);
        const Outline o = mk_outline(c);
        EXPECT_EQ(count_kind(o, 3), k.marks) << k.change;
        EXPECT_EQ(o.node.size(), k.nodes) << k.change;
    }
}

TEST(Outline, PileHeads) {
    CwallTables c = small_case();
    Outline o = mk_outline(c);
    // Vertical front pile: head corners at the axis -/+ r, 1 m above the bottom.
    EXPECT_NEAR(o.node[4 + 3].x, 0.6, 1e-12);
    EXPECT_NEAR(o.node[4 + 4].x, 1.4, 1e-12);
    EXPECT_NEAR(o.node[4 + 3].y, 1, 1e-12);
    EXPECT_EQ(o.tip[0], 5);
    EXPECT_EQ(o.tip[1], 4 + 15 + 1);
    // Inclined piles with the head cut: both corners at the right corner's level (front) or the
    // left one's (rear).
    c.kui_ang[0] = 10;
    c.kui_ang[1] = -10;
    o = mk_outline(c);
    const double right = o.node[4 + 4].y;
    c.hcut_sw = 1;
    o = mk_outline(c);
    EXPECT_NEAR(o.node[4 + 3].y, right, 1e-12);
    EXPECT_NEAR(o.node[4 + 4].y, right, 1e-12);
    EXPECT_NEAR(o.node[19 + 3].y, o.node[19 + 4].y, 1e-12);
    EXPECT_GT(std::fabs(o.node[19 + 3].y - 1), 1e-3);
}

TEST(Outline, CurtainPlateAroundThePileHidesIt) {
    // The plate dimensions stand in the order c, a, b; the plate is a + b deep (a + b + c for
    // shape 5), its front face f in front of the pile axis.
    struct Case {
        int shape;
        double back;   // x of the back face: axis 1.0 plus the depth minus f
    };
    for (const Case& k : {Case{1, 1.5}, Case{3, 1.5}, Case{5, 1.7}}) {
        CwallTables c = small_case();
        c.cw_kind = 0;
        c.cw_type = k.shape;
        c.cw_dim[0] = 0.2;   // c
        c.cw_dim[1] = 0.6;   // a
        c.cw_dim[2] = 0.4;   // b
        c.cw_pile_off = 0.5;
        const Outline o = mk_outline(c);
        EXPECT_EQ(o.node.size(), 4u + 19 + 12);
        // From the superstructure bottom to the plate bottom (-3) the pile is hidden.
        int hidden_to_plate = 0;
        for (const OutlineSeg& s : o.seg)
            if (s.type == 1 && std::fabs(o.node[static_cast<size_t>(s.to)].y + 3) < 1e-9) ++hidden_to_plate;
        EXPECT_EQ(hidden_to_plate, 2);
        EXPECT_NEAR(o.node[4 + 15].x, 0.5, 1e-12) << k.shape;
        EXPECT_NEAR(o.node[4 + 16].x, k.back, 1e-12) << k.shape;
        EXPECT_NEAR(o.node[4 + 18].x, k.back, 1e-12) << k.shape;
    }
}

TEST(Outline, CurtainPlateInFrontIsDimensionAThick) {
    CwallTables c = small_case();   // c 0.5, a 0.3, b 0
    const Outline o = mk_outline(c);
    // The plate hangs from the front pile's left surface (x 0.6) and is a thick.
    EXPECT_NEAR(o.node[4 + 12].x, 0.6, 1e-12);
    EXPECT_NEAR(o.node[4 + 13].x, 0.3, 1e-12);
    EXPECT_NEAR(o.node[4 + 14].x, 0.3, 1e-12);
    EXPECT_NEAR(o.node[4 + 14].y, 0, 1e-12);
}

TEST(Plot, ScaleAndOffsets) {
    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    ZmArea a;
    outline_box(o, 0, a);
    EXPECT_DOUBLE_EQ(a.xmin, 0);
    EXPECT_DOUBLE_EQ(a.ymin, -19);         // the pile tips
    const auto l = plot_lines(c, "100\n3.5\n");
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l.front(), "PS2,2,5");
    EXPECT_EQ(l.back(), "PL0,0,999");
    // The outline starts 13 V + 20 = 65.5 mm from the left edge; the bottom lies 19 m above ymin.
    EXPECT_EQ(l[1], "DL6550,19000,10550,19000,0,0,1,1");
    // The front pile's centre line, 1 m right of xmin (10 mm further), from its head 1 m above
    // the bottom to its tip at ymin, dash 3 gap 1 code 3; its part in the concrete is hidden.
    EXPECT_EQ(l[5], "DL7550,20000,7550,0,300,100,3,1");
    EXPECT_EQ(l[6], "DL7150,19000,7150,20000,200,100,2,1");
}

TEST(Plot, LevelsMarksAndSoil) {
    const auto l = plot_lines(small_case(), "100\n3.5\n");
    // H.W.L. at 1.0 (200 mm): a straight line from 13 V + 10 = 55.5 mm, its label and mark.
    EXPECT_TRUE(has_line(l, "DL5550,20000,1000,20000,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "VJ2050,20000,350,350,0,1,H.W.L.     +1.000"));
    EXPECT_TRUE(has_line(l, "DL1525,20000,1385,20210,0,0,1,1"));   // mark tip at the level
    // L.W.L. at 0.6 (196 mm) crowds it: moved down to 195 mm with the three-part leader.
    EXPECT_TRUE(has_line(l, "DL5550,19600,5375,19600,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "DL5375,19600,5200,19500,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "DL5200,19500,1000,19500,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "VJ2050,19500,350,350,0,1,L.W.L.     +0.600"));
    // A structure level: shorter line, blank name.
    EXPECT_TRUE(has_line(l, "VJ2050,16000,350,350,0,1,           -3.000"));
    // The ground hatch hangs below the ground line (110 mm), 0.042 mm per drawing unit.
    EXPECT_TRUE(has_line(l, "DL9050,11000,8966,10790,0,0,1,1"));
    // Piles cut 1 m below the ground (100 mm) never reach the plot.
    for (const std::string& s : l) EXPECT_EQ(s.find(",10000,"), std::string::npos) << s;
    // A single soil layer: one solid line at its top, the label 2 V below it, on both sides.
    EXPECT_TRUE(has_line(l, "DL500,11000,8375,11000,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "DL8725,11000,11050,11000,0,0,1,1"));
    EXPECT_TRUE(has_line(l, "VJ1550,10300,350,350,0,1," + sj("砂質土")));
    EXPECT_TRUE(has_line(l, "VJ1900,9880,350,350,0,1,N=10"));
    EXPECT_TRUE(has_line(l, "VJ11000,9880,350,350,0,1,N=10"));
}

TEST(Plot, ClayLayersAndBoundaries) {
    CwallTables c = small_case();
    c.dst[0] = {};
    c.dst[0].n = 2;
    c.dst[0].lvl = {-8, -12};
    c.dst[0].c0 = {20, 30};
    c.dst[0].k = {0, 1.5};
    c.dst[0].nval = {0, 0};
    const auto l = plot_lines(c, "100\n3.5\n");
    // The boundary below the top one: dash 1 gap 1 code 2, with its level.
    EXPECT_TRUE(has_line(l, "DL500,7000,8375,7000,100,100,2,1"));
    EXPECT_TRUE(has_line(l, "VJ850,7070,350,350,0,1, -12.000"));
    // Layer 0 labelled halfway between its boundaries, layer 1 2 V below its top.
    EXPECT_TRUE(has_line(l, "VJ1550,9000,350,350,0,1," + sj("粘性土")));
    EXPECT_TRUE(has_line(l, "VJ1900,8580,350,350,0,1,C=20.000+0.000Z"));
    EXPECT_TRUE(has_line(l, "VJ1900,5880,350,350,0,1,C=30.000+1.500Z"));
}

TEST(Plot, BadPlotSettingsAreRefused) {
    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    qpx_test::TempDir dir;
    EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
              sj("報告書作成用ファイル(MVQPLT.DAT)が見つかりません。"));
    // One line only, nothing: refused at the line that lacks its value.
    for (const auto& [dat, line] : {std::pair{"100\n", 2}, {"", 1}}) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
                  sj("報告書作成用ファイル(MVQPLT.DAT)の" + std::to_string(line) + "行目：ファイルが途中で終わっています"))
            << dat;
        EXPECT_FALSE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
    }
}

// A scale or a character size that is no number, or one outside its limits, is refused at its
// line with the limits: the scale 1:1 to 1:1,000,000, the character size 0.1 to 1000 mm. Beyond
// them a drawing collapses to a point (1e308), leaves the range of numbers (1e400 reads as
// infinite) or the reach of the converter (10 km of paper), or its texts lose their height.
TEST(Plot, PlotSettingsHoldWithinTheirLimits) {
    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    qpx_test::TempDir dir;
    const std::string scale = "縮尺（1:n の n）の値", size = "文字の大きさ (mm)の値";
    const std::string out_scale = "が1から1000000の範囲にありません", out_size = "が0.1から1000の範囲にありません";
    const std::tuple<const char*, int, std::string> refused[] = {
        {"0\n3.5\n", 1, scale + "[0]" + out_scale},
        {"x\n3.5\n", 1, scale + "[x]が数値ではありません"},
        {"-100\n3.5\n", 1, scale + "[-100]" + out_scale},
        {"100\n\n", 2, size + "が足りません"},
        {"\n100\n3.5\n", 1, scale + "が足りません"},
        {"100\n0\n", 2, size + "[0]" + out_size},
        {"100\n-2\n", 2, size + "[-2]" + out_size},
        {"1e400\n3.5\n", 1, scale + "[1e400]" + out_scale},
        {"1e308\n3.5\n", 1, scale + "[1e308]" + out_scale},
        {"100\n1e400\n", 2, size + "[1e400]" + out_size},
        {"100\n1e308\n", 2, size + "[1e308]" + out_size},
        {"1e-320\n3.5\n", 1, scale + "[1e-320]" + out_scale},
        {"0.999\n3.5\n", 1, scale + "[0.999]" + out_scale},
        {"1000000.5\n3.5\n", 1, scale + "[1000000.5]" + out_scale},
        {"100\n0.09\n", 2, size + "[0.09]" + out_size},
        {"100\n1000.01\n", 2, size + "[1000.01]" + out_size},
    };
    for (const auto& [dat, line, why] : refused) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
                  sj("報告書作成用ファイル(MVQPLT.DAT)の" + std::to_string(line) + "行目：" + why))
            << dat;
        EXPECT_FALSE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
    }
    // The limits themselves hold.
    for (const char* dat : {"1\n0.1\n", "1000000\n1000\n"}) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        plt_main(c, o, dir.path());
        EXPECT_TRUE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
        std::filesystem::remove(dir / "MVQPLT.PLT");
    }
}

// A line is read up to 127 bytes: text past them would go unread, so it is refused at its line;
// blanks past them are nothing. A byte-order mark before the first line and DOS's end mark after
// the last, which editors add, are no content; an end mark anywhere else is.
TEST(Plot, PlotSettingsAreReadWholeAndEditorsMarksAreNoContent) {
    const auto want = plot_lines(small_case(), "100\n3.5\n");
    const std::string blanks(200, ' ');
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& dat : {bom + "100\n3.5\n", std::string("100\n3.5\n\x1A"), std::string("100\n3.5\x1A"),
                                   bom + "100\n3.5\n\n\x1A", "100" + blanks + "\n3.5\n", "100\n3.5\n" + blanks + "\n"})
        EXPECT_EQ(plot_lines(small_case(), dat), want) << dat;

    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    qpx_test::TempDir dir;
    const std::string long_value = std::string(126, ' ') + "100";   // the value itself past the room
    const std::pair<std::string, std::string> refused[] = {
        {"100" + std::string(197, ' ') + "x\n3.5\n", "1行目：行が127バイトを超えています"},
        {long_value + "\n3.5\n", "1行目：行が127バイトを超えています"},
        {"100\n" + std::string(130, '0') + "3.5\n", "2行目：行が127バイトを超えています"},
        {"100\n3.5\n" + blanks + "x\n", "3行目：データの終わりの後に値[x]があります"},
        // A control byte or bytes that are no cp932 text are named, never quoted.
        {"100\x1A\n3.5\n", "1行目：文字列に制御文字があります"},
        {"100\n3.5\n\x1A\n", "3行目：文字列に制御文字があります"},
        {"100\n" + bom + "3.5\n", "2行目：文字列に文字にならないバイトがあります"},
        // A last line without its end was cut off: "3.5" cut to "3" would draw another size.
        {"100\n3", "2行目：行末の改行がありません"},
        {"100\n3.5", "2行目：行末の改行がありません"},
        {"100", "1行目：行末の改行がありません"},
    };
    for (const auto& [dat, at] : refused) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
                  sj("報告書作成用ファイル(MVQPLT.DAT)の" + at))
            << dat;
        EXPECT_FALSE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
    }
}

// The file holds its two lines and no more: a doubled first line would otherwise make the
// second value the character size without a word. Blank lines after the two are no content.
TEST(Plot, PlotSettingsHoldExactlyTheirLines) {
    const auto want = plot_lines(small_case(), "100\n3.5\n");
    for (const char* dat : {"100\n3.5\n\n", "100\n3.5\n \t\n\n"})
        EXPECT_EQ(plot_lines(small_case(), dat), want) << dat;

    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    qpx_test::TempDir dir;
    const std::tuple<const char*, int, const char*> at_line[] = {
        {"100\n100\n3.5\n", 3, "3.5"},
        {"100\n3.5\n1\n1\n1\n", 3, "1"},
        {"100\n3.5\n\n\n3.5\n", 5, "3.5"},
        {"100\n3.5\n\x81\x40x\n", 3, "\x81\x40x"},   // a full-width blank leads the text
    };
    for (const auto& [dat, line, value] : at_line) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
                  sj("報告書作成用ファイル(MVQPLT.DAT)の" + std::to_string(line) + "行目：データの終わりの後に値[") +
                      value + sj("]があります"))
            << dat;
        EXPECT_FALSE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
    }
}

// Each setting is the one number of its line: blanks around it are no part of it, but a number
// followed by anything, or a number that only leads its text, would draw at another scale.
TEST(Plot, PlotSettingsAreWholeNumbers) {
    const auto l = plot_lines(small_case(), "  100 \n\t3.5\n");
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1], "DL6550,19000,10550,19000,0,0,1,1");
    EXPECT_EQ(plot_lines(small_case(), "1.0e2\n3.5\n"), l);

    const CwallTables c = small_case();
    const Outline o = mk_outline(c);
    qpx_test::TempDir dir;
    const std::string scale = "縮尺（1:n の n）の値", size = "文字の大きさ (mm)の値";
    const std::tuple<const char*, int, std::string> cases[] = {
        {"1x0\n3.5\n", 1, scale + "[1x0]が数値ではありません"},
        {"100 scale\n3.5\n", 1, "余分な値[scale]があります"},
        {"100\n3.5 mm\n", 2, "余分な値[mm]があります"},
        {"100\n3,5\n", 2, size + "[3,5]が数値ではありません"},
        {"100 200\n3.5\n", 1, "余分な値[200]があります"},
        {"100\t \t200 300\n3.5\n", 1, "余分な値[200]があります"},
        {"100\n.\n", 2, size + "[.]が数値ではありません"},
        {"100\n3.5e\n", 2, size + "[3.5e]が数値ではありません"},
    };
    for (const auto& [dat, line, why] : cases) {
        dir.write("MVQPLT.DAT", qpx_test::crlf(dat));
        EXPECT_EQ(qpx_test::fatal_message([&] { plt_main(c, o, dir.path()); }),
                  sj("報告書作成用ファイル(MVQPLT.DAT)の" + std::to_string(line) + "行目：" + why))
            << dat;
        EXPECT_FALSE(std::filesystem::exists(dir / "MVQPLT.PLT")) << dat;
    }
}

TEST(Plot, RunEndsInDrawingExchangeFile) {
    auto dir = report_run("port_goda_allowable_seismic");
    const std::string got = dir->read("MVQPLT.PLT");
    EXPECT_EQ(got, golden("goda_allowable_MVQPLT.PLT", got));
    dir->write("DXF_CONV.TMP", qpx_test::crlf("MVQPLT.PLT\nMVQPLT.DXF\n0\n0\n"));
    const qpx_test::RunResult run = qpx_test::run_program("VEXDRAW", dir->path());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(dir->read("MVQPLT.DXF").find("LINE"), std::string::npos);
}
