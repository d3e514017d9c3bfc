// Page 6 used as a person uses it: real key and mouse events in a shown window, the Tab key's
// way through the page, and the values typed kept through a save, a reopen and a run.
#include "PileFixture.h"
#include "UserHelpers.h"

#include "process.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace qpx_test_piles;
using qpx_test_user::focused;
using qpx::pages::Page6;

namespace {

using Page6User = PileFixture;

TEST_F(Page6User, KeysMouseAndTabOrder) {
    TestMain& m = startPiles();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    qpx::ProjectData d = m.Project();
    d.DrivingMethod = 1;
    d.TipTreatment = 1;
    d.PileWeightCorrosion = {0, 0, 0};
    d.MaxFrictionMethod = 0;
    showModel(d, 6);
    Page6& p = page6();

    qpx_test_user::clickInto(p.txt_gm9(9));
    EXPECT_EQ(panel(), "杭先端位置でのN値を入力します。");
    QTest::keyClicks(&p.txt_gm9(9), "23.45");
    QTest::keyClick(&p.txt_gm9(9), Qt::Key_Tab);
    EXPECT_EQ(p.txt_gm9(9).Text(), "23.45");   // the two decimals the files carry
    EXPECT_EQ(focused(), "txt_gm9_1");

    // The inner excavation by mouse: its treatments and their boxes join the Tab order, the
    // driven pile's boxes leave it.
    QTest::mouseClick(&p.opt_gm9(1), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_FALSE(p.txt_gm9(0).isEnabled());
    p.opt_gm9(1).setFocus();
    const QStringList expected = {"opt_gm9_3",  "txt_gm9_4", "txt_gm9_13", "txt_gm9_5", "txt_gm9_14",
                                  "opt_gm9_8",  "opt_gm9_10", "opt_gm9_14"};
    QStringList seen;
    for (int k = 0; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, expected);

    QTest::mouseClick(&p.opt_gm9(7), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(p.txt_gm9(17).isEnabled());
    EXPECT_FALSE(p.txt_gm9(13).isEnabled());
    QTest::mouseClick(m.Toolbar2->widgetForAction(&m.Toolbar2->byKey("kui_sun")), Qt::LeftButton);
    EXPECT_EQ(m.Project().DrivingMethod, 2);
    EXPECT_EQ(m.Project().TipTreatment, 5);
    EXPECT_EQ(m.Project().TipValues.tipN[1], 23.45);
    EXPECT_TRUE(flagsSet());
}

// What the user typed is in the saved file, comes back when it is opened, and is what the
// calculation reads.
TEST_F(Page6User, SavedReopenedAndCalculated) {
    TestMain& m = startPiles();
    m.show();
    qpx::ProjectData d = m.Project();
    d.DrivingMethod = 1;
    showModel(d, 6);
    Page6& p = page6();
    user::click(p.opt_gm9(1));
    user::click(p.opt_gm9(7));
    typeAndLeave(p.txt_gm9(8), "345.67");
    typeAndLeave(p.txt_gm9(17), "456.7");
    user::click(p.opt_gm9(13));
    user::click(p.opt_gm9(9));

    const std::string path = (app / "install.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    m.mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(m.State().ProjectDirty);
    m.mnuFileNew->trigger();
    m.mnuRecentFile(1).trigger();
    user::press(*m.Toolbar2, "dasetu");
    EXPECT_TRUE(p.opt_gm9(1).Value());
    EXPECT_TRUE(p.opt_gm9(7).Value());
    EXPECT_TRUE(p.opt_gm9(13).Value());
    EXPECT_TRUE(p.opt_gm9(9).Value());
    EXPECT_TRUE(p.opt_gm9(10).Value());
    EXPECT_EQ(p.txt_gm9(8).Text(), "345.67");
    EXPECT_EQ(p.txt_gm9(17).Text(), "456.70");
    EXPECT_TRUE(p.txt_gm9(8).isEnabled());
    leave();
    EXPECT_FALSE(m.State().ProjectDirty);  // what the file holds is what the page shows

    qpx_test_user::NoPrograms procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    user::press(*m.Toolbar2, "dasetu");
    typeAndLeave(p.txt_gm9(8), "123.4");
    msg.answerNext(vbui::vbNo);  // do not save before the run
    m.mnuRunCal_Click();
    const std::string cal = qpx_test_user::readFile(app / "TZN_WIN.CAL");
    EXPECT_NE(cal.find("123.4"), std::string::npos);
    EXPECT_NE(cal.find("456.7"), std::string::npos);
    EXPECT_EQ(m.Project().TipValues.qu[0], 123.4);
}

}  // namespace
