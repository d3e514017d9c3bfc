// Where a pile's tip and head lie in the vertical: the depth of a point of a raked axis, the tip
// level against the seabed, and the embedment left to the head in the concrete.
#include "pile_rules.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PileDepth, ThePointsOfTheAxisProjectedOnTheVertical) {
    // The template's pile: 30 m with 1 m embedded under a bottom at +2.5, so 29 m below it.
    struct Case { double below, angle, depth, tol; };
    const Case cases[] = {
        {29.0, 0.0, 29.0, 0.0},                      // rake 0: the whole length, exactly
        {29.0, 10.0, 28.55942484, 1e-8},             // 29 cos 10
        {29.0, -10.0, 28.55942484, 1e-8},            // a landward rake reaches as deep
        {20.0, 60.0, 10.0, 1e-9},                    // cos 60 = 1/2, up to the literal's last bits
        {0.0, 17.8, 0.0, 0.0},                       // the point at the head
        {-0.5, 0.0, -0.5, 0.0},                      // above the embedment's end: inside the concrete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.below << " m at " << c.angle << " deg");
        EXPECT_NEAR(pile_rules::axis_depth(c.below, c.angle), c.depth, c.tol);
        // The tip level is the bottom less the depth of the length below the embedment.
        EXPECT_EQ(pile_rules::tip_level(2.5, c.below + 1.0, 1.0, c.angle), 2.5 - pile_rules::axis_depth(c.below, c.angle));
    }
    // Either way of raking gives the same bits, so the two piles of a symmetric bent agree.
    for (double a : {0.001, 5.0, 14.0, 17.8, 30.0})
        EXPECT_EQ(pile_rules::axis_depth(28.5, a), pile_rules::axis_depth(28.5, -a)) << a;
}

TEST(PileDepth, ATipAtTheSeabedStandsInTheGround) {
    // Bottom +2.5, seabed -10: 12.5 m of the pile below the embedment reach the seabed.
    struct Case { double length, embed, angle; bool above; };
    const Case cases[] = {
        {13.5, 1.0, 0.0, false},      // exactly at the seabed
        {13.499, 1.0, 0.0, true},     // a millimetre short
        {14.5, 2.0, 0.0, false},      // the embedment is not in the ground
        {14.5, 2.001, 0.0, true},
        // 25 cos 60 comes out a few 1e-11 m short of 12.5 with the calculation's constant: still
        // at the seabed.
        {26.0, 1.0, 60.0, false},
        {26.0, 1.0, -60.0, false},
        {25.99, 1.0, 60.0, true},
        {14.0, 1.0, 30.0, true},      // long enough upright, too short raked: 13 cos 30 = 11.26
    };
    for (const Case& c : cases)
        EXPECT_EQ(pile_rules::tip_above_seabed(2.5, -10.0, c.length, c.embed, c.angle), c.above)
            << c.length << " m, embedded " << c.embed << ", at " << c.angle << " deg";
}

TEST(PileDepth, TheVerticalEmbedmentOfACutOrUncutHead) {
    // A 1.8 m pile embedded 1 m: a level cut takes half the diameter times sin(angle) off a raked head.
    const double c10 = std::cos(10.0 * pile_rules::kDegRad), s10 = std::sin(10.0 * pile_rules::kDegRad);
    struct Case { double embed, angle; bool cut; double want; };
    const Case cases[] = {
        {1.0, 0.0, false, 1.0},
        {1.0, 0.0, true, 1.0},                        // an upright head loses nothing to the cut
        {1.0, 10.0, false, c10},
        {1.0, 10.0, true, c10 - s10 * 0.9},
        {1.0, -10.0, true, c10 - s10 * 0.9},          // raked landward, the same loss
        {0.1, 30.0, true, 0.1 * std::sqrt(3.0) / 2.0 - 0.45},   // cut away entirely: negative
    };
    for (const Case& c : cases)
        EXPECT_NEAR(pile_rules::vertical_embedment(c.embed, c.angle, 1.8, c.cut), c.want, 1e-9)
            << c.embed << " at " << c.angle << (c.cut ? " cut" : "");
}
