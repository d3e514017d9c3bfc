// Zoom and pan of the section view: the mappings between pixels and metres, zooming in and
// out on a dragged rectangle, panning by the arrows and the whole section again.
#include "Dan_draw.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace qpx;
using namespace qpx::Dan_draw;

namespace {

constexpr double kEps = 1e-9;

// A 400 x 300 picture showing x 0..40 m and levels -20..10 m: 10 pixels to the metre, so
// pixel (px, py) is the point (px / 10, 10 - py / 10).
ViewWindow picture() {
    ViewWindow v;
    v.PicScaleWidth = 400;
    v.PicScaleHeight = 300;
    v.Xmin = 0, v.Xmax = 40, v.Ymin = -20, v.Ymax = 10;
    v.Scale = 10;
    return v;
}

// The same picture zoomed to 1 m x 0.75 m about (5, 5): 400 pixels to the metre.
ViewWindow close_up() {
    ViewWindow v = picture();
    v.Xmin = 4.5, v.Xmax = 5.5, v.Ymin = 4.625, v.Ymax = 5.375;
    v.Scale = 400;
    return v;
}

bool finite(const ViewWindow& v) {
    return std::isfinite(v.Xmin) && std::isfinite(v.Xmax) && std::isfinite(v.Ymin) && std::isfinite(v.Ymax) &&
           std::isfinite(v.Scale);
}

void expect_same_window(const ViewWindow& a, const ViewWindow& b) {
    EXPECT_DOUBLE_EQ(a.Xmin, b.Xmin);
    EXPECT_DOUBLE_EQ(a.Xmax, b.Xmax);
    EXPECT_DOUBLE_EQ(a.Ymin, b.Ymin);
    EXPECT_DOUBLE_EQ(a.Ymax, b.Ymax);
    EXPECT_DOUBLE_EQ(a.Scale, b.Scale);
}

TEST(SectionViewMapping, PixelsAndMetresBothWays) {
    const ViewWindow v = picture();
    double wx, wy;
    PixelToWorld(v, 125, 40, wx, wy);
    EXPECT_DOUBLE_EQ(wx, 12.5);
    EXPECT_DOUBLE_EQ(wy, 6);

    struct Case {
        double wx, wy;
        i16 px, py;
    };
    const Case cases[] = {
        {12.5, 6, 125, 40},
        {12.55, 5.95, 125, 40},        // inside a pixel: the pixel whose top-left corner is left of and above it
        {-0.01, 10.01, -1, -1},        // just outside the top-left corner: floor, not truncation
        {1e6, -1e6, 32767, 32767},     // far outside: pinned to the 16-bit range
        {-1e6, 1e6, -32768, -32768},
    };
    for (const Case& k : cases) {
        i16 px, py;
        WorldToPixel(v, k.wx, k.wy, px, py);
        EXPECT_EQ(px, k.px) << k.wx;
        EXPECT_EQ(py, k.py) << k.wy;
    }
}

// Mouse positions and the picture scale are kept as whole 16-bit pixels, halves to even.
TEST(SectionViewMapping, NearestPixelHalvesToEvenWithinSixteenBits) {
    struct Case {
        double v;
        i16 stored;
    };
    for (const Case k : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{2.4999, 2}, Case{32767.4, 32767},
                         Case{32767.5, 32767}, Case{-32768.5, -32768}, Case{1e12, 32767}, Case{-1e12, -32768}})
        EXPECT_EQ(NearestPixel(k.v), k.stored) << k.v;
}

// A rectangle dragged with the mouse and what the view shows afterwards.
struct ZoomCase {
    std::string what;
    bool zoomIn;
    ViewWindow (*start)();
    i16 xa, ya, xb, yb;
    bool repaint;
    std::optional<double> xmin, xmax, ymin, ymax;  // expected window; none: unchanged
};

TEST(SectionViewZoom, RectanglesOfTheEdgeList) {
    const ZoomCase cases[] = {
        // 2 m x 1 m from x 10..12, levels 4..5: 0.1 m around it, then widened to 4:3 about
        // its centre (the width decides: 2.2 m is 400 pixels, so 300 pixels are 1.65 m).
        {"2 m x 1 m", true, picture, 100, 50, 120, 60, true, 9.9, 12.1, 4.5 - 0.825, 4.5 + 0.825},
        {"2 m x 1 m dragged the other way", true, picture, 120, 60, 100, 50, true, 9.9, 12.1, 4.5 - 0.825, 4.5 + 0.825},
        {"0.2 m wide: repaint only", true, picture, 100, 50, 102, 90, true, {}, {}, {}, {}},
        {"no size at all: repaint only", true, picture, 100, 50, 100, 50, true, {}, {}, {}, {}},
        // 10 m wide gets 1 % of its range, 0.1 m, as any narrower one; 20 m gets 0.2 m. The
        // height (3 m + 0.2 m) leaves the width to decide the scale, so x is kept as it is.
        {"10 m wide", true, picture, 0, 0, 100, 30, true, -0.1, 10.1, {}, {}},
        {"20 m wide", true, picture, 0, 0, 200, 30, true, -0.2, 20.2, {}, {}},
        {"0.005 m high: nothing, the band stays", false, close_up, 100, 100, 300, 102, false, {}, {}, {}, {}},
        {"0.005 m wide: nothing", false, close_up, 100, 100, 102, 300, false, {}, {}, {}, {}},
        // A quarter of the picture each way, from pixel (200, 150) to (300, 225): the window
        // grows four times, and the old view 0..40, -20..10 lands on that rectangle.
        {"quarter-size zoom out", false, picture, 200, 150, 300, 225, true, -80, 80, -50, 70},
    };
    for (const ZoomCase& k : cases) {
        SCOPED_TRACE(k.what);
        const ViewWindow before = k.start();
        ViewWindow v = before;
        const bool repaint = k.zoomIn ? ZoomIn(v, k.xa, k.ya, k.xb, k.yb) : ZoomOut(v, k.xa, k.ya, k.xb, k.yb);
        EXPECT_EQ(repaint, k.repaint);
        EXPECT_NEAR(v.Xmin, k.xmin.value_or(before.Xmin), kEps);
        EXPECT_NEAR(v.Xmax, k.xmax.value_or(before.Xmax), kEps);
        if (k.ymin) {
            EXPECT_NEAR(v.Ymin, *k.ymin, kEps);
            EXPECT_NEAR(v.Ymax, *k.ymax, kEps);
        }
        if (!k.xmin) {
            EXPECT_EQ(v.Ymin, before.Ymin);
            EXPECT_EQ(v.Scale, before.Scale);
        }
        // Whatever the rectangle, the window keeps the picture's proportions at one scale.
        EXPECT_NEAR((v.Xmax - v.Xmin) * v.Scale, 400, 1e-6);
        EXPECT_NEAR((v.Ymax - v.Ymin) * v.Scale, 300, 1e-6);
    }
}

TEST(SectionViewZoom, ZoomOutPutsThePreviousViewWhereTheRectangleWas) {
    ViewWindow v = picture();
    ASSERT_TRUE(ZoomOut(v, 200, 150, 300, 225));
    i16 px, py;
    WorldToPixel(v, 0, 10, px, py);  // old top-left corner
    EXPECT_EQ(px, 200);
    EXPECT_EQ(py, 150);
    WorldToPixel(v, 40 - 1e-9, -20 + 1e-9, px, py);  // just inside the old bottom-right corner
    EXPECT_EQ(px, 299);
    EXPECT_EQ(py, 224);
}

TEST(SectionViewPan, TenPixelsInEachDirection) {
    struct Case {
        i16 direction;
        double dx, dy;  // how the window moves, m (10 pixels are 1 m)
    };
    for (const Case k : {Case{0, 0, -1}, Case{1, 0, 1}, Case{2, 1, 0}, Case{3, -1, 0}, Case{-7, -1, 0}}) {
        ViewWindow v = picture();
        ASSERT_TRUE(Pan(v, k.direction)) << k.direction;
        EXPECT_DOUBLE_EQ(v.Xmin, k.dx);
        EXPECT_DOUBLE_EQ(v.Xmax, 40 + k.dx);
        EXPECT_DOUBLE_EQ(v.Ymin, -20 + k.dy);
        EXPECT_DOUBLE_EQ(v.Ymax, 10 + k.dy);
        EXPECT_EQ(v.Scale, 10);
    }
}

// Before any section has been fitted the scale is 0: nothing may divide by it.
TEST(SectionViewBadInput, NothingBeforeAnySectionWasFitted) {
    ViewWindow none;
    none.Xmin = 1, none.Xmax = 2;
    const ViewWindow before = none;
    EXPECT_FALSE(ZoomIn(none, 0, 0, 100, 100));
    EXPECT_FALSE(ZoomOut(none, 0, 0, 100, 100));
    for (i16 d = 0; d < 4; ++d) EXPECT_FALSE(Pan(none, d));
    WholeSection(SectionModel{}, none);
    expect_same_window(none, before);
    EXPECT_EQ(none.Ymax, 0);
}

TEST(SectionViewBadInput, RepeatedOperationsStayFiniteAndInRange) {
    // Zoom out again and again on a rectangle of a few pixels: the window grows by about a
    // hundred times each time until doubles would no longer hold it; then the view stays.
    ViewWindow v = picture();
    int refused = 0;
    for (int i = 0; i < 400; ++i)
        if (!ZoomOut(v, 200, 150, 203, 153)) ++refused;
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(finite(v));
    EXPECT_GT(v.Scale, 0);
    // Now pan a long way at that scale, and zoom back in at the far corners of the 16-bit range.
    for (int i = 0; i < 1000; ++i) Pan(v, 2);
    EXPECT_TRUE(finite(v));
    ZoomIn(v, -32768, -32768, 32767, 32767);
    EXPECT_TRUE(finite(v));
    EXPECT_GT(v.Scale, 0);

    // Zoom in again and again: the window never gets below 0.5 m across.
    v = picture();
    for (int i = 0; i < 50; ++i) ZoomIn(v, 100, 75, 300, 225);  // half the view each way
    EXPECT_GE(v.Xmax - v.Xmin, 0.5 - kEps);
    EXPECT_GE(v.Ymax - v.Ymin, 0.5 - kEps);
    EXPECT_LT(v.Ymax - v.Ymin, 0.9);
    // Many pans in one direction at the finest scale.
    for (int i = 0; i < 100000; ++i) Pan(v, 3);
    EXPECT_TRUE(finite(v));
    i16 px, py;
    WorldToPixel(v, 0, 0, px, py);
    EXPECT_EQ(px, 32767);
}

TEST(SectionViewWhole, WholeSectionReturnsToTheFittedSection) {
    const ProjectData d = qpx_test_models::TemplateProject();
    SectionModel m;
    ViewWindow v;
    DrawSection(d, {0, 0, 473, 385}, m, v);
    const ViewWindow fitted = v;
    ASSERT_TRUE(ZoomIn(v, 100, 100, 200, 160));
    ASSERT_TRUE(Pan(v, 0));
    ASSERT_TRUE(ZoomOut(v, 10, 10, 30, 30));
    WholeSection(m, v);
    expect_same_window(v, fitted);
}

}  // namespace
