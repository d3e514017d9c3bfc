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
