// A started main window with the real pages 7 and 8, and the moves of a user on them: show a
// model on a page, leave the page (which commits it), come back.
#pragma once

#include "PageFixture.h"

#include "Page7.h"
#include "Page8.h"

namespace qpx_test_page78 {

using namespace qpx_test_pages;

class Page78Fixture : public PageFixture {
protected:
    qpx::pages::Page7& page7() { return dynamic_cast<qpx::pages::Page7&>(w->Branch(7)); }
    qpx::pages::Page8& page8() { return dynamic_cast<qpx::pages::Page8&>(w->Branch(8)); }
    TestMain& startPages() { return start(true, 9); }

    // Page n shown from d, as after opening a file: nothing of the page before is stored, and
    // both change flags are clear.
    void showModel(const qpx::ProjectData& d, int n) { showModelOn(d, n == 7 ? "dosou" : "gairyoku"); }
    // Pressing page 1's button commits the page on show.
    void leavePage() { user::press(*w->Toolbar2, "kihon"); }
};

}  // namespace qpx_test_page78
