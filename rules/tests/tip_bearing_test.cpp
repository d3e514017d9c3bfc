// The tip resistance of the in-excavation methods from the typed tip values, and the designs
// whose tip resists nothing.
#include "pile_joint.h"
#include "tip_bearing.h"

#include <gtest/gtest.h>

TEST(TipBearing, ResistanceOfEachMethodAndTreatment) {
    using namespace tip_bearing;
    struct Case { int method, treatment; double a, b, qd; };
    const Case cases[] = {
        {kFishingPort, 0, 1.0, 30.0, 6000.0},     // 200 eta N
        {kFishingPort, 0, 0.0, 30.0, 0.0},        // no plugging
        {kFishingPort, 0, 1.0, 0.0, 0.0},         // tip-resistance N 0
        {kFishingPort, 0, 0.1, 0.1, 2.0},         // the least typed values resist
        {kRoadBridge, 1, 2.0, 40.0, 4800.0},      // 300 a / 5 N
        {kRoadBridge, 1, 7.0, 40.0, 12000.0},     // a capped at 5
        {kRoadBridge, 1, 0.0, 40.0, 0.0},
        {kRoadBridge, 1, 2.0, 0.0, 0.0},
        {kRoadBridge, 2, 60.0, 0.0, 7500.0},      // 150 N, N capped at 50
        {kRoadBridge, 2, 0.0, 0.0, 0.0},
        {kRoadBridge, 3, 20.0, 0.0, 4000.0},      // 200 N
        {kRoadBridge, 3, 0.0, 0.0, 0.0},
        {kRoadBridge, 4, 0.0, 0.0, 3000.0},       // fixed: the typed values are not read
        {kRoadBridge, 5, 0.0, 0.0, 0.0},          // 3 qu
        {kRoadBridge, 5, 100.0, 0.0, 300.0},
        {kRoadBridge, 6, 0.0, 0.0, 5000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << "/" << c.treatment << " a " << c.a << " b " << c.b);
        EXPECT_EQ(excavation_qd(c.method, c.treatment, c.a, c.b), c.qd);
        EXPECT_EQ(tip_without_resistance(c.method, c.treatment, c.a, c.b), c.qd == 0.0);
    }
    // The driven pile's tip is judged elsewhere: a tip N of 0 there is never refused here.
    EXPECT_FALSE(tip_without_resistance(1, 0, 0.0, 0.0));
}

TEST(PileJoint, AVerticalEmbedmentLeftToJoin) {
    struct Case { double embed, angle, diameter; bool cut, nothing; };
    const Case cases[] = {
        {0.2, 20.0, 1.2, true, true},    // cos 20 x 0.2 = 0.188 < sin 20 x 0.6 = 0.205
        {0.2, 20.0, 1.2, false, false},  // uncut, the raked head keeps its embedment
        {0.2, -20.0, 1.2, true, true},   // either way of raking
        {0.3, 20.0, 1.2, true, false},   // 0.282 > 0.205
        {0.2, 0.0, 1.2, true, false},    // a vertical head loses nothing to the cut
        {0.0, 0.0, 1.2, false, true},    // no embedment at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(pile_joint::nothing_to_join(c.embed, c.angle, c.diameter, c.cut), c.nothing)
            << c.embed << " " << c.angle << " " << c.cut;
}
