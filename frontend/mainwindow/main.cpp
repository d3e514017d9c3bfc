// QPX_Win: the windowed front end. The main window's start-up does the work; the program ends
// when the main window is gone.
#include "display_check.h"
#include "frmMain.h"
#include "runtime_folder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Without a display, or on one that does not answer, Qt would abort with a page of its own
    // advice; say why instead. The English line reads where the terminal shows no Japanese.
    const vbui::DisplayCheck display = vbui::checkDisplay(argc, argv);
    if (display.kind == vbui::DisplayCheck::Kind::none) {
        std::fprintf(stderr, "QPX_Win: 画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。"
                             "デスクトップの端末から起動してください\n"
                             "QPX_Win: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): "
                             "start it from a terminal of the desktop\n");
        return 1;
    }
    if (display.kind == vbui::DisplayCheck::Kind::unreachable) {
        std::fprintf(stderr,
                     "QPX_Win: 画面 %s に接続できません。%s を確かめるか、デスクトップの端末から起動してください\n"
                     "QPX_Win: cannot connect to the display %s: check %s, or start it from a terminal of the desktop\n",
                     display.name.c_str(), display.variable.c_str(), display.name.c_str(), display.variable.c_str());
        return 1;
    }
    if (display.kind == vbui::DisplayCheck::Kind::silent) {
        std::fprintf(stderr,
                     "QPX_Win: 画面 %s が%d秒待っても応答しません。%s を確かめるか、デスクトップの端末から起動してください\n"
                     "QPX_Win: the display %s gave no answer in %d seconds: check %s, or start it from a terminal of the "
                     "desktop\n",
                     display.name.c_str(), vbui::kDisplayWaitSeconds, display.variable.c_str(), display.name.c_str(),
                     vbui::kDisplayWaitSeconds, display.variable.c_str());
        return 1;
    }
    if (display.onX) qputenv("QT_QPA_PLATFORM", "xcb");
    vbui::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QPX_Win"));
    qpx::frmMain w;
    if (!w.Form_Load()) return 0;
    w.show();
    // Without a window manager nothing else gives the window the keyboard: until a click, Tab
    // would move nothing and Alt+letter would type its letter instead of opening the menu.
    w.activateWindow();
    return QApplication::exec();
}
