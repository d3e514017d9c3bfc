// A value against its limit: the printed digits show the side the computed value lies on.
#include "relation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Each row worked out by hand from "%.*f" of the value: the fewest decimals whose printed number
// lies on the side of the printed limit that the computed value lies on.
TEST(Relation, ShowsTheSideOfTheComputedValue) {
    struct Case {
        double value, limit;
        Bound bound;
        int vd, ld, vw, lw;
        bool ok;
        const char *value_text, *limit_text;
    };
    const Case cases[] = {
        // A ratio against 1: just below, just above, and on it (equal passes).
        {0.99995, 1.0, Bound::at_most, 3, 3, 0, 0, true, "0.99995", "1.000"},
        {1.000001, 1.0, Bound::at_most, 3, 3, 0, 0, false, "1.000001", "1.000"},
        {1.000073, 1.0, Bound::at_most, 3, 3, 0, 0, false, "1.0001", "1.000"},
        {1.0, 1.0, Bound::at_most, 3, 3, 0, 0, true, "1.000", "1.000"},
        {1.010, 1.0, Bound::at_most, 3, 3, 6, 0, false, " 1.010", "1.000"},
        // The summary's six decimals, and the window's three in its cell.
        {1.0000004, 1.0, Bound::at_most, 6, 6, 0, 0, false, "1.0000004", "1.000000"},
        {0.99995, 1.0, Bound::at_most, 3, 3, 7, 0, true, "0.99995", "1.000"},
        // The joint's horizontal bearing stress just over its limit, in its field of five.
        {7.2047, 7.20, Bound::at_most, 2, 2, 5, 5, false, "7.205", " 7.20"},
        // No room for another decimal: the number is never cut, the form asked for stays.
        {12.2047, 12.20, Bound::at_most, 2, 2, 5, 5, false, "12.20", "12.20"},
        // A far value gives up decimals to fit its field, as every field of the pages does.
        {123.456, 7.2, Bound::at_most, 2, 2, 5, 5, false, "123.5", " 7.20"},
        {9999999.9, 880.0, Bound::at_least, 1, 3, 7, 8, true, "  1e+07", " 880.000"},
        // The crack width: equal fails.
        {0.2, 0.2, Bound::below, 6, 6, 0, 0, false, "0.200000", "0.200000"},
        {0.1999999, 0.2, Bound::below, 6, 6, 0, 0, true, "0.1999999", "0.200000"},
        // A lower limit (a capacity against its load).
        {0.9999, 1.0, Bound::at_least, 3, 3, 0, 0, false, "0.9999", "1.000"},
        {1.0, 1.0, Bound::at_least, 3, 3, 0, 0, true, "1.000", "1.000"},
        // A whole stress against an allowable with decimals: equal prints equal.
        {277.5, 277.5, Bound::at_most, 0, 2, 0, 0, true, "277.5", "277.50"},
        {277.3, 277.5, Bound::at_most, 0, 2, 0, 0, true, "277", "277.50"},
        // The limit's own rounding passes over the value: the limit gains a decimal.
        {277.48, 277.47, Bound::at_most, 1, 1, 0, 0, false, "277.5", "277.47"},
    };
    for (const Case& c : cases) {
        const Relation r = relate(c.value, c.limit, c.bound, c.vd, c.ld, c.vw, c.lw);
        EXPECT_EQ(r.ok, c.ok) << c.value << " " << c.limit;
        EXPECT_EQ(r.value, c.value_text) << c.value << " " << c.limit;
        EXPECT_EQ(r.limit, c.limit_text) << c.value << " " << c.limit;
    }
}

// A value a few ulps from its limit: the digits go as far as they must (the file's six decimals
// and no width), and never stop at digits equal to the limit's with the other verdict. With the
// side judged exactly in decimals (decimal.h), noise of the doubles prints equal, with the verdict
// of equality.
TEST(Relation, UlpsFromTheLimitAndExactSides) {
    const double one_up = 1.0 + 0x1p-52 * 2, one_down = 1.0 - 0x1p-53 * 3;
    struct Case {
        double value, limit;
        Bound bound;
        std::optional<Side> exact;
        bool ok;
        const char *value_text, *limit_text;
    };
    const Case cases[] = {
        {one_up, 1.0, Bound::at_most, std::nullopt, false, "1.0000000000000004", "1.000000"},
        {one_down, 1.0, Bound::at_most, std::nullopt, true, "0.9999999999999997", "1.000000"},
        {0.90000019, 0.9, Bound::at_most, std::nullopt, false, "0.9000002", "0.900000"},
        // 1.1 x 1.1 / 1.21 exactly 1: the doubles' 1.0000000000000002 prints 1, and passes.
        {1.1 * 1.1 / 1.21, 1.0, Bound::at_most, Side::equal, true, "1.000000", "1.000000"},
        {0.1 + 0.2, 0.3, Bound::at_most, Side::equal, true, "0.300000", "0.300000"},
        // The crack width equal to its limit fails, however its doubles lie.
        {0.035000000000000003, 0.035, Bound::below, Side::equal, false, "0.035000", "0.035000"},
        {0.0350004, 0.035, Bound::below, std::nullopt, false, "0.0350004", "0.035000"},
    };
    for (const Case& c : cases) {
        const Relation r = relate(c.value, c.limit, c.bound, 6, 6, 0, 0, c.exact);
        EXPECT_EQ(r.ok, c.ok) << c.value_text;
        EXPECT_TRUE(r.shown) << c.value_text;
        EXPECT_EQ(r.value, c.value_text);
        EXPECT_EQ(r.limit, c.limit_text);
    }
    // A width too narrow for the digits that show the side says so: the page's field is to be
    // widened, not the relation printed equal with the verdict OUT.
    const Relation narrow = relate(0.90000019, 0.9, Bound::at_most, 2, 2, 7, 5);
    EXPECT_FALSE(narrow.shown);
    EXPECT_FALSE(narrow.ok);
    const Relation wide = relate(0.90000019, 0.9, Bound::at_most, 2, 2, 9, 5);
    EXPECT_TRUE(wide.shown);
    EXPECT_EQ(wide.value, "0.9000002");
}

// A results file's texts of a limit and the values judged against it: read back, each value lies
// on the side of the limit's reading that the computed value lies on.
TEST(Relation, KeptSidesReadBackAsJudged) {
    struct Case {
        double limit;
        std::initializer_list<double> values;
        const char* limit_text;
        std::vector<std::string> value_texts;
    };
    const Case cases[] = {
        // The pulled joint's τvt just over 0.90, and a stress well within: "%f" for it.
        {0.9, {0.90000019, 0.5}, "0.900000", {"0.9000002", "0.500000"}},
        {0.9, {0.8999999999, 0.9}, "0.900000", {"0.8999999999", "0.900000"}},
        // A ratio against 1, a hair over.
        {1.0, {1.0 + 0x1p-52}, "1.000000", {"1.0000000000000002"}},
        // A limit whose "%f" passes over a value: the limit gains the decimals.
        {7.1999999, {7.19999995, 7.1999999}, "7.1999999", {"7.200000", "7.1999999"}},
    };
    for (const Case& c : cases) {
        const KeptTexts k = keep_sides(c.limit, c.values);
        EXPECT_EQ(k.limit, c.limit_text);
        EXPECT_EQ(k.values, c.value_texts);
        const double l = std::strtod(k.limit.c_str(), nullptr);
        size_t i = 0;
        for (double v : c.values) {
            const double back = std::strtod(k.values[i++].c_str(), nullptr);
            EXPECT_EQ(back < l, v < c.limit) << v;
            EXPECT_EQ(back > l, v > c.limit) << v;
        }
    }
}

// The side two written numbers show, as the decimals they are: trailing and leading zeros and
// the sign of a zero do not count, and two texts that convert to the same double still differ.
TEST(Relation, WrittenSidesAreTheDecimalsTheTextsHold) {
    const struct {
        const char *value, *limit;
        std::optional<Side> side;
    } cases[] = {
        {"1514.100000", "1514.1", Side::equal},
        {"1514.1000004", "1514.100000", Side::greater},
        {"0.9000002", "0.900000", Side::greater},
        {"0.8999999999", "0.900000", Side::less},
        {"-0.000000", "0", Side::equal},
        {"0.05", "0.5", Side::less},
        {"010.5", "10.50", Side::equal},
        {"-2.5", "-10", Side::greater},
        {"-10", "-2.5", Side::less},
        {"-1", "0.5", Side::less},
        // Beyond what a double tells apart: the texts still do.
        {"1.00000000000000000001", "1.000000", Side::greater},
        // No plain decimal: the caller compares otherwise.
        {"1e3", "1", std::nullopt},
        {"1.2.3", "1", std::nullopt},
        {"", "1", std::nullopt},
        {".", "1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(written_side(c.value, c.limit), c.side) << c.value << " / " << c.limit;
}
