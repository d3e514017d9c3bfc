#include "closing_keys.h"

#include "focus_events.h"
#include "form.h"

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

#include <dlfcn.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <vector>

// Qt's own entry for a key as the window system gives it (shortcuts first, then the focus
// widget), exported by Qt Gui for its test library; declared there the same way.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace vbui {

namespace {

int g_closing = 0;  // windows answered whose door has not handed the cursor back yet
int g_holding = 0;  // waits for another program's window: every key is held

struct HeldKey {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    ushort count;
};

// The keys of the screen while a wait for another program's window lasts. When that window goes,
// the X focus falls back to the root window until a window manager (or the program, once the wait
// is over) gives it to a window: a key typed then went to the window under the pointer, or to none. While the wait lasts,
// every key typed, with Shift, Ctrl or Alt or without, is offered to the program first (a passive grab on the root
// window, the keyboard frozen until it answers): a key typed while another program's window has
// the focus is handed back to that window, untouched; any other is the program's and is held.
// The X library is the one Qt's X platform loaded, looked up rather than linked, as for the focus.
// The root window once the keys of the screen were asked for: a key addressed to it came through
// that grab, even after it was let go (a key typed meanwhile) and is the program's.
xcb_window_t g_rootWindow = XCB_NONE;

class ScreenKeys {
public:
    ScreenKeys() {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        c_ = x11 ? x11->connection() : nullptr;
        lib_ = c_ ? ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD) : nullptr;
        if (!lib_ || !load()) return;
        root_ = setupRoots_(getSetup_(c_)).data->root;
        g_rootWindow = root_;
        wmWindow_ = windowManagersOwn();
        // The window manager's own keys (Print, say) stay its own: each key and state is asked for
        // alone, and one another program holds is left to it.
        std::vector<xcb_void_cookie_t> asked;
        const xcb_setup_t* setup = getSetup_(c_);
        // Ctrl and Alt with a key are keys typed into a box too (Ctrl+A, a menu's letter).
        for (unsigned extra : {0u, unsigned{XCB_MOD_MASK_LOCK}, unsigned{XCB_MOD_MASK_2}, unsigned{XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2}})
            for (unsigned held : {0u, unsigned{XCB_MOD_MASK_SHIFT}})
                for (unsigned command : {0u, unsigned{XCB_MOD_MASK_CONTROL}, unsigned{XCB_MOD_MASK_1},
                                         unsigned{XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1}})
                    for (unsigned code = setup->min_keycode; code <= setup->max_keycode; ++code)
                        asked.push_back(grabKey_(c_, 0, root_, static_cast<uint16_t>(extra | held | command),
                                                 static_cast<xcb_keycode_t>(code), XCB_GRAB_MODE_ASYNC,
                                                 XCB_GRAB_MODE_SYNC));
        for (xcb_void_cookie_t k : asked) std::free(requestCheck_(c_, k));
        active_ = true;
    }
    ~ScreenKeys() {
        if (active_) {
            ungrabKey_(c_, XCB_GRAB_ANY, root_, XCB_MOD_MASK_ANY);
            // A key taken and still down keeps the keyboard grabbed until it is let go: not now.
            ungrabKeyboard_(c_, XCB_CURRENT_TIME);
            allowEvents_(c_, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
            flush_(c_);
        }
        if (lib_) ::dlclose(lib_);
    }
    ScreenKeys(const ScreenKeys&) = delete;
    ScreenKeys& operator=(const ScreenKeys&) = delete;

    // A key that came through the grab: true when it is another program's (handed back to it,
    // and to be dropped here); otherwise the keyboard is let go on and the key is the program's.
    bool handBack(const xcb_key_press_event_t& key) {
        if (!active_ || key.event != root_) return false;
        const bool theirs = (key.response_type & 0x7f) == XCB_KEY_PRESS && anotherProgramHasTheFocus();
        allowEvents_(c_, theirs ? XCB_ALLOW_REPLAY_KEYBOARD : XCB_ALLOW_ASYNC_KEYBOARD, key.time);
        flush_(c_);
        return theirs;
    }

private:
    bool load() {
        return sym(grabKey_, "xcb_grab_key_checked") && sym(requestCheck_, "xcb_request_check") &&
               sym(ungrabKey_, "xcb_ungrab_key") && sym(ungrabKeyboard_, "xcb_ungrab_keyboard") &&
               sym(allowEvents_, "xcb_allow_events") && sym(getFocus_, "xcb_get_input_focus") &&
               sym(getFocusReply_, "xcb_get_input_focus_reply") && sym(internAtom_, "xcb_intern_atom") &&
               sym(internAtomReply_, "xcb_intern_atom_reply") && sym(getProperty_, "xcb_get_property") &&
               sym(getPropertyReply_, "xcb_get_property_reply") &&
               sym(propertyValue_, "xcb_get_property_value") &&
               sym(propertyLength_, "xcb_get_property_value_length") && sym(getSetup_, "xcb_get_setup") &&
               sym(setupRoots_, "xcb_setup_roots_iterator") && sym(flush_, "xcb_flush");
    }
    template <typename F>
    bool sym(F& f, const char* name) {
        f = reinterpret_cast<F>(::dlsym(lib_, name));
        return f != nullptr;
    }

    // The window a window manager names as its own (it holds the focus when no client has it).
    xcb_window_t windowManagersOwn() {
        static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = internAtomReply_(c_, internAtom_(c_, 1, sizeof kName - 1, kName), nullptr);
        if (!atom) return XCB_NONE;
        xcb_window_t w = XCB_NONE;
        if (atom->atom != XCB_NONE) {
            xcb_get_property_reply_t* p =
                getPropertyReply_(c_, getProperty_(c_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            if (p && propertyLength_(p) == 4) w = *static_cast<xcb_window_t*>(propertyValue_(p));
            std::free(p);
        }
        std::free(atom);
        return w;
    }

    bool anotherProgramHasTheFocus() {
        xcb_get_input_focus_reply_t* r = getFocusReply_(c_, getFocus_(c_), nullptr);
        if (!r) return false;
        const xcb_window_t f = r->focus;
        std::free(r);
        if (f == XCB_NONE || f == XCB_INPUT_FOCUS_POINTER_ROOT || f == root_ || f == wmWindow_) return false;
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && w->winId() == f) return false;
        return true;
    }

    xcb_connection_t* c_ = nullptr;
    void* lib_ = nullptr;
    bool active_ = false;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t wmWindow_ = XCB_NONE;
    decltype(&xcb_grab_key_checked) grabKey_ = nullptr;
    decltype(&xcb_request_check) requestCheck_ = nullptr;
    decltype(&xcb_ungrab_key) ungrabKey_ = nullptr;
    decltype(&xcb_ungrab_keyboard) ungrabKeyboard_ = nullptr;
    decltype(&xcb_allow_events) allowEvents_ = nullptr;
    decltype(&xcb_get_input_focus) getFocus_ = nullptr;
    decltype(&xcb_get_input_focus_reply) getFocusReply_ = nullptr;
    decltype(&xcb_intern_atom) internAtom_ = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply_ = nullptr;
    decltype(&xcb_get_property) getProperty_ = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply_ = nullptr;
    decltype(&xcb_get_property_value) propertyValue_ = nullptr;
    decltype(&xcb_get_property_value_length) propertyLength_ = nullptr;
    decltype(&xcb_get_setup) getSetup_ = nullptr;
    decltype(&xcb_setup_roots_iterator) setupRoots_ = nullptr;
    decltype(&xcb_flush) flush_ = nullptr;
};

ScreenKeys* g_screenKeys = nullptr;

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

class ClosingKeys : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = ev->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // Both events share one layout.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(ev);
        if (g_rootWindow != XCB_NONE && key->event == g_rootWindow) {
            if (g_screenKeys && g_screenKeys->handBack(*key)) return true;
            // The program's: to a window of its own, where the wait holds it.
            if (QWindow* to = keyboardWindow()) key->event = static_cast<xcb_window_t>(to->winId());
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
        if (obj->isWindowType() && (t == QEvent::Hide || t == QEvent::PlatformSurface)) {
            remember(static_cast<QWindow*>(obj));
            return false;
        }
        if (passing_ && t == QEvent::Shortcut) passing_ = false;
        if ((t != QEvent::KeyPress && t != QEvent::KeyRelease) || !obj->isWindowType()) return false;
        if (passing_) {
            passing_ = false;
            return false;
        }
        auto* window = static_cast<QWindow*>(obj);
        if (held_.empty() && window->isVisible() && g_holding == 0) return false;
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (held_.empty()) waiting_.start();
        held_.push_back({t, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), static_cast<ushort>(k->count())});
        QTimer::singleShot(0, this, [this] { release(); });
        return true;
    }

public:
    // A wait that held keys is over: they get the full time to find an active window from now.
    void waitEnded() {
        if (held_.empty()) return;
        waiting_.start();
        QTimer::singleShot(0, this, [this] { release(); });
    }

private:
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
        if (held_.empty() || g_holding > 0) return;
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
    // A held key on its way: it passes the window once, or is taken as a shortcut.
    bool passing_ = false;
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
    if (g_holding++ == 0) g_screenKeys = new ScreenKeys;
}

HoldKeys::~HoldKeys() {
    if (--g_holding == 0) {
        delete g_screenKeys;
        g_screenKeys = nullptr;
    }
    if (ClosingKeys* w = watcher(); w && g_holding == 0) w->waitEnded();
}

}  // namespace vbui
