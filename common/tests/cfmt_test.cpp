// Numbers to text and back the C library's way: byte padding, typed decimals, whole tokens.
#include "cfmt.h"
#include "cp932.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>

TEST(Cfmt, PrintfFormatsPadByBytes) {
    EXPECT_EQ(cfmt("%-8s|", sj("杭").c_str()), sj("杭      |"));
    EXPECT_EQ(cfmt("%f %d %e", 1.5, -3, 100000.0), "1.500000 -3 1.000000e+05");
    EXPECT_EQ(cfmt("%+7.3f", 2.0), " +2.000");
    EXPECT_EQ(cfmt("%s", std::string(1000, 'x').c_str()).size(), 1000u);  // longer than the small buffer
}

// A value as typed: the decimals the file carries beyond the shortest format only where they are
// not zero, so a value without them prints as the shortest format always printed it.
TEST(Cfmt, TypedValuesKeepTheirDecimalsUpToTheFilesAndNoMore) {
    struct Case { double v; int width, min_dec, max_dec; const char* want; };
    const Case cases[] = {
        {15.75, 8, 1, 3, "   15.75"}, {15.8, 8, 1, 3, "    15.8"}, {24.0, 8, 1, 3, "    24.0"},
        {0.125, 8, 2, 3, "   0.125"}, {0.75, 8, 1, 2, "    0.75"}, {35.0, 8, 1, 2, "    35.0"},
        {180.0, 8, 0, 3, "     180"}, {180.5, 8, 0, 3, "   180.5"}, {1.1, 4, 2, 3, "1.10"}, {1.125, 4, 2, 3, "1.125"},
        {1.12551, 4, 2, 3, "1.126"}, {-0.0004, 8, 1, 3, "    -0.0"}, {-0.0004, 8, 0, 3, "      -0"},
        {123456.5, 4, 0, 1, "123456.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfmt_typed(c.v, c.width, c.min_dec, c.max_dec), c.want) << c.v << " " << c.min_dec << ".." << c.max_dec;
    // Without further decimals it is the shortest format's own text.
    for (double v : {0.0, 1.0, -2.5, 99.9, 1234.5, 0.1, -0.3, 1.0e7})
        EXPECT_EQ(cfmt_typed(v, 8, 1, 3), cfmt("%8.1f", v)) << v;
}

TEST(Cfmt, AtofReadsDecimalPrefixesLikeTheCLibrary) {
    for (const char* s : {"1.5", "-0.25", "1e3", "  7", ".5", "5.", "12abc", "1.5e", "-1.500", "3.5 4", "+2"})
        EXPECT_EQ(c_atof(s), std::strtod(s, nullptr)) << s;
    // Only decimal forms are numbers.
    for (const char* s : {"", "-", "abc", "inf", "nan", "0x1p3", "'A B'"})
        EXPECT_EQ(c_atof(s), 0.0) << s;
    EXPECT_EQ(c_atof("1e999"), DBL_MAX);
    EXPECT_EQ(c_atof("-1e999"), -DBL_MAX);
}

TEST(Cfmt, AtoiStopsAtTheFirstOtherByte) {
    struct Case { const char* s; int want; };
    const Case cases[] = {{"1.000", 1}, {"-12", -12}, {" 7x", 7}, {"", 0}, {"-", 0},
                          {"0x10", 0}, {"+3", 3}, {"99999999999", 2147483647}, {"-99999999999", -2147483648}};
    for (const Case& c : cases) EXPECT_EQ(c_atoi(c.s), c.want) << c.s;
}

// The whole-token conversions: a number from the token's first byte to its last, or nothing.
TEST(Cfmt, WholeTokensConvertAndAnythingElseIsRefused) {
    const struct {
        const char* tok;
        bool real, whole;
        double value;
    } cases[] = {
        {"480.000000", true, false, 480.0}, {"-1.500", true, false, -1.5}, {"+.5e1", true, false, 5.0},
        {"5.", true, false, 5.0},           {"1e9", true, false, 1e9},     {"7", true, true, 7.0},
        {"-1", true, true, -1.0},           {"+2", true, true, 2.0},       {"007", true, true, 7.0},
        {"4x0.000000", false, false, 0},    {"13.x00", false, false, 0},   {"1.0.0", false, false, 0},
        {"1e", false, false, 0},            {"1e+", false, false, 0},      {".", false, false, 0},
        {"-", false, false, 0},             {"", false, false, 0},         {" 5", false, false, 0},
        {"5 ", false, false, 0},            {"0x10", false, false, 0},     {"inf", false, false, 0},
        {"nan", false, false, 0},           {"1,5", false, false, 0},      {"--1", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tok);
        EXPECT_EQ(c_atof_whole(c.tok).has_value(), c.real);
        EXPECT_EQ(c_atoi_whole(c.tok).has_value(), c.whole);
        if (c.real) {
            EXPECT_EQ(*c_atof_whole(c.tok), c.value);
        }
        if (c.whole) {
            EXPECT_EQ(*c_atoi_whole(c.tok), static_cast<int>(c.value));
        }
    }
    // A whole number beyond int is no value of a file (c_atoi would clamp it).
    EXPECT_EQ(c_atoi_whole("2147483647"), 2147483647);
    EXPECT_EQ(c_atoi_whole("-2147483648"), -2147483647 - 1);
    EXPECT_FALSE(c_atoi_whole("2147483648").has_value());
    EXPECT_FALSE(c_atoi_whole("99999999999999999999").has_value());
    EXPECT_EQ(c_atoi_whole("-0000000000002"), -2);
}
