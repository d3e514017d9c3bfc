// The point grid of page 3: the point-count rule over the grid's texts, and the grid's layout.
#include "Page3Fixture.h"

#include <QTableWidget>
#include <QTest>

using namespace qpx_test_page3;
using qpx::pages::PointWorkRec;
using qpx::pages::ReadPointRows;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// n rows with X = row number and Y = twice it, as texts.
Rows numbered(int n) {
    Rows r;
    for (int i = 1; i <= n; ++i) r.emplace_back(QString::number(i), QString::number(2 * i));
    return r;
}

// What the working copy held before the read: points 1..6 at 100 + i, so that a test sees
// which elements the read left alone.
PointWorkRec before() {
    PointWorkRec w;
    w.count = 6;
    for (int i = 0; i < qpx::kSuperPointRoom; ++i) w.X[i] = w.Y[i] = 100 + i;
    return w;
}

TEST(PointRows, CountAndValues) {
    struct Case {
        const char* name;
        Rows rows;
        int count;
        std::vector<std::pair<double, double>> first;  // the points read, from the first
    };
    Rows gap = numbered(5);
    gap[3] = {"", ""};  // row 4 left empty, a point typed in row 5 below it
    Rows yEmpty = {{"2.5", ""}, {"3", "1.25"}};
    Rows letters = {{"abc", "x1"}, {"12.5m", " -2"}};
    Rows onlyY = {{"1", "1"}, {"", "7"}, {"3", "3"}};
    Rows second = numbered(5), third = numbered(5);
    second[1].first.clear();
    third[2].first.clear();
    Rows over = numbered(52);
    const Case cases[] = {
        {"NoRows", {}, 0, {}},
        {"AllEmpty", Rows(51, {"", ""}), 0, {}},
        {"GapEndsTheList", gap, 3, {{1, 2}, {2, 4}, {3, 6}}},
        {"EmptyYReadsZero", yEmpty, 2, {{2.5, 0}, {3, 1.25}}},
        {"LettersReadZeroButCount", letters, 2, {{0, 0}, {0, -2}}},
        {"OnlyTheXCellDecides", onlyY, 1, {{1, 1}}},
        {"XOfRow2Of5Emptied", second, 1, {{1, 2}}},
        {"XOfRow3Of5Emptied", third, 2, {{1, 2}, {2, 4}}},
        {"RowsBeyondTwenty", numbered(25), 25, {}},
        {"FiftyOnePoints", numbered(51), 51, {}},
        {"NoMoreThanTheRoom", over, 51, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointWorkRec w = ReadPointRows(c.rows, before());
        EXPECT_EQ(w.count, c.count);
        for (size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(w.X[i], c.first[i].first) << i;
            EXPECT_EQ(w.Y[i], c.first[i].second) << i;
        }
        if (c.first.empty() && c.count > 0) {
            EXPECT_EQ(w.X[c.count - 1], c.count);
            EXPECT_EQ(w.Y[c.count - 1], 2 * c.count);
        }
        // Elements above the new count keep what they held.
        for (int i = c.count; i < qpx::kSuperPointRoom; ++i) {
            EXPECT_EQ(w.X[i], 100 + i) << i;
            EXPECT_EQ(w.Y[i], 100 + i) << i;
        }
    }
}

using PointGrid = Page3Fixture;

TEST_F(PointGrid, Layout) {
    startPage3();
    showModel(withOutline(w->Project(), kFive));
    vbui::ZorGrid& g = grid();
    EXPECT_EQ(g.Rows(), 51);  // the heading row and the 50 points the project file keeps
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Cell(0, 0), "");
    EXPECT_EQ(g.Cell(0, 1), "X(m)");
    EXPECT_EQ(g.Cell(0, 2), "Y(m)");
    EXPECT_EQ(g.ColWidth(0), 500);
    EXPECT_EQ(g.ColWidth(1), 900);
    EXPECT_EQ(g.ColWidth(2), 900);
    EXPECT_EQ(g.ColFormat(1), "#0.000");
    EXPECT_EQ(g.ColFormat(2), "#0.000");
    EXPECT_EQ(g.GridName(), "Jobuko");
    // Headings and point numbers take no input.
    EXPECT_FALSE(g.userEdit(0, 1, "1"));
    EXPECT_FALSE(g.userEdit(3, 0, "9"));
    EXPECT_EQ(g.Cell(3, 0), "3");
    EXPECT_TRUE(g.userEdit(50, 2, "1"));
    EXPECT_FALSE(g.userEdit(51, 2, "1"));
    // Guidance for both coordinate columns.
    const QString guide = QString::fromUtf8(qpx::pages::kPointGuide);
    for (int c : {1, 2}) {
        w->StatusBar1->Panels(1).setText("before");
        g.userSelectCell(4, c);
        EXPECT_EQ(panel(), guide) << c;
    }
    // Twenty points in view below the headings; the rest is reached by scrolling.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget* t = g.table();
    EXPECT_EQ(t->rowHeight(5), 17);
    EXPECT_GE(t->viewport()->height(), t->rowViewportPosition(20) + t->rowHeight(20));
    EXPECT_LT(t->viewport()->height(), t->rowViewportPosition(21) + t->rowHeight(21));
    t->scrollToBottom();
    EXPECT_LE(t->rowViewportPosition(51) + t->rowHeight(51), t->viewport()->height());

    // The two frames and the preview stand side by side inside the tab, none over another.
    QWidget* tab = w->tab_gm(2).widget(0);
    std::vector<QRect> parts;
    QStringList captions;
    for (vbui::Frame* f : tab->findChildren<vbui::Frame*>(Qt::FindDirectChildrenOnly)) {
        captions << f->Caption();
        parts.push_back(f->geometry());
    }
    EXPECT_EQ(captions, (QStringList{"構成点座標  ", "単位体積重量 (kN/m3)"}));
    EXPECT_EQ(page().lbl_gm6(6).Caption(), "  〔右回りで入力〕 ");
    parts.push_back(page().pic_gm6(0).geometry());
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(tab->rect().contains(parts[i])) << i;
        for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " " << j;
    }
}

// Shown: every point numbered from 1 with three decimals, the rows after them empty.
TEST_F(PointGrid, FilledFromTheModel) {
    startPage3();
    showModel(withOutline(w->Project(), {{-1.23456, 2.5}, {0, 5.0004}, {12, -0.0004}}));
    const char* want[4][3] = {{"1", "-1.235", "2.500"}, {"2", "0.000", "5.000"}, {"3", "12.000", "0.000"}, {"", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(grid().Cell(r + 1, c), want[r][c]) << r + 1 << "," << c;
    EXPECT_EQ(page().PointWork.count, 3);
    EXPECT_EQ(page().PointWork.X[0], -1.23456);  // the model's values until the user edits a cell
}

}  // namespace
