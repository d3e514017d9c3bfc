// The run's message window and its stop button, pressed only on purpose.
#include "frmMsg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qpx {

namespace {

// The stop button is pressed on purpose only: by a click, its letter, or Enter or a space with
// the cursor on it. A push button takes no Enter by itself unless it is a dialog's default, which
// this one is not: Enter typed for the page while the window opens must press nothing.
class StopButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->modifiers()) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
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

void frmMsg::reject() {}

// The run closes the window when it ends; the user's close box does nothing. (A dialog's own
// close would ask reject() first, and that stops nothing.)
void frmMsg::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) return e->ignore();
    e->accept();
}

}  // namespace qpx
