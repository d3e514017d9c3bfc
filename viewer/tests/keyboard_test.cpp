// The viewer's keyboard on a display of its own, without and with a window manager, driven
// through the X server as a user types: the window has the keyboard when it opens and again after
// each of its dialogs, Ctrl+Q and Ctrl+W close it, and Alt with a letter no menu or button takes
// types nothing. Without the window taking the keyboard itself, a bare display leaves it without
// one until it is clicked, and the front end waits behind it.
#include "alt_letters.h"
#include "sheet_layout.h"
#include "viewer_fixture.h"
#include "viewer_window.h"
#include "window_keys.h"
#include "x_server_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace viewer;
using namespace viewer_test;
using namespace vbui_test;

namespace {

struct Row {
    const char* name;
    void (ViewerWindow::*dialog)();  // the command that opens the dialog
    const char* closeKey;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class ViewerKeyboard : public ::testing::TestWithParam<std::tuple<Row, bool>> {};

TEST_P(ViewerKeyboard, TheWindowHasTheKeysWhenItOpensAndAfterItsDialogs) {
    const auto& [row, managed] = GetParam();
    static const bool filtered = (vbui::IgnoreUnusedAltLetters(*qApp), true);
    (void)filtered;
    std::optional<WindowManager> wm;
    if (managed) {
        wm.emplace();
        ASSERT_TRUE(wm->started()) << "openbox (tools/install-deps installs it)";
    }
    qpx_test::TempDir run, project;
    put(run, "P.PFM", "P.PFM\n40\npage\n" + std::string(39, '\n'));  // a whole sheet
    put_list(run, "CW_00AAA.PDT", "一", "$M0 一章\n$0  P.PFM\n$0  P.PFM\n$E\n");
    qputenv("QPX_PROJECT_DIR", QByteArray::fromStdString(project.path().string()));

    ViewerWindow w(layout_report(run.path()));
    w.show();
    // Waits for the activation itself; the bound only keeps a broken build from hanging.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, vbui_test::msLeft())) << "the window has the keyboard when it opens";
    xdo(typingSpeed(QStringLiteral("Next")));
    EXPECT_EQ(w.currentSheet(), 1) << "Page Down reaches the window";

    // In the dialog: Alt+X, a letter of nothing there, types nothing into the box that has the
    // cursor; Escape leaves the dialog.
    bool answered = false;
    QString before, after;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isActiveWindow()) return;
        answered = true;
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (box) before = box->text();
        xdo({QStringLiteral("key"), QStringLiteral("alt+x")});
        if (box) after = box->text();
        xdo({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    poll.start(20);
    (w.*row.dialog)();
    poll.stop();
    ASSERT_TRUE(answered) << "the dialog took the keyboard";
    EXPECT_EQ(after.toStdString(), before.toStdString()) << "Alt+X typed into the box";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w, vbui_test::msLeft())) << "the window has the keyboard after the dialog";

    xdo(typingSpeed(QStringLiteral("Prior")));
    EXPECT_EQ(w.currentSheet(), 0) << "Page Up reaches the window";
    xdo({QStringLiteral("key"), QString::fromLatin1(row.closeKey)});
    EXPECT_FALSE(w.isVisible()) << row.closeKey << " closes the window";
}

const Row kRows[] = {
    {"SavePdf_CtrlQ", &ViewerWindow::savePdf, "ctrl+q"},
    {"Print_CtrlW", &ViewerWindow::print, "ctrl+w"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ViewerKeyboard, ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Row, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_WindowManager" : "_Bare");
                         });

// A viewer started from a window of another program's (here a window of the test's own), as the
// front end starts it: named to it as the window to give the keyboard back to, owned by it,
// shown with the keyboard. Its report has `sheets` whole sheets.
struct StartedFromAWindow {
    QWidget front;
    qpx_test::TempDir run, project;
    std::optional<ViewerWindow> viewer;
    // False when a window did not come.
    bool start(int sheets) {
        front.resize(300, 200);
        front.show();
        if (!QTest::qWaitForWindowExposed(&front, vbui_test::msLeft())) return false;
        qputenv("QPX_RETURN_WINDOW", QByteArray::number(static_cast<qulonglong>(front.winId())));
        put(run, "P.PFM", "P.PFM\n40\npage\n" + std::string(39, '\n'));
        std::string list = "$M0 一章\n";
        for (int i = 0; i < sheets; ++i) list += "$0  P.PFM\n";
        put_list(run, "CW_00AAA.PDT", "一", list + "$E\n");
        qputenv("QPX_PROJECT_DIR", QByteArray::fromStdString(project.path().string()));
        viewer.emplace(layout_report(run.path()));
        qunsetenv("QPX_RETURN_WINDOW");
        viewer->markTransient();
        viewer->show();
        return QTest::qWaitForWindowActive(&*viewer, vbui_test::msLeft());
    }
};

}  // namespace

// Keys typed before the close that have not come through the viewer's event queue when its close
// is taken (a busy machine): its window goes only once each of them has been sent on to the window
// that started it, Shift+Tab last, so that none is left behind when the program ends; they arrive
// there in order, the Shift with them.
TEST(ViewerHandback, TheWindowGoesOnlyOnceEveryKeyIsSentOn) {
    StartedFromAWindow started;
    ASSERT_TRUE(started.start(1));
    QWidget& front = started.front;
    ViewerWindow& w = *started.viewer;

    // What reaches each window: the keys at the viewer until its window hides, the presses at
    // the window that started it.
    struct Seen : QObject {
        QWindow* viewer = nullptr;
        QWindow* front = nullptr;
        int atViewer = 0;
        int atViewerWhenHidden = -1;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> pressed;
        bool eventFilter(QObject* obj, QEvent* ev) override {
            const auto t = ev->type();
            if (obj == viewer && (t == QEvent::KeyPress || t == QEvent::KeyRelease)) ++atViewer;
            if (obj == viewer && t == QEvent::Hide && atViewerWhenHidden < 0) atViewerWhenHidden = atViewer;
            if (obj == front && t == QEvent::KeyPress) {
                const auto* k = static_cast<QKeyEvent*>(ev);
                // The Shift of a key other than Shift itself.
                pressed.emplace_back(k->key(), k->key() == Qt::Key_Shift ? Qt::NoModifier : k->modifiers() & Qt::ShiftModifier);
            }
            return false;
        }
    } seen;
    seen.viewer = w.windowHandle();
    seen.front = front.windowHandle();
    qApp->installEventFilter(&seen);

    // Typed while the program does not read its events (xdotool has ended: the server has sent
    // them), then the close is taken at once.
    QProcess typist;
    typist.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("shift+Tab")});
    ASSERT_TRUE(typist.waitForFinished(vbui_test::msLeft()) && typist.exitCode() == 0) << "xdotool";
    w.close();
    QElapsedTimer since;
    since.start();
    while (w.isVisible() && since.elapsed() < vbui_test::msLeft()) QTest::qWait(5);
    EXPECT_FALSE(w.isVisible()) << "the window goes once the keys are sent on";
    EXPECT_EQ(seen.atViewerWhenHidden, 6) << "Tab, Shift+Tab: six key events came through before the window went";
    while (seen.pressed.size() < 3 && since.elapsed() < vbui_test::msLeft()) QTest::qWait(5);
    qApp->removeEventFilter(&seen);
    const std::vector<std::pair<int, Qt::KeyboardModifiers>> expected = {
        {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Shift, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
    EXPECT_EQ(seen.pressed, expected);
}

namespace {

// A click on the viewer's title bar while the window manager is held still (as a busy machine
// may hold it), and keys typed at once behind it: the viewer hears of the click only when the
// manager goes on. After a click on the close box the keys are the started-from window's, in
// order, and the viewer takes none of them (Page Down leaves its sheet where it was, as a dialog
// a key might open would keep the window from closing); after a click elsewhere on the title bar
// they are the viewer's as ever.
struct FrameClick {
    const char* name;
    bool onTheCloseBox;
};

void PrintTo(const FrameClick& c, std::ostream* os) { *os << c.name; }

class ClickUnderAStalledManager : public ::testing::TestWithParam<FrameClick> {};

TEST_P(ClickUnderAStalledManager, TheKeysAfterItAreTheViewersOnlyIfItStays) {
    const FrameClick& c = GetParam();
    WindowManager wm;
    ASSERT_TRUE(wm.started()) << "openbox (tools/install-deps installs it)";
    StartedFromAWindow started;
    ASSERT_TRUE(started.start(2));
    QWidget& front = started.front;
    ViewerWindow& w = *started.viewer;
    const std::optional<TitleBar> bar = titleBarOf(w.winId());
    ASSERT_TRUE(bar) << "no frame with a title bar around the viewer";

    struct Seen : QObject {
        QWindow* front = nullptr;
        std::vector<int> pressed;
        bool eventFilter(QObject* obj, QEvent* ev) override {
            if (obj == front && ev->type() == QEvent::KeyPress) pressed.push_back(static_cast<QKeyEvent*>(ev)->key());
            return false;
        }
    } seen;
    seen.front = front.windowHandle();
    qApp->installEventFilter(&seen);

    const QPoint at = c.onTheCloseBox ? bar->closeBox : bar->plain;
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    wm.stall(true);
    QProcess typist;
    typist.start(QStringLiteral("xdotool"),
                 QStringList{QStringLiteral("click"), QStringLiteral("1")} + typingSpeed(QStringLiteral("Next Tab")));
    const bool typed = typist.waitForFinished(vbui_test::msLeft()) && typist.exitCode() == 0;
    // The viewer takes what it received while the manager stands still.
    QTest::qWait(400);
    const int sheetInTheStall = w.currentSheet();
    wm.stall(false);
    ASSERT_TRUE(typed) << "xdotool";
    EXPECT_EQ(sheetInTheStall, 0) << "the viewer took a key typed after the click before it knew what the click was";

    QElapsedTimer since;
    since.start();
    if (c.onTheCloseBox) {
        while ((w.isVisible() || seen.pressed.size() < 2) && since.elapsed() < 10000) QTest::qWait(10);
        EXPECT_FALSE(w.isVisible()) << "the close box closes the window";
        EXPECT_EQ(w.currentSheet(), 0) << "Page Down reached the viewer";
        EXPECT_EQ(seen.pressed, (std::vector<int>{Qt::Key_PageDown, Qt::Key_Tab}));
    } else {
        while (w.currentSheet() != 1 && since.elapsed() < 10000) QTest::qWait(10);
        QTest::qWait(200);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.currentSheet(), 1) << "Page Down is the viewer's once the manager has taken the click";
        EXPECT_TRUE(seen.pressed.empty()) << "a key went to the window that started the viewer";
        w.close();
        while (w.isVisible() && since.elapsed() < 20000) QTest::qWait(10);
    }
    qApp->removeEventFilter(&seen);
}

const FrameClick kFrameClicks[] = {
    {"CloseBox", true},
    {"TitleBar", false},
};

INSTANTIATE_TEST_SUITE_P(Frame, ClickUnderAStalledManager, ::testing::ValuesIn(kFrameClicks),
                         [](const ::testing::TestParamInfo<FrameClick>& i) { return std::string(i.param.name); });

}  // namespace
