// The page switch by toolbar, data menu and tab sets, and the commit of the page on show.
#include "MainFixture.h"

#include "PageTable.h"

#include "user_input.h"
#include "zorgrid.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using namespace qpx_test_main;
namespace user = vbui::user;

namespace {

// Containers of the pages with several tabs, by tab set.
struct Containers {
    // Counted from 0, one less than the page number, so 3 holds the containers of page 4.
    int tabSet;
    std::vector<std::pair<const char*, int>> byTab;  // index = tab; nullptr: the tab has none
};
const Containers kContainers[] = {
    {0, {{"fra_gm1", 4}, {"fra_gm2", 5}, {"fra_gm13", 5}}},
    {1, {{"fra_gm3", 2}, {"fra_gm4", 5}, {"fra_gm5", 4}}},
    {3, {{"fra_gm7", 3}, {nullptr, 0}, {"fra_gm15", 0}, {"fra_gm14", 0}}},
    {6, {{"fra_gm10", 5}, {"fra_gm16", 5}}},
};

// Only the container of tab t of the tab set is enabled.
void expectOnlyEnabled(const TestMain& m, const Containers& c, int t) {
    // A tab without a container is skipped, not failed. With tab 1 of tab set 3 on show, no entry
    // matches t, so the check demands that all three containers of that set are disabled.
    for (int tab = 0; tab < int(c.byTab.size()); ++tab)
        if (c.byTab[tab].first) {
            EXPECT_EQ(m.Container(c.byTab[tab].first, c.byTab[tab].second).Enabled(), tab == t)
                << "tab set " << c.tabSet << " tab " << tab << " on show " << t;
        }
}

// Pages count from 1 and the table from 0, so page 1 reads entry 0. The number is not
// range-checked; callers must pass an existing page.
const char* keyOf(int page) { return qpx::Pages()[page - 1].key; }

using PageSwitch = MainFixture;

TEST_F(PageSwitch, EachPageByItsToolbarButton) {
    TestMain& m = start();
    int previous = 1;
    // Ending on 1 makes the loop leave page 9 as well, the one step where nothing is detected or
    // stored.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 1}) {
        SCOPED_TRACE(n);
        log.clear();
        m.drawings.clear();
        // These start at values other than -1, so the check for -1 further down proves that this
        // very press wrote them.
        m.Disp_mode = 0;
        m.Mouse_sw = 1;
        // Chosen before each press, so that finding both options off on page 9 shows that the
        // switch cleared them.
        m.opt_gm12(0).setValue(true);
        user::press(*m.Toolbar2, keyOf(n));

        Log expected;
        // The page being left is committed before the new one is shown. From 8 to 9 the log is
        // "detect 8", "store 8"; from 9 to 1 it is only "show 1".
        if (previous <= 8) expected = {"detect " + std::to_string(previous), "store " + std::to_string(previous)};
        if (n <= 8) expected.push_back("show " + std::to_string(n));
        EXPECT_EQ(log, expected);
        EXPECT_EQ(m.State().CurrentPage, n);
        for (int16_t k = 0; k < 9; ++k) {
            EXPECT_EQ(m.tab_gm(k).Visible(), k == n - 1) << k;
            EXPECT_EQ(m.tab_gm(k).Enabled(), k == n - 1) << k;
            EXPECT_EQ(m.tab_gm(k).Tab(), 0) << k;
        }
        // Toolbar buttons count from 1 like the pages, whereas the tab sets above count from 0.
        for (int b = 1; b <= 9; ++b) EXPECT_EQ(m.Toolbar2->Buttons(b).Value(), b == n) << b;
        for (const Containers& c : kContainers)
            if (c.tabSet == n - 1) expectOnlyEnabled(m, c, 0);
        EXPECT_EQ(m.Disp_mode, -1);
        EXPECT_EQ(m.Mouse_sw, -1);
        const Log drawn = n == 3 ? Log{"DrawSuperstructurePreview"} : n == 9 ? Log{"DrawSection"} : Log{};
        EXPECT_EQ(m.drawings, drawn);
        if (n == 9) {
            EXPECT_FALSE(m.opt_gm12(0).Value() || m.opt_gm12(1).Value());
        }
        previous = n;
    }
}

TEST_F(PageSwitch, SamePageButtonReshowsWhileSamePageMenuDoesNothing) {
    TestMain& m = start();
    // Moving off tab 0 first makes the two commands distinguishable: the menu must leave tab 2,
    // the button must return to tab 0.
    user::chooseTab(m.tab_gm(0), 2);
    log.clear();

    user::choose(m.mnuDataIn(0));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.tab_gm(0).Tab(), 2);

    user::press(*m.Toolbar2, "kihon");
    EXPECT_EQ(log, (Log{"detect 1", "store 1", "show 1"}));
    EXPECT_EQ(m.tab_gm(0).Tab(), 0);
    expectOnlyEnabled(m, kContainers[0], 0);

    // Another page's menu item presses that page's button.
    log.clear();
    // Menu indexes count from 0, so 6 asks for page 7.
    user::choose(m.mnuDataIn(6));
    EXPECT_EQ(log, (Log{"detect 1", "store 1", "show 7"}));
    EXPECT_EQ(m.Toolbar2->Buttons(7).Value(), vbui::tbrPressed);
    EXPECT_EQ(m.Toolbar2->Buttons(1).Value(), vbui::tbrUnpressed);
}

TEST_F(PageSwitch, TabChangeEnablesTheChosenTabsContainerOnly) {
    TestMain& m = start();
    struct Case {
        int page, tab;
    };
    // Tabs 1 and 2 of page 2 and tab 3 of page 4 cannot be chosen.
    for (Case c : {Case{1, 1}, {1, 2}, {1, 0}, {2, 0}, {4, 2}, {4, 1}, {4, 0}, {7, 1}, {7, 0}}) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.tab));
        // Pressed only when the page differs, because pressing the current page's button would put
        // its tab set back to tab 0. The logs are cleared afterwards so that the press itself is
        // not counted.
        if (m.State().CurrentPage != c.page) user::press(*m.Toolbar2, keyOf(c.page));
        m.drawings.clear();
        log.clear();
        user::chooseTab(m.tab_gm(c.page - 1), c.tab);
        EXPECT_EQ(m.tab_gm(c.page - 1).Tab(), c.tab);
        for (const Containers& k : kContainers)
            if (k.tabSet == c.page - 1) expectOnlyEnabled(m, k, c.tab);
        // Tab 1 of page 4 is the one listed without a container; choosing it must draw the plate
        // and leave that page's containers disabled.
        EXPECT_EQ(m.drawings, (c.page == 4 && c.tab == 1 ? Log{"DrawCurtainPlate"} : Log{}));
        EXPECT_TRUE(log.empty()) << "a tab change commits nothing";
    }
}

TEST_F(PageSwitch, PointerOverATabSetClearsTheGuidance) {
    TestMain& m = start();
    m.StatusBar1->Panels(1).setText("上部工構成点座標を入力します。");
    user::hover(*m.tab_gm(0).tabBar());
    EXPECT_EQ(m.StatusBar1->Panels(1).Text(), "");
}

TEST_F(PageSwitch, CommitDetectsThenStoresTheSamePageAndNeverClearsTheFlags) {
    TestMain& m = start();
    user::press(*m.Toolbar2, keyOf(5));
    pages[5]->differs = true;
    log.clear();
    user::press(*m.Toolbar2, keyOf(1));
    EXPECT_EQ(log, (Log{"detect 5", "store 5", "show 1"}));
    EXPECT_TRUE(m.State().ProjectDirty);
    EXPECT_TRUE(m.State().CalcStale);

    user::press(*m.Toolbar2, keyOf(2));  // page 1 has no difference
    EXPECT_TRUE(m.State().ProjectDirty);
    EXPECT_TRUE(m.State().CalcStale);

    // Leaving the section view commits nothing.
    m.State().ProjectDirty = false;
    user::press(*m.Toolbar2, keyOf(9));
    // Going to page 9 has just committed page 2, so those entries are dropped before the step
    // under test.
    log.clear();
    user::press(*m.Toolbar2, keyOf(8));
    EXPECT_EQ(log, (Log{"show 8"}));
    EXPECT_FALSE(m.State().ProjectDirty);
}

TEST_F(PageSwitch, PageNumbersOutsideTheInputPagesDoNothing) {
    TestMain& m = start();
    log.clear();
    // The lowest 16-bit value is included because one less than it no longer fits in 16 bits.
    for (qpx::i16 page : {qpx::i16(-1), qpx::i16(0), qpx::i16(9), qpx::i16(10), qpx::i16(-32768)}) {
        // With a difference waiting on page 1, a call that fell back to that page would raise
        // ProjectDirty and fail the check below.
        pages[1]->differs = true;
        // Passed as a variable so that the check after the calls can show they left it unchanged.
        qpx::i16 p = page;
        m.ShowPageData(p);
        m.DetectPageChanges(p);
        m.StorePageData(p);
        EXPECT_EQ(p, page);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(m.State().ProjectDirty);
    m.State().CurrentPage = -1;
    EXPECT_TRUE(m.CommitCurrentPage());
    EXPECT_TRUE(log.empty());

    // Neither the data menu nor the page toolbar knows a page outside 1 to 9.
    m.State().CurrentPage = 1;
    // Index i stands for page i + 1, so these ask for pages 0, 10 and 101.
    for (int i : {-1, 9, 100}) m.mnuDataIn_Click(i);
    m.Toolbar2_ButtonClick(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.State().CurrentPage, 1);
}

// A page whose detection compares one grid cell with the model's value "".
class GridPage : public qpx::PageBranch {
public:
    explicit GridPage(vbui::ZorGrid& g) : g_(g) {}
    void Show() override {}
    // Reads the grid's cell at the moment of the call, so text still sitting in an open editor
    // counts only if it was put into the cell beforehand.
    bool Differs() const override { return g_.Cell(1, 1) != ""; }
    void Store() override { stored = g_.Cell(1, 1); }
    QString stored;

private:
    // Not owned: the grid is a child of its container and must outlive any call on this page.
    vbui::ZorGrid& g_;
};

TEST_F(PageSwitch, ACellStillInItsEditorIsSeenByTheCommit) {
    TestMain& m = start();
    auto* g = new vbui::ZorGrid(&m.Container("fra_gm3", 2));
    g->setRows(3);
    g->setCols(3);
    auto page = std::make_unique<GridPage>(*g);
    // Taken before the move below, since the unique_ptr is empty afterwards; the test reads the
    // stored text through it.
    GridPage* p = page.get();
    m.setPageBranch(2, std::move(page));
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    user::press(*m.Toolbar2, keyOf(2));
    g->show();

    QTableWidget* t = g->table();
    t->setCurrentCell(1, 1);
    t->editItem(t->item(1, 1));
    auto* editor = t->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Setting the editor's text does not change the cell, so the commit has to finish the edit
    // before it detects. Otherwise the cell would still equal "", leaving ProjectDirty unset and
    // "2.5" lost.
    editor->setText("2.5");  // typed, not yet committed
    // The closing and the file commands commit with the page still on show.
    EXPECT_TRUE(m.CommitCurrentPage());
    EXPECT_TRUE(m.State().ProjectDirty);
    EXPECT_EQ(p->stored, "2.5");
}

}  // namespace
