// Page switch, data menu, tab change, status-bar guidance over a tab set, and the commit of
// the page on show.
#include "frmMain.h"

#include "Binding.h"
#include "PageTable.h"

#include "focus_events.h"

namespace qpx {

bool frmMain::CommitCurrentPage() {
    if (!PageAccepted()) return false;
    storeCurrentPage();
    return true;
}

void frmMain::storeCurrentPage() {
    DetectPageChanges(state_.CurrentPage);
    StorePageData(state_.CurrentPage);
}

bool frmMain::PageAccepted() {
    const int page = state_.CurrentPage;
    if (page < 1 || page > kInputPages) return true;
    // Every typed number of the page (and its open cell edit) is judged; a refused one has been
    // told and shown again, with the focus on it.
    const int before = pages::NumberRefusals();
    endGridEdits(page);
    Branch(page).Judge();
    if (pages::NumberRefusals() != before) return false;
    return pages::KeepListsWhole(tab_gm(static_cast<int16_t>(page - 1)));
}

void frmMain::Toolbar2_ButtonClick(vbui::ToolButton* button) {
    const int n = button ? button->Index() : 0;
    if (n < 1 || n > kPageCount) return;
    // The page is judged while it is on show (a refused box gets the focus), and stored once it
    // is hidden.
    if (!PageAccepted()) {
        // The user stays on the page to correct the value; the toolbar shows the page on show.
        Toolbar2->Buttons(state_.CurrentPage).setValue(vbui::tbrPressed);
        return;
    }
    {
        // Hiding the page with the focus must not run a LostFocus reformat the user did not cause.
        vbui::SuppressFocusEvents quiet;
        for (const auto& [k, tabs] : tab_gm) {
            tabs->hide();
            tabs->setEnabled(false);
            tabs->setTab(0);
        }
    }
    storeCurrentPage();
    vbui::TabSet& shown = tab_gm(static_cast<int16_t>(n - 1));
    {
        vbui::SuppressFocusEvents quiet;
        shown.setEnabled(true);
        shown.show();
        enableTabContainer(n - 1, 0);
    }
    i16 page = static_cast<i16>(n);
    ShowPageData(page);
    state_.CurrentPage = page;
    if (n == 3) DrawSuperstructurePreview();
    if (n == 9) {
        DrawSection();
        pic_gm12(0).Refresh();
        clearZoomOptions();
    }
    sectionMouse({section_mouse::Event::PageSwitch});
}

void frmMain::mnuDataIn_Click(int i) {
    if (i < 0 || i >= kPageCount || state_.CurrentPage == i + 1) return;
    vbui::ToolButton& b = Toolbar2->Buttons(i + 1);
    b.setValue(vbui::tbrPressed);
    Toolbar2_ButtonClick(&b);
}

void frmMain::enableTabContainer(int k, int t) {
    // Of a page's tab containers only the one of the tab on show takes input, so that the
    // keyboard focus cannot move into a tab that is not on show. Pages of one tab keep theirs.
    const std::vector<TabSpec>& tabs = Pages()[static_cast<size_t>(k)].tabs;
    if (tabs.size() < 2) return;
    vbui::SuppressFocusEvents quiet;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].container) Container(tabs[i].container, tabs[i].index).setEnabled(static_cast<int>(i) == t);
}

void frmMain::tab_gm_Click(int k, int) {
    const int t = tab_gm(static_cast<int16_t>(k)).Tab();
    enableTabContainer(k, t);
    if (k == 3 && t == 1) DrawCurtainPlate();
}

void frmMain::tab_gm_MouseMove(int) { StatusBar1->Panels(1).setText(QString()); }

}  // namespace qpx
