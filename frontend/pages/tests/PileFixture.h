// A started main window with the real pages 1, 5 and 6, and the moves of a user on the pile
// pages: show a model (through page 1, which applies the design method), leave the page (which
// commits it), come back.
#pragma once

#include "MainFixture.h"

#include "Page1.h"
#include "Page5.h"
#include "Page6.h"

#include "user_input.h"

namespace qpx_test_piles {

using namespace qpx_test_main;
namespace user = vbui::user;

inline void typeAndLeave(vbui::TextBox& box, const QString& text) {
    user::enter(box);
    user::type(box, text);
    user::leave(box);
}

class PileFixture : public ::qpx_test_main::MainFixture {
protected:
    qpx::pages::Page5& page5() { return dynamic_cast<qpx::pages::Page5&>(w->Branch(5)); }
    qpx::pages::Page6& page6() { return dynamic_cast<qpx::pages::Page6&>(w->Branch(6)); }
    // Every page keeps its real branch.
    TestMain& startPiles() { return start(true, 9); }

    // Page n (5 or 6) shown from d, as after opening a file: page 1 applied d's design method on
    // the way, nothing of a page before is stored, and both change flags are clear.
    void showModel(const qpx::ProjectData& d, int n) {
        w->Project() = d;
        w->State().CurrentPage = -1;
        user::press(*w->Toolbar2, "kihon");
        user::press(*w->Toolbar2, key(n));
        w->State().ProjectDirty = false;
        w->State().CalcStale = false;
    }
    // The template as a shown and committed page n leaves it.
    qpx::ProjectData settled(int n) {
        showModel(w->Project(), n);
        leave();
        return w->Project();
    }
    // Pressing the section view's button commits the page on show.
    void leave() { user::press(*w->Toolbar2, "moshikizu"); }
    void comeBack(int n) { user::press(*w->Toolbar2, key(n)); }
    // Commits the page on show without leaving it.
    void commit() { w->CommitCurrentPage(); }
    void clearFlags() { w->State().ProjectDirty = w->State().CalcStale = false; }
    bool flagsSet() const { return w->State().ProjectDirty && w->State().CalcStale; }
    bool flagsClear() const { return !w->State().ProjectDirty && !w->State().CalcStale; }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }
    void setPanel(const char* t) { w->StatusBar1->Panels(1).setText(QString::fromUtf8(t)); }

private:
    static QString key(int n) { return n == 5 ? QStringLiteral("kui_sun") : QStringLiteral("dasetu"); }
};

}  // namespace qpx_test_piles
