// A started main window with the real page 1 (the other pages record their calls), and the
// moves of a user on it: show a model, leave the page (which commits it), come back.
#pragma once

#include "PageFixture.h"

#include "Page1.h"
#include "PageUser.h"

namespace qpx_test_page1 {

using namespace qpx_test_pages;

class Page1Fixture : public PageFixture {
protected:
    qpx::pages::Page1& page() { return dynamic_cast<qpx::pages::Page1&>(w->Branch(1)); }
    TestMain& startPage1() { return start(true, 2); }

    // Page 1 shown from d, as after opening a file: nothing of the page before is stored, and
    // both change flags are clear.
    void showModel(const qpx::ProjectData& d) { showModelOn(d, "kihon"); }
    // The template as a shown and committed page 1 leaves it (every value at its pattern).
    qpx::ProjectData settledTemplate() {
        showModel(w->Project());
        leavePage();
        return w->Project();
    }
    // Pressing another page's button commits page 1.
    // The user chooses the tab that carries the control.
    void chooseTabOf(const std::string& control) {
        const int tab = control.find("gm13") != std::string::npos ? 2
                        : control.find("gm2") != std::string::npos || control.find("Fsk") != std::string::npos ? 1
                                                                                                              : 0;
        user::chooseTab(w->tab_gm(0), tab);
    }
    void leavePage() { user::press(*w->Toolbar2, "nami"); }
    void comeBack() { user::press(*w->Toolbar2, "kihon"); }
};

}  // namespace qpx_test_page1
