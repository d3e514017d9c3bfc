// The check of a report run: a sound run passes, and each fault is named.
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

namespace {

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += x + "\n";
    return s;
}

// A run folder with a text page, a table page, the page whose narrow field is meant to cut,
// and a list that names them (and some files the run did not write).
void make_run(const qpx_test::TempDir& d, const std::string& list_body) {
    d.write("T.PFM", qpx_test::crlf("T.PFM\n2\n x $00^^^ y\n$01 $01^^^^\n"));
    d.write("T.PZK", qpx_test::crlf("T.PZK\n46   2\n"));
    d.write("B.PFM", qpx_test::crlf("B.PFM\n1,1,0\n4\n1\n$00 \n1111\n"));
    d.write("KU_NEI4.PFM", qpx_test::crlf("KU_NEI4.PFM\n2\n$03^^^^^\n$03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"));
    d.write("CW_99TST.PDT", qpx_test::crlf("title\n  26  12  12  19   0   0        x\n" + list_body));
}

}  // namespace

TEST(RunCheck, ASoundRunPasses) {
    qpx_test::TempDir d;
    make_run(d, "$N0 caption\n"
                "$0  T.PFM           T.PZK\n"
                "00  123456\n"            // exactly its six columns
                "01  $Uab$Z\n"            // markup takes no columns: 2 of 3
                "$0  B.PFM\n"
                "00  a value far wider than its marker, which the cell clips\n"
                "$1  KU_NEI4.PFM\n"
                "03    1.000 =    2.000 m\n"
                "$1                  T.PZK\n"
                "$H  T.PFM\n"
                " 0  x\n"
                "$H  \n"
                "$E\n");
    EXPECT_EQ(join(check_run(d.path())), "");
}

TEST(RunCheck, EachFaultIsNamed) {
    qpx_test::TempDir d;
    make_run(d, "$0  BLANK00.PFM\n"
                "$0  T.PFM           T.PZK\n"
                "01  four\n"               // 4 columns for the 3 of the narrower occurrence
                "02  x\n"                  // T has no field 02
                "07  y\n"                  // allowed below
                "$1                  ZM_X.PZK\n"
                "$N0 caption\n"
                "00  z\n");               // no page since the caption
    const std::vector<AllowedField> allowed = {{"T.PFM", 7, "wr_test"}};
    EXPECT_EQ(join(check_run(d.path(), allowed)),
              "CW_99TST.PDT line 3: BLANK00.PFM is missing\n"
              "CW_99TST.PDT line 5: the value of field 01 takes 4 columns, its field on T.PFM 3\n"
              "CW_99TST.PDT line 6: field 02 is not on T.PFM\n"
              "CW_99TST.PDT line 8: ZM_X.PZK is missing\n"
              "CW_99TST.PDT line 10: a field line without a page\n");
}
