// Numbers as the front end reads and formats them: prefixes, rounding, patterns, whole numbers.
#include "VbNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qpx;

// Checks, table by table, how text becomes a number, how a double becomes a 16- or 32-bit whole
// number, and how a number becomes text. Val takes the longest readable prefix and falls back to
// 0, while IsNumeric and TypedNumber judge the whole text and can refuse it. Two roundings stand
// side by side: the CInt family takes halves to the even neighbour, FormatPattern away from zero,
// so 12.5 gives 12 in one and "13" in the other. The tests share no data, only the process locale.
TEST(Val, ReadsTheLongestNumberPrefixSkippingBlanks) {
    struct Case { const char* text; double want; };
    const Case cases[] = {
        {"00 100.0", 100.0},  // blanks inside count for nothing
        {"", 0.0}, {"   ", 0.0}, {"-", 0.0}, {"abc", 0.0}, {".", 0.0},
        {"1.000", 1.0}, {"1e3", 1000.0}, {"1E+3", 1000.0}, {"2.5d-1", 0.25}, {"1e", 1.0},
        {"  -12.5xyz", -12.5}, {"+7", 7.0}, {".5", 0.5}, {"5.", 5.0}, {"- 3", -3.0},
        {"  12.000    $設計基準", 12.0},
        {"1e999", 0.0},          // an overflow is not a number
        {"inf", 0.0}, {"nan", 0.0}, {"0x10", 0.0},
        {"&H1F", 31.0}, {"&h1f", 31.0}, {" & H 10 ", 16.0}, {"&HFFFF", 65535.0}, {"&H1G", 1.0},
        {"&O17", 15.0}, {"&o8", 0.0}, {"&H", 0.0}, {"&X1", 0.0}, {"-&H10", 0.0},
    };
    // EXPECT_EQ on doubles is an exact ==, with no tolerance. The brackets in the message make
    // blank and empty texts visible when a case fails.
    for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.want) << "[" << c.text << "]";
}

// setlocale returns null when de_DE is not installed; the checks then run under the locale already
// in force. With it, the C library's decimal point is a comma, and a locale-bound reader would
// stop at "1".
TEST(Val, IgnoresTheProcessLocale) {
    // The Qt front end sets the user's locale; "1.5" must still be one and a half.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Val("1.5"), 1.5);
    EXPECT_EQ(FormatPattern(1.5, "0.000"), "1.500");
    // The locale belongs to the whole process, so leaving it set would reach later tests, such as
    // the strtod comparison under TypedNumber. The checks above are EXPECTs, which do not end the
    // test, so this line is reached even when they fail.
    if (old) std::setlocale(LC_NUMERIC, "C");
}

// The range is judged after rounding: 32767.5 goes to the even 32768 and is refused, while
// -32768.5 goes to the even -32768 and still fits. NaN gives no value either.
TEST(CInt, RoundsHalvesToEvenAndReportsOverflow) {
    struct Case { double v; std::optional<std::int16_t> want; };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.0, 1},
        {32767.0, 32767}, {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.0, -32768},
        {-32768.5, -32768}, {-32768.6, std::nullopt}, {1e10, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CInt(c.v), c.want) << c.v;
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(2147483647.5), std::nullopt);
    // Written as a difference because 2147483648 does not fit a 32-bit int, so its negated literal
    // would have a wider type.
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(CLng(12345.5), 12346);
}

// Stricter than Val: "12.5m" and "1 2" are refused although Val skips blanks and stops at a
// foreign character. Full-width digits are refused here but taken by TypedNumber.
TEST(IsNumeric, OnlyAWholeNumberWithBlanksAround) {
    struct Case { const char* text; bool want; };
    const Case cases[] = {
        {"1.5", true}, {" -12.25 ", true}, {"+7", true}, {".5", true}, {"5.", true}, {"1e3", true},
        {"2.5D-1", true}, {"0", true},
        {"", false}, {"   ", false}, {"-", false}, {".", false}, {"12.5m", false}, {"1 2", false},
        {"1e", false}, {"abc", false}, {"&H10", false}, {"1.2.3", false}, {"１２", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.text), c.want) << "[" << c.text << "]";
}

// Finite values beyond 16 bits stop at the nearer end, so 40000 gives 32767, but infinity and NaN
// give 0, not an end.
TEST(CIntSaturated, RoundsHalvesToEvenAndStopsAtTheEnds) {
    struct Case { double v; int want; };
    const Case cases[] = {{50.5, 50}, {51.5, 52}, {-2.5, -2}, {32767.4, 32767}, {32767.5, 32767},
                          {40000.0, 32767}, {-40000.0, -32768}, {-32768.6, -32768},
                          {std::numeric_limits<double>::infinity(), 0}, {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(CIntSaturated(c.v), c.want) << c.v;
}

TEST(FormatPattern, EveryPatternOfTheFormatAndTheDrawings) {
    struct Case { double v; const char* pattern; const char* want; };
    const Case cases[] = {
        {2, "0", "2"}, {0, "#0", "0"}, {1234567, "######0", "1234567"}, {-5, "0", "-5"},
        {1.5, "#0.000", "1.500"}, {-1.5, "#0.000", "-1.500"}, {0, "##0.000", "0.000"},
        {-12.5, "##0.000", "-12.500"}, {10, "#0.000", "10.000"}, {150, "#0.0", "150.0"},
        {0.0123456789, "#0.0000000", "0.0123457"}, {40, "0.0", "40.0"}, {1, "#0.000", "1.000"},
        {2.5, "+0.000", "+2.500"}, {0, "+0.000", "+0.000"}, {-1.25, "0.000", "-1.250"},
        {0.5, "#.000", ".500"},   // no "0" before the point: no integer digit
        {1.5, "0.00", "1.50"},    // an unknown pattern: its decimals count
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

// The decimal form counts, not the binary value: the double 2.675 lies slightly below its text,
// yet must give "2.68". The sign is settled after rounding, so -0.0004 in three decimals loses its
// minus.
TEST(FormatPattern, HalvesOfTheTypedFormRoundAwayFromZeroAndZeroHasNoSign) {
    struct Case { double v; const char* pattern; const char* want; };
    const Case cases[] = {
        {12.25, "#0.0", "12.3"}, {-12.25, "#0.0", "-12.3"}, {2.675, "0.00", "2.68"},
        {12.5, "0", "13"}, {13.5, "0", "14"}, {0.0005, "#0.000", "0.001"}, {1.0005, "#0.000", "1.001"},
        {9.9996, "#0.000", "10.000"}, {999.9995, "##0.000", "1000.000"}, {12.24999, "#0.0", "12.2"},
        {-0.0004, "#0.000", "0.000"}, {-0.0, "0.000", "0.000"}, {-0.4, "0", "0"}, {-0.0004, "+0.000", "+0.000"},
        {std::numeric_limits<double>::infinity(), "0.000", "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

// A box that the page shows with fewer decimals than its file field carries shows the value as
// typed: the page's decimals always, the file's further ones only where they are not zero.
TEST(FormatPattern, DecimalsAfterTheZerosShowOnlyWhereTheyAreNotZero) {
    // Rounding uses all decimals of the pattern before optional zeros are dropped: 15.9996 in
    // "##0.0##" becomes 16.000, then "16.0". Where every decimal is optional, the point goes too,
    // as in "200".
    struct Case { double v; const char* pattern; const char* want; };
    const Case cases[] = {
        {15.75, "##0.0##", "15.75"}, {15.8, "##0.0##", "15.8"}, {15, "##0.0##", "15.0"},
        {15.1255, "##0.0##", "15.126"}, {15.9996, "##0.0##", "16.0"}, {-0.125, "##0.0##", "-0.125"},
        {0.75, "##0.00#", "0.75"}, {0.7, "#0.0#", "0.7"}, {1.125, "#0.00#", "1.125"}, {1.1, "#0.00#", "1.10"},
        {200.4, "##0.###", "200.4"}, {200, "##0.###", "200"}, {-0.0004, "##0.###", "0"}, {180, "0.###", "180"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

// The digits are fewer than an exact round trip needs: 0.1 + 0.2 is stored as 0.30000000000000004
// but reads "0.3". Large and small values get no exponent.
TEST(CStr, ShortestPlainDecimal) {
    struct Case { double v; const char* want; };
    const Case cases[] = {{0.1, "0.1"}, {12.5, "12.5"}, {-3, "-3"}, {100000, "100000"}, {0, "0"},
                          {0.1 + 0.2, "0.3"}, {1e20, "100000000000000000000"}, {1.5e-7, "0.00000015"}};
    for (const Case& c : cases) EXPECT_EQ(CStr(c.v), c.want) << c.v;
}

TEST(TypedNumber, OneWholeNumberOrNothing) {
    // The optional keeps a refused text apart from a real 0: "abc" gives no value, an empty text
    // gives 0.0. Blanks may follow the sign but not split the digits.
    struct Case { const char* text; std::optional<double> want; };
    const Case cases[] = {
        {"5.5", 5.5}, {"-12.25", -12.25}, {"+7", 7.0}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
        {"2.5D-1", 0.25}, {"  12.000  ", 12.0}, {" - 3 ", -3.0}, {"\t4\t", 4.0},
        {"", 0.0}, {"   ", 0.0},                                     // empty reads 0, as before
        {"１２．５", 12.5}, {"－３", -3.0}, {"−３", -3.0}, {"＋１", 1.0},  // what an input method types
        {"　５　", 5.0}, {"1２.5", 12.5},
        {"abc", std::nullopt}, {"5,5", std::nullopt}, {"5.5m", std::nullopt}, {"800abc", std::nullopt},
        {"1 2", std::nullopt}, {"&H10", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"1e", std::nullopt}, {"--3", std::nullopt}, {"- -3", std::nullopt},
        {"1e999", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
        {"１２ｍ", std::nullopt}, {"5 .5", std::nullopt}, {"1e 3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedNumber(c.text), c.want) << "[" << c.text << "]";
    // Every number taken reads as the C library reads its half-width form.
    for (const char* s : {"1.5", "-0.25", "1e3", "  7", ".5", "5.", "123456.789e-3"})
        EXPECT_EQ(TypedNumber(s), std::strtod(s, nullptr)) << s;
}
