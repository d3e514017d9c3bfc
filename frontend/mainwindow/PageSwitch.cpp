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
    if (pages::NumberRefusals() != before) {
        // A refused box on a tab not on show (a value a project file brought) gets its tab shown
        // and the cursor there.
        if (QWidget* box = pages::LastRefusedBox(); box && !box->hasFocus()) showControl(page, *box);
        return false;
    }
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
    giveFirstControlTheCursor(shown);
    if (n == 3) DrawSuperstructurePreview();
    if (n == 9) {
        DrawSection();
        pic_gm12(0).Refresh();
        clearZoomOptions();
    }
    sectionMouse({section_mouse::Event::PageSwitch});
}

namespace {

// The first control of the tab on show that the Tab key would reach: a box, an option, a list or
// a check box (a control with arrival and departure handlers).
QWidget* firstControl(QWidget& tab) {
    for (QWidget* w = tab.nextInFocusChain(); w && w != &tab; w = w->nextInFocusChain()) {
        if (!tab.isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        if (w->findChild<vbui::VbEvents*>(QString(), Qt::FindDirectChildrenOnly)) return w;
    }
    return nullptr;
}

}  // namespace

void frmMain::giveFirstControlTheCursor(vbui::TabSet& shown) {
    // The guidance of the page left does not stay: the status bar speaks of the control that
    // has the cursor on the page now on show, or of none.
    StatusBar1->Panels(1).setText(QString());
    if (state_.CurrentPage < 1 || state_.CurrentPage > kInputPages || !shown.currentWidget()) return;
    if (QWidget* first = firstControl(*shown.currentWidget())) vbui::GiveFocus(*first);
}

void frmMain::mnuDataIn_Click(int i) {
    if (i < 0 || i >= kPageCount || state_.CurrentPage == i + 1) return;
    vbui::ToolButton& b = Toolbar2->Buttons(i + 1);
    b.setValue(vbui::tbrPressed);
    Toolbar2_ButtonClick(&b);
}

void frmMain::ShowInputItem(const InputItem& item) {
    if (item.page < 1 || item.page > kInputPages) return;
    if (state_.CurrentPage != item.page) mnuDataIn_Click(item.page - 1);
    if (state_.CurrentPage != item.page) return;  // the page on show kept a refused value
    const QString name = QString::fromStdString(item.control);
    // A control of an array is named "array_index"; a single one by its own name.
    QWidget* w = findChild<QWidget*>(name + QLatin1Char('_') + QString::number(item.index));
    if (!w) w = findChild<QWidget*>(name);
    if (!w) return;
    if (auto* grid = dynamic_cast<vbui::ZorGrid*>(w); grid && item.row >= 0) {
        showTabOf(item.page, *w);
        grid->refocus(item.row, item.col);
        return;
    }
    showControl(item.page, *w);
}

void frmMain::showTabOf(int page, QWidget& w) {
    vbui::TabSet& tabs = tab_gm(static_cast<int16_t>(page - 1));
    const std::vector<TabSpec>& specs = Pages()[static_cast<size_t>(page - 1)].tabs;
    for (int t = 0; t < tabs.Tabs(); ++t) {
        const bool here = tabs.widget(t)->isAncestorOf(&w) ||
                          (t < static_cast<int>(specs.size()) && specs[static_cast<size_t>(t)].container &&
                           Container(specs[static_cast<size_t>(t)].container, specs[static_cast<size_t>(t)].index).isAncestorOf(&w));
        if (!here) continue;
        if (tabs.Tab() != t) tabs.setTab(t);
        break;
    }
}

void frmMain::showControl(int page, QWidget& w) {
    showTabOf(page, w);
    // The box's arrival handler selects the value and shows the item's guidance; the box the
    // cursor leaves runs its departure.
    vbui::GiveFocus(w);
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
