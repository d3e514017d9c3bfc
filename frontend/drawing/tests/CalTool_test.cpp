// The plane geometry of the section view: crossings, offsets and clipping, with their
// degenerate cases.
#include "CalTool.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qpx::CalTool;

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

TEST(CalTool, CrossPointReportsWhichSegmentsHoldTheCrossing) {
    struct Case {
        Seg a, b;
        double x, y;
        int result;
    };
    const std::vector<Case> cases = {
        {{0, 0, 2, 0}, {1, -1, 1, 1}, 1, 0, 0},  // inside both
        {{0, 0, 1, 0}, {3, -1, 3, 1}, 3, 0, 1},  // beyond the first
        {{0, 0, 2, 0}, {1, 1, 1, 2}, 1, 0, 2},   // beyond the second
        {{0, 0, 1, 0}, {3, 1, 3, 2}, 3, 0, 3},   // beyond both
        {{0, 0, 2, 0}, {2, 0, 2, 5}, 2, 0, 0},   // the ends count as on the segment
        {{0, 0, 4, 4}, {0, 4, 4, 0}, 2, 2, 0},
    };
    for (const auto& c : cases) {
        double x = 99, y = 99;
        EXPECT_EQ(CrossPoint(c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2, c.b.y2, x, y), c.result)
            << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}

TEST(CalTool, CrossPointOfParallelOrDegenerateLinesLeavesTheOutputs) {
    const std::vector<std::pair<Seg, Seg>> cases = {
        {{0, 0, 1, 0}, {0, 1, 5, 1}},   // parallel
        {{0, 0, 1, 1}, {2, 2, 3, 3}},   // on one line
        {{1, 1, 1, 1}, {0, 0, 5, 3}},   // zero length
        {{0, 0, 5, 3}, {2, 2, 2, 2}},
    };
    for (const auto& [a, b] : cases) {
        double x = 7, y = 8;
        EXPECT_EQ(CrossPoint(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y), -1);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
}

TEST(CalTool, OffsetPointLiesLeftOfTheDirectionForPositiveDistance) {
    struct Case {
        Seg s;
        double dist, x, y;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, -1}, 1, 1, -1},    // downwards: left is +x
        {{0, 0, 0, -1}, -1, -1, -1},
        {{0, 0, 0, 1}, 1, -1, 1},     // upwards: left is -x
        {{0, 0, 2, 0}, 0.5, 2, 0.5},  // to the right: left is up; the length does not scale s
        {{1, 1, 4, 5}, 5, 0, 8},      // a 3-4-5 direction
    };
    for (const auto& c : cases) {
        double x = 99, y = 99;
        EXPECT_EQ(OffsetPoint(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.dist, x, y), 0);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    double x = 7, y = 8;
    EXPECT_EQ(OffsetPoint(3, 4, 3, 4, 1, x, y), -1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST(CalTool, ClipLineToTheRectangle) {
    // The rectangle 0..10 x 0..10.
    struct Case {
        const char* what;
        Seg in;
        int result;
        Seg out;
    };
    const std::vector<Case> cases = {
        {"inside", {1, 1, 9, 5}, 0, {1, 1, 9, 5}},
        {"on the border", {0, 0, 10, 10}, 0, {0, 0, 10, 10}},
        {"end outside right", {5, 5, 15, 5}, 0, {5, 5, 10, 5}},
        {"start outside below", {5, -5, 5, 5}, 0, {5, 0, 5, 5}},
        {"through, left found first", {-5, 5, 15, 5}, 0, {0, 5, 10, 5}},
        {"through, reversed", {15, 5, -5, 5}, 0, {0, 5, 10, 5}},
        {"through top and bottom", {5, 15, 5, -5}, 0, {5, 10, 5, 0}},
        {"missing", {-5, -5, -1, 20}, 1, {-5, -5, -1, 20}},
        {"on the top border's line", {-5, 10, 15, 10}, 0, {0, 10, 10, 10}},
        // The two corners are each reported by two edges: the visible part is the diagonal.
        {"through two corners", {-5, -5, 15, 15}, 0, {0, 0, 10, 10}},
        // Leaving through a corner keeps the inside end and stops at the corner.
        {"leaving through a corner", {5, 5, 15, 15}, 0, {5, 5, 10, 10}},
        {"entering through a corner", {-5, 15, 5, 5}, 0, {0, 10, 5, 5}},
        // An inside end on the border is a crossing too; the outside end goes to the far one.
        {"from the border out", {0, 5, 15, 5}, 0, {0, 5, 10, 5}},
    };
    for (const auto& c : cases) {
        Seg s = c.in;
        EXPECT_EQ(ClipLine(s.x1, s.y1, s.x2, s.y2, 0, 0, 10, 10), c.result) << c.what;
        EXPECT_DOUBLE_EQ(s.x1, c.out.x1) << c.what;
        EXPECT_DOUBLE_EQ(s.y1, c.out.y1) << c.what;
        EXPECT_DOUBLE_EQ(s.x2, c.out.x2) << c.what;
        EXPECT_DOUBLE_EQ(s.y2, c.out.y2) << c.what;
    }
}

}  // namespace
