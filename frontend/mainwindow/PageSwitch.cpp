// Page switch, data menu, tab change, status-bar guidance over a tab set, and the commit of
// the page on show.
#include "frmMain.h"

#include "PageTable.h"

#include "focus_events.h"

namespace qpx {

namespace {

// The container of each tab of the pages with several tabs, by tab: only the one on show is
// enabled, so that the keyboard focus cannot enter a tab that is not on show.
struct TabContainers {
    int tabSet;
    std::vector<std::pair<int, std::pair<const char*, int>>> byTab;  // tab -> container
};

const std::vector<TabContainers>& MultiTabPages() {
    static const std::vector<TabContainers> pages = {
        {0, {{0, {"fra_gm1", 4}}, {1, {"fra_gm2", 5}}, {2, {"fra_gm13", 5}}}},
        {1, {{0, {"fra_gm3", 2}}, {1, {"fra_gm4", 5}}, {2, {"fra_gm5", 4}}}},
        {3, {{0, {"fra_gm7", 3}}, {2, {"fra_gm15", 0}}, {3, {"fra_gm14", 0}}}},
        {6, {{0, {"fra_gm10", 5}}, {1, {"fra_gm16", 5}}}},
    };
    return pages;
}

}  // namespace

void frmMain::CommitCurrentPage() {
    DetectPageChanges(state_.CurrentPage);
    StorePageData(state_.CurrentPage);
}

void frmMain::Toolbar2_ButtonClick(vbui::ToolButton* button) {
    const int n = button ? button->Index() : 0;
    if (n < 1 || n > kPageCount) return;
    {
        // Hiding the page with the focus must not run a LostFocus reformat the user did not cause.
        vbui::SuppressFocusEvents quiet;
        for (const auto& [k, tabs] : tab_gm) {
            tabs->hide();
            tabs->setEnabled(false);
            tabs->setTab(0);
        }
    }
    CommitCurrentPage();
    vbui::TabSet& shown = tab_gm(static_cast<int16_t>(n - 1));
    {
        vbui::SuppressFocusEvents quiet;
        shown.setEnabled(true);
        shown.show();
        for (const TabContainers& p : MultiTabPages())
            if (p.tabSet == n - 1)
                for (const auto& [tab, c] : p.byTab) Container(c.first, c.second).setEnabled(tab == 0);
    }
    i16 page = static_cast<i16>(n);
    ShowPageData(page);
    state_.CurrentPage = page;
    if (n == 3) DrawSuperstructurePreview();
    if (n == 9) {
        DrawSection();
        pic_gm12(0).Refresh();
        opt_gm12(0).setValue(false);
        opt_gm12(1).setValue(false);
    }
    Disp_mode = -1;
    Mouse_sw = -1;
}

void frmMain::mnuDataIn_Click(int i) {
    if (state_.CurrentPage == i + 1) return;
    vbui::ToolButton& b = Toolbar2->Buttons(i + 1);
    b.setValue(vbui::tbrPressed);
    Toolbar2_ButtonClick(&b);
}

void frmMain::tab_gm_Click(int k, int) {
    const int t = tab_gm(static_cast<int16_t>(k)).Tab();
    for (const TabContainers& p : MultiTabPages()) {
        if (p.tabSet != k) continue;
        vbui::SuppressFocusEvents quiet;
        for (const auto& [tab, c] : p.byTab) Container(c.first, c.second).setEnabled(false);
        if (k == 3 && t == 1) DrawCurtainPlate();
        for (const auto& [tab, c] : p.byTab)
            if (tab == t) Container(c.first, c.second).setEnabled(true);
    }
}

void frmMain::tab_gm_MouseMove(int) { StatusBar1->Panels(1).setText(QString()); }

}  // namespace qpx
