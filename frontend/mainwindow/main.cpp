// QPX_Win: the windowed front end. The main window's start-up does the work; the program ends
// when the main window is gone.
#include "frmMain.h"
#include "runtime_folder.h"

#include <QApplication>

int main(int argc, char** argv) {
    vbui::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QPX_Win"));
    qpx::frmMain w;
    if (!w.Form_Load()) return 0;
    w.show();
    return QApplication::exec();
}
