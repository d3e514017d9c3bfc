// QPX_Win: the windowed front end. The main window's start-up does the work; the program ends
// when the main window is gone.
#include "frmMain.h"
#include "runtime_folder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Without a display Qt would abort with a page of its own advice; say why in one line instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "QPX_Win: 画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。"
                             "デスクトップの端末から起動してください\n");
        return 1;
    }
    vbui::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QPX_Win"));
    qpx::frmMain w;
    if (!w.Form_Load()) return 0;
    w.show();
    return QApplication::exec();
}
