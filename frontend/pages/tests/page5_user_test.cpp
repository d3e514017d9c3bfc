// Page 5 used as a person uses it: real key and mouse events in a shown window, the Tab key's
// way through the page, and the values typed kept through a save, a reopen and a run.
#include "PileFixture.h"
#include "UserHelpers.h"

#include "File_io.h"
#include "process.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace qpx_test_piles;
using qpx_test_user::focused;
using qpx::pages::Page5;

namespace {

using Page5User = PileFixture;

TEST_F(Page5User, KeysMouseAndTabOrder) {
    TestMain& m = startPiles();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    qpx::ProjectData d = m.Project();
    d.PileTipCondition = 1;
    d.PileHeadCut = 0;
    d.BucklingLengthMode = 0;
    d.PileStressCheckMode = 0;
    d.DesignMethod = 0;
    showModel(d, 5);
    Page5& p = page5();

    qpx_test_user::clickInto(p.txt_gm8(12));
    EXPECT_EQ(panel(), "杭径(mm)を入力します。");
    QTest::keyClicks(&p.txt_gm8(12), "812.34567");
    QTest::keyClick(&p.txt_gm8(12), Qt::Key_Tab);
    EXPECT_EQ(p.txt_gm8(12).Text(), "812.3");
    EXPECT_EQ(focused(), "txt_gm8_14");
    EXPECT_EQ(panel(), "杭厚さ(mm)を入力します。");

    // From the first list down the front column, the rear column, then the single boxes and the
    // option buttons that are on; the disabled rebar ratios, lists and τ are passed by.
    p.cbo_gm8(0).setFocus();
    const QStringList expected = {
        "txt_gm8_0",  "txt_gm8_2",  "txt_gm8_4",  "txt_gm8_6",  "txt_gm8_8",  "txt_gm8_10", "txt_gm8_12",
        "txt_gm8_14", "txt_gm8_16", "txt_gm8_18", "cbo_gm8_2",  "cbo_gm8_1",  "txt_gm8_1",  "txt_gm8_3",
        "txt_gm8_5",  "txt_gm8_7",  "txt_gm8_9",  "txt_gm8_11", "txt_gm8_13", "txt_gm8_15", "txt_gm8_17",
        "txt_gm8_19", "cbo_gm8_3",  "txt_gm8_25", "txt_gm8_20", "opt_gm8_0",  "opt_gm8_2",  "opt_gm8_4",
        "opt_gm8_7"};
    QStringList seen;
    for (int k = 0; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, expected);

    // The cut-level figure comes with a click on "カットする".
    QTest::mouseClick(&p.opt_gm8(3), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(p.img_gm8(1).isVisible());
    EXPECT_FALSE(p.img_gm8(0).isVisible());
    QTest::mouseClick(m.Toolbar2->widgetForAction(&m.Toolbar2->byKey("dasetu")), Qt::LeftButton);
    EXPECT_EQ(m.Project().PileDiameter[0], 812.3);
    EXPECT_EQ(m.Project().PileHeadCut, 1);
    EXPECT_TRUE(flagsSet());
}

// What the user typed is in the saved file, comes back when it is opened, and is what the
// calculation reads. The slip-layer inputs never reach a file: they come back conventional.
TEST_F(Page5User, SavedReopenedAndCalculated) {
    TestMain& m = startPiles();
    m.show();
    qpx::ProjectData d = m.Project();
    d.ConstructionMethod = {1, 0, 0};
    d.NegFrictionTau = 7.0;
    showModel(d, 5);
    Page5& p = page5();
    typeAndLeave(p.txt_gm8(3), "27.5");
    typeAndLeave(p.txt_gm8(13), "1016");
    typeAndLeave(p.txt_gm8(25), "-5");
    user::click(p.opt_gm8(1));
    user::click(p.opt_gm8(5));

    const std::string path = (app / "piles.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    m.mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(m.State().ProjectDirty);
    EXPECT_EQ(p.txt_gm8(25).Text(), "1.000");  // what was stored
    m.mnuFileNew->trigger();
    m.mnuRecentFile(1).trigger();
    user::press(*m.Toolbar2, "kui_sun");
    EXPECT_EQ(p.txt_gm8(3).Text(), "27.500");
    EXPECT_EQ(p.txt_gm8(13).Text(), "1016.0");
    EXPECT_EQ(p.txt_gm8(25).Text(), "1.000");
    EXPECT_TRUE(p.opt_gm8(1).Value());
    EXPECT_TRUE(p.opt_gm8(5).Value());
    EXPECT_EQ(p.cbo_gm8(4).ListIndex(), 0);
    EXPECT_FALSE(p.txt_gm8(26).isEnabled());
    EXPECT_EQ(p.txt_gm8(26).Text(), "0.000");
    EXPECT_FALSE(m.State().ProjectDirty);

    qpx_test_user::NoPrograms procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    typeAndLeave(p.txt_gm8(20), "2.75");
    msg.answerNext(vbui::vbNo);  // do not save before the run
    m.mnuRunCal_Click();
    const std::string cal = qpx_test_user::readFile(app / "TZN_WIN.CAL");
    EXPECT_NE(cal.find("2.750"), std::string::npos);
    EXPECT_NE(cal.find("1016.0"), std::string::npos);
    EXPECT_EQ(m.Project().PileRowSpacing, 2.75);
}

}  // namespace
