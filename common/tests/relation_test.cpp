// A value against its limit: the printed digits show the side the computed value lies on.
#include "relation.h"

#include <gtest/gtest.h>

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
