// Which wall and steel a point or a section of a pile lies in, and the severity the severest
// place is chosen by.
#include "pile_wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using pile_wall::kAbove;
using pile_wall::kBelow;

constexpr int kA = 1 << kAbove, kB = 1 << kBelow, kBoth = kA | kB;

// SKK400 25 mm above, SKK490 19 mm below, typed 12.000 m with the embedment 1.000 m.
pile_wall::Pile changed(double typed = 12.0, double embed = 1.0) { return pile_wall::pile_of(typed, embed, 0.025, 0.019, 1, 2); }

TEST(PileWall, ChangePositionIsTheTypedOneLessTheEmbedmentToTheMillimetre) {
    const struct {
        double typed, embed, pos;
    } cases[] = {
        {13.2, 1.3, 11.9},     // 11.899999999999999 in binary
        {12.0, 1.0, 11.0},
        {1.0, 1.0, 0.0},       // at the embedment
        {8.1, 1.3, 6.8},
        {10.0006, 0.0, 10.001},
        {10.0005, 0.0, 10.0},   // a half goes to the even millimetre, as the element lengths do
    };
    for (const auto& c : cases) {
        const pile_wall::Pile p = changed(c.typed, c.embed);
        EXPECT_TRUE(p.change) << c.typed;
        EXPECT_EQ(p.pos, c.pos) << c.typed << " - " << c.embed;
    }
}

TEST(PileWall, PointsLieAboveBelowOrAtTheChange) {
    const pile_wall::Pile p = changed();   // the change 11.000 m below the superstructure bottom
    const pile_wall::Pile at_embedment = changed(1.0, 1.0);
    const pile_wall::Pile inside_embedment = changed(0.8, 1.0);
    const pile_wall::Pile none = pile_wall::pile_of(0.0, 1.0, 0.025, 0.019, 1, 2);
    const struct {
        const char* what;
        const pile_wall::Pile& pile;
        double x;
        int parts;
    } cases[] = {
        {"head", p, 0.0, kA},
        {"a millimetre above", p, 10.999, kA},
        {"a rounded sum of lengths just short of the change", p, 10.999 + 0.0009, kA},
        {"at the change", p, 11.0, kBoth},
        {"at the change by floating-point noise", p, 11.000000000000002, kBoth},
        {"a sum of rounded lengths at the change", p, 0.1 + 0.2 + 10.7, kBoth},
        {"a millimetre below", p, 11.001, kB},
        {"tip", p, 29.0, kB},
        {"change at the embedment: head", at_embedment, 0.0, kB},
        {"change at the embedment: below", at_embedment, 5.0, kB},
        {"change inside the embedment", inside_embedment, 0.0, kB},
        {"no change: head", none, 0.0, kA},
        {"no change: deep", none, 25.0, kA},
    };
    for (const auto& c : cases) EXPECT_EQ(pile_wall::parts_at(c.pile, c.x), c.parts) << c.what;
}

TEST(PileWall, ASectionLiesWhollyOnTheSideOfItsMiddle) {
    const pile_wall::Pile p = changed();
    const struct {
        const char* what;
        double x0, x1;
        int part;
    } cases[] = {
        {"ends a millimetre short of the change", 9.4, 10.999, kAbove},
        {"ends past the change by noise", 10.748, 11.000000000000002, kAbove},
        {"ends a millimetre past the change", 10.748, 11.001, kAbove},
        {"starts a millimetre above the change", 10.999, 12.587, kBelow},
        {"starts at the change", 11.0, 11.252, kBelow},
        {"short, just below", 11.0, 11.002, kBelow},
    };
    for (const auto& c : cases) EXPECT_EQ(pile_wall::section_part(p, c.x0, c.x1), c.part) << c.what;
    // A change at the embedment puts every section below it; without a change all are above.
    EXPECT_EQ(pile_wall::section_part(changed(1.0, 1.0), 0.0, 0.5), kBelow);
    EXPECT_EQ(pile_wall::section_part(pile_wall::pile_of(0.0, 1.0, 0.025, 0.0, 1, 2), 20.0, 21.0), kAbove);
}

TEST(PileWall, WallsAndSteelsOfEachPart) {
    const pile_wall::Pile p = changed();
    EXPECT_EQ(p.wall[kAbove], 0.025);
    EXPECT_EQ(p.wall[kBelow], 0.019);
    EXPECT_EQ(p.steel[kAbove], 1);
    EXPECT_EQ(p.steel[kBelow], 2);
    // Without a change the pile has one wall and one steel, whatever the second line holds.
    const pile_wall::Pile one = pile_wall::pile_of(-1.0, 1.0, 0.025, 0.0, 2, 1);
    EXPECT_FALSE(one.change);
    EXPECT_EQ(one.wall[kBelow], 0.025);
    EXPECT_EQ(one.steel[kBelow], 2);
    // Its weight is the upper wall's over the whole length (no part of it lies below a change).
    EXPECT_EQ(pile_wall::length_above(one, 29.0), 29.0);
}

// Boundaries of sections a millimetre or less apart, once rounded to the millimetre, are one.
TEST(PileWall, BoundariesAMillimetreApartAreOne) {
    const struct {
        double x0, x1;
        bool one;
    } cases[] = {
        {12.0, 12.0, true},     {12.0, 12.0005, true},  {12.0, 12.001, true},   {12.001, 12.0, true},
        {12.0, 12.002, false},  {12.0004, 12.0016, false}, {12.0006, 12.0014, true}, {5.077, 5.0783, true},
    };
    for (const auto& c : cases) EXPECT_EQ(pile_wall::one_boundary(c.x0, c.x1), c.one) << c.x0 << " " << c.x1;
}

TEST(PileWall, SeverityIsTheLargerOfTheRatioAndTheTensionCheck) {
    const struct {
        double ratio, sdif, sta, sev;
    } cases[] = {
        {0.8, 100.0, 140.0, 0.8},             // a pushed pile: the ratio governs
        {0.5, 150.0, 140.0, 150.0 / 140.0},   // a pulled pile: the tension side governs
        {-1.0, 70.0, 140.0, 0.5},             // no compression: ratio left at -1
        {0.9, 50.0, 0.0, 0.9},                // no allowable: the ratio alone
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(pile_wall::severity(c.ratio, c.sdif, c.sta), c.sev) << c.ratio;
}

}  // namespace

namespace pile_wall {
// A failing row shows the pile it got, field by field.
void PrintTo(const Pile& p, std::ostream* os) {
    *os << "{change " << p.change << " pos " << p.pos << " walls " << p.wall[kAbove] << "/" << p.wall[kBelow]
        << " steels " << p.steel[kAbove] << "/" << p.steel[kBelow] << "}";
}
}  // namespace pile_wall

namespace {

// The one record every reader asks, from the walls as typed: a change typed at more than 0 is
// one; a pile without one has its upper wall and steel in both parts, whatever the lower ones
// typed say, and writes 0 for its lower wall in the result files.
TEST(PileWall, TypedWallsGiveOnePileRecord) {
    struct Row {
        const char* what;
        double typed;        // change typed from the pile head, m
        pile_wall::Pile want;
        double written2;     // the lower wall the result files write, m
    };
    const Row rows[] = {
        {"no change typed", 0.0, {false, 0.0, {0.025, 0.025}, {1, 1}}, 0.0},
        {"a negative change is none", -1.0, {false, 0.0, {0.025, 0.025}, {1, 1}}, 0.0},
        {"a change below the embedment", 12.0, {true, 11.0, {0.025, 0.019}, {1, 2}}, 0.019},
        {"a change at the embedment", 1.0, {true, 0.0, {0.025, 0.019}, {1, 2}}, 0.019},
        {"a change inside the embedment", 0.5, {true, -0.5, {0.025, 0.019}, {1, 2}}, 0.019},
    };
    for (const Row& r : rows) {
        const pile_wall::Pile p = pile_wall::pile_of(r.typed, 1.0, 0.025, 0.019, 1, 2);
        const auto same = [](const pile_wall::Pile& a, const pile_wall::Pile& b) {
            return a.change == b.change && a.pos == b.pos && a.wall[0] == b.wall[0] && a.wall[1] == b.wall[1] &&
                   a.steel[0] == b.steel[0] && a.steel[1] == b.steel[1];
        };
        EXPECT_TRUE(same(p, r.want)) << r.what << ": got " << ::testing::PrintToString(p) << ", want "
                                     << ::testing::PrintToString(r.want);
        EXPECT_EQ(pile_wall::typed_change(r.typed), r.want.change) << r.what;
        EXPECT_EQ(pile_wall::written_wall2(p), r.written2) << r.what;
    }
}

}  // namespace
