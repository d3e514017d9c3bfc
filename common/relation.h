// A value printed against its limit: judged on the computed numbers, and printed so that the
// relation its digits show is the verdict.
//
// A page, the results summary and the result window each print a check as "value sign limit".
// Printed with a fixed number of decimals, a value a hair's breadth from its limit prints like
// it ("1.000 < 1.000" for 0.99995, "1.000 > 1.000 OUT" for 1.000001), and a reader who judges
// the printed digits gets another verdict than the check. relate() judges the computed value
// and gives the value as many more decimals as show on which side of the limit it lies
// ("0.99995 < 1.000", "1.000001 > 1.000"); a limit whose own decimals hide the side (the value
// between the limit and its printed rounding) gains decimals too. A value equal to its limit
// prints equal to it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What passes: the value at most the limit (the convention: equal passes), the value below the
// limit (the curtain plate's crack width: equal fails), or the value at least the limit.
enum class Bound { at_most, below, at_least };

// Where the computed value lies against the limit.
enum class Side { less, equal, greater };

struct Relation {
    bool ok = true;          // the verdict, of the computed values
    Side side = Side::equal; // of the computed values, which the printed ones show too
    std::string value, limit;  // "%*.*f" in the C locale, right-aligned in the width asked for
    bool shown = true;       // the printed digits show the side (false only where a width was
                             // too narrow for the digits that would)
};

// value against limit, printed with value_decimals and limit_decimals decimals and right-aligned
// in value_width and limit_width columns (0: no width). A number gains decimals while it fits
// its width, until its text reads back as the number itself (a number without a width always
// shows its side so), and one wider than its width with the decimals asked for gives up
// decimals, down to exponent form for a whole part wider than its width: a page cuts a longer
// number to its field, and a cut number is worse than a relation shown with fewer decimals.
//
// exact, when given, is the side as the check judges it where the doubles cannot (a quotient of
// decimals exactly equal to its limit, decimal.h): the verdict follows it, and the digits show it.
Relation relate(double value, double limit, Bound bound, int value_decimals, int limit_decimals, int value_width = 0,
                int limit_width = 0, std::optional<Side> exact = std::nullopt);

// Whether a value on side of its limit passes under bound.
bool passes(Side side, Bound bound);

// The texts a results file gives a limit and the values another program judges against it:
// "%.<places>f" (the files' "%f"), with more decimals where those would show a value on another
// side of the limit than the computed one, or on it when it is not. A program that reads the
// file judges then the side the writer judged: 0.90000019 against 0.9 is written 0.9000002, not
// 0.900000. A value equal to the limit is written as the limit is.
struct KeptTexts {
    std::string limit;
    std::vector<std::string> values;   // in the order given
};
KeptTexts keep_sides(double limit, std::initializer_list<double> values, int places = 6);

// The side that two numbers of a results file show as they are written ("1514.100000" against
// "1514.1" is equal, "0.9000002" against "0.900000" greater), compared as the decimals they
// are, not as the doubles they convert to: the texts are what the writer made show its verdict.
// Each text is an optional sign, digits with at most one point; nullopt for any other text
// (an exponent form), which the caller compares as it can.
std::optional<Side> written_side(std::string_view value, std::string_view limit);
