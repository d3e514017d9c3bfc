// The engine's plane geometry: shared points, rotation into a segment's frame, line crossings.
#include "cp932.h"
#include "geom.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(SetXy, DuplicatesWithinOneMillionthAreFoundOthersAppended) {
    xy p{};
    // Around the origin the differences are exactly the values written.
    EXPECT_EQ(set_xy(p, 0.0, 0.0), 0);
    EXPECT_EQ(set_xy(p, 0.9e-6, -0.9e-6), 0);  // both closer than 1e-6
    EXPECT_EQ(set_xy(p, 1.0e-6, 0.0), 1);      // x differs by 1e-6: a new point
    EXPECT_EQ(set_xy(p, 0.0, -1.0e-6), 2);     // y differs by 1e-6: a new point
    EXPECT_EQ(p.n, 3);
    for (int i = 1; i <= 50; ++i) set_xy(p, i, -i);  // grows past any room it was given
    EXPECT_EQ(p.n, 53);
    EXPECT_EQ(p.y[52], -50.0);
}

TEST(RotPnt, RotationAndFrameOfASegment) {
    double x = 0, y = 0;
    rot_pnt(1.0, 2.0, 1.0, 0.0, std::numbers::pi / 2.0, x, y);
    EXPECT_NEAR(x, 1.0, 1e-15);
    EXPECT_NEAR(y, 3.0, 1e-15);
    double u = 0, v = 0;
    rot_pnt2(1.0, 1.0, std::numbers::pi / 4.0, 2.0, 2.0, u, v);  // on the axis
    EXPECT_NEAR(u, std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(v, 0.0, 1e-15);
    rot_pnt2(0.0, 0.0, 0.0, 3.0, 2.0, u, v);  // left of the axis is positive
    EXPECT_EQ(u, 3.0);
    EXPECT_EQ(v, 2.0);
}

TEST(CrsLine, VerticalHorizontalAndObliqueLines) {
    double x = 0, y = 0;
    EXPECT_EQ(crs_line(1.5, 7.0, std::numbers::pi / 2.0, 0.0, 2.0, 0.0, x, y), 0);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    // y = x and y = -x + 4 meet at (2, 2)
    crs_line(0.0, 0.0, std::numbers::pi / 4.0, 0.0, 4.0, -std::numbers::pi / 4.0, x, y);
    EXPECT_NEAR(x, 2.0, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_EQ(qpx_test::fatal_message([&] { crs_line(0, 0, 0.3, 1, 1, 0.3, x, y); }),
              sj("（crs_line）二直線が平行で交点が求められません"));
}
