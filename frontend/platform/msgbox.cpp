// Message boxes: their buttons by style, and the door that tests answer.
#include "msgbox.h"

#include "closing_keys.h"
#include "focus_events.h"
#include "form.h"
#include "services.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace vbui {

std::vector<int> MsgBoxRequest::buttons() const {
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int MsgBoxRequest::defaultAnswer() const {
    const std::vector<int> b = buttons();
    const std::size_t i = static_cast<std::size_t>((style >> 8) & 3);
    return b[i < b.size() ? i : 0];
}

int MsgBoxRequest::escapeAnswer() const {
    const std::vector<int> b = buttons();
    if (std::find(b.begin(), b.end(), vbCancel) != b.end()) return vbCancel;
    return b.size() == 1 ? vbOK : 0;
}

namespace {

QMessageBox::StandardButton qtButton(int answer) {
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon qtIcon(int icon) {
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box whose buttons hold no Cancel (Yes/No, Abort/Retry/Ignore) must be answered with a
// button: Escape and the close box do nothing, where Qt would take No or Abort for them.
class NoEscape : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Close) {
            ev->ignore();
            return true;
        }
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Cancel)) return true;
        return QObject::eventFilter(obj, ev);
    }
};

// The program's main window: the first form on show.
QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible()) return w;
    return nullptr;
}

// A message box opens centred on the main window, whichever window is active (none is, right
// after another box closed); without a main window on show, where Qt puts it.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);  // the box takes its final size here
        if (QWidget* main = mainWindow()) {
            QRect frame = frameGeometry();
            frame.moveCenter(main->frameGeometry().center());
            move(frame.topLeft());
        }
    }
};

QString withLineFeeds(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The list of a request in a read-only box of its own between the text and the buttons: it
// shows some twelve lines of some forty characters and scrolls for the rest. The message box
// sizes itself to what its layout needs at least, so the list's size is its least.
void addList(QMessageBox& box, const QString& list) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!grid || !buttons) return;
    auto* view = new QPlainTextEdit(withLineFeeds(list), &box);
    view->setObjectName(QStringLiteral("msgBoxList"));
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QFontMetrics fm(view->font());
    view->setMinimumSize(fm.horizontalAdvance(QString(40, QChar(0x3042))), fm.lineSpacing() * 12);
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &col, &rows, &cols);
    grid->removeWidget(buttons);
    grid->addWidget(view, row, col, 1, cols);
    grid->addWidget(buttons, row + 1, col, rows, cols);
}

class QtMsgBox : public MsgBoxService {
public:
    int show(const MsgBoxRequest& r) override {
        const QString text = withLineFeeds(r.text);
        // The box belongs to the active window, else to the main window while that takes input
        // (a box owned by a disabled window would take none itself).
        QWidget* owner = QApplication::activeWindow();
        if (!owner && mainWindow() && mainWindow()->isEnabled()) owner = mainWindow();
        CentredBox box(qtIcon(r.icon()), r.title.isEmpty() ? QApplication::applicationName() : r.title, text,
                       QMessageBox::NoButton, owner);
        std::vector<std::pair<QAbstractButton*, int>> map;
        for (int answer : r.buttons()) map.emplace_back(box.addButton(qtButton(answer)), answer);
        for (auto& [button, answer] : map) {
            if (answer == r.defaultAnswer()) box.setDefaultButton(static_cast<QPushButton*>(button));
            if (answer == r.escapeAnswer()) box.setEscapeButton(button);
        }
        if (!r.list.isEmpty()) addList(box, r.list);
        NoEscape noEscape;
        if (!r.escapeAnswer()) box.installEventFilter(&noEscape);
        const QPointer<QWidget> back = owner;
        const ClosingWindow closing(box);
        box.exec();
        if (back) ReturnTo(*back);
        for (auto& [button, answer] : map)
            if (box.clickedButton() == button) return answer;
        return r.escapeAnswer() ? r.escapeAnswer() : r.defaultAnswer();
    }
};

}  // namespace

std::unique_ptr<MsgBoxService> MsgBoxService::production() { return std::make_unique<QtMsgBox>(); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    return service<MsgBoxService>().show(MsgBoxRequest{prompt, style, title, {}});
}

int MsgBoxList(const QString& prompt, const QString& list, int style, const QString& title) {
    return service<MsgBoxService>().show(MsgBoxRequest{prompt, style, title, list});
}

int FakeMsgBox::show(const MsgBoxRequest& r) {
    shown_.push_back(r);
    if (answers_.empty()) return r.defaultAnswer();
    const int a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace vbui
