// A started main window with the real pages 1, 2 and 4 (pages 5 to 8 record their calls), and
// the moves of a user on the wave pages: show a model, leave the page (which commits it).
#pragma once

#include "MainFixture.h"
#include "Page1Fixture.h"

#include "Page2.h"
#include "Page4.h"

#include "user_input.h"
#include "zorgrid.h"

namespace qpx_test_waves {

using namespace qpx_test_main;
namespace user = vbui::user;

using qpx_test_page1::typeAndLeave;

class WavePagesFixture : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        start(true, 5);
    }
    qpx::pages::Page2& page2() { return dynamic_cast<qpx::pages::Page2&>(w->Branch(2)); }
    qpx::pages::Page4& page4() { return dynamic_cast<qpx::pages::Page4&>(w->Branch(4)); }

    // The page (its toolbar key) shown from d, as after opening a file: nothing of the page
    // before is stored, and both change flags are clear.
    void showModel(const qpx::ProjectData& d, const char* key) {
        w->Project() = d;
        w->State().CurrentPage = -1;
        user::press(*w->Toolbar2, key);
        w->State().ProjectDirty = false;
        w->State().CalcStale = false;
    }
    void showPage2(const qpx::ProjectData& d) { showModel(d, "nami"); }
    void showPage4(const qpx::ProjectData& d) {
        showModel(d, "ka-ten");
        user::chooseTab(w->tab_gm(3), 2);
    }
    // Pressing another page's button commits the page on show.
    void leavePage() { user::press(*w->Toolbar2, "jyoubu"); }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }

    // The template as shown and committed pages 2 and 4 leave it (every value at its pattern).
    qpx::ProjectData settled(qpx::ProjectData d) {
        showPage2(d);
        leavePage();
        showPage4(w->Project());
        leavePage();
        return w->Project();
    }
};

}  // namespace qpx_test_waves
