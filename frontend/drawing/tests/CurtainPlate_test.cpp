// The shape check of the curtain plate: derived Type-1 widths, outline points, fit, the pile
// circles and the dimensioning, checked by the primitives drawn on a recording canvas.
#include "CurtainPlate.h"
#include "inp_gaib.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using qpx::CurtainInput;
using vbui::DrawOp;

namespace {

constexpr int kW = 740, kH = 400;

// Keeps every circle asked for, the radius-0 ones too, which the canvas itself leaves out.
struct CircleCall {
    int cx, cy, r;
};
class CircleLog : public vbui::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    void Circle(int cx, int cy, int r) override {
        calls.push_back({cx, cy, r});
        RecordingCanvas::Circle(cx, cy, r);
    }
    std::vector<CircleCall> calls;
};

struct Drawn {
    CircleLog canvas{kW, kH};
    qpx::CurtainDrawing result;
    std::vector<DrawOp> of(DrawOp::Kind k) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : canvas.ops())
            if (op.kind == k) out.push_back(op);
        return out;
    }
    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const DrawOp& op : of(DrawOp::Print)) out.push_back(op.text);
        return out;
    }
    // The green lines: extension and dimension lines with their heads.
    std::vector<DrawOp> green() const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : of(DrawOp::Line))
            if (op.color == 10) out.push_back(op);
        return out;
    }
    bool hasLine(int x1, int y1, int x2, int y2) const {
        for (const DrawOp& op : of(DrawOp::Line))
            if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
        return false;
    }
};

Drawn draw(const CurtainInput& in) {
    Drawn d;
    d.result = qpx::DrawCurtainPlate(d.canvas, in, 9, 12);
    return d;
}

CurtainInput type(int t, double a, double b, double c, double d, double e, double n, double g = 0) {
    CurtainInput in;
    in.type = t, in.a = a, in.b = b, in.c = c, in.d = d, in.e = e, in.n = n, in.g = g;
    in.p = 0.5, in.pileDiameter = 800, in.pileThickness = 12;
    return in;
}

// The pixel points of an outline, as the drawing maps them.
std::vector<std::pair<int, int>> pixels(const CurtainInput& in) {
    const qpx::CurtainOutline o = qpx::CurtainOutlinePoints(in);
    qpx::CurtainFit fit;
    EXPECT_TRUE(qpx::FitCurtainOutline(o, kW, kH, fit));
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < o.count; ++i) {
        int x = 0, y = 0;
        EXPECT_TRUE(fit.px(o.X[i], x) && fit.py(o.Y[i], y));
        out.emplace_back(x, y);
    }
    return out;
}

// The bottom width by hand: w = 2 (b/2) tan(atan(n)/2), 2w to a tenth, halved, an odd count of
// tenths up to the next even one. The shape check and the calculation derive the same plate.
TEST(CurtainType1Geometry, TheDrawnPlateIsTheCalculatedOne) {
    struct Case { double a, b, n, d, e; } cases[] = {
        {2, 1, 0.5, 0.25, 2.0},     // w 0.2361, 2w 0.472 -> 0.5, r 0.25: two tenths, even, stays
        {1, 1, 1, 0.4, 1.0},        // w 0.4142, 2w 0.828 -> 0.8, r 0.4
        {0.4, 0.2, 1, 0.2, 0.2},    // 2w 0.166 -> 0.2, r 0.1: one tenth, odd, up to 0.2
        {0.8, 1.6, 2.5, 1.2, 0.64}, // w 1.0833, 2w 2.167 -> 2.2, r 1.1: odd, up to 1.2
        {9.0, 1.6, 2.5, 1.2, 0.64}, // the slab's height plays no part
        {1, 2, 1, 0.85, 2.0},       // 2w 1.657 -> 1.7, r 0.85: eight tenths, even, stays
    };
    for (const Case& c : cases) {
        double d = -1, e = -1;
        qpx::CalcType1Geometry(c.b, c.n, d, e);
        EXPECT_NEAR(d, c.d, 1e-12) << c.a << " " << c.b << " " << c.n;
        EXPECT_NEAR(e, c.e, 1e-12) << c.a << " " << c.b << " " << c.n;
        // The calculation's dimensions: c, a, b, the slope in the place of d, e.
        double dim[7] = {3.0, c.a, c.b, c.n, 0, 0, 0};
        kei_cw_sun(dim);
        EXPECT_NEAR(dim[3], c.d, 1e-12) << "engine " << c.a << " " << c.b << " " << c.n;
        EXPECT_NEAR(dim[4], c.e, 1e-12) << "engine " << c.a << " " << c.b << " " << c.n;
    }
}

// The plate of a 0.8, b 1.6, c 3.0, n 2.5 as drawn: its area less the hole of a 1.0 m pile is the
// 4.559 m2 that the report's weight uses (2.4 + (1.2 + 0.64) x 1.6 - pi/4 = 4.5586).
TEST(CurtainOutline, TypeOneAreaIsTheWeighedArea) {
    const qpx::CurtainOutline o = qpx::CurtainOutlinePoints(type(1, 0.8, 1.6, 3.0, 0, 0, 2.5));
    double twice = 0;
    for (int i = 0; i < o.count; ++i) {
        const int j = (i + 1) % o.count;
        twice += o.X[i] * o.Y[j] - o.X[j] * o.Y[i];
    }
    EXPECT_NEAR(std::fabs(twice) / 2, 5.344, 1e-9);
    EXPECT_NEAR(std::fabs(twice) / 2 - std::acos(-1.0) / 4, 4.559, 0.0005);
    EXPECT_NEAR(o.X[4] - o.X[5], 1.2, 1e-12);
}

TEST(CurtainOutline, PointsOfEachType) {
    struct Case {
        CurtainInput in;
        std::vector<std::pair<double, double>> pts;
    } cases[] = {
        {type(2, 1, 2, 5, 1, 1, 9), {{0, 3}, {5, 3}, {5, 2}, {4, 2}, {3, 0}, {2, 0}, {1, 2}, {0, 2}}},
        // Type-1 ignores the typed d and e: d 0.25 and e 2.0 from b 1, n 0.5.
        {type(1, 2, 1, 6, 9, 9, 0.5), {{0, 3}, {6, 3}, {6, 1}, {5.125, 1}, {3.125, 0}, {2.875, 0}, {0.875, 1}, {0, 1}}},
        // Type-3: b only lifts the slab; d, e, n and g play no part.
        {type(3, 1, 5, 4, 7, 7, 7, 7), {{0, 6}, {4, 6}, {4, 5}, {0, 5}}},
        {type(4, 1, 3, 6, 2, 0.5, 0.5),
         {{0, 4}, {6, 4}, {6, 3}, {5, 3}, {4.5, 2.5}, {4.5, 0.5}, {4, 0}, {2, 0}, {1.5, 0.5}, {1.5, 2.5}, {1, 3}, {0, 3}}},
        {type(5, 1, 2, 1, 6, 2, 1, 0.5),
         {{0, 4}, {6, 4}, {6, 3}, {4.5, 3}, {4, 2.5}, {4, 1.5}, {4.5, 1}, {5, 1}, {5, 0}, {1, 0}, {1, 1}, {1.5, 1},
          {2, 1.5}, {2, 2.5}, {1.5, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        const qpx::CurtainOutline o = qpx::CurtainOutlinePoints(c.in);
        ASSERT_EQ(o.count, static_cast<int>(c.pts.size())) << "type " << c.in.type;
        for (int i = 0; i < o.count; ++i) {
            EXPECT_NEAR(o.X[i], c.pts[i].first, 1e-12) << "type " << c.in.type << " P" << i;
            EXPECT_NEAR(o.Y[i], c.pts[i].second, 1e-12) << "type " << c.in.type << " P" << i;
        }
    }
}

TEST(CurtainOutline, RequiredDimensions) {
    struct Case { int type; double a, b, c, d, n; bool present; } cases[] = {
        {1, 1, 1, 1, 0, 1, true},          {1, 1, 1, 1, 1, 0.00009, false}, {1, 1, 1, 1, 1, 0.0001, true},
        {1, 1, 1, 1, 1, -0.0001, true},    {2, 1, 1, 1, 0, 1, false},       {2, 1, 1, 1, 1, 0, true},
        {3, 1, 0, 1, 0, 0, true},          {3, 1, 0, 0.00009, 0, 0, false}, {4, 1, 0, 0, 1, 0, true},
        {4, 1, 1, 1, 0, 1, false},         {5, 0, 1, 1, 1, 1, false},       {5, 1, 0, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        const CurtainInput in = type(c.type, c.a, c.b, c.c, c.d, 0, c.n);
        EXPECT_EQ(qpx::CurtainDimensionsPresent(in), c.present) << "type " << c.type;
        // A shape that cannot be drawn leaves a cleared picture, never an old drawing.
        const Drawn d = draw(in);
        EXPECT_EQ(d.result.drawn, c.present);
        if (!c.present) {
            ASSERT_EQ(d.canvas.ops().size(), 1u);
            EXPECT_EQ(d.canvas.ops()[0].kind, DrawOp::Cls);
        }
    }
}

TEST(CurtainFit, TallOutlineAtLeftMarginWideOneFillsTheWidthCentred) {
    // Tall: the height decides the scale; the outline starts at 100 and leaves space right.
    auto tall = pixels(type(3, 10, 0, 1, 0, 0, 0));
    EXPECT_EQ(tall[0].first, 100);
    EXPECT_LT(tall[1].first, kW - 300);
    EXPECT_EQ(tall[0].second, 50);
    EXPECT_EQ(tall[2].second, kH - 50);
    // Wide: from 100 to the right margin of 50, centred up and down.
    auto wide = pixels(type(3, 1, 0, 10, 0, 0, 0));
    EXPECT_EQ(wide[0].first, 100);
    EXPECT_NEAR(wide[1].first, kW - 50, 1);
    EXPECT_NEAR(wide[0].second + wide[2].second, kH, 2);
    EXPECT_GT(wide[0].second, 100);
}

TEST(CurtainFit, ExtentsStayWithTheDrawing) {
    const Drawn d = draw(type(4, 1, 3, 6, 2, 0.5, 0.5));
    EXPECT_EQ(d.result.fit.Xmin, 0);
    EXPECT_EQ(d.result.fit.Xmax, 6);
    EXPECT_EQ(d.result.fit.Ymin, 0);
    EXPECT_EQ(d.result.fit.Ymax, 4);
}

TEST(CurtainDrawing, OutlineClosedInWhiteAfterClearing) {
    const Drawn d = draw(type(3, 1, 0, 4, 0, 0, 0));
    const auto& ops = d.canvas.ops();
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, DrawOp::Cls);
    const auto p = pixels(type(3, 1, 0, 4, 0, 0, 0));
    for (int i = 0; i < 4; ++i) {
        const DrawOp& l = ops[static_cast<size_t>(1 + i)];
        EXPECT_EQ(l.kind, DrawOp::Line);
        EXPECT_EQ(l.color, 15);
        EXPECT_EQ(std::make_pair(l.x1, l.y1), p[static_cast<size_t>(i)]);
        EXPECT_EQ(std::make_pair(l.x2, l.y2), p[static_cast<size_t>((i + 1) % 4)]);
    }
}

TEST(CurtainDrawing, PileCircles) {
    struct Case { double p, D, t; } cases[] = {
        {0.5, 800, 12},   // two circles, the second smaller
        {50, 800, 12},    // far below the plate: drawn all the same
        {0.5, 800, 800},  // D = t: the second has radius 0
        {0.5, 800, 900},  // t > D: no second circle
        {0.5, 0, 0},      // no pile data: two of radius 0
        {0.5, 1e9, 0},    // radius beyond 16 bits: left out
        {1e9, 800, 12},   // centre beyond 16 bits: left out
    };
    const size_t count[] = {2, 2, 2, 1, 2, 0, 0};
    for (size_t k = 0; k < std::size(cases); ++k) {
        CurtainInput in = type(3, 1, 0, 4, 0, 0, 0);
        in.p = cases[k].p, in.pileDiameter = cases[k].D, in.pileThickness = cases[k].t;
        const Drawn d = draw(in);
        const auto& circles = d.canvas.calls;
        ASSERT_EQ(circles.size(), count[k]) << "case " << k;
        const double zoom = d.result.fit.zoom;
        if (count[k] == 2) {
            EXPECT_EQ(circles[0].r, static_cast<int>(std::floor(in.pileDiameter / 2000 * zoom)));
            EXPECT_EQ(circles[1].r, static_cast<int>(std::floor((in.pileDiameter - in.pileThickness) / 2000 * zoom)));
            int cx = 0, cy = 0;
            ASSERT_TRUE(d.result.fit.px(2.0, cx) && d.result.fit.py(1.0 - in.p, cy));
            for (const CircleCall& c : circles) EXPECT_EQ(std::make_pair(c.cx, c.cy), std::make_pair(cx, cy));
        }
    }
}

TEST(CurtainDimensions, TypeThreeShowsWidthAndThicknessOnly) {
    const Drawn d = draw(type(3, 1.5, 7, 4, 9, 9, 9, 9));
    EXPECT_EQ(d.texts(), (std::vector<QString>{"4.000", "1.500"}));
    const auto p = pixels(type(3, 1.5, 7, 4, 9, 9, 9, 9));
    const auto prints = d.of(DrawOp::Print);
    // Above the middle of the top edge, 32 pixels up; left of the height line.
    EXPECT_EQ(prints[0].x1, static_cast<int>(std::nearbyint((p[0].first + p[1].first) / 2.0 - 15)));
    EXPECT_EQ(prints[0].y1, p[0].second - 32);
    EXPECT_EQ(prints[1].x1, p[0].first - 20 - 30 - 2);
    EXPECT_EQ(prints[0].color, 15);
}

TEST(CurtainDimensions, BottomValuesAddUpToTheWidth) {
    const CurtainInput cases[] = {
        type(1, 2, 1, 6, 0, 0, 0.5),
        type(2, 1, 2, 5, 1.2, 0.7, 0),
        type(4, 1, 3, 6, 2, 0.5, 0.5),
    };
    for (const CurtainInput& in : cases) {
        const Drawn d = draw(in);
        const auto t = d.texts();
        // Above, then the heights on the left (one for Types 1 and 2, four for Type-4).
        const size_t first = in.type == 4 ? 5 : 3;
        ASSERT_EQ(t.size(), first + (in.type == 4 ? 7u : 5u)) << "type " << in.type;
        double sum = 0;
        for (size_t i = first; i < t.size(); ++i) sum += t[i].toDouble();
        EXPECT_NEAR(sum, in.c, 1e-9) << "type " << in.type;
    }
}

TEST(CurtainDimensions, TypeOneShowsTheDerivedWidths) {
    const Drawn d = draw(type(1, 2, 1, 6, 5, 5, 0.5));
    const auto t = d.texts();
    // c, a, b, then from right to left: margin, e, d, e, margin.
    EXPECT_EQ(t, (std::vector<QString>{"6.000", "2.000", "1.000", "0.875", "2.000", "0.250", "2.000", "0.875"}));
    // The bottom width under the plate is the calculation's 1.200, not the 1.600 of (a+b)/2.
    EXPECT_EQ(draw(type(1, 0.8, 1.6, 3.0, 0, 0, 2.5)).texts(),
              (std::vector<QString>{"3.000", "0.800", "1.600", "0.260", "0.640", "1.200", "0.640", "0.260"}));
}

TEST(CurtainDimensions, TypeTwoWithoutSlopes) {
    const CurtainInput in = type(2, 1, 2, 5, 1, 0, 0);
    const Drawn d = draw(in);
    EXPECT_EQ(d.texts(), (std::vector<QString>{"5.000", "1.000", "2.000", "2.000", "1.000", "2.000"}));
    const auto p = pixels(in);
    // No extension line at P3 and P6, which share their columns with P4 and P5.
    const int bottom = p[4].second + 24;
    for (int i : {3, 6}) EXPECT_FALSE(d.hasLine(p[static_cast<size_t>(i)].first, p[static_cast<size_t>(i)].second + 4,
                                                p[static_cast<size_t>(i)].first, bottom)) << "P" << i;
    for (int i : {2, 4, 5, 7}) EXPECT_TRUE(d.hasLine(p[static_cast<size_t>(i)].first, p[static_cast<size_t>(i)].second + 4,
                                                     p[static_cast<size_t>(i)].first, bottom)) << "P" << i;
}

TEST(CurtainDimensions, WidthWithinOnePixelColumnIsLeftOut) {
    // e = 0.001 m on a 10 m plate: under a pixel, so the slopes get no value although not zero.
    const CurtainInput in = type(2, 1, 2, 10, 2.02, 0.001, 0);
    ASSERT_EQ(pixels(in)[3].first, pixels(in)[4].first);
    ASSERT_EQ(pixels(in)[5].first, pixels(in)[6].first);
    const auto t = draw(in).texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), QString("0.001")), 0);
    EXPECT_EQ(t.size(), 6u);
}

TEST(CurtainDimensions, NegativeMarginDrawnRightToLeft) {
    // The body 2.2 m wide under a 2 m slab: each margin is -0.100.
    const CurtainInput in = type(2, 1, 2, 2, 2, 0.1, 0);
    const Drawn d = draw(in);
    const auto t = d.texts();
    EXPECT_EQ(t.front(), "2.000");
    EXPECT_EQ(t[3], "-0.100");
    EXPECT_EQ(t.back(), "-0.100");
    const auto p = pixels(in);
    const int y = p[4].second + 20;
    // From P3 to P2 with P3 right of P2: the line runs right to left.
    EXPECT_GT(p[3].first, p[2].first);
    EXPECT_TRUE(d.hasLine(p[3].first, y, p[2].first, y));
}

TEST(CurtainDimensions, TypeFourWithoutHaunches) {
    const CurtainInput in = type(4, 1, 3, 6, 2, 0.5, 0);
    const Drawn d = draw(in);
    const auto p = pixels(in);
    // The f height has no length: a point with the heads of a vertical line, and 0.000 beside it.
    const int x = p[0].first - 20;
    EXPECT_TRUE(d.hasLine(x, p[10].second, x, p[9].second));
    EXPECT_TRUE(d.hasLine(x - 3, p[10].second + 7, x, p[10].second));
    const auto t = d.texts();
    EXPECT_EQ(t, (std::vector<QString>{"6.000", "1.000", "0.000", "2.500", "0.500", "1.500", "0.500", "2.000", "0.500",
                                       "1.500"}));
}

TEST(CurtainDimensions, TypeFiveValuesAsTypedAndZeroFootWithVerticalHeads) {
    const Drawn full = draw(type(5, 1, 2, 1, 6, 2, 1, 0.5));
    EXPECT_EQ(full.texts(), (std::vector<QString>{"6.000", "1.000", "2.000", "1.000", "1.000", "2.000", "1.000", "0.500",
                                                  "0.500", "0.500", "0.500"}));
    const CurtainInput in = type(5, 1, 2, 1, 6, 2, 0, 0.5);
    const Drawn d = draw(in);
    const auto p = pixels(in);
    const int y = p[9].second + 20;
    ASSERT_EQ(p[9].first, p[12].first);
    // x1 = x2 decides the heads: vertical ones on a horizontal dimension of no length.
    EXPECT_TRUE(d.hasLine(p[9].first - 3, y + 7, p[9].first, y));
    EXPECT_EQ(d.texts()[4], "0.000");
    EXPECT_EQ(d.texts()[6], "0.000");
}

TEST(CurtainDimensions, SixCharacterValueEndsTwoPixelsLeftOfTheLine) {
    const Drawn d = draw(type(3, 12.5, 0, 40, 0, 0, 0));
    const auto prints = d.of(DrawOp::Print);
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[1].text, "12.500");
    const auto p = pixels(type(3, 12.5, 0, 40, 0, 0, 0));
    EXPECT_EQ(prints[1].x1 + 36, p[0].first - 20 - 2);
}

TEST(CurtainDrawing, AbsurdInputClearsOrDrawsWithinThePicture) {
    const CurtainInput cases[] = {
        type(3, 1e300, 0, 1e300, 0, 0, 0),
        type(3, 1e308, 1e308, 1e308, 0, 0, 0),
        type(2, -1, -2, -5, -1, -1, 0),
        type(4, 1, 1, 1, 1, 1e6, 1e-6),
        type(5, 1, -3, 2, 1, 4, -2, 7),
        type(1, 1, 1, 1, 0, 0, -1e-4),
    };
    for (const CurtainInput& in : cases) {
        const Drawn d = draw(in);
        for (const DrawOp& op : d.of(DrawOp::Line)) {
            EXPECT_TRUE(op.x1 >= -32768 && op.x1 <= 32767 && op.y1 >= -32768 && op.y1 <= 32767);
        }
        if (d.result.drawn) {
            for (const DrawOp& op : d.of(DrawOp::Line))
                if (op.color == 15) {
                    EXPECT_TRUE(op.x1 >= 0 && op.x1 <= kW && op.y1 >= 0 && op.y1 <= kH) << op.x1 << "," << op.y1;
                }
        }
    }
    // A picture too small for its margins stays cleared.
    vbui::RecordingCanvas small(140, 90);
    EXPECT_FALSE(qpx::DrawCurtainPlate(small, type(3, 1, 0, 1, 0, 0, 0), 9, 12).drawn);
}

}  // namespace
