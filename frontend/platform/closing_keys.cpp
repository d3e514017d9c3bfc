// Holding the keys typed while a window closes and handing them on, in order, to the next window.
#include "closing_keys.h"

#include "focus_events.h"
#include "form.h"
#include "key_handback.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <tuple>

// Qt's own entry for a key as the window system gives it (shortcuts first, then the focus
// widget), exported by Qt Gui for its test library; declared there the same way.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace vbui {

namespace {

int g_closing = 0;  // windows answered whose door has not handed the cursor back yet
int g_holding = 0;  // waits for another program's window: every key is held
int g_dropping = 0;  // another program ended abnormally: keys typed until a message has the keyboard go

struct HeldKey {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    ushort count;
    quint32 time;  // the server's time of its typing
};

// The window that takes the keyboard now: the active one while it is on show, else the modal
// window on show, else the main window.
QWindow* keyboardWindow() {
    if (QWindow* f = QGuiApplication::focusWindow(); f && f->isVisible()) return f;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal->windowHandle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(w) && w->isVisible()) return w->windowHandle();
    return nullptr;
}

// A button of a dialog answers at once when its letter is typed, not after Qt's tenth of a
// second of a pressed look, during which the next keys would reach the button and be lost.
QAbstractButton* buttonOfLetter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::Shortcut) {
        auto* b = qobject_cast<QAbstractButton*>(obj);
        if (!b || static_cast<QShortcutEvent*>(ev)->isAmbiguous() || !qobject_cast<QDialog*>(b->window())) return nullptr;
        return b;
    }
    // A message box also takes a button's letter without Alt.
    if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return nullptr;
    auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(obj)->window());
    const auto* k = static_cast<QKeyEvent*>(ev);
    if (!box || (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) || !k->key()) return nullptr;
    for (QAbstractButton* b : box->buttons()) {
        const QKeySequence letter = b->shortcut();
        if (!letter.isEmpty() && letter[0].key() == k->key()) return b;
    }
    return nullptr;
}

// A key as the server gave it and Qt hands it on: press or release, key code, time of typing.
using KeyStamp = std::tuple<bool, unsigned, quint32>;

// The widget of one of the program's top-level X windows.
QWidget* topLevelOf(unsigned xid) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QWindow* h = w->windowHandle(); h && h->handle() && h->winId() == xid) return w;
    return nullptr;
}

// The X window of the modal window on show (a message box), 0 when there is none.
unsigned modalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* h = modal && modal->isVisible() ? modal->windowHandle() : nullptr;
    return h && h->handle() ? static_cast<unsigned>(h->winId()) : 0;
}

class ClosingKeys : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    // Read in the order the server sent them, before Qt hands any of them on: what was typed
    // where, and when, is judged here.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = ev->response_type & 0x7f;
        if (g_holding > 0 && IsKeyboardBack(type, message)) {
            keyboardBack_ = true;
            return true;
        }
        if (g_dropping > 0 && kind == XCB_FOCUS_IN) {
            const unsigned modal = modalWindow();
            if (modal && reinterpret_cast<xcb_focus_in_event_t*>(ev)->event == modal) messageHasKeyboard_ = true;
        }
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // Both events share one layout.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
        // Typed before the message about another program's abnormal end had the keyboard.
        if (g_dropping > 0 && !messageHasKeyboard_) return true;
        // Typed straight into a window of ours while the other program's window was open (a key
        // the other program sends on is no typing here). The wait's own window takes it as
        // typed (its stop button); the disabled main window never takes it, then or later.
        if (g_holding > 0 && !keyboardBack_ && !(ev->response_type & 0x80)) {
            QWidget* at = topLevelOf(key->event);
            if (!at || !at->isEnabled() || !at->isVisible()) return true;
            ownKeys_.insert({kind == XCB_KEY_PRESS, key->detail, key->time});
            return false;
        }
        if (!gone_.count(key->event) || isLive(key->event)) return false;
        if (QWindow* to = keyboardWindow()) key->event = static_cast<xcb_window_t>(to->winId());
        return false;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (QAbstractButton* b = buttonOfLetter(obj, ev)) {
            if (b->isEnabled() && b->isVisible()) {
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
                return true;
            }
            return false;
        }
        const QEvent::Type t = ev->type();
        if (obj->isWindowType() && t == QEvent::Show) handOnWhenItGoes(static_cast<QWindow*>(obj));
        if (obj->isWindowType() && (t == QEvent::Hide || t == QEvent::PlatformSurface)) {
            remember(static_cast<QWindow*>(obj));
            return false;
        }
        // Off X the message's activation says the same as the server's focus event.
        if (g_dropping > 0 && t == QEvent::FocusIn && obj->isWindowType()) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->windowHandle() == obj) messageHasKeyboard_ = true;
        }
        if (passing_ && t == QEvent::Shortcut) passing_ = false;
        if ((t != QEvent::KeyPress && t != QEvent::KeyRelease) || !obj->isWindowType()) return false;
        if (passing_) {
            passing_ = false;
            return false;
        }
        auto* window = static_cast<QWindow*>(obj);
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (g_dropping > 0 && !messageHasKeyboard_) return true;
        // A key of the wait's own window, typed into it while the other program's was open.
        if (g_holding > 0 && ownKeys_.erase({t == QEvent::KeyPress, k->nativeScanCode(), static_cast<quint32>(k->timestamp())}))
            return false;
        if (held_.empty() && window->isVisible() && g_holding == 0 && !ending_) return false;
        if (held_.empty()) waiting_.start();
        held_.push_back({t, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), static_cast<ushort>(k->count()),
                         static_cast<quint32>(k->timestamp())});
        QTimer::singleShot(0, this, [this] { release(); });
        return true;
    }

public:
    // A wait for another program's window begins: until that program gives the keyboard back,
    // no key typed into our windows is held for later.
    void holdingStarts() {
        keyboardBack_ = false;
        ownKeys_.clear();
    }
    // Another program ended abnormally: what was typed goes, and what is typed until a message
    // of ours has the keyboard.
    void droppingStarts() {
        held_.clear();
        ownKeys_.clear();
        messageHasKeyboard_ = false;
    }

    // A wait that held keys is over. The keys the other program sent on before it ended are at
    // the server (it ends only after that): they come through first, still held, behind every key
    // typed later straight into our windows. Then the keys go in the order they were typed (the
    // server's clock, which runs round every 49 days, so by their difference), with the full
    // time to find an active window from now.
    void waitEnded() {
        QWindow* w = keyboardWindow();
        ending_ = w && AfterSentEvents(*w, this, [this] {
            ending_ = false;
            sortAndRelease();
        });
        if (!ending_) {
            QGuiApplication::sync();
            sortAndRelease();
        }
    }

private:
    void sortAndRelease() {
        if (held_.empty() || g_holding > 0) return;
        std::stable_sort(held_.begin(), held_.end(), [](const HeldKey& a, const HeldKey& b) {
            return static_cast<int32_t>(a.time - b.time) < 0;
        });
        waiting_.start();
        QTimer::singleShot(0, this, [this] { release(); });
    }

    // A window of ours that holds the keyboard when it goes (a message box or a dialog answered
    // from the keyboard) gives it to the window it belongs to before it leaves the screen. Were the
    // window system to choose the next window, the keys typed in the meantime would reach no
    // window: the focus falls back to nothing or to the screen while a window manager, slow on a
    // busy machine, has not yet handed it on.
    void handOnWhenItGoes(QWindow* w) {
        const Qt::WindowType type = w->type();
        if ((type != Qt::Dialog && type != Qt::Window) || !watched_.insert(w).second) return;
        connect(w, &QWindow::visibleChanged, this, [w](bool visible) {
            // Emitted before the window leaves the screen; only a keyboard that it has is given.
            QWindow* owner = w->transientParent();
            if (visible || !owner || QGuiApplication::focusWindow() != w) return;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == owner) TakeKeyboard(*top);
        });
        connect(w, &QObject::destroyed, this, [this, w] { watched_.erase(w); });
    }

    // The X window of a window of ours that is hidden or goes: keys addressed to it later are
    // readdressed (a few windows are remembered; a window shown again is live again).
    void remember(QWindow* w) {
        if (!w->handle()) return;
        gone_.insert(static_cast<unsigned>(w->winId()));
        while (gone_.size() > 32) gone_.erase(gone_.begin());
    }
    static bool isLive(unsigned xid) {
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && w->isVisible() && w->winId() == xid) return true;
        return false;
    }

    // Gives the held keys, in order, to the window that has the keyboard, once the window that
    // closed has handed the activation back. One key at a time: a key may open a box, which then
    // takes the keys after it, as it would have taken them typed.
    void release() {
        // A wait that holds keys gives them when it is over (waitEnded).
        if (held_.empty() || g_holding > 0 || ending_) return;
        QWindow* to = g_closing > 0 || ReturningActivation() ? nullptr : keyboardWindow();
        // The keys go to an active window, where its menus and shortcuts take them; one that is
        // not (nothing gave it the activation) is asked to become active first, for up to two
        // seconds.
        if (to && to != QGuiApplication::focusWindow() && waiting_.elapsed() < 2000) {
            to->requestActivate();
            to = nullptr;
        }
        if (!to) {
            QTimer::singleShot(5, this, [this] { release(); });
            return;
        }
        const HeldKey k = held_.front();
        held_.pop_front();
        if (!held_.empty()) QTimer::singleShot(0, this, [this] { release(); });
        passing_ = true;
        qt_handleKeyEvent(to, k.type, k.key, k.modifiers, k.text, k.autoRepeat, k.count);
        passing_ = false;
    }

    std::deque<HeldKey> held_;
    QElapsedTimer waiting_;  // since the first of the keys held now
    std::set<unsigned> gone_;
    std::set<const QWindow*> watched_;  // windows that hand the keyboard on when they go
    // A held key on its way: it passes the window once, or is taken as a shortcut.
    bool passing_ = false;
    // A wait is over and the keys sent on by the other program are still coming through.
    bool ending_ = false;
    // During a wait: the other program has given the keyboard back.
    bool keyboardBack_ = false;
    // During a wait: keys typed into the wait's own window before that, on their way to it.
    std::set<KeyStamp> ownKeys_;
    // After another program's abnormal end: the message saying so has had the keyboard.
    bool messageHasKeyboard_ = false;
};

}  // namespace

ClosingWindow::ClosingWindow(QDialog& d) {
    WatchClosingKeys();
    answered_ = QObject::connect(&d, &QDialog::finished, [this] {
        if (!counted_) ++g_closing;
        counted_ = true;
    });
}

ClosingWindow::~ClosingWindow() {
    QObject::disconnect(answered_);
    if (counted_) --g_closing;
}

namespace {

ClosingKeys* watcher() {
    static QPointer<ClosingKeys> watch;
    if (!watch && qApp) {
        watch = new ClosingKeys(qApp);
        qApp->installEventFilter(watch);
        qApp->installNativeEventFilter(watch);
    }
    return watch;
}

}  // namespace

void WatchClosingKeys() { watcher(); }

HoldKeys::HoldKeys() {
    WatchClosingKeys();
    if (ClosingKeys* w = watcher(); w && g_holding == 0) w->holdingStarts();
    ++g_holding;
}

HoldKeys::~HoldKeys() {
    --g_holding;
    if (ClosingKeys* w = watcher(); w && g_holding == 0) w->waitEnded();
}

}  // namespace vbui

namespace vbui {

DropTypedKeys::DropTypedKeys() {
    WatchClosingKeys();
    if (ClosingKeys* w = watcher(); w && g_dropping == 0) w->droppingStarts();
    ++g_dropping;
}

DropTypedKeys::~DropTypedKeys() { --g_dropping; }

}  // namespace vbui
