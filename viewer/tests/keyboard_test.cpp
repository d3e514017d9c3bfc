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
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <tuple>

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

}  // namespace
