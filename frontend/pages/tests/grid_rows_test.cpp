// The grids keep what the user sees: a choice cell cannot be emptied, a list is never cut short
// without the user's yes, and every grid offers exactly the rows the project file keeps.
#include "PageFixture.h"

#include "File_io.h"
#include "Page1.h"
#include "Page2.h"
#include "Page3.h"
#include "Page4.h"
#include "Page7.h"
#include "SoilGrids.h"

#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace qpx_test_pages;
using namespace qpx::pages;
using qpx::ProjectData;

namespace {

class GridRows : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        start(true, 9);
    }

public:
    Page1& page1() { return dynamic_cast<Page1&>(w->Branch(1)); }
    Page2& page2() { return dynamic_cast<Page2&>(w->Branch(2)); }
    Page3& page3() { return dynamic_cast<Page3&>(w->Branch(3)); }
    Page4& page4() { return dynamic_cast<Page4&>(w->Branch(4)); }
    Page7& page7() { return dynamic_cast<Page7&>(w->Branch(7)); }
    void commit() { user::press(*w->Toolbar2, "moshikizu"); }
};

// One list grid: where it is, how its rows are filled from a model, and what the model keeps.
struct ListGrid {
    const char* name;
    const char* key;                                       // the page's toolbar key
    std::function<vbui::ZorGrid&(GridRows&)> grid;
    int keyCol;                                            // the cell that ends the list when empty
    int rowsKept;                                          // rows the project file keeps
    std::function<void(ProjectData&, int rows)> fill;      // a model with that many rows
    std::function<int(const ProjectData&)> count;          // the rows the model holds
};

std::vector<ListGrid> listGrids() {
    auto access = [](GridRows& t) -> GridRows& { return t; };
    return {
        {"Corrosion", "kihon", [=](GridRows& t) -> vbui::ZorGrid& { return access(t).page1().ZFLG_Fsk(0); }, 1,
         qpx::File_io::kWriteCorrosionRanges,
         [](ProjectData& d, int n) {
             d.CorrosionTable[0].count = static_cast<qpx::i16>(n);
             for (int i = 0; i < n; ++i) {
                 d.CorrosionTable[0].upper[i] = 2.5 - i;
                 d.CorrosionTable[0].rate[i] = 0.1;
             }
         },
         [](const ProjectData& d) { return static_cast<int>(d.CorrosionTable[0].count); }},
        {"Points", "jyoubu", [=](GridRows& t) -> vbui::ZorGrid& { return *access(t).page3().ZFLG_Jbk; }, 1,
         qpx::File_io::kWriteSuperPoints,
         [](ProjectData& d, int n) {
             d.SuperPointCount = static_cast<qpx::i16>(n);
             for (int i = 0; i < n; ++i) {
                 d.SuperPointX[i] = i;
                 d.SuperPointY[i] = i % 2;
             }
         },
         [](const ProjectData& d) { return static_cast<int>(d.SuperPointCount); }},
        {"Soil", "dosou", [=](GridRows& t) -> vbui::ZorGrid& { return access(t).page7().ZFLG_Doso(0); }, kLevelCol,
         qpx::File_io::kWriteSoilLayers,
         [](ProjectData& d, int n) {
             d.SoilProfile[0].count = static_cast<qpx::i16>(n);
             for (int i = 0; i < n; ++i) {
                 d.SoilProfile[0].level[i] = -i;
                 d.SoilProfile[0].friction[i] = i + 1 == n ? 3 : 1;
                 d.SoilProfile[0].kMethod[i] = 4;
                 d.SoilProfile[0].n[i] = 10;
             }
         },
         [](const ProjectData& d) { return static_cast<int>(d.SoilProfile[0].count); }},
        {"Fatigue", "ka-ten", [=](GridRows& t) -> vbui::ZorGrid& { return *access(t).page4().ZFLG_CWhg; }, 1,
         qpx::File_io::kWriteFatigueRows,
         [](ProjectData& d, int n) {
             d.WaveFormula = 1;
             d.FatigueWaveBlock.count = static_cast<qpx::i16>(n);
             for (int i = 0; i < n; ++i) {
                 d.FatigueWaveBlock.hd[i] = 1.0 + i;
                 d.FatigueWaveBlock.breaking[i] = 1;
                 d.FatigueWaveBlock.waveLengthMode[i] = 1;
                 d.FatigueWaveBlock.ni[i] = 100;
             }
         },
         [](const ProjectData& d) { return static_cast<int>(d.FatigueWaveBlock.count); }},
    };
}

// Emptying the key cell of row 2 of four: the question names the item and the row; no keeps
// the cell and the four rows, yes deletes rows 2 to 4 from the grid and from the model.
TEST_F(GridRows, EmptiedKeyCellAboveFilledRowsAsks) {
    for (const ListGrid& lg : listGrids()) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(lg.name) + (yes ? " yes" : " no"));
            ProjectData d = w->Project();
            lg.fill(d, 4);
            showModelOn(d, lg.key);
            vbui::ZorGrid& g = lg.grid(*this);
            const QString before = g.Cell(2, lg.keyCol);
            const size_t shown = msg.shown().size();
            msg.answerNext(yes ? vbui::vbYes : vbui::vbNo);
            if (lg.keyCol == 1 && std::string(lg.name) == "Corrosion") {
                // Any filled cell keeps a range: the list ends where a whole row is emptied.
                ASSERT_TRUE(g.userEdit(2, 2, ""));
                EXPECT_EQ(msg.shown().size(), shown);
            }
            EXPECT_EQ(g.userEdit(2, lg.keyCol, ""), yes);
            ASSERT_EQ(msg.shown().size(), shown + 1);
            EXPECT_TRUE(msg.shown().back().text.contains("2行目から下の行のデータが削除されます"));
            EXPECT_EQ(msg.shown().back().style, vbui::vbYesNo | vbui::vbQuestion | vbui::vbDefaultButton2);
            if (yes) {
                for (int r = 2; r <= 4; ++r)
                    for (int c = g.FixedCols(); c < g.Cols(); ++c) EXPECT_EQ(g.Cell(r, c), "") << r << "," << c;
            } else {
                EXPECT_EQ(g.Cell(2, lg.keyCol), before);
                EXPECT_FALSE(g.Cell(4, lg.keyCol).isEmpty());
            }
            commit();
            EXPECT_EQ(lg.count(w->Project()), yes ? 1 : (std::string(lg.name) == "Corrosion" ? 4 : 4));
        }
    }
}

// The last row's key emptied with nothing below it and nothing else in its row shortens the list
// without a question; a grid offers the rows the file keeps and no more.
TEST_F(GridRows, RowsOfferedAreTheRowsTheFileKeeps) {
    for (const ListGrid& lg : listGrids()) {
        SCOPED_TRACE(lg.name);
        ProjectData d = w->Project();
        lg.fill(d, 2);
        showModelOn(d, lg.key);
        vbui::ZorGrid& g = lg.grid(*this);
        EXPECT_EQ(g.Rows(), 1 + lg.rowsKept);
        EXPECT_TRUE(g.userEdit(lg.rowsKept, lg.keyCol, "1.5"));   // the last row the file keeps
        EXPECT_FALSE(g.userEdit(lg.rowsKept + 1, lg.keyCol, "1.5"));  // no row beyond it
        // A file that holds more rows (read into the model's room) shows them all: none is lost,
        // and saving refuses them until the user removes them.
        lg.fill(d, lg.rowsKept + 1);
        showModelOn(d, lg.key);
        EXPECT_EQ(g.Rows(), 2 + lg.rowsKept);
        EXPECT_FALSE(g.Cell(lg.rowsKept + 1, lg.keyCol).isEmpty());
        commit();
        EXPECT_EQ(lg.count(w->Project()), lg.rowsKept + 1);
    }
}

// Data typed past a list's end (after a gap, or a row whose key cell stays empty) would not be
// kept: leaving the page asks; no stays on the page, yes empties those rows and leaves.
TEST_F(GridRows, RowsPastTheListAskBeforeThePageIsLeft) {
    for (const ListGrid& lg : listGrids()) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(lg.name) + (yes ? " yes" : " no"));
            ProjectData d = w->Project();
            lg.fill(d, 2);
            showModelOn(d, lg.key);
            const int page = w->State().CurrentPage;
            vbui::ZorGrid& g = lg.grid(*this);
            ASSERT_TRUE(g.userEdit(4, lg.keyCol, "7.5"));  // row 3 left empty
            const size_t shown = msg.shown().size();
            msg.answerNext(yes ? vbui::vbYes : vbui::vbNo);
            commit();
            ASSERT_EQ(msg.shown().size(), shown + 1);
            EXPECT_TRUE(msg.shown().back().text.contains("3行目から下の行のデータは保存されません"))
                << msg.shown().back().text.toStdString();
            EXPECT_EQ(w->State().CurrentPage, yes ? 9 : page);
            if (yes) {
                EXPECT_EQ(g.Cell(4, lg.keyCol), "");
                EXPECT_EQ(lg.count(w->Project()), 2);
            } else {
                // Corrected by the user, the page is left with the three rows.
                ASSERT_TRUE(g.userEdit(3, lg.keyCol, "5"));
                commit();
                EXPECT_EQ(w->State().CurrentPage, 9);
                EXPECT_EQ(lg.count(w->Project()), 4);
            }
        }
    }
}

// A choice cell keeps its choice against the Delete key and an empty edit; a row that gets its
// first value shows the first item of every list, and that is what is stored.
TEST_F(GridRows, ChoiceCellsCannotBeEmptied) {
    struct Choice {
        const char* name;
        const char* key;
        std::function<vbui::ZorGrid&(GridRows&)> grid;
        int row, col;
    };
    auto access = [](GridRows& t) -> GridRows& { return t; };
    const Choice choices[] = {
        {"WaveLengthModePage2", "nami",
         [=](GridRows& t) -> vbui::ZorGrid& { return *t.page2().ZFLG_WV1; }, 1, 4},
        {"BreakingPage2", "nami",
         [=](GridRows& t) -> vbui::ZorGrid& { return *t.page2().ZFLG_WV1; }, 2, 2},
        {"LimitWaveLengthMode", "ka-ten", [=](GridRows& t) -> vbui::ZorGrid& { return *access(t).page4().ZFLG_CWsg; }, 1, 4},
        {"FatigueBreaking", "ka-ten", [=](GridRows& t) -> vbui::ZorGrid& { return *access(t).page4().ZFLG_CWhg; }, 1, 2},
        {"SoilFriction", "dosou", [=](GridRows& t) -> vbui::ZorGrid& { return access(t).page7().ZFLG_Doso(0); }, 1,
         kFrictionCol},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        ProjectData d = w->Project();
        d.WaveFormula = 1;
        d.FatigueWaveBlock.count = 1;
        d.FatigueWaveBlock.hd[0] = 2.0;
        d.FatigueWaveBlock.breaking[0] = 1;
        showModelOn(d, c.key);
        vbui::ZorGrid& g = c.grid(*this);
        const QString before = g.Cell(c.row, c.col);
        ASSERT_FALSE(before.isEmpty());
        EXPECT_FALSE(g.userEdit(c.row, c.col, ""));
        g.table()->setCurrentCell(c.row, c.col);
        QTest::keyClick(g.table(), Qt::Key_Delete);
        EXPECT_EQ(g.Cell(c.row, c.col), before);
        commit();
    }

    // New rows of the fatigue and soil lists.
    ProjectData d = w->Project();
    d.WaveFormula = 1;
    d.FatigueWaveBlock.count = 0;
    showModelOn(d, "ka-ten");
    vbui::ZorGrid& fatigue = *page4().ZFLG_CWhg;
    ASSERT_TRUE(fatigue.userEdit(1, 1, "2.5"));
    EXPECT_EQ(fatigue.Cell(1, 2), "受ける");
    EXPECT_EQ(fatigue.Cell(1, 3), "Ｔ→Ｌ");
    commit();
    EXPECT_EQ(w->Project().FatigueWaveBlock.count, 1);
    EXPECT_EQ(w->Project().FatigueWaveBlock.breaking[0], 2);
    EXPECT_EQ(w->Project().FatigueWaveBlock.waveLengthMode[0], 1);

    d = w->Project();
    d.SoilProfile[1].count = 0;
    showModelOn(d, "dosou");
    vbui::ZorGrid& soil = page7().ZFLG_Doso(1);
    ASSERT_TRUE(soil.userEdit(1, 6, "12"));  // N first: the level still ends the list
    EXPECT_EQ(soil.Cell(1, kFrictionCol), "支○負×");
    EXPECT_EQ(soil.Cell(1, kMethodCol), "1");
    ASSERT_TRUE(soil.userEdit(1, kLevelCol, "-3"));
    commit();
    EXPECT_EQ(w->Project().SoilProfile[1].count, 1);
    EXPECT_EQ(w->Project().SoilProfile[1].friction[0], 1);
    EXPECT_EQ(w->Project().SoilProfile[1].kMethod[0], 1);
    EXPECT_EQ(w->Project().SoilProfile[1].n[0], 12);
}

}  // namespace
