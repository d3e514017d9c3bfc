// The keyboard given back by a started program to the window that started it (key_handback.h).
#include "key_handback.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdint>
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

namespace {

// The X library is the one Qt's X platform loaded, looked up rather than linked (as for the
// front end's own focus): on another platform there is nothing to do.
struct Xcb {
    xcb_connection_t* c = nullptr;
    void* lib = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t mark = XCB_NONE;
    decltype(&xcb_set_input_focus) setFocus = nullptr;
    decltype(&xcb_get_input_focus) getFocus = nullptr;
    decltype(&xcb_get_input_focus_reply) getFocusReply = nullptr;
    decltype(&xcb_send_event) sendEvent = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) setupRoots = nullptr;
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    Xcb() = default;
    Xcb(const Xcb&) = delete;
    Xcb& operator=(const Xcb&) = delete;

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
              sym(setupRoots, "xcb_setup_roots_iterator") && sym(internAtom, "xcb_intern_atom") &&
              sym(internAtomReply, "xcb_intern_atom_reply") && sym(flush, "xcb_flush")))
            return false;
        root = setupRoots(getSetup(c)).data->root;
        static constexpr char kMark[] = "_QPX_SENT_EVENTS_MARK";
        xcb_intern_atom_reply_t* r = internAtomReply(c, internAtom(c, 0, sizeof kMark - 1, kMark), nullptr);
        mark = r ? r->atom : XCB_NONE;
        std::free(r);
        return mark != XCB_NONE;
    }
    ~Xcb() {
        if (lib) ::dlclose(lib);
    }
    // The window that has the X input focus now (a round trip: the server has handled every
    // request sent before).
    xcb_window_t focus() {
        xcb_get_input_focus_reply_t* r = getFocusReply(c, getFocus(c), nullptr);
        const xcb_window_t f = r ? r->focus : XCB_NONE;
        std::free(r);
        return f;
    }
    // Sends `own` (a window of this program) a mark through the server, behind every event the
    // server has sent this program so far.
    void sendMark(xcb_window_t own, uint32_t serial) {
        xcb_client_message_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = own;
        e.type = mark;
        e.data.data32[0] = serial;
        static_assert(sizeof e == 32, "an X event is 32 bytes");
        sendEvent(c, 0, own, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        flush(c);
    }
    // The event is the mark `serial` sent to `own`.
    bool isMark(const QByteArray& type, void* message, xcb_window_t own, uint32_t serial) const {
        if (type != "xcb_generic_event_t") return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        return m->window == own && m->type == mark && m->format == 32 && m->data.data32[0] == serial;
    }
};

uint32_t nextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}

// One mark on its way: `then` runs once it is back, and the watch goes.
class MarkWatch : public QObject, public QAbstractNativeEventFilter {
public:
    MarkWatch(QObject* context, xcb_window_t own, std::function<void()> then)
        : QObject(context), own_(own), serial_(nextSerial()), then_(std::move(then)) {}
    bool start() {
        if (!x_.load()) return false;
        qApp->installNativeEventFilter(this);
        x_.sendMark(own_, serial_);
        return true;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (done_ || !x_.isMark(type, message, own_, serial_)) return false;
        done_ = true;
        // The events before the mark reach the windows once the event loop has handled this
        // batch of them: `then` runs after that.
        QTimer::singleShot(0, this, [this] {
            qApp->removeNativeEventFilter(this);
            then_();
            deleteLater();
        });
        return true;
    }

private:
    Xcb x_;
    xcb_window_t own_;
    uint32_t serial_;
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

bool AfterSentEvents(QWindow& window, QObject* context, std::function<void()> then) {
    if (!window.handle()) return false;
    auto* watch = new MarkWatch(context, static_cast<xcb_window_t>(window.winId()), std::move(then));
    if (watch->start()) return true;
    delete watch;
    return false;
}

struct KeyboardHandback::X : Xcb {};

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

void KeyboardHandback::handBack(QWidget& window, std::function<void()> sentOn) {
    if (handedBack_ || !x_) return;
    handedBack_ = true;
    awaiting_ = true;
    sentOn_ = std::move(sentOn);
    // Only a keyboard the program has (or nobody has) is given: a focus another program holds
    // stays there.
    const xcb_window_t f = x_->focus();
    bool ours = f == XCB_NONE || f == XCB_INPUT_FOCUS_POINTER_ROOT || f == x_->root;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == f) ours = true;
    if (ours) x_->setFocus(x_->c, XCB_INPUT_FOCUS_PARENT, returnWindow_, XCB_CURRENT_TIME);
    // From the focus request on, no key comes here any more. The keys the server sent before are
    // on their way to this program, and are sent on as they come through (eventFilter); a mark
    // sent now comes behind the last of them.
    const bool marked = window.window()->windowHandle() && AfterSentEvents(*window.window()->windowHandle(), this, [this] {
        awaiting_ = false;
        // The keys sent on are at the server before this program may end: it handles a
        // client's requests in order, and a round trip ends behind them.
        x_->focus();
        if (sentOn_) sentOn_();
    });
    if (!marked) {
        awaiting_ = false;
        x_->focus();
    }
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
    // A key at the returning window itself (one of this program's own) stays there.
    if (auto* w = static_cast<QWindow*>(obj); w->handle() && w->winId() == returnWindow_) return false;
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
