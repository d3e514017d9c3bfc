// Page 1 used as a person uses it: real key and mouse events in a shown window, the Tab key's
// way through the first tab, and the values typed kept through a save, a reopen and a run.
#include "Page1Fixture.h"
#include "UserHelpers.h"

#include "File_io.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace qpx_test_page1;
using qpx::pages::Page1;
using qpx_test_user::clickInto;
using qpx_test_user::focused;

namespace {

using Page1User = Page1Fixture;

TEST_F(Page1User, KeysAndMouse) {
    TestMain& m = startPage1();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    Page1& p = page();

    clickInto(p.txt_gm1(1));
    EXPECT_EQ(panel(), "上部工天端高（標高 m）を入力します");
    QTest::keyClicks(&p.txt_gm1(1), "12.34567");
    QTest::keyClick(&p.txt_gm1(1), Qt::Key_Tab);
    EXPECT_EQ(p.txt_gm1(1).Text(), "12.346");
    EXPECT_EQ(focused(), "txt_gm1_2");
    EXPECT_EQ(panel(), "上部工下面高（標高 m）を入力します");

    // The third tab takes no click until the limit-state method is chosen.
    QTabBar* bar = m.tab_gm(0).tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(m.tab_gm(0).Tab(), 0);
    QTest::mouseClick(&p.opt_gm1(3), Qt::LeftButton);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(m.tab_gm(0).Tab(), 2);

    // Typed but not left: the page switch hides the box without rewriting it, so the model gets
    // the number as typed.
    clickInto(p.txt_gm13(9));
    QTest::keyClicks(&p.txt_gm13(9), "1.23456");
    QTest::mouseClick(m.Toolbar2->widgetForAction(&m.Toolbar2->byKey("nami")), Qt::LeftButton);
    EXPECT_EQ(m.State().CurrentPage, 2);
    EXPECT_EQ(p.txt_gm13(9).Text(), "1.23456");
    const qpx::ProjectData& d = m.Project();
    EXPECT_EQ(d.StructureLevel[0], 12.346);
    EXPECT_EQ(d.DesignMethod, 1);
    EXPECT_EQ(d.LimitStateFactors.loadFactor[0].v[0][1], 1.23456);
    EXPECT_TRUE(flagsSet());

    // Back on page 1: tab 0, values at their patterns.
    QTest::mouseClick(m.Toolbar2->widgetForAction(&m.Toolbar2->byKey("kihon")), Qt::LeftButton);
    EXPECT_EQ(m.tab_gm(0).Tab(), 0);
    EXPECT_EQ(p.txt_gm1(1).Text(), "12.346");
    EXPECT_EQ(p.txt_gm13(9).Text(), "1.235");   // the three decimals the file carries
}

TEST_F(Page1User, TabKeyGoesDownTheFirstTab) {
    TestMain& m = startPage1();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    Page1& p = page();
    ASSERT_EQ(m.Project().DesignStandard, 1);
    ASSERT_EQ(m.Project().DesignMethod, 0);
    clickInto(p.txt_gm1(0));
    const QStringList expected = {"txt_gm1_1", "txt_gm1_2", "txt_gm1_3", "txt_gm1_4", "txt_gm1_5",
                                  "opt_gm1_0", "opt_gm1_2", "txt_gm1_6", "cbo_gm1_0", "txt_gm1_7",
                                  "cbo_gm1_1", "txt_gm1_8", "cbo_gm1_2", "txt_gm1_9", "cbo_gm1_3",
                                  "txt_gm1_10"};
    QStringList seen;
    for (int k = 0; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, expected);
}

// What the user typed is in the saved file, comes back when it is opened, and is what the
// calculation reads.
TEST_F(Page1User, SavedReopenedAndCalculated) {
    TestMain& m = startPage1();
    m.show();
    Page1& p = page();
    typeAndLeave(p.txt_gm1(0), "east pier");
    typeAndLeave(p.txt_gm1(9), "0.75");
    user::chooseTab(m.tab_gm(0), 1);
    p.ZFLG_Fsk(1).userEdit(3, 2, "0.07");
    typeAndLeave(p.txt_gm2(6), "30");

    saveNewReopen("east.qz2", [&] {
        EXPECT_EQ(p.txt_gm1(0).Text(), QString::fromStdString(qpx::File_io::LoadTemplate(m.State()).ProjectTitle));
    });
    EXPECT_EQ(p.txt_gm1(0).Text(), "east pier");
    EXPECT_EQ(p.txt_gm1(9).Text(), "0.750");
    EXPECT_EQ(p.ZFLG_Fsk(1).Cell(3, 2), "0.070");
    EXPECT_EQ(p.txt_gm2(6).Text(), "30");

    // The run writes the calculation input from the model.
    typeAndLeave(p.txt_gm1(8), "-0.25");
    const std::string cal = runCalculation();
    EXPECT_NE(cal.find("east pier\r\n"), std::string::npos);
    EXPECT_NE(cal.find("-0.250"), std::string::npos);
    EXPECT_EQ(m.Project().TideLevel[2], -0.25);
}

}  // namespace
