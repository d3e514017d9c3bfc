// The start-up, about and message windows, and the model's UI port over the platform layer.
#include "MainFixture.h"

#include "QtUiPort.h"
#include "frmAbout.h"
#include "frmMsg.h"
#include "frmSplash.h"

#include "user_input.h"

#include <QTest>

using namespace qpx_test_main;

namespace {

// The test allocates the window with new and never deletes it, so the window may either hide or
// destroy itself when the key closes it, and both outcomes are accepted.
TEST(Splash, ShowsTheVersionAndClosesOnAnyKey) {
    auto* s = new qpx::frmSplash("1.3.0");
    // QPointer turns null when its object is destroyed, so the last check can ask about the window
    // without reading a dangling pointer.
    QPointer<qpx::frmSplash> alive = s;
    EXPECT_EQ(s->lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 1.3.0");
    EXPECT_EQ(s->lblProductName->Caption(), "ﾄﾞﾙﾐｱ２");
    s->show();
    QTest::keyClick(s, Qt::Key_Space);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

using SmallWindows = MainFixture;

// The menu choice at the end opens the dialog, and the runner hands it to the callback, which
// plays the user. The checks on the dialog therefore run inside that choice, and the runner has to
// be in place before it.
TEST_F(SmallWindows, AboutShowsTheVersionAndOpensTheWebAddress) {
    TestMain& m = start();
    qpx::frmAbout* seen = nullptr;
    vbui::FakeDialogRunner runner([&](QDialog& d) {
        seen = qobject_cast<qpx::frmAbout*>(&d);
        // A failed ASSERT here leaves only the callback, not the test; it keeps the lines below
        // from using a null pointer.
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(d.windowTitle(), "ﾄﾞﾙﾐｱ２のﾊﾞｰｼﾞｮﾝ情報");
        EXPECT_EQ(seen->lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 1.3.0");
        // Every contact line is on show whole, and OK has the focus.
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        // The comparison is strict: the inner width of the box must exceed the text's width, so a
        // line that would be cut off fails.
        for (vbui::TextBox* t : seen->Text)
            EXPECT_GT(t->contentsRect().width(), t->fontMetrics().horizontalAdvance(t->Text()))
                << t->objectName().toStdString();
        EXPECT_EQ(d.focusWidget(), seen->cmdOk);
        vbui::TextBox& url = *seen->Text[4];
        EXPECT_EQ(seen->Label[3]->Caption(), "URL：");
        // Clicked twice, since the address must open on each click and not only on the first; the
        // recorder then holds it two times.
        QTest::mouseClick(&url, Qt::LeftButton);
        QTest::mouseClick(&url, Qt::LeftButton);
        EXPECT_EQ(url.palette().color(QPalette::Text), QColor(128, 0, 128));
        EXPECT_EQ(shell.urls, (std::vector<QString>{url.Text(), url.Text()}));
        // The comparison above would also hold for an empty address, which this rules out.
        EXPECT_FALSE(url.Text().isEmpty());
        seen->cmdOk->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    vbui::ScopedService<vbui::DialogRunner> use(runner);
    vbui::user::choose(*m.mnuHelpV);
    // Without this count the test would pass even if the menu opened no dialog, because the checks
    // above would never have run.
    EXPECT_EQ(runner.runs(), 1);
}

TEST_F(SmallWindows, MessageWindowIsCentredOnTheMainWindow) {
    TestMain& m = start();
    m.move(700, 120);  // the right half of the screen
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    qpx::frmMsg msgWindow(&m);
    EXPECT_EQ(msgWindow.windowTitle(), "ﾄﾞﾙﾐｱ");
    EXPECT_EQ(msgWindow.Label1->Caption(), "計  算  中");
    const QRect main = m.frameGeometry(), own = msgWindow.frameGeometry();
    // One pixel of tolerance, as QRect::center() divides whole numbers: a frame 800 wide at x =
    // 700 spans 700 to 1499 and gives 1099, not 1099.5.
    EXPECT_NEAR(own.center().x(), main.center().x(), 1);
    EXPECT_NEAR(own.center().y(), main.center().y(), 1);
}

// What the user types while the message window is up, meant for the page behind it: only the
// stop button's own keys stop the run (Enter or a space once Tab has reached the button, and its
// letter Alt+S, typed through the X server in the keyboard tests); Esc, letters, and a space or
// Enter with the window itself holding the cursor do nothing.
TEST_F(SmallWindows, MessageWindowStopsOnlyByItsOwnKeys) {
    TestMain& m = start();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    struct Keys {
        const char* what;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        bool stops;
    };
    const Keys rows[] = {
        {"a space", {{Qt::Key_Space, Qt::NoModifier}}, false},
        {"digits and Enter", {{Qt::Key_1, Qt::NoModifier}, {Qt::Key_2, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, false},
        {"letters", {{Qt::Key_A, Qt::NoModifier}, {Qt::Key_S, Qt::NoModifier}}, false},
        {"Esc", {{Qt::Key_Escape, Qt::NoModifier}}, false},
        {"Tab to the button, then a space", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}, true},
        {"Tab to the button, then Enter", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, true},
        {"Tab to the button, then Esc", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}, false},
    };
    // Each row gets a new window, so the focus and the count of stops start afresh.
    for (const Keys& r : rows) {
        SCOPED_TRACE(r.what);
        qpx::frmMsg window(&m);
        int stops = 0;
        QObject::connect(&window, &qpx::frmMsg::stopRequested, [&] { ++stops; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_NE(window.focusWidget(), window.cmdStop) << "the button has no cursor when the window opens";
        EXPECT_EQ(window.cmdStop->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S)) << "its own letter";
        for (const auto& [key, mods] : r.keys) {
            // The target is looked up again for every key because Tab moves the focus: in "Tab to
            // the button, then a space" the space must go to the button. With no focused child the
            // window itself takes the key.
            QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
            QTest::keyClick(to, key, mods);
        }
        // The exact count also catches one key press that asks for the stop twice.
        EXPECT_EQ(stops, r.stops ? 1 : 0);
    }
}

TEST_F(SmallWindows, ExitMenuClosesThroughTheSaveQuestion) {
    TestMain& m = start();
    m.show();
    // Set directly, so the question comes up without an edit on a page.
    m.State().ProjectDirty = true;
    msg.answerNext(vbui::vbCancel);
    vbui::user::choose(*m.mnuEnd);
    EXPECT_TRUE(m.isVisible());
    ASSERT_EQ(msg.shown().size(), 1u);
    // The cancelled exit left the window open, so the same menu item can be chosen again, this
    // time with No.
    msg.answerNext(vbui::vbNo);
    vbui::user::choose(*m.mnuEnd);
    EXPECT_FALSE(m.isVisible());
}

// The default answer becomes a button position within its set: No is second in YesNo and gives
// vbDefaultButton2, Cancel is third in YesNoCancel and gives vbDefaultButton3, and a first button
// adds no flag. Warning and Exclamation share one icon.
TEST(UiPortStyles, ButtonsIconsAndDefaultsBecomeVbStyles) {
    using qpx::MsgAnswer;
    using qpx::MsgButtons;
    using qpx::MsgIcon;
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        MsgAnswer def;
        int style;
    };
    for (const Case c : {Case{MsgButtons::YesNoCancel, MsgIcon::Warning, MsgAnswer::Yes, vbui::vbYesNoCancel | vbui::vbExclamation},
                         Case{MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No,
                              vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2},
                         Case{MsgButtons::YesNoCancel, MsgIcon::None, MsgAnswer::Cancel, vbui::vbYesNoCancel | vbui::vbDefaultButton3},
                         Case{MsgButtons::Ok, MsgIcon::Stop, MsgAnswer::Ok, vbui::vbOKOnly | vbui::vbCritical},
                         Case{MsgButtons::OkCancel, MsgIcon::Information, MsgAnswer::Ok, vbui::vbOKCancel | vbui::vbInformation}})
        EXPECT_EQ(qpx::MsgBoxStyle(c.buttons, c.icon, c.def), c.style);
    EXPECT_EQ(qpx::MsgBoxAnswer(vbui::vbYes), MsgAnswer::Yes);
    EXPECT_EQ(qpx::MsgBoxAnswer(vbui::vbNo), MsgAnswer::No);
    EXPECT_EQ(qpx::MsgBoxAnswer(vbui::vbCancel), MsgAnswer::Cancel);
    EXPECT_EQ(qpx::MsgBoxAnswer(vbui::vbOK), MsgAnswer::Ok);
}

TEST_F(SmallWindows, UiPortReachesTheMenuDialogsAndSettings) {
    TestMain& m = start();
    qpx::UiPort& ui = m.Ui();
    // Qt menus read "&" as the mark of a shortcut letter, so a path holding one must still come
    // back unchanged.
    ui.SetRecentFileCaption(3, "/p/R&D.qz2");
    ui.SetRecentFileVisible(3, true);
    EXPECT_EQ(ui.RecentFileCaption(3), "/p/R&D.qz2");
    EXPECT_TRUE(m.mnuRecentFile(3).isVisible());
    EXPECT_EQ(ui.RecentFileCaption(6), "");

    // Only one choice is queued: the first dialog returns it, and the second, left without a
    // choice, returns an empty name.
    dialogs.chooseNext("/p/a.qz2");
    EXPECT_EQ(ui.ShowFileDialog({true, "/p", "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2", "Untitled.qz2"}), "/p/a.qz2");
    EXPECT_EQ(ui.ShowFileDialog({false, "/p", "x|*.qz2", ""}), "");
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].proposedName, "Untitled.qz2");
    EXPECT_TRUE(dialogs.requests()[0].save);

    EXPECT_TRUE(ui.SaveSetting("QPX_SI", "Recent Files", "RecentFile1", "/p/潮位.qz2"));
    EXPECT_EQ(ui.GetSetting("QPX_SI", "Recent Files", "RecentFile1"), "/p/潮位.qz2");
    EXPECT_EQ(ui.GetAllSettings("QPX_SI", "Recent Files").size(), 1u);

    ui.SetBusy(true);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetBusy(false);
    // overrideCursor() is null only when no override is left, so the call with false must have
    // undone the one with true; the cursor belongs to the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
