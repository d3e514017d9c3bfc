// The keyboard given back by a started program to the window that started it (key_handback.h).
#include "key_handback.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace vbui {

namespace {

// The variable that names the window: its X window id in decimal.
constexpr char kReturnWindow[] = "QPX_RETURN_WINDOW";

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

QString ReturnWindowSetting(QWidget& window) {
    QWidget* top = window.window();
    if (!xConnection() || !top->windowHandle()) return {};
    return QString::fromLatin1(kReturnWindow) + QLatin1Char('=') + QString::number(top->winId());
}

// The X library is the one Qt's X platform loaded, looked up rather than linked (as for the
// front end's own focus): on another platform there is nothing to do.
struct KeyboardHandback::X {
    xcb_connection_t* c = nullptr;
    void* lib = nullptr;
    xcb_window_t root = XCB_NONE;
    decltype(&xcb_set_input_focus) setFocus = nullptr;
    decltype(&xcb_get_input_focus) getFocus = nullptr;
    decltype(&xcb_get_input_focus_reply) getFocusReply = nullptr;
    decltype(&xcb_send_event) sendEvent = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) setupRoots = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    template <typename F>
    bool sym(F& f, const char* name) {
        f = reinterpret_cast<F>(::dlsym(lib, name));
        return f != nullptr;
    }
    bool load() {
        c = xConnection();
        lib = c ? ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD) : nullptr;
        if (!lib) return false;
        if (!(sym(setFocus, "xcb_set_input_focus") && sym(getFocus, "xcb_get_input_focus") &&
              sym(getFocusReply, "xcb_get_input_focus_reply") && sym(sendEvent, "xcb_send_event") &&
              sym(changeProperty, "xcb_change_property") && sym(getSetup, "xcb_get_setup") &&
              sym(setupRoots, "xcb_setup_roots_iterator") && sym(flush, "xcb_flush")))
            return false;
        root = setupRoots(getSetup(c)).data->root;
        return true;
    }
    ~X() {
        if (lib) ::dlclose(lib);
    }
    // The window that has the X input focus now.
    xcb_window_t focus() {
        xcb_get_input_focus_reply_t* r = getFocusReply(c, getFocus(c), nullptr);
        const xcb_window_t f = r ? r->focus : XCB_NONE;
        std::free(r);
        return f;
    }
};

KeyboardHandback::KeyboardHandback() {
    const QByteArray named = qgetenv(kReturnWindow);
    bool ok = false;
    const unsigned long id = named.toULong(&ok);
    if (!ok || id == 0 || id > 0xffffffffUL) return;
    x_ = new X;
    if (!x_->load()) {
        delete x_;
        x_ = nullptr;
        return;
    }
    returnWindow_ = static_cast<unsigned>(id);
    qApp->installEventFilter(this);
}

KeyboardHandback::~KeyboardHandback() { delete x_; }

void KeyboardHandback::markTransient(QWidget& window) {
    if (!x_) return;
    const xcb_window_t own = static_cast<xcb_window_t>(window.window()->winId());
    const xcb_window_t parent = returnWindow_;
    x_->changeProperty(x_->c, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    x_->flush(x_->c);
}

void KeyboardHandback::handBack() {
    if (!x_ || handedBack_) return;
    handedBack_ = true;
    // Only a keyboard the program has (or nobody has) is given: a focus another program holds
    // stays there.
    const xcb_window_t f = x_->focus();
    bool ours = f == XCB_NONE || f == XCB_INPUT_FOCUS_POINTER_ROOT || f == x_->root;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == f) ours = true;
    if (ours) x_->setFocus(x_->c, XCB_INPUT_FOCUS_PARENT, returnWindow_, XCB_CURRENT_TIME);
    // From the server's answer on, no key comes here any more; the keys it sent before are on
    // their way to this program and are sent on as they come through (eventFilter).
    x_->focus();
    QGuiApplication::sync();
    QGuiApplication::sync();
    x_->flush(x_->c);
}

bool KeyboardHandback::eventFilter(QObject* obj, QEvent* ev) {
    if (!handedBack_) return false;
    const QEvent::Type t = ev->type();
    // No shortcut of the window takes a key meant for the other window.
    if (t == QEvent::ShortcutOverride) {
        ev->accept();
        return true;
    }
    if ((t != QEvent::KeyPress && t != QEvent::KeyRelease) || !obj->isWindowType()) return false;
    const auto* k = static_cast<const QKeyEvent*>(ev);
    if (k->nativeScanCode() == 0) return true;
    // The key as the server gave it, with the time it was typed, addressed to the other window.
    xcb_key_press_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = t == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    e.detail = static_cast<xcb_keycode_t>(k->nativeScanCode());
    e.time = static_cast<xcb_timestamp_t>(k->timestamp());
    e.root = x_->root;
    e.event = returnWindow_;
    e.child = XCB_NONE;
    e.state = static_cast<uint16_t>(k->nativeModifiers());
    e.same_screen = 1;
    static_assert(sizeof e == 32, "an X event is 32 bytes");
    x_->sendEvent(x_->c, 0, returnWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    x_->flush(x_->c);
    return true;
}

}  // namespace vbui
