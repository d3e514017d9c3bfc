// Page 3 through its real controls: each control reaches exactly its own field, edits of the
// point grid reach the working copy and the preview at once, and the edge cases of the outline
// and the unit weights.
#include "Page3Fixture.h"

#include "File_io.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

using namespace qpx_test_page3;
using qpx::ProjectData;
using qpx::pages::Page3;

namespace {

using Page3Page = Page3Fixture;

// One edit of a user, named by the control it changes, and what the model must then hold.
struct Edit {
    std::string name;
    std::string box;  // "txt_gm6" edits: the box's array name and index; "" for grid edits
    int index;
    std::function<void(Page3Page&)> act;
    std::function<void(ProjectData&)> expect;
};

std::vector<Edit> allEdits(const ProjectData& base) {
    std::vector<Edit> e;
    for (int k = 0; k < 2; ++k)
        e.push_back({"txt_gm6(" + std::to_string(2 + k) + ")", "txt_gm6", 2 + k,
                     [k](Page3Page& t) { typeAndLeave(t.page().txt_gm6(static_cast<int16_t>(2 + k)), "7.5"); },
                     [k](ProjectData& d) { d.SuperUnitWeight[k] = 7.5; }});
    const int n = base.SuperPointCount;
    for (int r = 1; r <= n; ++r) {
        e.push_back({"X of row " + std::to_string(r), "", 0, [r](Page3Page& t) { t.grid().userEdit(r, 1, "7.5"); },
                     [r](ProjectData& d) { d.SuperPointX[r - 1] = 7.5; }});
        e.push_back({"Y of row " + std::to_string(r), "", 0, [r](Page3Page& t) { t.grid().userEdit(r, 2, "-7.5"); },
                     [r](ProjectData& d) { d.SuperPointY[r - 1] = -7.5; }});
    }
    e.push_back({"X of the row after the last", "", 0, [n](Page3Page& t) { t.grid().userEdit(n + 1, 1, "7.5"); },
                 [n](ProjectData& d) {
                     d.SuperPointCount = static_cast<qpx::i16>(n + 1);
                     d.SuperPointX[n] = 7.5;
                     d.SuperPointY[n] = 0;  // an empty Y reads 0
                 }});
    return e;
}

// Every control, changed alone as a user changes it and committed by leaving the page: exactly
// its field changes, both flags are set, nothing else of the model moves.
TEST_F(Page3Page, EachControlReachesExactlyItsField) {
    startPage3();
    ProjectData base = settledFive();
    base.SuperPointY[kFive.size()] = 3.25;  // beyond the count: the new point's Y must not keep it
    const std::vector<Edit> edits = allEdits(base);

    std::set<std::pair<std::string, int>> fromEdits, fromTable;
    for (const Edit& e : edits)
        if (!e.box.empty()) fromEdits.insert({e.box, e.index});
    for (const qpx::pages::Binding& b : qpx::pages::Page3Table())
        for (int i : b.index) fromTable.insert({b.control, i});
    EXPECT_EQ(fromEdits, fromTable);

    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        showModel(base);
        e.act(*this);
        leavePage();
        ProjectData want = base;
        e.expect(want);
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

// Emptying the X cell of row 3 of five shortens the outline to two points at once and draws
// them; the commit stores two points; the grid is refilled with two when shown again.
TEST_F(Page3Page, CellEditRereadsTheGridAndRedraws) {
    TestMain& m = startPage3();
    const ProjectData five = settledFive();
    showModel(five);
    const QImage shownFive = page().pic_gm6(0).image().copy();
    m.drawings.clear();

    msg.answerNext(vbui::vbYes);  // the points from 3 on are deleted
    ASSERT_TRUE(grid().userEdit(3, 1, ""));
    EXPECT_EQ(page().PointWork.count, 2);
    EXPECT_EQ(m.drawings, Log{"DrawSuperstructurePreview"});
    EXPECT_NE(page().pic_gm6(0).image(), shownFive);
    EXPECT_EQ(grid().Cell(4, 1), "");  // the rows deleted are gone from view too

    leavePage();
    EXPECT_TRUE(flagsSet());
    ProjectData want = five;
    want.SuperPointCount = 2;  // the points above the count stay in the model, unused
    EXPECT_TRUE(w->Project() == want);

    comeBack();
    EXPECT_EQ(grid().Cell(2, 1), "0.000");
    EXPECT_EQ(grid().Cell(3, 1), "");
    EXPECT_EQ(grid().Cell(4, 1), "");
}

// Real keys and clicks: a point typed into the row after the last, cell by cell, and a unit
// weight typed and left by the Tab key.
TEST_F(Page3Page, KeysAndMouse) {
    TestMain& m = startPage3();
    showModel(withOutline(m.Project(), kFive));
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTableWidget* t = grid().table();
    // Each key goes where the focus is (the first opens the cell's editor), with the events
    // between keys handled as between a user's keystrokes.
    auto typeInto = [t](int r, int c, const char* text) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(r, c)).center());
        for (const char* k = text; *k; ++k) {
            QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*k)));
            QApplication::processEvents();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    };
    typeInto(6, 1, "1.5");
    typeInto(6, 2, "-2");
    EXPECT_EQ(grid().Cell(6, 1), "1.500");
    EXPECT_EQ(grid().Cell(6, 2), "-2.000");
    EXPECT_EQ(page().PointWork.count, 6);
    EXPECT_EQ(page().PointWork.Y[5], -2.0);

    vbui::TextBox& gamma = page().txt_gm6(2);
    QTest::mouseClick(&gamma, Qt::LeftButton);
    QApplication::processEvents();  // the deferred select-all of the focus
    EXPECT_EQ(panel(), "単位体積重量(kN/m3)を入力します。");
    QTest::keyClicks(&gamma, "24.56789");
    QTest::keyClick(&gamma, Qt::Key_Tab);
    EXPECT_EQ(gamma.Text(), "24.568");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txt_gm6_3");
    leavePage();
    EXPECT_EQ(m.Project().SuperUnitWeight[0], 24.568);
    EXPECT_EQ(m.Project().SuperPointCount, 6);
}

// The same numbers typed over cells, in other spellings, are no change.
TEST_F(Page3Page, SameValueRetypedIsNoChange) {
    startPage3();
    const ProjectData five = settledFive();
    showModel(five);
    EXPECT_TRUE(grid().userEdit(1, 1, "0"));
    EXPECT_TRUE(grid().userEdit(2, 2, "5.0000"));
    EXPECT_EQ(grid().Cell(2, 2), "5.000");
    typeAndLeave(page().txt_gm6(2), "24");
    leavePage();
    EXPECT_TRUE(flagsClear());
    EXPECT_TRUE(w->Project() == five);
}

// A cell still being typed into when the user presses the page toolbar reaches the outline, and
// the preview, before the commit compares and stores.
TEST_F(Page3Page, HalfTypedCellKeptByThePageSwitch) {
    TestMain& m = startPage3();
    const ProjectData five = settledFive();
    showModel(five);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTableWidget* t = grid().table();
    t->setFocus();
    t->setCurrentCell(4, 2);
    t->editItem(t->item(4, 2));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("4.25");
    m.drawings.clear();
    leavePage();
    EXPECT_EQ(m.Project().SuperPointY[3], 4.25);
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(m.drawings, Log{"DrawSuperstructurePreview"});
}

// Showing the page refills the outline from the model even when a cell edit of an earlier
// project is still open: that edit ends during the fill and must not reach the new outline.
TEST_F(Page3Page, OpenCellEditDoesNotReachTheNextOutline) {
    startPage3();
    showModel(withOutline(w->Project(), kFive));
    QTableWidget* t = grid().table();
    t->setCurrentCell(3, 1);
    t->editItem(t->item(3, 1));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("");
    const Points other = {{1, 1}, {1, 2}, {2, 2}, {2, 1}};
    w->Project() = withOutline(w->Project(), other);
    qpx::i16 p = 3;
    w->ShowPageData(p);
    EXPECT_EQ(page().PointWork.count, 4);
    EXPECT_EQ(grid().Cell(3, 1), "2.000");
    EXPECT_EQ(grid().Cell(4, 2), "1.000");
}

TEST_F(Page3Page, UnitWeights) {
    startPage3();
    ProjectData d = settledFive();
    d.SuperUnitWeight[0] = 24.12345;
    showModel(d);
    EXPECT_EQ(page().txt_gm6(2).Text(), "24.123");
    leavePage();
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(w->Project().SuperUnitWeight[0], 24.123);
    w->State().ProjectDirty = w->State().CalcStale = false;
    comeBack();
    leavePage();
    EXPECT_TRUE(flagsClear());

    // Typed: rewritten with three decimals on leaving; letters are refused and change nothing.
    comeBack();
    typeAndLeave(page().txt_gm6(2), "22.5");
    EXPECT_EQ(page().txt_gm6(2).Text(), "22.500");
    typeAndLeave(page().txt_gm6(3), "abc");
    EXPECT_EQ(page().txt_gm6(3).Text(), "13.900");
    leavePage();
    EXPECT_EQ(w->Project().SuperUnitWeight[0], 22.5);
    EXPECT_EQ(w->Project().SuperUnitWeight[1], 13.9);
    // A unit weight changes no drawing.
    comeBack();
    TestMain& m = *w;
    m.drawings.clear();
    typeAndLeave(page().txt_gm6(2), "23");
    EXPECT_TRUE(m.drawings.empty());
}

TEST_F(Page3Page, Guidance) {
    startPage3();
    showModel(withOutline(w->Project(), kFive));
    const QString weight = "単位体積重量(kN/m3)を入力します。";
    const QString points = QString::fromUtf8(qpx::pages::kPointGuide);
    struct Case {
        const char* name;
        std::function<void(Page3&)> act;
        QString want;
    };
    const Case cases[] = {
        {"FocusOnGamma", [](Page3& p) { user::enter(p.txt_gm6(2)); }, weight},
        {"PointerOverGammaPrime", [](Page3& p) { user::hover(p.txt_gm6(3)); }, weight},
        {"IndexOfThePoints", [](Page3& p) { p.ShowHintGm6(1); }, points},
        {"OtherIndexLeavesThePanel", [](Page3& p) { p.ShowHintGm6(4); }, "before"},
        {"GridCell", [](Page3& p) { p.ZFLG_Jbk->userSelectCell(2, 2); }, points},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->StatusBar1->Panels(1).setText("before");
        c.act(page());
        EXPECT_EQ(panel(), c.want);
    }
}

// An outline of 51 points, possible in a project file, is shown and kept whole; saving refuses
// it, as the project file holds 50.
TEST_F(Page3Page, FiftyOnePointsKeptWholeAndRefusedOnSave) {
    startPage3();
    Points many;
    for (int i = 0; i < 51; ++i) many.emplace_back(i * 0.5, i % 2 ? 3.0 : 2.5);
    const ProjectData d = withOutline(w->Project(), many);
    showModel(d);
    EXPECT_EQ(grid().Cell(51, 0), "51");
    EXPECT_EQ(grid().Cell(51, 1), "25.000");
    leavePage();
    EXPECT_TRUE(flagsClear());
    EXPECT_TRUE(w->Project() == d);

    dialogs.chooseNext(QString::fromStdString((app / "many.qz2").string()));
    w->mnuFileSaveAs->trigger();
    EXPECT_FALSE(std::filesystem::exists(app / "many.qz2"));
    ASSERT_FALSE(msg.shown().empty());
    EXPECT_EQ(msg.shown().back().text, "上部工構成点が50点を超えています。");
}

// The preview on the picture: the outline in light cyan over the grid in light blue, and the
// drawing kept while the page is hidden and shown again. No points: the grid only.
TEST_F(Page3Page, PreviewOnThePicture) {
    TestMain& m = startPage3();
    showModel(withOutline(w->Project(), {{0, 0}, {0, 3}, {10, 3}, {10, 0}}));
    vbui::PictureBox& pic = page().pic_gm6(0);
    const QImage& img = pic.image();
    const int sh = img.height();
    // 10 m by 3 m: 28 pixels per metre; the point (0, 0) one metre in from the left and bottom.
    const QColor cyan = vbui::qbColor(11), blue = vbui::qbColor(9);
    EXPECT_EQ(img.pixelColor(28 + 5 * 28, sh - 28), cyan);         // the bottom edge
    EXPECT_EQ(img.pixelColor(28 + 10 * 28, sh - 28 - 42), cyan);   // the right edge
    EXPECT_EQ(img.pixelColor(6 * 28, 20), blue);                    // the sixth line, solid
    EXPECT_EQ(img.pixelColor(200, 20), vbui::qbColor(0));          // between grid lines

    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QImage before = img.copy();
    m.tab_gm(2).hide();
    m.tab_gm(2).show();
    EXPECT_EQ(pic.image(), before);
    EXPECT_EQ(pic.grab().toImage().convertToFormat(before.format()), before);

    // No points (and the outline of a kilometre, which must not hang): no outline at all.
    for (const Points& pts : {Points{}, Points{{0, 0}, {0, 3}, {1000, 3}, {1000, 0}}}) {
        showModel(withOutline(w->Project(), pts));
        int cyanPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) cyanPixels += img.pixelColor(x, y) == cyan ? 1 : 0;
        EXPECT_EQ(cyanPixels > 0, !pts.empty()) << pts.size();
    }
}

// What the user typed is in the saved file, comes back when it is opened, and is what the
// calculation reads.
TEST_F(Page3Page, SavedReopenedAndCalculated) {
    TestMain& m = startPage3();
    // Piles of 0.8 m under the outline's bottom, 2.5 m wide, so that the run's checks take it.
    qpx::ProjectData d = withOutline(m.Project(), kFive);
    d.PileSpacing = {0.6, 1.0, 0.0};
    d.PileDiameter = {800.0, 800.0};
    showModel(d);
    grid().userEdit(6, 1, "1.25");
    grid().userEdit(6, 2, "2.5");
    typeAndLeave(page().txt_gm6(3), "14.5");

    const std::string path = (app / "outline.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    m.mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    m.mnuFileNew->trigger();
    user::press(*m.Toolbar2, "jyoubu");
    EXPECT_EQ(grid().Cell(6, 1), "");
    m.mnuRecentFile(1).trigger();
    user::press(*m.Toolbar2, "jyoubu");
    EXPECT_EQ(grid().Cell(6, 1), "1.250");
    EXPECT_EQ(grid().Cell(6, 2), "2.500");
    EXPECT_EQ(page().txt_gm6(3).Text(), "14.500");
    EXPECT_EQ(page().PointWork.count, 6);
    EXPECT_FALSE(m.State().ProjectDirty);

    qpx_test_pages::ProgramsSucceed procs;
    vbui::ScopedService<vbui::ProcessService> use(procs);
    grid().userEdit(6, 1, "1.75");
    msg.answerNext(vbui::vbNo);  // do not save before the run
    m.mnuRunCal_Click();
    std::ifstream in(app / "TZN_WIN.CAL", std::ios::binary);
    const std::string cal((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(cal.find("   1.750   2.500"), std::string::npos);
    EXPECT_EQ(m.Project().SuperPointX[5], 1.75);
}

}  // namespace
