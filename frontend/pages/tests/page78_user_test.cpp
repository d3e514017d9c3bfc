// Pages 7 and 8 used to the end: what the user typed is in the saved file, comes back when the
// file is opened, and is what the calculation reads.
#include "Page78Fixture.h"

#include "SoilGrids.h"

using namespace qpx_test_page78;
using namespace qpx::pages;

namespace {

using Pages78User = Page78Fixture;

TEST_F(Pages78User, SavedReopenedAndCalculated) {
    TestMain& m = startPages();
    m.show();
    user::press(*m.Toolbar2, "dosou");
    Page7& p7 = page7();
    user::chooseTab(m.tab_gm(6), 1);
    vbui::ZorGrid& rear = p7.ZFLG_Doso(1);
    const int row = m.Project().SoilProfile[1].count + 1;  // a new layer after the last
    ASSERT_TRUE(rear.userEdit(row, 1, "-31.5"));
    ASSERT_TRUE(rear.userEdit(row, 2, "12.25"));
    ASSERT_TRUE(rear.userEdit(row, kFrictionCol, "支持地盤"));
    ASSERT_TRUE(rear.userEdit(row, kMethodCol, "5"));
    ASSERT_TRUE(rear.userEdit(row, 6, "38"));
    ASSERT_TRUE(rear.userEdit(row, kE0Col, "5600"));
    typeAndLeave(p7.txt_gm16(6), "-4.5");
    user::press(*m.Toolbar2, "gairyoku");
    Page8& p8 = page8();
    typeAndLeave(p8.txt_gm11(5), "係船柱");
    typeAndLeave(p8.txt_gm11(8), "-12.5");

    saveNewReopen("soil.qz2");
    user::press(*m.Toolbar2, "dosou");
    EXPECT_EQ(rear.Cell(row, 1), "-31.500");
    EXPECT_EQ(rear.Cell(row, kFrictionCol), "支持地盤");
    EXPECT_EQ(rear.Cell(row, kE0Col), "5600.0");
    EXPECT_EQ(p7.txt_gm16(6).Text(), "-4.500");
    user::press(*m.Toolbar2, "gairyoku");
    EXPECT_EQ(p8.txt_gm11(5).Text(), "係船柱");
    EXPECT_EQ(p8.txt_gm11(8).Text(), "-12.500");

    // The run writes the calculation input from the model.
    typeAndLeave(p8.txt_gm11(1), "3.25");
    const std::string cal = runCalculation();
    // The layer line: level, C0, k, friction, K method, N, and E0 for method 5.
    EXPECT_NE(cal.find(" -31.500  12.250   0.000   3   5  38          5600.0\r\n"), std::string::npos);
    EXPECT_NE(cal.find("3.250"), std::string::npos);
    EXPECT_EQ(m.Project().ExtForceV[0], 3.25);
    EXPECT_EQ(m.Project().ExtForceName[1], "係船柱");
}

}  // namespace
