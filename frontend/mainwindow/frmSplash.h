// The start-up window: shown without waiting while the main window loads, closed at the end of
// the start-up or by any key pressed on it.
#pragma once

#include "controls.h"

#include <QWidget>

namespace qpx {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(const QString& versionString);
    vbui::Label* lblVersion = nullptr;
    vbui::Label* lblProductName = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace qpx
