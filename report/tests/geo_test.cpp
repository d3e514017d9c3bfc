// The drawings' plane geometry: line crossings, parallels, offsets beside a line, turned points.
#include "geo.h"

#include <gtest/gtest.h>

TEST(Geo, CrossPointCases) {
    struct Case {
        Pt p1, p2, p3, p4;
        int st;
        Pt want;
    };
    // The status is 0 when the crossing lies on both segments, 2 when it is off the second only
    // and 3 when it is off both. The crossing of the extended lines is given in each of these
    // cases.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {1, -1}, {1, 1}, 0, {1, 0}},        // end point counts as inside
        {{0, 0}, {1, 0}, {3, 1}, {3, 2}, 3, {3, 0}},         // beyond both segments
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}, 0, {0.5, 0.5}},
        {{0, 0}, {1, 0}, {0.5, 2}, {0.5, 1}, 2, {0.5, 0}},
    };
    for (const Case& c : cases) {
        Pt out{-7, -7};
        EXPECT_EQ(geo_cross_point(c.p1, c.p2, c.p3, c.p4, out), c.st);
        EXPECT_DOUBLE_EQ(out.x, c.want.x);
        EXPECT_DOUBLE_EQ(out.y, c.want.y);
    }
}

TEST(Geo, ParallelLinesLeaveOutput) {
    Pt out{-7, -8};
    EXPECT_EQ(geo_cross_point({-100, 1}, {100, 1}, {-100, 2}, {100, 2}, out), -1);
    EXPECT_EQ(out.x, -7);
    EXPECT_EQ(out.y, -8);
    // Two equal points give no direction to be perpendicular to, so this too returns -1 and leaves
    // the output alone.
    EXPECT_EQ(geo_perp_point({1, 1}, {1, 1}, 3, out), -1);
    EXPECT_EQ(out.x, -7);
}

TEST(Geo, PerpPointSides) {
    Pt out;
    // The result lies beside the second point, not the first. Going down from (0, 0) to (0, -10),
    // a positive distance goes towards +x and a negative one towards -x.
    EXPECT_EQ(geo_perp_point({0, 0}, {0, -10}, 1, out), 0);
    EXPECT_DOUBLE_EQ(out.x, 1);
    EXPECT_DOUBLE_EQ(out.y, -10);
    geo_perp_point({0, 0}, {0, -10}, -1, out);
    EXPECT_DOUBLE_EQ(out.x, -1);
    EXPECT_DOUBLE_EQ(out.y, -10);
}

TEST(Geo, Transform) {
    Pt out;
    geo_transform({3, 4}, {1, 1}, 1, 0, 1, {1, 1}, out);   // identity
    EXPECT_DOUBLE_EQ(out.x, 3);
    EXPECT_DOUBLE_EQ(out.y, 4);
    // The offset from the first centre is (2, 3); turned it is (3, -2), and adding the second
    // centre (1, 1) gives (4, -1).
    geo_transform({3, 4}, {1, 1}, 0, 1, 1, {1, 1}, out);   // quarter turn: (dx, dy) -> (dy, -dx)
    EXPECT_DOUBLE_EQ(out.x, 1 + 3);
    EXPECT_DOUBLE_EQ(out.y, 1 - 2);
    // The offset (2, 3) is halved to (1, 1.5) and then set at (10, 20).
    geo_transform({3, 4}, {1, 1}, 1, 0, 0.5, {10, 20}, out);   // scale and shift
    EXPECT_DOUBLE_EQ(out.x, 11);
    EXPECT_DOUBLE_EQ(out.y, 21.5);
}
