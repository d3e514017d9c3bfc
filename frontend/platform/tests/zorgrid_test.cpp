// The grid control: program writes against user edits, locks, choices, clear, open editors,
// guidance and the filled-row count.
#include "bars.h"
#include "screen.h"
#include "services.h"
#include "zorgrid.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace vbui;

namespace {

// Stands in for the shared display-pattern routine: numbers get three decimals, other texts
// stay. Enough to see that user edits of a formatted column pass through it.
QString threeDecimals(const QString& text, const QString&) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? QString::number(v, 'f', 3) : text;
}

// The soil grid's layout: level, friction choice, K method, Kh (method 1 only), E0 (method 5 only).
struct SoilGrid : ::testing::Test {
    ZorGrid g;
    void SetUp() override {
        ZorGrid::setFormatter(threeDecimals);
        g.setRedraw(false);
        g.Clear();
        g.setRows(16);
        g.setCols(9);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setRowText(0, "No\t層上限の標高(m)\t粘着力Co\t粘着勾配K\t周面摩擦\t Kh値の計算方法\tN値(回)\t地盤反力係数 Kh\t変形係数 E0");
        g.setColFormat(1, "#0.000");
        g.setColKind(4, zgChoice);
        g.setColList(4, "支○負×|支○負○|支持地盤|支×負×|支×負○");
        g.setColKind(5, zgChoice);
        g.setColList(5, "1|2|3|4|5|6");
        for (const char* m : {"2", "3", "4", "5", "6"}) g.LockRule(7, 5, m);
        for (const char* m : {"1", "2", "3", "4", "6"}) g.LockRule(8, 5, m);
        g.setGridName("Doso");
        g.setRedraw(true);
    }
    void TearDown() override { ZorGrid::setFormatter({}); }
};

}  // namespace

TEST_F(SoilGrid, ProgramWritesRaiseNoCellChangedAndStayInsideTheGrid) {
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    g.setRowText(1, "1\t-3.5\t\t\t支持地盤\t1\t12.0\t5000.0\t\textra");
    g.setCell(1, 2, "not a number");  // the program may write anything
    g.setCell(16, 1, "x");             // beyond the last row
    g.setCell(1, 9, "x");
    g.setRowText(-1, "x");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(g.Cell(1, 1), "-3.5");  // no reformatting of program writes
    EXPECT_EQ(g.Cell(1, 4), "支持地盤");
    EXPECT_EQ(g.Cell(1, 8), "");
    EXPECT_EQ(g.Cell(16, 1), "");
    EXPECT_EQ(g.Cell(0, 9), "");
    EXPECT_EQ(g.Cell(-1, 0), "");
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_EQ(g.GridName(), "Doso");
}

TEST_F(SoilGrid, UserEditIsFormattedAndRaisesCellChanged) {
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    EXPECT_TRUE(g.userEdit(2, 1, "1.23456"));
    EXPECT_EQ(g.Cell(2, 1), "1.235");
    EXPECT_TRUE(g.userEdit(2, 1, "12.5m"));  // not a number: kept as typed
    EXPECT_EQ(g.Cell(2, 1), "12.5m");
    EXPECT_TRUE(g.userEdit(2, 2, "7"));  // a column without a format
    EXPECT_EQ(g.Cell(2, 2), "7");
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(changed[0][1].toInt(), 1);
}

TEST_F(SoilGrid, FixedCellsAndCellsOutsideTakeNoUserInput) {
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    EXPECT_FALSE(g.userEdit(0, 1, "x"));
    EXPECT_FALSE(g.userEdit(3, 0, "x"));
    EXPECT_FALSE(g.userEdit(16, 1, "x"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(g.table()->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.table()->item(1, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(SoilGrid, ChoiceCellsHoldOnlyListItemsOrNothing) {
    EXPECT_TRUE(g.userEdit(1, 4, "支○負○"));
    EXPECT_FALSE(g.userEdit(1, 4, "支持"));
    EXPECT_EQ(g.Cell(1, 4), "支○負○");
    EXPECT_FALSE(g.userEdit(1, 4, ""));  // a choice is never emptied
    EXPECT_EQ(g.Cell(1, 4), "支○負○");
    EXPECT_EQ(g.ColItems(5).size(), 6);
}

TEST_F(SoilGrid, KhOnlyForMethodOneAndE0OnlyForMethodFive) {
    struct Case {
        const char* method;
        bool khOpen, e0Open;
    };
    for (const Case k : {Case{"", true, true}, Case{"1", true, false}, Case{"5", false, true}, Case{"3", false, false}}) {
        g.setCell(1, 5, k.method);
        EXPECT_EQ(g.IsInput(1, 7), k.khOpen) << "method '" << k.method << "'";
        EXPECT_EQ(g.IsInput(1, 8), k.e0Open) << "method '" << k.method << "'";
        EXPECT_EQ(g.userEdit(1, 7, "100"), k.khOpen) << "method '" << k.method << "'";
    }
    // A user change of the control cell unlocks at once; locked cells still read.
    g.setCell(1, 5, "1");
    g.setCell(1, 8, "2500");
    EXPECT_TRUE(g.userEdit(1, 5, "5"));
    EXPECT_TRUE(g.IsInput(1, 8));
    EXPECT_FALSE(g.IsInput(1, 7));
    EXPECT_EQ(g.Cell(1, 7), "100");
    EXPECT_FALSE(g.table()->item(1, 7)->flags() & Qt::ItemIsEditable);
}

TEST_F(SoilGrid, ClearEmptiesEveryCellAndForgetsColumnSettingsAndLocks) {
    g.setRowText(1, "1\t-3.5\t\t\t支持地盤\t3");
    g.Clear();
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) ASSERT_EQ(g.Cell(r, c), "") << r << "," << c;
    EXPECT_EQ(g.ColKind(4), zgText);
    EXPECT_EQ(g.ColList(4), "");
    EXPECT_EQ(g.ColFormat(1), "");
    // The column that was a choice now takes a number, as the other wave set needs.
    EXPECT_TRUE(g.userEdit(1, 4, "2.5"));
    g.setCell(1, 5, "3");
    EXPECT_TRUE(g.IsInput(1, 7));
}

TEST_F(SoilGrid, FilledRowsStopsAtTheFirstRowWithoutInput) {
    EXPECT_EQ(g.FilledRows(), 0);
    g.setRowText(1, "1\t-1.0");
    g.setRowText(2, "2\t\t\t\t支持地盤");  // a row counts with any input cell filled
    g.setRowText(3, "3");                  // the number column alone is no input
    g.setRowText(4, "4\t-9.0");
    EXPECT_EQ(g.FilledRows(), 2);
    g.userEdit(1, 1, "");
    EXPECT_EQ(g.FilledRows(), 0);
}

TEST_F(SoilGrid, AnOpenEditorIsCommittedByEndEditAndByFilledRows) {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    QTableWidget* t = g.table();
    t->setCurrentCell(1, 1);
    t->editItem(t->item(1, 1));
    auto* editor = t->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("2.5");
    EXPECT_EQ(g.Cell(1, 1), "");  // still in the editor
    EXPECT_EQ(g.FilledRows(), 1);
    EXPECT_EQ(g.Cell(1, 1), "2.500");
    EXPECT_EQ(changed.count(), 1);
    g.EndEdit();  // nothing open any more: nothing happens
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SoilGrid, ChoosingFromTheListTakesEffectAtOnce) {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    g.setCell(1, 5, "3");
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    QTableWidget* t = g.table();
    t->setCurrentCell(1, 5);
    t->editItem(t->item(1, 5));
    auto* box = t->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), "3");
    box->setCurrentIndex(0);
    emit box->activated(0);  // the user picks "1"
    EXPECT_EQ(g.Cell(1, 5), "1");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(g.IsInput(1, 7));
}

// Tab goes through the input cells, row by row, and on to the next control after the last one;
// Shift+Tab the other way.
TEST(ZorGrid, TabVisitsInputCellsAndLeavesAtTheEnd) {
    QWidget win;
    auto* before = new QLineEdit(&win);
    auto* g = new ZorGrid(&win);
    auto* after = new QLineEdit(&win);
    g->setRows(3);
    g->setCols(3);
    g->LockRule(2, 1, "x");
    g->setCell(2, 1, "x");  // locks (2, 2)
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    QTableWidget* t = g->table();
    t->setFocus();
    t->setCurrentCell(1, 1);
    std::vector<std::pair<int, int>> seen;
    for (int k = 0; k < 3 && t->hasFocus(); ++k) {
        QTest::keyClick(t, Qt::Key_Tab);
        seen.push_back({t->currentRow(), t->currentColumn()});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {2, 1}}));
    EXPECT_TRUE(after->hasFocus());
    t->setFocus();
    t->setCurrentCell(1, 2);
    QTest::keyClick(t, Qt::Key_Backtab);
    EXPECT_EQ(t->currentColumn(), 1);
    QTest::keyClick(t, Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(SoilGrid, DeleteKeyEmptiesTheSelectedInputCellsOnly) {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    g.setRowText(1, "1\t-1.0\t2.0\t\t支持地盤");
    QTableWidget* t = g.table();
    t->setFocus();
    t->setCurrentCell(1, 2);
    QSignalSpy changed(&g, &ZorGrid::CellChanged);
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(g.Cell(1, 2), "");
    EXPECT_EQ(changed.count(), 1);
    t->setCurrentCell(1, 4);  // a choice keeps its choice
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(g.Cell(1, 4), "支持地盤");
    EXPECT_EQ(changed.count(), 1);
    t->setCurrentCell(1, 0);
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(g.Cell(1, 0), "1");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SoilGrid, GuidanceOfTheCurrentColumnGoesToThePanel) {
    StatusBar bar;
    Panel* panel = bar.addPanel();
    g.setGuidePanel(panel);
    g.setColGuide(1, "土層の上限の標高を入力します");
    g.userSelectCell(1, 1);
    EXPECT_EQ(panel->Text(), "土層の上限の標高を入力します");
    g.userSelectCell(2, 2);  // a column without a sentence leaves the panel as it is
    EXPECT_EQ(panel->Text(), "土層の上限の標高を入力します");
}

TEST(ZorGrid, SizesAreTwipsAndTheControlFitsItsColumnsAndRows) {
    FakeScreen screen(15.0);
    ScopedService<ScreenService> use(screen);
    ZorGrid g;
    g.setRows(5);
    g.setCols(3);
    g.setColWidth(0, 600);
    g.setColWidth(1, 1005);
    g.setColWidth(2, 1000);  // not a whole number of pixels: still read back as set
    g.setRowHeight(0, 600);
    EXPECT_EQ(g.ColWidth(2), 1000);
    EXPECT_EQ(g.RowHeight(0), 600);
    EXPECT_EQ(g.RowHeight(1), 255);
    EXPECT_EQ(g.table()->columnWidth(1), 67);
    g.SizeToContent(3, 90);  // 600 + 255 + 255 + 90 = 1200 twips high
    EXPECT_EQ(g.width(), 180);  // 2695 twips
    EXPECT_EQ(g.height(), 80);
}
