// Text in cp932 bytes: right alignment that refuses what does not fit, byte counts, text widths.
#include "Strtool.h"

#include <gtest/gtest.h>

using namespace qpx;

TEST(FormatRight, PadsToTheWidthAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(Strtool::FormatRight(1.5, "#0.000", 8), "   1.500");
    EXPECT_EQ(Strtool::FormatRight(2, "0", 4), "   2");
    EXPECT_EQ(Strtool::FormatRight(0, "#0", 8), "       0");
    EXPECT_EQ(Strtool::FormatRight(0, "##0.000", 8), "   0.000");
    EXPECT_EQ(Strtool::FormatRight(-12.5, "##0.000", 8), " -12.500");
    EXPECT_EQ(Strtool::FormatRight(-100, "##0.000", 8), "-100.000");   // exactly the width: no blank
    EXPECT_EQ(Strtool::FormatRight(-1000, "##0.000", 8), std::nullopt); // one longer
    EXPECT_EQ(Strtool::FormatRight(2.5, "+0.000", 7), " +2.500");
}

TEST(FormatRight, LenientFormKeepsTheWholeTextForTheDrawings) {
    EXPECT_EQ(Strtool::FormatRightLenient(-1.25, "0.000", 7), " -1.250");
    EXPECT_EQ(Strtool::FormatRightLenient(-1234.5, "0.000", 7), "-1234.500");
}

TEST(AnsiLenB, CountsCp932Bytes) {
    EXPECT_EQ(Strtool::AnsiLenB("杭先端ab"), 8);  // three full-width, two half-width
    EXPECT_EQ(Strtool::AnsiLenB("ｶｰﾃﾝ"), 4);     // half-width katakana: one byte each
    EXPECT_EQ(Strtool::AnsiLenB(""), 0);
    EXPECT_EQ(Strtool::AnsiLenB("a😀杭"), 5);     // no cp932 code: counted full width
}

TEST(TextWidth, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(Strtool::TextWidth("abc", 1), 2);    // 1.5
    EXPECT_EQ(Strtool::TextWidth("abcde", 1), 2);  // 2.5
    EXPECT_EQ(Strtool::TextWidth("杭", 12), 12);
    EXPECT_EQ(Strtool::TextWidth(std::string(3000, 'a'), 12), 18000);  // no 16-bit overflow
}
