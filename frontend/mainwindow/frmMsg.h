// The message window of the calculation run: shown without waiting while the run waits for
// its programs, centred on the main window. Created afresh for every run. It takes input while
// the main window is disabled: its button "中止" (a click, Alt+S, or Enter once Tab has reached
// it; never a space) and the Esc key ask to stop the program that runs (stopRequested); closing
// the window asks the same.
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
    // Esc and the window's close box: the run is stopped, the window stays until it ends.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace qpx
