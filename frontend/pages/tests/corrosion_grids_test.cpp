// The corrosion grids of page 1: their layout, their fill and read, and edits of single cells.
#include "Page1Fixture.h"

#include "CorrosionGrids.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace qpx_test_page1;
using qpx::CorrosionTableRec;
using qpx::ProjectData;

namespace {

// Packs level and rate pairs into the front slots of a table, in the order given. The count
// doubles as the write position, so it ends as the number of pairs; the order is not checked or
// sorted here.
CorrosionTableRec ranges(std::initializer_list<std::pair<double, double>> levelRate) {
    CorrosionTableRec t;
    for (auto [level, rate] : levelRate) {
        t.upper[t.count] = level;
        t.rate[t.count] = rate;
        ++t.count;
    }
    return t;
}

class CorrosionGrids : public Page1Fixture {
public:
    // Public because the edit functions of the cases reach the grids through a CorrosionGrids
    // reference, which a test body may not do with protected members. Side 0 is the front table, 1
    // the rear.
    vbui::ZorGrid& grid(int side) { return page().ZFLG_Fsk(static_cast<int16_t>(side)); }
    void answerNext(int answer) { msg.answerNext(answer); }
    // Shows the model with the given tables on tab "条件その２".
    void showTables(const CorrosionTableRec& front, const CorrosionTableRec& rear) {
        // Works on a copy of base, so the two tables are all that differs from one shown model to
        // the next.
        ProjectData d = base;
        d.CorrosionTable[0] = front;
        d.CorrosionTable[1] = rear;
        showModel(d);
        user::chooseTab(w->tab_gm(0), 1);
    }

protected:
    void SetUp() override {
        Page1Fixture::SetUp();
        startPage1();
        base = settledTemplate();
    }
    ProjectData base;
};

TEST_F(CorrosionGrids, Layout) {
    // One side filled and the other empty: the layout must not depend on how many ranges the model
    // holds.
    showTables(ranges({{2.5, 0.1}}), {});
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        vbui::ZorGrid& g = grid(s);
        EXPECT_EQ(g.Rows(), 9);  // the heading row and the 8 ranges the project file keeps
        EXPECT_EQ(g.Cols(), 3);
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.FixedCols(), 1);
        EXPECT_EQ(g.Cell(0, 0), "No");
        EXPECT_EQ(g.Cell(0, 1), "範囲上限  (標高)");
        EXPECT_EQ(g.Cell(0, 2), "腐食速度(mm/年)");
        EXPECT_EQ(g.RowHeight(0), 600);
        EXPECT_EQ(g.ColWidth(0), 400);
        EXPECT_EQ(g.ColWidth(1), 900);
        EXPECT_EQ(g.ColWidth(2), 900);
        EXPECT_EQ(g.GridName(), "FUSHOKU");
        // Guidance in column 1 only.
        w->StatusBar1->Panels(1).setText("before");
        // Column 2 goes first, while the panel still holds the marker text; after column 1 the
        // guidance would already stand there.
        g.userSelectCell(1, 2);
        EXPECT_EQ(panel(), "before");
        g.userSelectCell(2, 1);
        EXPECT_EQ(panel(), "範囲上限位置を標高で入力して下さい。");
    }
    // Five ranges in view; the heading and five rows fit the control, the sixth does not.
    w->show();
    // The row and viewport heights compared below are settled once the window is laid out and on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget* t = grid(0).table();
    EXPECT_GE(t->viewport()->height(), t->rowViewportPosition(5) + t->rowHeight(5));
    EXPECT_LT(t->viewport()->height(), t->rowViewportPosition(6) + t->rowHeight(6));
}

TEST_F(CorrosionGrids, FillAndRead) {
    struct Case {
        const char* name;
        CorrosionTableRec front, rear;
        std::function<void(CorrosionGrids&)> act;  // cell edits by the user
        CorrosionTableRec wantFront, wantRear;
        bool changed;
    };
    const CorrosionTableRec four = ranges({{2.5, 0.1}, {1.8, 0.1}, {-1.0, 0.05}, {-10.0, 0.03}});
    const CorrosionTableRec six = ranges({{2.5, 0.1}, {1.0, 0.2}, {0.0, 0.3}, {-1.0, 0.05}, {-5.0, 0.04}, {-10.0, 0.03}});
    // One range more than the eight the file keeps: the grid has to grow by a row, or leaving the
    // page would lose the ninth.
    const CorrosionTableRec nine = ranges({{2.5, 0.1}, {2.0, 0.2}, {1.5, 0.3}, {1.0, 0.4}, {0.5, 0.5}, {0.0, 0.6},
                                           {-1.0, 0.7}, {-2.0, 0.8}, {-3.0, 0.9}});
    // The 0.0 stands for the rate cell of row 1 that the user leaves blank; its level alone is
    // enough to keep the range.
    CorrosionTableRec typedRear = ranges({{2.5, 0.0}, {-1.25, 0.02}});
    CorrosionTableRec shortened = four;
    shortened.count = 1;  // ranges after the count keep their values
    const Case cases[] = {
        {"EmptyStaysEmpty", {}, {}, {}, {}, {}, false},
        {"SixRangesSurvive", six, four, {}, six, four, false},
        {"NineRangesSurvive", nine, nine, {}, nine, nine, false},
        {"TwoRangesTypedWithABlankCell", four, {},
         [](CorrosionGrids& t) {
             // Grid row r holds slot r - 1 of the table, since row 0 is the heading: row 2 becomes
             // upper[1] and rate[1].
             EXPECT_TRUE(t.grid(1).userEdit(1, 1, "2.5"));
             EXPECT_TRUE(t.grid(1).userEdit(2, 1, "-1.25"));
             EXPECT_TRUE(t.grid(1).userEdit(2, 2, "0.02"));
         },
         four, typedRear, true},
        {"OneCellEdited", four, four, [](CorrosionGrids& t) { t.grid(0).userEdit(3, 2, "0.06"); },
         ranges({{2.5, 0.1}, {1.8, 0.1}, {-1.0, 0.06}, {-10.0, 0.03}}), four, true},
        {"RowEmptiedEndsTheTable", four, four,
         [](CorrosionGrids& t) {
             // Asks nothing yet: the rate 0.1 still in row 2 keeps the range alive. Emptying that
             // cell too leaves a blank row above rows 3 and 4, which raises the question, so the
             // answer must be queued before that edit.
             EXPECT_TRUE(t.grid(0).userEdit(2, 1, ""));
             t.answerNext(vbui::vbYes);  // the rows from 2 on are deleted
             EXPECT_TRUE(t.grid(0).userEdit(2, 2, ""));
         },
         shortened, four, true},
        {"SameNumbersRetyped", four, four, [](CorrosionGrids& t) { t.grid(1).userEdit(1, 1, "2.50"); }, four, four, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTables(c.front, c.rear);
        if (c.act) c.act(*this);
        // Edits stay in the grid until the page is left; the model can be compared only after this
        // commit.
        leavePage();
        EXPECT_TRUE(w->Project().CorrosionTable[0] == c.wantFront);
        EXPECT_TRUE(w->Project().CorrosionTable[1] == c.wantRear);
        // Tables are compared as numbers, not as text: "2.50" typed over 2.5 must leave the flags
        // unset.
        EXPECT_EQ(flagsSet(), c.changed);
    }

    // Shown again: every range numbered from 1 with three decimals, the rows after it empty.
    showTables(typedRear, ranges({{2.5, 0.1234}}));
    EXPECT_EQ(grid(0).Cell(1, 0), "1");
    // The blank rate was stored as 0, so it comes back as a shown zero instead of an empty cell.
    EXPECT_EQ(grid(0).Cell(1, 2), "0.000");
    EXPECT_EQ(grid(0).Cell(2, 0), "2");
    EXPECT_EQ(grid(0).Cell(2, 1), "-1.250");
    EXPECT_EQ(grid(0).Cell(2, 2), "0.020");
    // The last case filled four rows on both sides, so this row, like row 2 of the rear grid, is
    // empty only if the new fill clears old rows.
    EXPECT_EQ(grid(0).Cell(3, 0), "");
    EXPECT_EQ(grid(1).Cell(1, 2), "0.123");
    EXPECT_EQ(grid(1).Cell(2, 1), "");
}

// A cell still being typed into when the user presses the page toolbar reaches the model.
TEST_F(CorrosionGrids, HalfTypedCellKeptByThePageSwitch) {
    showTables(ranges({{2.5, 0.1}}), ranges({{2.5, 0.1}}));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTableWidget* t = grid(1).table();
    t->setFocus();
    t->setCurrentCell(1, 2);
    // Opens the cell's editor, which Qt places as a child of the table's viewport. Setting its
    // text does not end the edit, so 0.25 is not yet in the cell when the page is left.
    t->editItem(t->item(1, 2));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0.25");
    leavePage();
    EXPECT_EQ(w->Project().CorrosionTable[1].rate[0], 0.25);
    // The front table starts with the same values, so a commit to the wrong side would show here.
    EXPECT_EQ(w->Project().CorrosionTable[0].rate[0], 0.1);
    EXPECT_TRUE(flagsSet());
}

}  // namespace
