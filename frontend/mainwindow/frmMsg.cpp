#include "frmMsg.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace qpx {

frmMsg::frmMsg(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("ﾄﾞﾙﾐｱ"));
    setFixedSize(300, 120);
    // The main window is disabled while the run waits; this window is a window of its own and
    // stays usable, so that a program that does not end can be stopped.
    setEnabled(true);
    auto* layout = new QVBoxLayout(this);
    Label1 = new vbui::Label(QStringLiteral("計  算  中"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(14);
    Label1->setFont(f);
    layout->addWidget(Label1);
    cmdStop = new QPushButton(QStringLiteral("中止"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(false);
    layout->addWidget(cmdStop, 0, Qt::AlignCenter);
    connect(cmdStop, &QPushButton::clicked, this, &frmMsg::stopRequested);
    // Centre on the main window where it stands now, not on the screen.
    const QRect m = mainWindow->frameGeometry();
    move(m.x() + m.width() / 2 - width() / 2, m.y() + m.height() / 2 - height() / 2);
}

void frmMsg::reject() { emit stopRequested(); }

void frmMsg::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) {
        e->ignore();
        emit stopRequested();
        return;
    }
    QDialog::closeEvent(e);
}

}  // namespace qpx
