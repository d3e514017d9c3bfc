#include "frmMsg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qpx {

namespace {

// The stop button is pressed on purpose only: by a click, its letter, or Enter once Tab has
// taken the cursor to it. A space does nothing: the user who types into the page while the run
// waits would otherwise stop it with the first blank.
class StopButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space) return e->accept();
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->modifiers()) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space) return e->accept();
        QPushButton::keyReleaseEvent(e);
    }
};

}  // namespace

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
    cmdStop = new StopButton(QStringLiteral("中止(&S)"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoDefault(false);
    // The window holds the cursor itself when it opens, not the button: Enter typed for the page
    // presses nothing. Tab takes the cursor to the button.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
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
