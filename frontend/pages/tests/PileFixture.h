// A started main window with the real pages 1, 5 and 6, and the moves of a user on the pile
// pages: show a model (through page 1, which applies the design method), leave the page (which
// commits it), come back.
#pragma once

#include "Page1Fixture.h"
#include "Page5.h"
#include "Page6.h"

#include <gtest/gtest.h>

namespace qpx_test_piles {

using namespace qpx_test_main;
namespace user = vbui::user;
using qpx_test_page1::typeAndLeave;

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
    // Commits the page on show without leaving it; false when a typed value was refused.
    bool commit() { return w->CommitCurrentPage(); }
    void clearFlags() { w->State().ProjectDirty = w->State().CalcStale = false; }
    QString panel() const { return w->StatusBar1->Panels(1).Text(); }
    // Focus on the control and the pointer over it each put the sentence into the panel; a
    // control without one (nullptr) leaves the panel's text as it was.
    void expectGuidance(QWidget& control, const char* sentence) {
        const QString want = sentence ? QString::fromUtf8(sentence) : QStringLiteral("before");
        setPanel("before");
        user::enter(control);
        EXPECT_EQ(panel(), want) << "focus";
        user::leave(control);
        setPanel("before");
        user::hover(control);
        EXPECT_EQ(panel(), want) << "pointer";
    }
    // The same for a table of text boxes and option buttons of a page.
    struct GuideCase {
        const char* control;   // "txt_..." or "opt_..."
        int index;
        const char* sentence;  // nullptr: the panel keeps its text
    };
    void expectGuidance(qpx::pages::PageControls& c, const std::vector<GuideCase>& cases) {
        for (const GuideCase& k : cases) {
            SCOPED_TRACE(std::string(k.control) + "(" + std::to_string(k.index) + ")");
            const auto i = static_cast<int16_t>(k.index);
            expectGuidance(k.control[0] == 't' ? static_cast<QWidget&>(c.texts(k.control)(i))
                                               : static_cast<QWidget&>(c.options(k.control)(i)),
                           k.sentence);
        }
    }
    void setPanel(const char* t) { w->StatusBar1->Panels(1).setText(QString::fromUtf8(t)); }

private:
    static QString key(int n) { return n == 5 ? QStringLiteral("kui_sun") : QStringLiteral("dasetu"); }
};

}  // namespace qpx_test_piles
