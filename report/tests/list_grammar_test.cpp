// The section-list grammar check: it must pass what the list writer writes and name each fault.
#include "list_grammar.h"

#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

namespace {

const std::string kHead = "TITLE\n  24   5  17  14   3   9        PROJECT1\n";

TEST(ListGrammar, PassesEveryLineFormAndNamesEachFault) {
    const struct {
        std::string body;   // after the two head lines, "\n" for CR LF
        std::string fault;  // empty: passes
    } cases[] = {
        {"$E\n", ""},
        {"$M0 設計条件\n$N3 波圧強度図\n$0  CW_KSHO0.PFM\n00  12.500\n 4  1.5e+05\n$1  BLANK00.PFM\n"
         "$0  CW_DSA00.PFM    CW_DSA00.PZK\n$1  KU_NEI0.PFM      KU_NEI0.PZK\n"
         "$1                  ZM_KNT.PZK\n$R   5\n$R  12\n$H  CW_KMS00.PFM\n00  x\n$H  \n99  \n$E\n",
         ""},
        {"00  1.0\n$E\n", "line 3: field line before any page line"},
        {"$1                  ZM_KNT.PZK\n00  1.0\n$E\n", "line 4: field line before any page line"},
        {"$0  CW_KSHO0.PFM\n$X\n$E\n", "line 4: unknown directive"},
        {"$0 CW_KSHO0.PFM\n$E\n", "line 3: no two blanks after the sheet directive"},
        {"$0  CW_KSHO0.PDT\n$E\n", "line 3: page name is not a .PFM name"},
        {"$R  x\n$E\n", "line 3: keep-together count is not a number"},
        {"$M0\n$E\n", "line 3: heading without its text"},
        {"$0  CW_KSHO0.PFM\n0  1.0\n$E\n", "line 4: neither a directive nor a field line"},
        {"$E\n$E\n", "line 3: $E before the last line"},
        {"$0  CW_KSHO0.PFM\n", "the last line is not $E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list_grammar_error(qpx_test::crlf(kHead + sj(c.body))), c.fault) << c.body;
}

// The first row's date line is exactly 32 bytes, so its title is empty and passes. The last two
// rows leave crlf off the part at fault: a bare LF after "TITLE", and a closing "$E" with no line
// end.
TEST(ListGrammar, HeadLinesAndLineEnds) {
    const std::string end = "$E\n";
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {qpx_test::crlf("TITLE\n   5   5  17  14   3   9        \n" + end), ""},
        {qpx_test::crlf("TITLE\n  24   5  17  14   3   9       PROJECT1\n" + end),
         "line 2: no eight blanks before the title"},
        {qpx_test::crlf("TITLE\n  24  5  17  14   3   9        P\n" + end), "line 2: date field 2 is not %4d"},
        {qpx_test::crlf("TITLE\n  24   5  17  14   3   9        " + std::string(64, 'A') + "\n" + end),
         "line 2: title longer than 63 bytes"},
        {qpx_test::crlf("TITLE\n  24   5  17  14   3   9        AB" + sj("表").substr(0, 1) + "\n" + end),
         "line 2: title ends inside a character"},
        {qpx_test::crlf("$E\n  24   5  17  14   3   9        P\n" + end), "line 1 is not a title"},
        {"TITLE\n  24   5  17  14   3   9        P\r\n$E\r\n", "line 1 does not end with CR LF"},
        {qpx_test::crlf(kHead) + "$E", "line 3 does not end with CR LF"},
    };
    for (const auto& c : cases) EXPECT_EQ(list_grammar_error(c.text), c.fault) << c.text;
}

}  // namespace
