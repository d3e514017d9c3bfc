// The token and line readers of the result and input files.
#include "cp932.h"
#include "readers.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qpx_test;

namespace {
std::vector<std::string> tokens(std::string line, int calls) {
    std::vector<std::string> out;
    std::string tok;
    for (int i = 0; i < calls; ++i) {
        EXPECT_TRUE(get_tok(line, tok)) << line;
        out.push_back(tok);
    }
    return out;
}
using V = std::vector<std::string>;
}  // namespace

TEST(GetTok, Table) {
    struct Case { const char* line; int calls; V want; };
    const Case cases[] = {
        {"  12  3.5 abc", 5, {"12", "3.5", "abc", "", ""}},
        {"1 - 2 3", 4, {"1", "-", "-", "-"}},          // a lone "-" is sticky
        {"-2 5", 2, {"-2", "5"}},                        // a negative number is a whole token
        {"'A B' 7", 2, {"'A B'", "7"}},                  // quotes kept, blank inside
        {"x\ty", 2, {"x\ty", ""}},                       // a tab is not a blank
        {"12\n34", 3, {"12", "", ""}},                   // a newline ends the line for the tokens
        {"", 2, {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(tokens(c.line, c.calls), c.want) << c.line;
}

TEST(GetTok, JapaneseNamesPassThroughWhole) {
    const std::string name = sj("表ソ十");  // trail bytes 0x5C
    EXPECT_EQ(tokens(name + " '" + name + " " + name + "' 1", 3), (V{name, "'" + name + " " + name + "'", "1"}));
}

// The caller refuses the line: the token reader knows neither the file nor the line.
TEST(GetTok, UnpairedQuoteIsReportedAndTakesNothing) {
    struct Case { const char* line; int good; const char* rest; };
    const Case cases[] = {{"'A B 7", 0, "'A B 7"}, {"1 'x", 1, " 'x"}, {"'x\n'", 0, "'x\n'"}};
    for (const Case& c : cases) {
        std::string l = c.line, tok = "old";
        for (int k = 0; k < c.good; ++k) EXPECT_TRUE(get_tok(l, tok)) << c.line;
        EXPECT_FALSE(get_tok(l, tok)) << c.line;
        EXPECT_EQ(tok, "") << c.line;
        EXPECT_EQ(l, c.rest) << c.line;
    }
    EXPECT_EQ(unpaired_quote_words(), sj("引用符[']の対がありません"));
}

TEST(GetLine, SkipsCommentLinesAndKeepsTheBufferAtTheEnd) {
    TempDir dir;
    dir.write("r.sik", "$gaibu.h\r\n 1 2\r\n$c\n$d\n3");
    LineReader f(dir.path(), "R.SIK");
    std::string line = "old";
    EXPECT_TRUE(get_line(line, f));
    EXPECT_EQ(line, " 1 2");             // a blank before "$": a data line
    EXPECT_TRUE(get_line(line, f));
    EXPECT_EQ(line, "3");                // last line without a line end
    EXPECT_FALSE(get_line(line, f));
    EXPECT_EQ(line, "3");                // end of file: unchanged
    dir.write("c.sik", "$a\n$b\n");
    LineReader g(dir.path(), "c.sik");
    line = "kept";
    EXPECT_FALSE(get_line(line, g));
    EXPECT_EQ(line, "kept");
}

TEST(GetLine, ReadsLinesLongerThanTheOldBufferWhole) {
    TempDir dir;
    std::string longline;
    for (int i = 0; i < 100; ++i) longline += std::to_string(i) + " ";
    ASSERT_GT(longline.size(), 255u);
    dir.write("l.sik", longline + "\n$x\n");
    LineReader f(dir.path(), "l.sik");
    std::string line;
    get_line(line, f);
    std::string tok;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(get_tok(line, tok));
    EXPECT_EQ(tok, "99");
}

TEST(CutNl, EndsAtTheNewlineAndKeepsToTheRoom) {
    std::string s = "title\r\nrest";
    cut_nl(s, 256);
    EXPECT_EQ(s, "title");
    s = std::string(70, 'a');
    cut_nl(s, 64);
    EXPECT_EQ(s.size(), 63u);
    s = std::string(62, 'a') + sj("杭");
    cut_nl(s, 64);
    EXPECT_EQ(s, std::string(62, 'a'));   // the cut does not split 杭
}
