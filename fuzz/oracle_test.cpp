// The result oracle as the fuzz build compiles it into the number conversions and the line
// reader: what it counts as read whole, what it reports, and what a target's allowances let pass.
#include "cfmt.h"
#include "files.h"
#include "fuzz_oracle.h"
#include "readers.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

std::vector<std::string> after(const std::function<void()>& run, const fuzz_oracle::Allowances& allowed = {}) {
    fuzz_oracle::reset(allowed);
    run();
    return fuzz_oracle::findings();
}

}  // namespace

TEST(FuzzOracle, NumbersConvertedWholeOrNot) {
    struct Case {
        const char* field;
        bool real;        // c_atof, else c_atoi
        bool whole;
    };
    const Case cases[] = {
        {"480.000000", true, true}, {"-1.5e3", true, true}, {".5", true, true},   {"5.", true, true},
        {"", true, true},           {"-", true, true},      {"-", false, true},   {"9", false, true},
        {"-12", false, true},       {"4x0.000000", true, false}, {"13.x00", true, false}, {"x", true, false},
        {"1e", true, false},        {"1.0\t", true, false}, {"1e9", false, false}, {"9.5", false, false},
        {"+", false, false},        {"0x10", false, false}, {"1.000", false, false},  // no allowance given
    };
    for (const Case& c : cases) {
        const auto found = after([&] { c.real ? (void)c_atof(c.field) : (void)c_atoi(c.field); });
        EXPECT_EQ(found.empty(), c.whole) << '"' << c.field << '"' << (c.real ? " as a real" : " as a whole number");
    }
}

TEST(FuzzOracle, FindingsNameTheFileAndLineLastReadAndWhatWasConverted) {
    TempDir dir;
    dir.write("CWALL.SIK", "1 2\r\n4x0.000000\r\n");
    const auto found = after([&] {
        LineReader f(dir.path(), "cwall.sik");
        std::string line;
        while (f.next(line)) c_atof(line);
    });
    ASSERT_EQ(found.size(), 2u);   // "1 2" is not one token either
    EXPECT_EQ(found[1], "CWALL.SIK line 2: \"4x0.000000\" converted as \"4\"");
}

TEST(FuzzOracle, AllowancesOnlyForTheFilesNamed) {
    TempDir dir;
    dir.write("TIMEDATE", "26/12/12\r\n");
    dir.write("OTHER", "26/12/12\r\n1.000\r\n");
    auto read_fields = [&](const char* name) {
        return [&dir, name] {
            LineReader f(dir.path(), name);
            std::string line;
            while (f.next(line)) c_atoi(line);
        };
    };
    fuzz_oracle::Allowances allowed;
    allowed.fixed_fields = {"timedate"};
    allowed.zero_fractions = {"OTHER"};
    EXPECT_TRUE(after(read_fields("TIMEDATE"), allowed).empty());
    const auto found = after(read_fields("OTHER"), allowed);   // "1.000" passes, "26/12/12" does not
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("\"26/12/12\""), std::string::npos) << found[0];
}

TEST(FuzzOracle, FileLeftBeforeItsEndUnlessTheRestIsAllowed) {
    TempDir dir;
    dir.write("F.SIK", "1\r\n$ unused section\r\n2\r\n3\r\n");
    auto read_lines = [&](int n) {
        return [&dir, n] {
            LineReader f(dir.path(), "F.SIK");
            std::string line;
            for (int k = 0; k < n; ++k) f.next(line);
        };
    };
    auto allow = [](const char* label, int max_lines) {
        fuzz_oracle::Allowances a;
        a.unread_rests = {{"F.SIK", label, max_lines}};
        return a;
    };
    EXPECT_TRUE(after(read_lines(4)).empty());
    EXPECT_TRUE(after(read_lines(9)).empty());
    const auto found = after(read_lines(1));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "F.SIK line 1: closed with 3 more lines, the next \"$ unused section\"");
    EXPECT_TRUE(after(read_lines(1), allow("$ unused section", 3)).empty());
    EXPECT_TRUE(after(read_lines(1), allow("$ unused section", -1)).empty());
    EXPECT_EQ(after(read_lines(1), allow("$ unused section", 2)).size(), 1u);   // more than the record
    EXPECT_EQ(after(read_lines(2), allow("$ unused section", -1)).size(), 1u);  // not where it begins
    EXPECT_TRUE(after(read_lines(3), allow("", 1)).empty());
    EXPECT_EQ(after(read_lines(2), allow("", 1)).size(), 1u);
}

// A line fields are taken from holds exactly the fields taken: one taken past the line's end (a
// short or emptied line) and one left after the last taken (an extra field) are findings; a
// label after the values, the rest a lone "-" stands for, an optional last field declared as
// such and a probe of the line's end are not.
TEST(FuzzOracle, EveryFieldOfALineTaken) {
    struct Case {
        const char* line;
        int take;             // fields taken from the line
        bool optional_last;   // the last field taken is declared optional
        bool probe_end;       // the reader then looks for the line's end under a probe
        const char* found;    // the finding's text, empty: none
    };
    const Case cases[] = {
        {"1 2 3", 3, false, false, ""},
        {"  1  2  3  ", 3, false, true, ""},
        {"1 2 3 $ label", 3, false, false, ""},
        {"- 2 3", 3, false, false, ""},
        {"1 2", 3, true, false, ""},
        {"1 2", 3, false, true, "F.SIK line 1: a field taken past the end of the line"},
        {"", 1, false, false, "F.SIK line 1: a field taken past the end of the line"},
        {"1 2 3 4", 3, false, true, "F.SIK line 1: \"4\" left after the last field taken"},
        {"1 2 3 -", 3, false, false, "F.SIK line 1: \"-\" left after the last field taken"},
        {"1 2 3 '4'", 3, false, false, "F.SIK line 1: \"'4'\" left after the last field taken"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("F.SIK", std::string(c.line) + "\r\n");
        const auto found = after([&] {
            LineReader f(dir.path(), "F.SIK");
            std::string line, tok;
            f.next(line);
            for (int k = 0; k < c.take; ++k) {
                if (c.optional_last && k + 1 == c.take) fuzz_oracle::optional_field();
                EXPECT_TRUE(get_tok(line, tok));
            }
            if (c.probe_end) {
                const fuzz_oracle::Probe look;
                std::string rest = line;
                EXPECT_TRUE(get_tok(rest, tok));
            }
        });
        EXPECT_EQ(found.empty() ? "" : found[0], c.found) << '"' << c.line << '"';
        EXPECT_LE(found.size(), 1u) << '"' << c.line << '"';
    }
    // Files named open are not held to the count.
    TempDir dir;
    dir.write("F.SIK", "1 2 3\r\n");
    fuzz_oracle::Allowances open;
    open.open_lines = {"f.sik"};
    EXPECT_TRUE(after(
                    [&] {
                        LineReader f(dir.path(), "F.SIK");
                        std::string line, tok;
                        f.next(line);
                        for (int k = 0; k < 5; ++k) EXPECT_TRUE(get_tok(line, tok));
                    },
                    open)
                    .empty());
}
