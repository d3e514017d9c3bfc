// Event semantics of the simple controls, control arrays and tab sets, offscreen.
#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "screen.h"
#include "services.h"
#include "tabset.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using namespace vbui;

namespace {

// A shown, active window: focus moves and their events happen as on a screen.
struct ShownWindow {
    QWidget w;
    QVBoxLayout* layout = new QVBoxLayout(&w);
    template <class T>
    T* add(T* c) {
        layout->addWidget(c);
        return c;
    }
    bool show() {
        w.show();
        return QTest::qWaitForWindowActive(&w);
    }
};

}  // namespace

TEST(TextBox, EveryProgramSetRaisesChangeEvenWithTheSameText) {
    TextBox t;
    QSignalSpy change(&t, &TextBox::Change);
    t.setText("1.235");
    t.setText("1.235");  // Qt itself reports no change here
    t.setText("");
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(t.Text(), "");
}

TEST(TextBox, LengthLimitRefusesLongerUserTextAndNeverCutsProgramText) {
    TextBox t;
    // A stand-in for the cp932 byte count: ASCII 1, everything else 2.
    t.setMaxLength(6, [](const QString& s) {
        int n = 0;
        for (QChar c : s) n += c.unicode() < 0x80 ? 1 : 2;
        return n;
    });
    user::type(t, "堤防A");  // 5 bytes
    EXPECT_EQ(t.Text(), "堤防A");
    user::type(t, "堤防AB1");  // 7 bytes: refused as a whole
    EXPECT_EQ(t.Text(), "堤防A");
    t.setText("防波堤上部工");  // 12 bytes from a project file: kept whole
    EXPECT_EQ(t.Text(), "防波堤上部工");
    user::type(t, "防波堤上部工X");  // but no longer by typing, right after it was set
    EXPECT_EQ(t.Text(), "防波堤上部工");
    t.end(false);
    t.backspace();  // the user may shorten it
    EXPECT_EQ(t.Text(), "防波堤上部");
    user::type(t, "防波堤上部工X");
    EXPECT_EQ(t.Text(), "防波堤上部");
    t.setMaxLength(0);  // no limit
    user::type(t, "防波堤上部工X");
    EXPECT_EQ(t.Text(), "防波堤上部工X");
}

TEST(TextBox, GotFocusSelectsAllOnceTheEventIsOverAndLostFocusFollowsTheUser) {
    ShownWindow win;
    auto* a = win.add(new TextBox);
    auto* b = win.add(new TextBox);
    ASSERT_TRUE(win.show());
    a->setText("中堀鋼管　 12.5");
    QObject::connect(a, &TextBox::GotFocus, a, &TextBox::SelectAll);
    b->setFocus(Qt::TabFocusReason);  // the window's activation gave a the focus, unreported
    QSignalSpy got(a, &TextBox::GotFocus), lost(a, &TextBox::LostFocus);

    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(got.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(a->selectedText(), a->Text());

    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost.count(), 1);
}

// A box that goes while it has the focus (its window closing) raises no LostFocus: the handler
// would run on an object that is no box any more.
TEST(TextBox, ABoxDestroyedWithTheFocusRaisesNoLostFocus) {
    ShownWindow win;
    auto* a = win.add(new TextBox);
    win.add(new TextBox);
    ASSERT_TRUE(win.show());
    a->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(a->hasFocus());
    int lost = 0;
    QObject context;
    QObject::connect(a, &TextBox::LostFocus, &context, [&] { ++lost; });
    delete a;
    EXPECT_EQ(lost, 0);
}

TEST(TextBox, OnlyFocusMovesInsideTheWindowAreGotAndLostFocus) {
    TextBox t;
    QSignalSpy got(&t, &TextBox::GotFocus), lost(&t, &TextBox::LostFocus);
    struct Case {
        Qt::FocusReason reason;
        int raised;
    };
    for (const Case k : {Case{Qt::TabFocusReason, 1}, Case{Qt::MouseFocusReason, 1}, Case{Qt::OtherFocusReason, 1},
                         Case{Qt::ActiveWindowFocusReason, 0},  // another window, a message box
                         Case{Qt::PopupFocusReason, 0},         // a menu or list opened
                         Case{Qt::MenuBarFocusReason, 0}}) {    // the Alt key
        got.clear();
        lost.clear();
        for (QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent ev(type, k.reason);
            QCoreApplication::sendEvent(&t, &ev);
        }
        EXPECT_EQ(lost.count(), k.raised) << k.reason;
        EXPECT_EQ(got.count(), k.raised) << k.reason;
    }
}

TEST(TextBox, FocusMovesCausedByTheProgramRaiseNothingUnderSuppression) {
    ShownWindow win;
    auto* a = win.add(new TextBox);
    auto* b = win.add(new TextBox);
    win.add(new TextBox);
    ASSERT_TRUE(win.show());
    a->setFocus(Qt::TabFocusReason);
    QSignalSpy lostA(a, &TextBox::LostFocus), gotB(b, &TextBox::GotFocus);
    {
        SuppressFocusEvents quiet;
        a->hide();  // Qt moves the focus on to b
    }
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(lostA.count(), 0);
    EXPECT_EQ(gotB.count(), 0);

    // Without the guard the same kind of move is reported as the user leaving the box.
    QSignalSpy lostB(b, &TextBox::LostFocus);
    b->setEnabled(false);
    EXPECT_EQ(lostB.count(), 1);
}

// A window that is not active takes a click without focus events: the box clicked gets the
// focus only with the window's activation. That arrival is the user's move all the same (the
// box left runs LostFocus and is drawn unselected, the box entered runs GotFocus), unless it is
// the window getting back the focus it had. The program hands the cursor on through GiveFocus,
// which works the same whether or not the window is active.
TEST(TextBox, AnInactiveWindowTakesTheCursorWhereTheUserPutsIt) {
    struct Case {
        const char* what;
        bool clickC;      // the user clicks c while the window is inactive
        int lostB, gotB;  // raised after GiveFocus(b)
        int gotC;
    };
    const Case cases[] = {
        {"the window gets its focus back", false, 0, 0, 0},
        {"a click on another box", true, 1, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShownWindow win;
        auto* a = win.add(new TextBox);
        auto* b = win.add(new TextBox);
        auto* c = win.add(new TextBox);
        ASSERT_TRUE(win.show());
        for (TextBox* t : {a, b, c}) {
            t->setText("12.500");
            QObject::connect(t, &TextBox::GotFocus, t, &TextBox::SelectAll);
        }
        c->setFocus(Qt::TabFocusReason);  // the window's activation gave a the focus, unreported
        a->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(a->selectedText(), a->Text());
        // Another window (a message box) takes the activation; the program hands b the cursor
        // as it closes, before the main window is active again.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QSignalSpy lostA(a, &TextBox::LostFocus), gotB(b, &TextBox::GotFocus);
        GiveFocus(*b);
        other.hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(lostA.count(), 1);
        EXPECT_FALSE(a->hasSelectedText());
        EXPECT_EQ(gotB.count(), 1);
        EXPECT_EQ(b->selectedText(), b->Text());
        EXPECT_EQ(CursorOf(*a), b);

        QSignalSpy lostB(b, &TextBox::LostFocus), gotB2(b, &TextBox::GotFocus), gotC(c, &TextBox::GotFocus);
        if (k.clickC) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 3, c->height() / 2));
        win.w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
        QCoreApplication::processEvents();
        EXPECT_EQ(lostB.count(), k.lostB);
        EXPECT_EQ(gotB2.count(), k.gotB);
        EXPECT_EQ(gotC.count(), k.gotC);
        TextBox* entered = k.clickC ? c : b;
        EXPECT_TRUE(entered->hasFocus());
        EXPECT_EQ(CursorOf(*a), entered);
        if (k.clickC) {
            EXPECT_EQ(c->selectedText(), c->Text());
            EXPECT_FALSE(b->hasSelectedText());
        }
    }
}

TEST(OptionButton, SetOnClearsTheGroupAndRaisesClickEachTime) {
    Frame f;
    auto* a = new OptionButton("a", &f);
    auto* b = new OptionButton("b", &f);
    QSignalSpy clickA(a, &OptionButton::Click), clickB(b, &OptionButton::Click);
    a->setValue(true);
    b->setValue(true);
    b->setValue(true);  // already on: the rules that follow it must still run
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(clickA.count(), 1);
    EXPECT_EQ(clickB.count(), 2);
}

TEST(OptionButton, AGroupCanHaveNoButtonOnAndSetOffRaisesNothing) {
    Frame f;
    auto* a = new OptionButton("a", &f);
    auto* b = new OptionButton("b", &f);
    a->setValue(true);
    QSignalSpy clickA(a, &OptionButton::Click);
    a->setValue(false);
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(clickA.count(), 0);
    b->setValue(true);  // the group is still exclusive afterwards
    a->setValue(true);
    EXPECT_FALSE(b->Value());
}

TEST(OptionButton, UserClickRaisesClickOnce) {
    Frame f;
    auto* a = new OptionButton("a", &f);
    QSignalSpy click(a, &OptionButton::Click);
    a->click();
    EXPECT_EQ(click.count(), 1);
    EXPECT_TRUE(a->Value());
}

TEST(CheckBox, ProgramChangeRaisesClickAndAnUnchangedValueDoesNot) {
    CheckBox c;
    QSignalSpy click(&c, &CheckBox::Click);
    c.setValue(1);
    c.setValue(1);
    EXPECT_EQ(c.Value(), 1);
    c.setValue(0);
    EXPECT_EQ(c.Value(), 0);
    EXPECT_EQ(click.count(), 2);
}

TEST(ComboBox, SetListIndexRaisesClickAndAnIndexOutsideSelectsNothing) {
    ComboBox c;
    for (const char* s : {"SKK400", "SKK490"}) c.AddItem(s);
    QSignalSpy click(&c, &ComboBox::Click);
    struct Case {
        int set, expect;
    };
    for (const Case k : {Case{1, 1}, Case{1, 1}, Case{2, -1}, Case{0, 0}, Case{-5, -1}}) {
        c.setListIndex(k.set);
        EXPECT_EQ(c.ListIndex(), k.expect) << "set " << k.set;
    }
    EXPECT_EQ(click.count(), 5);
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.List(1), "SKK490");
}

TEST(ScrollBar, ChangeFollowsEveryNewValueAndAHandlerMayPutItBack) {
    ScrollBar bar(Qt::Horizontal);
    bar.setLimits(-100, 100, 10, 10);
    std::vector<int> seen;  // the value each Change finds
    QObject::connect(&bar, &ScrollBar::Change, &bar, [&] {
        seen.push_back(bar.Value());
        if (bar.Value() != 0) bar.setValue(0);  // one step taken, the bar rests at 0 again
    });
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the left arrow
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);    // the track
    bar.setValue(0);                                          // already there: nothing
    bar.setValue(250);                                        // beyond Max: the end
    EXPECT_EQ(seen, (std::vector<int>{-10, 0, 10, 0, 100, 0}));
}

TEST(Frame, DisablingBlocksTheChildrenAndKeepsTheirOwnEnabled) {
    Frame f;
    auto* t = new TextBox(&f);
    f.setEnabled(false);
    EXPECT_TRUE(t->Enabled());
    EXPECT_FALSE(t->isEnabled());  // takes no input
    t->setEnabled(false);
    f.setEnabled(true);
    EXPECT_FALSE(t->Enabled());
    EXPECT_FALSE(t->isEnabled());
}

TEST(ControlArray, HandlersReceiveTheIndexAndAMissingIndexIsAFault) {
    QWidget parent;
    ControlArray<TextBox> txt_gm4("txt_gm4");
    txt_gm4.add(5, new TextBox(&parent));
    txt_gm4.add(6, new TextBox(&parent));
    std::vector<int> seen;
    txt_gm4.connect(&TextBox::Change, &parent, [&](int16_t index) { seen.push_back(index); });
    txt_gm4(6).setText("1");
    txt_gm4(5).setText("2");
    EXPECT_EQ(seen, (std::vector<int>{6, 5}));
    EXPECT_TRUE(txt_gm4.contains(5));
    EXPECT_FALSE(txt_gm4.contains(0));
    EXPECT_THROW(txt_gm4(0), std::logic_error);
    EXPECT_THROW(txt_gm4.add(5, new TextBox(&parent)), std::logic_error);
    EXPECT_EQ(txt_gm4(5).objectName(), "txt_gm4_5");
}

TEST(ControlArray, ForwardsEventArguments) {
    QWidget parent;
    ControlArray<TextBox> arr;
    arr.add(2, new TextBox(&parent));
    int gotIndex = -1, gotX = -1;
    arr.connect(&TextBox::MouseMove, &parent, [&](int16_t i, int, int, int x, int) { gotIndex = i, gotX = x; });
    emit arr(2).MouseMove(0, 0, 17, 4);
    EXPECT_EQ(gotIndex, 2);
    EXPECT_EQ(gotX, 17);
}

TEST(TabSet, ProgramChoiceRaisesClickWithThePreviousTabAndHiddenTabsKeepTheirIndex) {
    TabSet tab;
    for (const char* c : {"条件その１", "合田式", "黒田/広井式", "条件その３"}) tab.addTab(c, new QWidget);
    QSignalSpy click(&tab, &TabSet::Click);
    tab.setTabEnabled(1, false);
    tab.setTabVisible(1, false);
    tab.setTab(3);
    tab.setTab(3);
    ASSERT_EQ(click.count(), 2);
    EXPECT_EQ(click[0][0].toInt(), 0);
    EXPECT_EQ(click[1][0].toInt(), 3);
    EXPECT_EQ(tab.Tab(), 3);
    EXPECT_EQ(tab.TabCaption(3), "条件その３");
    EXPECT_FALSE(tab.TabVisible(1));
    EXPECT_FALSE(tab.TabEnabled(1));
    EXPECT_TRUE(tab.TabVisible(2));
    tab.setTabVisible(3, false);  // Qt moves off the hidden tab by itself: no user choice
    EXPECT_NE(tab.Tab(), 3);
    EXPECT_EQ(click.count(), 2);
}

TEST(TabSet, UserChoiceRaisesClickOnce) {
    ShownWindow win;
    auto* tab = win.add(new TabSet);
    tab->addTab("a", new QWidget);
    tab->addTab("b", new QWidget);
    ASSERT_TRUE(win.show());
    QSignalSpy click(tab, &TabSet::Click);
    QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(1).center());
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click[0][0].toInt(), 0);
    EXPECT_EQ(tab->Tab(), 1);
}

TEST(Form, QueryUnloadCanCancelAndABlockedFormDoesNotClose) {
    Form f;
    f.show();
    int asked = 0, unloaded = 0, lastReason = -1;
    bool cancelNext = true;
    QObject::connect(&f, &Form::QueryUnload, &f, [&](bool& cancel, int reason) {
        ++asked;
        lastReason = reason;
        cancel = cancelNext;
    });
    QObject::connect(&f, &Form::Unloading, &f, [&] { ++unloaded; });

    EXPECT_FALSE(f.close());  // the close box
    EXPECT_EQ(lastReason, vbFormControlMenu);
    EXPECT_TRUE(f.isVisible());
    f.setCloseBlocked(true);  // a run waits for a program
    EXPECT_FALSE(f.close());
    EXPECT_EQ(asked, 1);
    f.setCloseBlocked(false);
    cancelNext = false;
    f.Unload();
    EXPECT_EQ(lastReason, vbFormCode);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(unloaded, 1);
}

TEST(Form, OuterSizeInTwips) {
    FakeScreen screen(12.0);
    ScopedService<ScreenService> use(screen);
    Form f;
    f.show();
    f.Move(0, 0, 800 * 12, 600 * 12);
    EXPECT_EQ(f.frameGeometry().size(), QSize(800, 600));
    EXPECT_EQ(f.Width(), 9600);
}
