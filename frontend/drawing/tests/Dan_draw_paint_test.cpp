// Painting the section of page 9, checked by the primitives drawn on a recording canvas.
#include "Dan_draw_paint.h"
#include "SampleModels.h"
#include "Strtool.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace qpx;
using namespace qpx::Dan_draw;
using vbui::DrawOp;

namespace {

constexpr int kW = 12;  // a 9-point character at 96 dots per inch

struct Text {
    int x, y, colour;
    std::string text;
    bool operator==(const Text&) const = default;
};
struct Line {
    int x1, y1, x2, y2, colour;
    vbui::LineStyle style;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Text& t) {
    return o << "(" << t.x << "," << t.y << " c" << t.colour << " '" << t.text << "')";
}
std::ostream& operator<<(std::ostream& o, const Line& l) {
    return o << "(" << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " c" << l.colour << " s"
             << static_cast<int>(l.style) << ")";
}

std::vector<Text> texts(const vbui::RecordingCanvas& c) {
    std::vector<Text> t;
    for (const auto& op : c.ops())
        if (op.kind == DrawOp::Print) t.push_back({op.x1, op.y1, op.color, op.text.toStdString()});
    return t;
}
std::vector<Line> lines(const vbui::RecordingCanvas& c) {
    std::vector<Line> l;
    for (const auto& op : c.ops())
        if (op.kind == DrawOp::Line) l.push_back({op.x1, op.y1, op.x2, op.y2, op.color, op.style});
    return l;
}
::testing::AssertionResult has_text(const std::vector<Text>& ts, const Text& t) {
    for (const auto& x : ts)
        if (x == t) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no text " << t;
}
::testing::AssertionResult has_line(const std::vector<Line>& ls, const Line& l) {
    for (const auto& x : ls)
        if (x == l) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no line " << l;
}

// 10 pixels per metre; the edges sit 0.02 m off the round numbers so that no point of the
// template falls on a pixel boundary: x maps to column floor(100.2 + 10 x), a level y to row
// floor(100.2 - 10 y).
ViewWindow plain_window() {
    ViewWindow v;
    v.Xmin = -10.02, v.Xmax = 50, v.Ymin = -40, v.Ymax = 10.02, v.Scale = 10;
    v.PicScaleWidth = 600, v.PicScaleHeight = 500;
    return v;
}

struct Painted {
    ProjectData d = qpx_test_models::TemplateProject();
    SectionModel m;
    ViewWindow v = plain_window();
    vbui::RecordingCanvas c{600, 500};
    void paint() {
        BuildModel(d, m);
        c.clearOps();
        PaintSection(c, m, v, d, kW);
    }
};

TEST(SectionPaint, EmptyModelDrawsNothing) {
    Painted p;
    PaintSection(p.c, p.m, p.v, p.d, kW);  // the template has soil, tides and levels
    EXPECT_TRUE(p.c.ops().empty());
}

TEST(SectionPaint, TemplateLevelsTidesAndSoil) {
    Painted p;
    p.paint();
    const auto ts = texts(p.c);
    const auto ls = lines(p.c);
    using vbui::LineStyle;
    // Structure levels at the left edge: top 5 (row 50), bottom 2.5, plate bottom -4, mound 0.
    EXPECT_TRUE(has_line(ls, {8, 50, 62, 50, 15, LineStyle::Solid}));
    EXPECT_TRUE(has_text(ts, {14, 38, 15, " +5.000"}));
    EXPECT_TRUE(has_text(ts, {14, 63, 15, " +2.500"}));
    EXPECT_TRUE(has_text(ts, {14, 128, 15, " -4.000"}));
    EXPECT_TRUE(has_text(ts, {14, 88, 15, " +0.000"}));
    // Tides: H.H.W.L 2.0, H.W.L 1.8, L.W.L 0; the arbitrary level is not studied (pattern 3).
    // H.W.L's line lies 2 rows under H.H.W.L's: its name moves below H.H.W.L's (a row of text
    // is 12 pixels), and L.W.L's below that.
    EXPECT_TRUE(has_line(ls, {492, 80, 592, 80, 11, LineStyle::Solid}));
    EXPECT_TRUE(has_line(ls, {492, 82, 592, 82, 11, LineStyle::Solid}));
    EXPECT_TRUE(has_text(ts, {498, 68, 11, "H.H.W.L  +2.000"}));
    EXPECT_TRUE(has_text(ts, {498, 80, 11, "H.W.L    +1.800"}));
    EXPECT_TRUE(has_text(ts, {498, 92, 11, "L.W.L    +0.000"}));
    // Soil: ground -10 solid white, -20 dotted red, on each side of the middle column 140.
    EXPECT_TRUE(has_line(ls, {8, 200, 140, 200, 15, LineStyle::Solid}));
    EXPECT_TRUE(has_line(ls, {8, 300, 140, 300, 12, LineStyle::Dot}));
    EXPECT_TRUE(has_line(ls, {140, 200, 592, 200, 15, LineStyle::Solid}));
    EXPECT_TRUE(has_text(ts, {10, 188, 15, "-10.000"}));
    EXPECT_TRUE(has_text(ts, {500, 288, 15, "-20.000"}));
    EXPECT_TRUE(has_text(ts, {30, 244, 10, "N=10"}));  // midway in the layer
    EXPECT_TRUE(has_text(ts, {30, 304, 10, "N=50"}));  // the last: 10 pixels below its top
    EXPECT_TRUE(has_text(ts, {520, 244, 10, "N=10"}));
    // Joint marks at -8.5 (row 185) from 0.75 to 2.25 m: the level beside the end.
    EXPECT_TRUE(has_text(ts, {122 + 6, 185 - 6, 15, "-8.500"}));
    // Pile tips, white (the last colour set).
    EXPECT_TRUE(has_text(ts, {115 + 12, 365 - 6, 15, "-26.500"}));
    EXPECT_TRUE(has_text(ts, {165 + 12, 365 - 6, 15, "-26.500"}));

    // Counts: 31 elements less 6 of the pile cut, 4 soil, 3 tide and 4 structure lines; texts of
    // 2 joints, 8 soil, 3 tides, 4 levels, 2 tips.
    EXPECT_EQ(ls.size(), 25u + 4 + 3 + 4);
    EXPECT_EQ(ts.size(), 2u + 8 + 3 + 4 + 2);
    EXPECT_EQ(p.c.DrawWidth(), 1);
    EXPECT_EQ(p.c.Mode(), vbui::DrawMode::Copy);
}

TEST(SectionPaint, ElementsClippedToTheWindow) {
    Painted p;
    p.v.Xmax = 2.0;  // cuts the front joint mark (0.75 .. 2.25 m) at its harbour-side end
    p.paint();
    const auto ts = texts(p.c);
    EXPECT_TRUE(has_text(ts, {120 + 6, 185 - 6, 15, "-8.500"}));
    EXPECT_TRUE(has_line(lines(p.c), {107, 185, 120, 185, 15, vbui::LineStyle::Solid}));
    // The rear pile at 6.5 m lies wholly outside: neither its elements nor its joint text.
    EXPECT_EQ(std::count_if(ts.begin(), ts.end(), [](const Text& t) { return t.text == "-8.500"; }), 1);
    for (const auto& l : lines(p.c)) EXPECT_LE(std::max(l.x1, l.x2), 600) << l;
}

TEST(SectionPaint, SoilNotes) {
    struct Case {
        double c0, k, n;
        int method;
        std::string note;
    };
    const std::vector<Case> cases = {
        {0.00005, 3, 7, 1, "N=7"},
        {12.5, 1.2, 0, 3, "C=12.50+1.20Z"},
        {12.5, 1.2, 4, 3, "C=12.50+1.20Z , N=4"},
        {12.5, 1.2, 4, 1, "C=12.50+1.20Z"},
        {-3, 0, 2, 3, "C=-3.00+0.00Z , N=2"},
    };
    for (const auto& c : cases) {
        Painted p;
        p.d.DrivingMethod = static_cast<i16>(c.method);
        p.d.SoilProfile[1].count = 0;  // a side without layers draws nothing
        auto& sp = p.d.SoilProfile[0];
        sp.count = 1;
        sp.c0[0] = c.c0, sp.k[0] = c.k, sp.n[0] = c.n;
        p.paint();
        const auto ts = texts(p.c);
        EXPECT_TRUE(has_text(ts, {30, 204, 10, c.note})) << c.note;
        EXPECT_EQ(std::count_if(ts.begin(), ts.end(), [](const Text& t) { return t.colour == 10; }), 1);
    }
}

// Every label stays whole inside the frame and no two tide names cover each other, however close
// the levels and however long a rear soil note.
TEST(SectionPaint, LabelsStayInsideTheFrameAndApart) {
    for (int width : {600, 300, 200}) {
        Painted p;
        p.v.PicScaleWidth = static_cast<i16>(width);
        p.d.DrivingMethod = 3;
        auto& rear = p.d.SoilProfile[1];
        rear.c0[0] = 12.5, rear.k[0] = 1.2, rear.n[0] = 4;  // "C=12.50+1.20Z , N=4"
        p.d.StudyPattern[3] = 1;
        p.d.TideLevel[0] = 2.0, p.d.TideLevel[1] = 1.99, p.d.TideLevel[2] = 2.0, p.d.TideLevel[3] = 1.95;
        p.paint();
        const auto ts = texts(p.c);
        std::vector<int> tide_rows;
        for (const Text& t : ts) {
            const int right = t.x + Strtool::TextWidth(t.text, kW);
            if (t.colour == 10) {
                EXPECT_LE(right, width - 8) << width << " " << t;
            }
            if (t.colour == 11) tide_rows.push_back(t.y);
        }
        ASSERT_EQ(tide_rows.size(), 4u);
        std::sort(tide_rows.begin(), tide_rows.end());
        for (size_t k = 1; k < tide_rows.size(); ++k) EXPECT_GE(tide_rows[k] - tide_rows[k - 1], kW) << width;
        EXPECT_TRUE(has_text(ts, {width - 8 - 114, 244, 10, "C=12.50+1.20Z , N=4"})) << width;
    }
}

TEST(SectionPaint, TideNamesAndStudyPatterns) {
    struct Case {
        std::string name;
        int pattern;
        std::string shown;  // empty: not drawn
    };
    const std::vector<Case> cases = {
        {"任意", 4, "任意       +1.000"},
        {"ABCDEFGHIJ", 1, "ABCDEFGH +1.000"},
        {"", 2, "         +1.000"},
        {"ABC", 3, ""},
    };
    for (const auto& c : cases) {
        Painted p;
        p.d.ArbitraryTideName = c.name;
        p.d.StudyPattern[3] = static_cast<i16>(c.pattern);
        p.d.TideLevel[4] = 3.0;  // index 4 is never drawn
        p.paint();
        const auto ts = texts(p.c);
        const int cyan = std::count_if(ts.begin(), ts.end(), [](const Text& t) { return t.colour == 11; });
        if (c.shown.empty()) {
            EXPECT_EQ(cyan, 3) << c.name;
        } else {
            EXPECT_EQ(cyan, 4) << c.name;
            // At 1.0 m its name would stand at row 78, but H.W.L's name, moved below H.H.W.L's
            // at 80, ends at 92.
            EXPECT_TRUE(has_text(ts, {498, 92, 11, c.shown})) << c.name;
        }
    }
}

TEST(SectionPaint, StructureLevels) {
    struct Case {
        double mound, seabed;
        int marks;
    };
    for (const auto& c : std::vector<Case>{{-10, -10, 3}, {-8, -10, 4}}) {
        Painted p;
        p.d.StructureLevel[3] = c.mound;
        p.d.StructureLevel[4] = c.seabed;
        p.d.StructureLevel[0] = 2.5;
        p.d.StructureLevel[1] = -1.25;
        p.d.StructureLevel[2] = 0;
        p.paint();
        const auto ts = texts(p.c);
        const int left = std::count_if(ts.begin(), ts.end(), [](const Text& t) { return t.x == 14; });
        EXPECT_EQ(left, c.marks);
        EXPECT_TRUE(has_text(ts, {14, 63, 15, " +2.500"}));
        EXPECT_TRUE(has_text(ts, {14, 100, 15, " -1.250"}));
        EXPECT_TRUE(has_text(ts, {14, 88, 15, " +0.000"}));
    }
}

TEST(SectionPaint, FarLevelsArePinnedToThePixelRange) {
    Painted p;
    p.v.Scale = 3000;  // a strongly zoomed window: the soil lies far below
    p.d.StructureLevel[2] = -1e6;
    p.paint();
    for (const auto& l : lines(p.c)) {
        EXPECT_GE(std::min(l.y1, l.y2), -32768) << l;
        EXPECT_LE(std::max(l.y1, l.y2), 32767) << l;
    }
    EXPECT_TRUE(has_text(texts(p.c), {14, 32767 - 12, 15, "-1000000.000"}));
}

}  // namespace
