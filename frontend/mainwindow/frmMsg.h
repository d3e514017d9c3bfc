// The message window of the calculation run: shown without waiting while the run waits for
// its programs, centred on the main window. Created afresh for every run.
#pragma once

#include "controls.h"

#include <QDialog>

namespace qpx {

class frmMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* mainWindow);
    vbui::Label* Label1 = nullptr;
};

}  // namespace qpx
