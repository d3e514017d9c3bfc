// The dumps and the scratch records of katamo.dat.
#include "gaibu.h"
#include "p_kttwm.h"
#include "p_mvar.h"
#include "result_fixture.h"
#include "result_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace result_fixture;

// Checks the layout of one record: the three single values with n and np, the six frm values, np
// point lines, then one hen value per line. The fields are also read back in that order, because a
// reader of this file gets only the rounded text and not the doubles in memory.
TEST(PKttwm, RecordReadsBackAsPrinted) {
    kt_twm t{};
    t.n = 1;
    t.np = 2;
    t.poi = {0, 3};
    t.x = {2.5, 1.5};
    t.hen.assign(9, 0.0);
    t.hen[0] = 1.23456789e-5;
    // The hen values keep seven significant digits in exponent form, so that small ones survive:
    // 1.23456789e-5 would be 0.000012 with six fixed decimals.
    t.hen[8] = -98765.4321;
    const double frm[6] = {1.0000004, 2, 3, 4, 5, 6.1234567};
    const std::string text = written(
        [&] {
            TextWriter f;
            open_result(f, "katamo.dat", "x");
            p_kttwm(f, frm, 10.5, -0.0000004, 7.1234567, t);
            f.close();
        },
        "katamo.dat");
    const std::vector<std::string> l = lines_of(text);
    ASSERT_EQ(l.size(), 2u + 2u + 9u);
    // Rounding -0.0000004 to six decimals leaves zero but keeps the minus sign.
    EXPECT_EQ(l[0], "10.500000 -0.000000 7.123457 1 2");
    EXPECT_EQ(l[1], "1.000000 2.000000 3.000000 4.000000 5.000000 6.123457");
    EXPECT_EQ(l[3], "3 1.500000");
    EXPECT_EQ(l[4], "1.234568e-05");
    EXPECT_EQ(l[12], "-9.876543e+04");
    // What the second pass reads: the printed, rounded values.
    std::istringstream in(text);
    double r[3];
    int n, np;
    in >> r[0] >> r[1] >> r[2] >> n >> np;
    // Exact comparison works because the printed text and the literal are the same decimal number
    // and give the same double.
    EXPECT_EQ(r[2], 7.123457);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(np, 2);
    double v[6];
    for (double& x : v) in >> x;
    EXPECT_EQ(v[5], 6.123457);
    int poi;
    double x;
    in >> poi >> x >> poi >> x;
    // Both point lines have to be read past before the first hen value comes up.
    double h0;
    in >> h0;
    EXPECT_EQ(h0, 1.234568e-05);
}

TEST(PMvar, ThicknessChangeOfNoneInExponentForm) {
    base_gaibu();
    kui_hai h{};
    h.n = 2;
    h.wall[1] = pile_wall::pile_with(true, 14.0, 0.0, 0.0, 1, 1);
    const std::vector<std::string> l = lines_of(written([&] { p_mvar1z(h, {}); }, "m_var_1z.qqq"));
    ASSERT_GE(l.size(), 5u);
    // Pile 0 has no thickness change and shows 1.0e+38 as its position, so it cannot be mistaken
    // for a change at 0. Pile 1 shows its own 14.0.
    EXPECT_EQ(l[1], "0.000000 0.000000 0.000000 0.000000 0.000000 1.000000e+38 0.000000 0.000000 0");
    EXPECT_EQ(l[3].substr(0, 60), "0.000000 0.000000 0.000000 0.000000 0.000000 1.400000e+01 0.");
}

TEST(PMvar, GlobalsDump) {
    base_gaibu();
    gaibu.pai = 3.14159265358979;
    gaibu.wave_sw = 2;
    gaibu.nami_cnt = 3;
    gaibu.case_cnt = 5;
    // Entry 9 lies beyond case_cnt 5 and is still printed: the row shows all ten kinds, not just
    // those in use.
    gaibu.case_kind[9] = 4;
    const std::vector<std::string> l = lines_of(written([] { p_mvar1(); }, "m_var_1.qqq"));
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0], "3.141593 0 0");
    EXPECT_EQ(l[1], "2 3 5");
    EXPECT_EQ(l[3], "0 0 0 0 0 0 0 0 0 4");
    // The trailing blank is part of the expected line.
    EXPECT_EQ(l[12], "0.000000 0.000000 ");
}

TEST(PMvar, DepthTablesPrintOnlyTheEntriesThatExist) {
    base_gaibu();
    gaibu.nami_cnt = 1;
    // The position in z decides how a table is printed: index 0 is below nami_cnt and counts as a
    // wave case, 1 and 2 are seismic.
    gaibu.case_cnt = gaibu.antei_cnt = 3;   // one wave case, two seismic cases
    std::vector<tskj> z(3);
    z[0].n = 1;   // one entry and its closing entry
    z[0].sw = {2, 2};
    z[0].x = {{{0.0, 1.0}}, {{1.0, 2.0}}};
    z[0].q = {{{1.0, 1.0}}, {{1.0, 0.0}}};
    z[1].n = 2;   // a seismic table: two entries, no closing entry, spare room
    z[1].sw = {5, 2, 0};
    z[1].x = {{{0.0, 1.0}}, {{0.0, 3.0}}, {}};
    z[1].q = {{{0.5, 0.0}}, {{2.0, 2.0}}, {}};
    // z[2]: no entries and nothing allocated
    const std::vector<std::string> want = {
        "1", "2 0.000000 1.000000 1.000000 1.000000", "2 1.000000 2.000000 1.000000 0.000000",
        "2", "5 0.000000 1.000000 0.500000 0.000000", "2 0.000000 3.000000 2.000000 2.000000",
        "0",
    };
    // The number ahead of each table is n, not the rows that follow: the wave table prints 1 and
    // then n + 1 = 2 rows, the seismic one 2 and then 2 rows.
    EXPECT_EQ(lines_of(written([&] { p_mvar3y(z); }, "m_var_3y.qqq")), want);
}

TEST(PMvar, OneMetreRowsStopAtTheTablesRoom) {
    base_gaibu();
    ka_case kc{};
    kc.cnt = 1;
    for (auto* v : {&kc.dx, &kc.dy, &kc.rot}) v->assign(1, 0.0);
    kc.vhm.resize(1);
    kc.vhm[0] = std::make_unique<vhm>();
    kc.vhm[0]->tab_fix[0] = std::make_unique<kui_1m_tbl>();
    // A table normally prints n + 2 rows, as pile 1 does with 3 + 2 = 5. Here that would be 99 + 2
    // = 101, one more than the room, so the rows have to stop at 100 to stay inside the arrays.
    kc.vhm[0]->tab_fix[0]->n = kOneMRoom - 1;
    kc.vhm[0]->tab_fix[1] = std::make_unique<kui_1m_tbl>();
    kc.vhm[0]->tab_fix[1]->n = 3;
    star_tbl st;
    st.h_star = st.v_star = st.m_star = {{0.0, 0.0}};
    const std::vector<std::string> l = lines_of(written([&] { p_mvar3z(st, kc, 2); }, "m_var_3z.qqq"));
    // Case line; per pile three head lines and the rows: 100 (room) for pile 0, 5 for pile 1.
    EXPECT_EQ(l.size(), 1u + 3u + 100u + 3u + 5u);
}
