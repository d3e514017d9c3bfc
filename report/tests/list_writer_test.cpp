// Section lists: the head lines, the forms of the directive and field lines, the numbered names.
#include "cp932.h"
#include "list_writer.h"
#include "testing.h"

#include <gtest/gtest.h>

using qpx_test::crlf;
using qpx_test::TempDir;

namespace {

Report dated(const std::string& title, std::initializer_list<int> date) {
    Report r;
    r.rep_title = title;
    int k = 0;
    for (int v : date) r.rep_date[k++] = v;
    return r;
}

TEST(ListWriter, HeadLineHoldsTheDateFieldsAndTheWholeTitle) {
    EXPECT_EQ(head_line(dated("HARBOR-A", {24, 5, 17, 14, 3, 9})), "  24   5  17  14   3   9        HARBOR-A");
    // Two-digit year; a title of 63 characters is not cut.
    const std::string long_title(63, 'T');
    EXPECT_EQ(head_line(dated(long_title, {5, 1, 2, 0, 0, 0})), "   5   1   2   0   0   0        " + long_title);
}

TEST(ListWriter, WritesEachLineFormInOrderWithCrLf) {
    TempDir dir;
    ListWriter w(dir.path(), "CW_99TST.PDT", sj("入力条件"), dated("P1", {24, 5, 17, 14, 3, 9}));
    w.heading(2, sj("設計条件"));
    w.caption(0, sj("上部工剛体チェック"));
    w.page(0, "CW_KSHO0.PFM");
    w.page(1, "BLANK00.PFM");
    w.page_with_drawing(0, "CW_DSA00.PFM", "CW_DSA00.PZK");
    w.raw(kKuNei0PageLine);
    w.raw(kDkh00PageLine);
    w.drawing(1, "ZM_KNT.PZK");
    w.field(0, "%6.3f", 1.5);
    w.field_2d(4, "%e", 150000.0);
    w.field_2d(12, "%d", 3);
    w.field(99, "%-s", sj("前杭").c_str());
    w.text(8, mark_le());
    w.text(9, verdict(true));
    w.keep(7);
    w.keep(123, false);
    w.head_page("CW_KMS00.PFM");
    w.head_end();
    w.raw("$X");
    w.end();
    const std::string want = sj("入力条件\n  24   5  17  14   3   9        P1\n$M2 設計条件\n$N0 上部工剛体チェック\n"
                                "$0  CW_KSHO0.PFM\n$1  BLANK00.PFM\n"
                                "$0  CW_DSA00.PFM    CW_DSA00.PZK\n"
                                "$1  KU_NEI0.PFM      KU_NEI0.PZK\n"
                                "$0  CW_DKH00.PFM        CW_DKH00.PZK\n"
                                "$1                  ZM_KNT.PZK\n"
                                "00   1.500\n 4  1.500000e+05\n12  3\n99  前杭\n08  ≦ \n09  OK \n$R   7\n$R  123\n"
                                "$H  CW_KMS00.PFM\n$H  \n$X\n$E\n");
    EXPECT_EQ(dir.read("CW_99TST.PDT"), crlf(want));
}

TEST(ListWriter, MarksAndVerdictsAreEquallyWide) {
    EXPECT_EQ(verdict(false), "OUT");
    EXPECT_EQ(verdict(true).size(), 3u);
    EXPECT_EQ(mark_gt_wide(), sj("＞ "));
}

TEST(ListWriter, NumberedListsSkipNPlus8AndSortBeforeTheCheckList) {
    struct Row {
        int n;
        const char* tag;
        int c;
        const char* want;
    } rows[] = {
        {10, "HAN", 0, "CW_08HAN.PDT"}, {10, "HAN", 9, "CW_17HAN.PDT"}, {10, "SIJ", 0, "CW_19SIJ.PDT"},
        {10, "SYM", 0, "CW_20SYM.PDT"}, {10, "KFK", 0, "CW_21KFK.PDT"}, {10, "CWD", 0, "CW_22CWD.PDT"},
        {1, "HAN", 0, "CW_08HAN.PDT"},  {1, "SIJ", 0, "CW_10SIJ.PDT"},  {1, "SYM", 0, "CW_11SYM.PDT"},
        {1, "KFK", 0, "CW_12KFK.PDT"},  {1, "CWD", 0, "CW_13CWD.PDT"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(case_list_name(r.n, r.tag, r.c), r.want) << r.n << r.tag;
        EXPECT_LT(case_list_name(r.n, r.tag, r.c), "CW_30CHK.PDT");
    }
    EXPECT_NE(qpx_test::fatal_message([] { case_list_name(1, "XYZ"); }).find("XYZ"), std::string::npos);
}

// A value wider than its field gives up decimals, never a leading digit: the number that
// overflows its own width most goes first, exponent form is the last resort, and a value that
// fits stays byte for byte as its format prints it.
TEST(ListWriter, FitFormatDropsDecimalsNotDigits) {
    const struct Row {
        const char* what;
        int width;
        std::string got, want;
    } rows[] = {
        {"fits", 7, fit_format(7, "%7.3f", 12.5), " 12.500"},
        {"fits the page's wider field", 9, fit_format(9, "%7.3f", 12345.678), "12345.678"},
        {"no width known", 0, fit_format(0, "%7.3f", 12345.678), "12345.678"},
        {"two decimals go", 7, fit_format(7, "%7.3f", 12345.678), "12345.7"},
        {"every decimal goes", 7, fit_format(7, "%7.1f", 1234567.8), "1234568"},
        {"exponent as the last resort", 7, fit_format(7, "%7.3f", -9999999.9), " -1e+07"},
        {"the widest of a line gives way, the other keeps its decimals", 17,
         fit_format(17, "%8.3f x%7.3f", 123456.789, 1.5), "123456.8 x  1.500"},
        {"text and double-byte characters around", 16, fit_format(16, sj("幅%6.3f m当たり").c_str(), 12345.25),
         sj("幅 12345 m当たり")},
        {"markup takes no columns", 9, fit_format(9, "%6.1f$U2$Z", 123456.7), "123456.7$U2$Z"},
        {"a small value keeps its decimals", 6, fit_format(6, "%6.3f", 0.0004), " 0.000"},
        {"whole numbers and text stay", 3, fit_format(3, "%4d%s", 12345, "ab"), "12345ab"},
    };
    for (const Row& t : rows) {
        EXPECT_EQ(t.got, t.want) << t.what;
        if (t.width > 0 && t.want != "12345ab") {
            EXPECT_LE(page_columns(t.got), static_cast<size_t>(t.width)) << t.what;
        }
    }
}

// The writer fits a field to the page last named, when that is a text page of the program's;
// after any other directive, on a drawing alone or on a table page the value stands as printed.
TEST(ListWriter, FieldsFitThePageLastNamed) {
    TempDir dir;
    ListWriter w(dir.path(), "CW_99TST.PDT", "T", dated("P1", {24, 5, 17, 14, 3, 9}));
    w.page(0, "CW_HLL01.PFM");            // field 00 has seven columns
    w.field(0, "%7.3f", 12345.678);
    w.field(0, "%7.3f", 123.456);
    w.field_in(0, 9, "%7.3f", 12345.678);   // a width the writer names
    w.heading(1, "H");
    w.field(0, "%7.3f", 12345.678);
    w.raw("$0  cw_hll01.pfm");             // a page line as it stands, in any case
    w.field(0, "%7.3f", 12345.678);
    w.drawing(0, "CW_HGY00.PZK");
    w.field(0, "%7.3f", 12345.678);
    w.page(0, "CW_GAI03.PFM");             // a table page
    w.field(0, "%7.3f", 12345.678);
    w.end();
    const std::string got = dir.read("CW_99TST.PDT");
    const std::string body = got.substr(got.find("$0  CW_HLL01.PFM"));
    EXPECT_EQ(body, crlf("$0  CW_HLL01.PFM\n00  12345.7\n00  123.456\n00  12345.678\n$M1 H\n00  12345.678\n"
                         "$0  cw_hll01.pfm\n00  12345.7\n$0                  CW_HGY00.PZK\n00  12345.678\n"
                         "$0  CW_GAI03.PFM\n00  12345.678\n$E\n"));
}

}  // namespace
