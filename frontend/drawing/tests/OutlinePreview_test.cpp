// The outline preview of page 3, checked by the primitives drawn on a recording canvas of the
// picture's inner size.
#include "OutlinePreview.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vbui::DrawOp;
using vbui::LineStyle;

namespace {

constexpr int kW = 420, kH = 390;  // the picture's inner size at 96 dots per inch
constexpr int kChar = 12;          // a 9-point character

struct Pt {
    double x, y;
};

vbui::RecordingCanvas draw(const std::vector<Pt>& pts, int w = kW, int h = kH) {
    std::vector<double> x, y;
    for (const Pt& p : pts) x.push_back(p.x), y.push_back(p.y);
    vbui::RecordingCanvas c(w, h);
    qpx::DrawOutlinePreview(c, x, y, 9, kChar);
    return c;
}

bool isGrid(const DrawOp& o) { return o.kind == DrawOp::Line && o.color == 9; }

// The drawing after the grid: edges as "L x1,y1-x2,y2" and labels as "T x,y text", in order.
std::vector<std::string> outline(const vbui::RecordingCanvas& c) {
    std::vector<std::string> r;
    for (const DrawOp& o : c.ops()) {
        if (o.kind == DrawOp::Line && o.color == 11)
            r.push_back("L " + std::to_string(o.x1) + "," + std::to_string(o.y1) + "-" + std::to_string(o.x2) + "," +
                        std::to_string(o.y2));
        else if (o.kind == DrawOp::Print)
            r.push_back("T " + std::to_string(o.x1) + "," + std::to_string(o.y1) + " " + o.text.toStdString());
    }
    return r;
}

// Checks the grid for a zoom of z pixels per metre: vertical lines at z, 2z, ... up to the
// width, horizontal lines at h - z, h - 2z, ... above the top, every fifth solid from the
// first, all light blue.
void expectGrid(const vbui::RecordingCanvas& c, int z, int w = kW, int h = kH) {
    std::vector<DrawOp> vertical, horizontal;
    for (const DrawOp& o : c.ops())
        if (isGrid(o)) (o.x1 == o.x2 ? vertical : horizontal).push_back(o);
    ASSERT_EQ(vertical.size(), static_cast<size_t>(w / z));
    for (size_t k = 0; k < vertical.size(); ++k) {
        EXPECT_EQ(vertical[k].x1, z * static_cast<int>(k + 1)) << k;
        EXPECT_EQ(vertical[k].y1, 1);
        EXPECT_EQ(vertical[k].y2, h - 1);
        EXPECT_EQ(vertical[k].style, k % 5 == 0 ? LineStyle::Solid : LineStyle::Dot) << k;
    }
    ASSERT_EQ(horizontal.size(), static_cast<size_t>((h - 1) / z));
    for (size_t k = 0; k < horizontal.size(); ++k) {
        EXPECT_EQ(horizontal[k].y1, h - z * static_cast<int>(k + 1)) << k;
        EXPECT_EQ(horizontal[k].x1, 1);
        EXPECT_EQ(horizontal[k].x2, w - 1);
        EXPECT_EQ(horizontal[k].style, k % 5 == 0 ? LineStyle::Solid : LineStyle::Dot) << k;
    }
}

std::vector<Pt> rectangle(double x0, double y0, double w, double h) {
    return {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};  // clockwise from the lower left
}

// The zoom follows the larger of the two extents plus 5 m against 420 by 390 pixels, and is
// never below 1 pixel per metre.
TEST(OutlinePreview, ZoomFromTheExtents) {
    struct Case {
        const char* name;
        std::vector<Pt> pts;
        int zoom;
    };
    const Case cases[] = {
        {"TenByThreeWidthDecides", rectangle(0, 0, 10, 3), 28},     // 15/420 against 8/390
        {"TwoByTwoHeightDecides", rectangle(0, 0, 2, 2), 56},       // 7/390
        {"NoPoints", {}, 78},                                       // 5/390
        {"OnePoint", {{3.5, -2}}, 78},
        {"JustBelowHalfAPixel", rectangle(0, 0, 834, 1), 1},        // 420/839 rounds to 1
        {"HalfAPixelWouldBeZero", rectangle(0, 0, 835, 1), 1},      // 420/840 = 0.5 rounds to 0
        {"TallWouldBeZero", rectangle(0, 0, 1, 775), 1},            // 390/780
        {"KilometreWide", rectangle(0, 0, 1000, 3), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectGrid(draw(c.pts), c.zoom);
    }
}

// Clockwise from the lower-left corner: each edge then its point's number, the closing edge
// after " 1" and before the last number; the numbers end at their points, centred on them.
TEST(OutlinePreview, OutlineAndLabelsInOrder) {
    const vbui::RecordingCanvas c = draw(rectangle(0, 0, 10, 3));
    ASSERT_EQ(c.ops().front().kind, DrawOp::Cls);
    // z = 28: x = 28 + 28 X, y = 390 - 28 - 28 Y; " 1" is 2 bytes, 12 pixels wide.
    const std::vector<std::string> want = {
        "L 28,362-28,278",   "T 16,356  1", "L 28,278-308,278", "T 16,272  2",
        "L 308,278-308,362", "T 296,272  3", "L 308,362-28,362", "T 296,356  4",
    };
    EXPECT_EQ(outline(c), want);
    // The grid comes first, then only the outline, in light cyan and yellow, solid and 1 wide.
    bool gridDone = false;
    for (const DrawOp& o : c.ops()) {
        if (o.kind == DrawOp::Cls) continue;
        if (!isGrid(o)) gridDone = true;
        else EXPECT_FALSE(gridDone) << "grid line after the outline";
        if (o.kind == DrawOp::Print) {
            EXPECT_EQ(o.color, 14);
            EXPECT_EQ(o.fontPt, 9);
        }
        if (o.kind == DrawOp::Line && o.color == 11) {
            EXPECT_EQ(o.style, LineStyle::Solid);
            EXPECT_EQ(o.width, 1);
        }
    }
}

TEST(OutlinePreview, SmallOutlines) {
    // Negative coordinates: only the differences to the lower-left corner count.
    EXPECT_EQ(draw(rectangle(-20.5, -7.25, 10, 3)).ops().size(), draw(rectangle(0, 0, 10, 3)).ops().size());
    EXPECT_EQ(outline(draw(rectangle(-20.5, -7.25, 10, 3))), outline(draw(rectangle(0, 0, 10, 3))));

    // One point: z = 78, the point one metre in from the left and the bottom.
    EXPECT_EQ(outline(draw({{3.5, -2}})), (std::vector<std::string>{"L 78,312-78,312", "T 66,306  1"}));

    // No points: the grid and nothing else.
    const vbui::RecordingCanvas empty = draw({});
    for (const DrawOp& o : empty.ops()) EXPECT_TRUE(o.kind == DrawOp::Cls || isGrid(o));
}

// " 20" is 3 bytes: its text starts 18 pixels left of its point.
TEST(OutlinePreview, TwoDigitLabels) {
    std::vector<Pt> pts;
    for (int i = 0; i < 20; ++i) pts.push_back({static_cast<double>(i), i % 2 ? 1.0 : 0.0});
    const std::vector<std::string> drawn = outline(draw(pts));
    ASSERT_EQ(drawn.size(), 40u);
    // Extent 19 by 1: 420/24 = 17.5, z = 18 (halves to even); point 20 at x = 18 + 19 * 18.
    EXPECT_EQ(drawn[19], "T 162,348  10");     // point 10 at (180, 354)
    EXPECT_EQ(drawn[38], "L 360,354-18,372");  // the closing edge, back to the first point
    EXPECT_EQ(drawn[39], "T 342,348  20");
}

// Positions beyond the 16-bit pixel range (an outline typed in millimetres) are left out: the
// edges to and from such a point and its number; the rest is drawn.
TEST(OutlinePreview, PixelsBeyondSixteenBitsLeftOut) {
    const std::vector<std::string> want = {"L 1,389-1,388", "T -11,383  1", "T -11,382  2"};
    EXPECT_EQ(outline(draw(rectangle(0, 0, 40000, 1))), want);
}

}  // namespace
