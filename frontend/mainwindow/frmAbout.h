// The about window: the product, its version and how to reach the team behind it. Modal.
#pragma once

#include "controls.h"

#include <QDialog>

namespace qpx {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const QString& versionString, QWidget* parent);

    vbui::Image* picIcon = nullptr;
    vbui::Label* lblTitle[2] = {};
    vbui::Label* lblVersion = nullptr;
    vbui::Label* Label[4] = {};     // Label1 to Label4
    vbui::TextBox* Text[5] = {};    // Text1 to Text5
    vbui::CommandButton* cmdOk = nullptr;

    void Text5_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace qpx
