// Focus and pointer events of the controls, raised the way the pages expect them.
#include "focus_events.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <dlfcn.h>

#include <map>

namespace vbui {

namespace {
int g_suppress = 0;
int g_returning = 0;  // inside ReturnTo: the focus events of an activation are no cursor move
}

SuppressFocusEvents::SuppressFocusEvents() { ++g_suppress; }
SuppressFocusEvents::~SuppressFocusEvents() { --g_suppress; }
bool SuppressFocusEvents::active() { return g_suppress > 0; }

namespace {

// The control that holds the cursor, per window; forgotten with the window.
std::map<const QObject*, QPointer<QWidget>>& cursors() {
    static std::map<const QObject*, QPointer<QWidget>> c;
    return c;
}

QPointer<QWidget>& cursorOf(const QWidget& w) {
    const QWidget* window = w.window();
    auto [it, added] = cursors().try_emplace(window);
    if (added) QObject::connect(window, &QObject::destroyed, [window] { cursors().erase(window); });
    return it->second;
}

// The cursor of w's window as far as one is remembered; a window being destroyed (whose controls
// lose the focus on the way) gets no entry.
QWidget* knownCursorOf(const QWidget& w) {
    const auto it = cursors().find(w.window());
    return it == cursors().end() ? nullptr : it->second.data();
}

void forgetCursor(const QWidget& w) {
    const auto it = cursors().find(w.window());
    if (it != cursors().end() && it->second == &w) it->second = nullptr;
}

VbEvents* eventsOf(QWidget* w) {
    if (!w) return nullptr;
    for (QObject* child : w->children())
        if (auto* ev = qobject_cast<VbEvents*>(child)) return ev->retired() ? nullptr : ev;
    return nullptr;
}

void raiseGotFocus(QWidget* w) {
    if (VbEvents* ev = eventsOf(w)) emit ev->GotFocus();
}

void raiseLostFocus(QWidget* w) {
    if (VbEvents* ev = eventsOf(w)) emit ev->LostFocus();
}

// A box's selection across a focus loss that is no move of the user's. Qt's line edit drops its
// selection when the focus goes to the menu bar or when the program disables its window (a
// run), and shows none when the focus comes back: the digits typed next would be appended to
// the old value instead of replacing it. The selection is taken before the box sees its focus
// loss and given back when the same box gets the focus again without the user moving it, as
// long as its text is still what it was.
struct KeptSelection {
    QPointer<QLineEdit> box;
    QString text;
    int start = -1;
    int length = 0;
    int cursor = 0;
};

std::map<const QLineEdit*, KeptSelection>& keptSelections() {
    static std::map<const QLineEdit*, KeptSelection> k;
    return k;
}

void keepSelection(QWidget* w) {
    auto* line = qobject_cast<QLineEdit*>(w);
    if (!line) return;
    auto& kept = keptSelections();
    std::erase_if(kept, [](const auto& e) { return e.second.box.isNull(); });  // boxes gone
    kept[line] = KeptSelection{line, line->text(), line->selectionStart(), line->selectionLength(), line->cursorPosition()};
}

void dropSelection(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) keptSelections().erase(line);
}

// The box gets the focus back: what it had selected is selected again (the cursor at the same
// end), unless its text changed meanwhile or it has a selection of its own.
void giveSelectionBack(QWidget* w) {
    auto* line = qobject_cast<QLineEdit*>(w);
    if (!line) return;
    const auto it = keptSelections().find(line);
    if (it == keptSelections().end()) return;
    const KeptSelection k = it->second;
    keptSelections().erase(it);
    if (k.box != line || line->text() != k.text || line->hasSelectedText() || k.start < 0 || k.length <= 0) return;
    if (k.cursor == k.start) line->setSelection(k.start + k.length, -k.length);
    else line->setSelection(k.start, k.length);
}

// The control that held the cursor is left without a focus event of its own (its window was
// not active, or the program moved the cursor): it shows no selection any more, as a box left
// by the user does, and runs its departure.
void depart(QWidget* w) {
    dropSelection(w);
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->deselect();
    raiseLostFocus(w);
}

// A focus move the user made inside the window: not the window itself being (de)activated, a
// popup menu or list taking the keyboard, or the Alt key putting the menu bar in charge.
bool userReason(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

// Menus and popup lists take no cursor from a control.
bool takesNoCursor(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || w->window()->windowType() == Qt::Popup;
}

class FocusJudge : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        const QEvent::Type type = ev->type();
        if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && obj->isWidgetType())
            judge(static_cast<QWidget*>(obj), type == QEvent::FocusIn, static_cast<QFocusEvent*>(ev)->reason());
        return QObject::eventFilter(obj, ev);
    }

private:
    static void judge(QWidget* w, bool in, Qt::FocusReason reason) {
        if (takesNoCursor(w)) return;
        // The cursor stays in the box while a menu, a window or the program has the focus.
        const bool userMove = userReason(reason) && !SuppressFocusEvents::active() && !g_returning;
        if (in) {
            if (userMove) dropSelection(w);
            else giveSelectionBack(w);
            // The window is active again with the cursor in this box: what is typed now replaces
            // its text, as after Tab, wherever the text cursor stood when the window was left
            // (keys held while another window had the keyboard come right after this).
            if (reason == Qt::ActiveWindowFocusReason && knownCursorOf(*w) == w)
                if (auto* line = qobject_cast<QLineEdit*>(w); line && !line->isReadOnly()) line->selectAll();
        } else {
            if (userMove) dropSelection(w);
            else if (knownCursorOf(*w) == w) keepSelection(w);
        }
        if (g_returning) return;
        if (!in) {
            if (!userReason(reason)) return;
            forgetCursor(*w);
            // A control the program hides or disables loses the cursor without a departure.
            if (!SuppressFocusEvents::active()) raiseLostFocus(w);
            return;
        }
        // The program's own moves are followed quietly: the cursor is where Qt put it.
        if (SuppressFocusEvents::active()) {
            cursorOf(*w) = w;
            return;
        }
        const QPointer<QWidget> was = knownCursorOf(*w);
        const QPointer<QWidget> target = w;
        if (was == w) {
            if (userReason(reason)) raiseGotFocus(w);
            return;
        }
        // A control on show still held the cursor: the focus came here without its leaving
        // (a click while the window was not active, given the focus by the activation).
        const bool leaves = was && was->isVisible();
        if (!leaves && !userReason(reason)) {
            cursorOf(*w) = w;  // the window has its focus back, or found one for a control that went
            return;
        }
        cursorOf(*w) = nullptr;
        if (leaves) {
            depart(was);
            // The departure refused its value and handed the cursor back.
            if (!target || cursorOf(*target)) return;
        }
        cursorOf(*target) = target;
        raiseGotFocus(target);
    }
};

void watchFocus() {
    static QPointer<FocusJudge> judge;
    if (judge || !qApp) return;
    judge = new FocusJudge(qApp);
    qApp->installEventFilter(judge);
}

}  // namespace

void GiveFocus(QWidget& w) {
    watchFocus();
    const QPointer<QWidget> target = &w;
    const QPointer<QWidget> was = cursorOf(w);
    {
        SuppressFocusEvents quiet;
        w.setFocus(Qt::OtherFocusReason);
    }
    cursorOf(w) = target;
    if (was && was != target && was->isVisible()) {
        depart(was);
        if (!target || cursorOf(*target) != target) return;
    }
    raiseGotFocus(target);
}

void RestoreFocus(QWidget& w) {
    watchFocus();
    {
        SuppressFocusEvents quiet;
        w.setFocus(Qt::OtherFocusReason);
    }
    cursorOf(w) = &w;
    // The window is given back: what is typed next replaces the box's text, as after Tab.
    if (auto* line = qobject_cast<QLineEdit*>(&w); line && !line->isReadOnly()) line->selectAll();
}

QWidget* CursorOf(const QWidget& w) { return cursorOf(w); }

namespace {

// Waits, taking no user input meanwhile, until target is the active window or ms have gone.
void waitForActivation(const QPointer<QWidget>& target, int ms) {
    QEventLoop wait;
    QTimer poll;
    QElapsedTimer since;
    since.start();
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (!target || target->isActiveWindow() || since.elapsed() > ms) wait.quit();
    });
    poll.start(5);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// Sets the X input focus on the window at the server's own time. Qt stamps its request with the
// time of the last event it saw; another program that took the focus later (a window of the
// report viewer, closed by a key) leaves that stamp in the past, and the server ignores the
// request, so that the focus stays on the root window until a click.
// The X library is the one Qt's X platform already loaded, looked up rather than linked: the
// program then needs no X library of its own (nor names one in the package's dependencies), and
// on another platform there is nothing to do.
void focusNow(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window.windowHandle()) return;
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!xcb) return;
    const auto setFocus = reinterpret_cast<decltype(&xcb_set_input_focus)>(::dlsym(xcb, "xcb_set_input_focus"));
    const auto flush = reinterpret_cast<decltype(&xcb_flush)>(::dlsym(xcb, "xcb_flush"));
    if (setFocus && flush) {
        xcb_connection_t* c = x11->connection();
        setFocus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        flush(c);
    }
    ::dlclose(xcb);
}

}  // namespace

void ReturnTo(QWidget& window) {
    const QPointer<QWidget> target = window.window();
    if (!target->isVisible() || target->isActiveWindow()) return;
    ++g_returning;
    // On X without a window manager this sets the input focus on the window itself.
    target->activateWindow();
    waitForActivation(target, 300);
    if (target && target->isVisible() && !target->isActiveWindow()) {
        target->raise();
        focusNow(*target);
        waitForActivation(target, 2000);
    }
    --g_returning;
}

bool ReturningActivation() { return g_returning > 0; }

void TakeKeyboard(QWidget& window) {
    QWidget* target = window.window();
    if (!target->isVisible() || target->isMinimized()) return;
    focusNow(*target);
}

VbEvents::VbEvents(QWidget* watched) : QObject(watched) {
    watchFocus();
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
}

bool VbEvents::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseMove && !retired_) {
        const auto* m = static_cast<const QMouseEvent*>(ev);
        const QPoint p = m->position().toPoint();
        emit MouseMove(vbButtons(m->buttons()), vbShift(m->modifiers()), p.x(), p.y());
    }
    return QObject::eventFilter(obj, ev);
}

int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace vbui
