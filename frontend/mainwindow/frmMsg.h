// The message window of the calculation run: shown without waiting while the run waits for
// its programs, centred on the main window. Created afresh for every run. It takes input while
// the main window is disabled: its button "中止" asks to stop the program that runs
// (stopRequested) when it is clicked, by its letter (Alt+S), or by Enter or a space once Tab has
// taken the cursor to it. Nothing else stops the run: not Esc, not another key, not the window's
// close box (a window manager's close key would be a key like Esc).
#pragma once

#include "controls.h"

#include <QDialog>
#include <QPushButton>

namespace qpx {

class frmMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* mainWindow);
    vbui::Label* Label1 = nullptr;
    QPushButton* cmdStop = nullptr;

signals:
    void stopRequested();

protected:
    // Esc and the window's close box do nothing: the window stays until the run ends.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace qpx
