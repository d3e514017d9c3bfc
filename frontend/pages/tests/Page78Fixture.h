// A started main window with the real pages 7 and 8, and the moves of a user on them: show a
// model on a page, leave the page (which commits it), come back.
#pragma once

#include "MainFixture.h"

#include "Page7.h"
#include "Page8.h"

#include "user_input.h"

namespace qpx_test_page78 {

using namespace qpx_test_main;
namespace user = vbui::user;

// Enters the box, types over its whole text and leaves it, as the Tab key would.
inline void typeAndLeave(vbui::TextBox& box, const QString& text) {
    user::enter(box);
    user::type(box, text);
    user::leave(box);
}

class Page78Fixture : public MainFixture {
protected:
    qpx::pages::Page7& page7() { return dynamic_cast<qpx::pages::Page7&>(w->Branch(7)); }
    qpx::pages::Page8& page8() { return dynamic_cast<qpx::pages::Page8&>(w->Branch(8)); }
    TestMain& startPages() { return start(true, 9); }

    // Page n shown from d, as after opening a file: nothing of the page before is stored, and
    // both change flags are clear.
    void showModel(const qpx::ProjectData& d, int n) {
        w->Project() = d;
        w->State().CurrentPage = -1;
        user::press(*w->Toolbar2, n == 7 ? "dosou" : "gairyoku");
        w->State().ProjectDirty = false;
        w->State().CalcStale = false;
    }
    // Pressing page 1's button commits the page on show.
    void leavePage() { user::press(*w->Toolbar2, "kihon"); }
    bool flagsSet() const { return w->State().ProjectDirty && w->State().CalcStale; }
    bool flagsClear() const { return !w->State().ProjectDirty && !w->State().CalcStale; }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }
};

}  // namespace qpx_test_page78
