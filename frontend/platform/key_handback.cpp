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
#include <xcb/xcbext.h>

#include <dlfcn.h>
#include <sys/uio.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstddef>
#include <cstring>

namespace vbui {

namespace {

// The variable that names the window: its X window id in decimal.
constexpr char kReturnWindow[] = "QPX_RETURN_WINDOW";

// How long keys held after a click wait for a window manager that does not answer (one that
// does answers in a moment; one held up longer than this is left to the keys' times).
constexpr int kNoAnswerMs = 2000;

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
    xcb_atom_t back = XCB_NONE;        // the started program has given the keyboard back
    xcb_atom_t protocols = XCB_NONE;   // a window manager's message to a window ...
    xcb_atom_t deleteWindow = XCB_NONE;  // ... asking it to close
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
    decltype(&xcb_configure_window) configureWindow = nullptr;
    decltype(&xcb_query_tree) queryTree = nullptr;
    decltype(&xcb_query_tree_reply) queryTreeReply = nullptr;
    decltype(&xcb_query_extension) queryExtension = nullptr;
    decltype(&xcb_query_extension_reply) queryExtensionReply = nullptr;
    decltype(&xcb_send_request) sendRequest = nullptr;
    decltype(&xcb_request_check) requestCheck = nullptr;
    uint8_t xinput = 0;  // the input extension's requests and events, once its clicks are asked for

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
              sym(internAtomReply, "xcb_intern_atom_reply") && sym(flush, "xcb_flush") &&
              sym(configureWindow, "xcb_configure_window") && sym(queryTree, "xcb_query_tree") &&
              sym(queryTreeReply, "xcb_query_tree_reply") && sym(queryExtension, "xcb_query_extension") &&
              sym(queryExtensionReply, "xcb_query_extension_reply") && sym(sendRequest, "xcb_send_request") &&
              sym(requestCheck, "xcb_request_check")))
            return false;
        root = setupRoots(getSetup(c)).data->root;
        mark = atom("_QPX_SENT_EVENTS_MARK");
        back = atom("_QPX_KEYBOARD_BACK");
        protocols = atom("WM_PROTOCOLS");
        deleteWindow = atom("WM_DELETE_WINDOW");
        return mark != XCB_NONE && back != XCB_NONE && protocols != XCB_NONE && deleteWindow != XCB_NONE;
    }
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            internAtomReply(c, internAtom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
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
    // Sends window `to` a message of `type` through the server.
    void sendMessage(xcb_window_t to, xcb_atom_t type, uint32_t datum) {
        xcb_client_message_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = to;
        e.type = type;
        e.data.data32[0] = datum;
        static_assert(sizeof e == 32, "an X event is 32 bytes");
        sendEvent(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        flush(c);
    }
    // Sends `own` (a window of this program) a mark through the server, behind every event the
    // server has sent this program so far.
    void sendMark(xcb_window_t own, uint32_t serial) { sendMessage(own, mark, serial); }
    // Sends `to` a key as the server gave it, with the time it was typed.
    void sendKey(xcb_window_t to, bool press, uint8_t detail, uint32_t time, uint16_t state) {
        xcb_key_press_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        e.detail = detail;
        e.time = time;
        e.root = root;
        e.event = to;
        e.child = XCB_NONE;
        e.state = state;
        e.same_screen = 1;
        static_assert(sizeof e == 32, "an X event is 32 bytes");
        sendEvent(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        flush(c);
    }
    // Sends `own` (a window of this program) a key event it received, as it was, behind what
    // the server has sent so far.
    void resendKey(xcb_window_t own, const std::array<char, 32>& event) {
        sendEvent(c, 0, own, XCB_EVENT_MASK_NO_EVENT, event.data());
        flush(c);
    }
    // Asks for the input extension's word of every button pressed and released on the display
    // (its raw events: the button and the time, not where), whichever window it reaches. Other
    // programs' clicks are not taken from them: a raw event is a copy. False where the server
    // has no such events.
    bool watchClicks() {
        xcb_query_extension_reply_t* r =
            queryExtensionReply(c, queryExtension(c, 15, "XInputExtension"), nullptr);
        const uint8_t opcode = r && r->present ? r->major_opcode : 0;
        std::free(r);
        if (opcode == 0) return false;
        // XISelectEvents on the root window, for the master devices (the toolkit's own choices
        // for the root window are those of all devices, which this leaves as they are).
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t window;
            uint16_t masks, pad;
            uint16_t device, maskLength;
            uint32_t mask;
        } select = {0, kSelectEvents, 0, root, 1, 0, kAllMasterDevices, 1, (1u << kRawButtonPress) | (1u << kRawButtonRelease)};
        static_assert(sizeof select == 20, "the request is five words");
        iovec parts[4] = {};
        parts[2].iov_base = &select;
        parts[2].iov_len = sizeof select;
        const xcb_protocol_request_t request = {2, nullptr, opcode, 1};
        xcb_generic_error_t* error = requestCheck(c, {sendRequest(c, XCB_REQUEST_CHECKED, parts + 2, &request)});
        const bool taken = error == nullptr;
        std::free(error);
        if (taken) xinput = opcode;
        return taken;
    }
    static constexpr uint8_t kSelectEvents = 46;
    static constexpr uint16_t kAllMasterDevices = 1;
    static constexpr uint16_t kRawButtonPress = 15, kRawButtonRelease = 16;
    // A raw button event (kRawButtonPress or kRawButtonRelease) and its time; 0 for anything else.
    uint16_t rawButton(const xcb_generic_event_t* ev, uint32_t& time) const {
        if (xinput == 0 || ev->response_type != XCB_GE_GENERIC) return 0;
        const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(ev);
        if (g->extension != xinput || (g->event_type != kRawButtonPress && g->event_type != kRawButtonRelease)) return 0;
        std::memcpy(&time, reinterpret_cast<const char*>(ev) + 12, sizeof time);
        return g->event_type;
    }
    // The window has a frame of a window manager's around it (its parent is not the root).
    bool framed(xcb_window_t window) {
        xcb_query_tree_reply_t* t = queryTreeReply(c, queryTree(c, window), nullptr);
        const bool inFrame = t && t->parent != t->root;
        std::free(t);
        return inFrame;
    }
    // A question the window manager answers once it has handled everything it was sent before:
    // the window asks to keep its border of 0, and a manager that changes nothing answers with a
    // ConfigureNotify of its own (a sent one). The sequence number of the request.
    uint32_t askTheManager(xcb_window_t window) {
        const uint32_t border = 0;
        const uint32_t sequence = configureWindow(c, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, &border).sequence;
        flush(c);
        return sequence;
    }
    // The event is the manager's answer to the request `sequence` about `window`, or one it sent
    // later.
    static bool isAnswer(const xcb_generic_event_t* ev, xcb_window_t window, uint32_t sequence) {
        if (ev->response_type != (XCB_CONFIGURE_NOTIFY | 0x80)) return false;
        const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(ev);
        return n->window == window && static_cast<int32_t>(ev->full_sequence - sequence) >= 0;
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

// The X library and this program's names for its messages, looked up once; null off X.
const Xcb* sharedX() {
    static Xcb* x = [] {
        auto* l = new Xcb;
        if (l->load()) return l;
        delete l;
        return static_cast<Xcb*>(nullptr);
    }();
    return x;
}

// One mark on its way: `atArrival` runs as it is read, before any event behind it; `then` once
// the events before it have been handled, and the watch goes.
class MarkWatch : public QObject, public QAbstractNativeEventFilter {
public:
    MarkWatch(QObject* context, xcb_window_t own, std::function<void()> then, std::function<void()> atArrival)
        : QObject(context), own_(own), serial_(nextSerial()), then_(std::move(then)), atArrival_(std::move(atArrival)) {}
    bool start() {
        x_ = sharedX();
        if (!x_) return false;
        qApp->installNativeEventFilter(this);
        const_cast<Xcb*>(x_)->sendMark(own_, serial_);
        return true;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (done_ || !x_->isMark(type, message, own_, serial_)) return false;
        done_ = true;
        if (atArrival_) atArrival_();
        // The events before the mark reach the windows once the event loop has handled this
        // batch of them: `then` runs after that.
        QTimer::singleShot(0, this, [this] {
            qApp->removeNativeEventFilter(this);
            if (then_) then_();
            deleteLater();
        });
        return true;
    }

private:
    const Xcb* x_ = nullptr;
    xcb_window_t own_;
    uint32_t serial_;
    std::function<void()> then_;
    std::function<void()> atArrival_;
    bool done_ = false;
};

}  // namespace

bool AfterSentEvents(QWindow& window, QObject* context, std::function<void()> then, std::function<void()> atArrival) {
    if (!window.handle()) return false;
    auto* watch = new MarkWatch(context, static_cast<xcb_window_t>(window.winId()), std::move(then), std::move(atArrival));
    if (watch->start()) return true;
    delete watch;
    return false;
}

bool IsKeyboardBack(const QByteArray& type, void* message) {
    const Xcb* x = type == "xcb_generic_event_t" ? sharedX() : nullptr;
    if (!x) return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* m = static_cast<const xcb_client_message_event_t*>(message);
    return m->type == x->back && m->format == 32;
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
    qApp->installNativeEventFilter(this);
}

KeyboardHandback::~KeyboardHandback() {
    if (x_) qApp->removeNativeEventFilter(this);
    delete owner_;
    delete x_;
}

void KeyboardHandback::markTransient(QWidget& window) {
    if (!x_ || window.isVisible()) return;
    // Qt names a window's owner to the window manager (WM_TRANSIENT_FOR) as it maps the window,
    // and only for a window of a dialog's kind: so the window is one, owned by the other
    // program's window, and keeps the buttons and the frame of a main window.
    if (!owner_) owner_ = QWindow::fromWinId(static_cast<WId>(returnWindow_));
    if (!owner_) return;
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint);
    window.winId();  // the X window, to be owned before it is shown
    if (QWindow* w = window.windowHandle()) w->setTransientParent(owner_);
    own_ = static_cast<unsigned>(window.winId());
    if (!noAnswer_ && x_->watchClicks()) {
        noAnswer_ = new QTimer(this);
        noAnswer_->setSingleShot(true);
        noAnswer_->setInterval(kNoAnswerMs);
        connect(noAnswer_, &QTimer::timeout, this, [this] { keepHeldKeys(askedSeq_); });
    }
}

// A button pressed anywhere while this program's window has a frame: the click may be on the
// frame's close box, and the keys from now on are held. Released: the window manager is asked a
// question behind the click, and the keys stay held until it answers (or the close comes).
void KeyboardHandback::clicked(uint16_t rawButton, uint32_t time) {
    if (rawButton == Xcb::kRawButtonPress) {
        presses_.push_back(time);
        if (presses_.size() > 16) presses_.pop_front();
        asked_ = false;
        if (!holding_ && own_ != 0 && x_->framed(own_)) holding_ = true;
        return;
    }
    if (!holding_) return;
    asked_ = true;
    askedSeq_ = x_->askTheManager(own_);
    noAnswer_->start();
}

// The window manager has handled the click without closing this program's window (or has not
// answered in time): the held keys are this program's. They are sent to it again, in order, and
// the keys that come meanwhile go behind them.
void KeyboardHandback::keepHeldKeys(uint32_t asked) {
    if (!holding_ || !asked_ || asked != askedSeq_ || handedBack_) return;
    holding_ = false;
    asked_ = false;
    noAnswer_->stop();
    for (const Held& h : held_) {
        xcb_window_t to;
        std::memcpy(&to, h.event.data() + offsetof(xcb_key_press_event_t, event), sizeof to);
        x_->resendKey(to, h.event);
        ++resent_;
    }
    held_.clear();
}

// Read in the order the server sent them, before Qt hands any of them on (a key a shortcut takes
// included).
bool KeyboardHandback::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || handedBack_) return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if (uint32_t time = 0; const uint16_t raw = x_->rawButton(ev, time)) {
        clicked(raw, time);
        return true;
    }
    const uint8_t kind = ev->response_type & 0x7f;
    if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
        const auto* k = static_cast<const xcb_key_press_event_t*>(message);
        if (k->event == returnWindow_) return false;
        const Received key{kind == XCB_KEY_PRESS, k->detail, k->time, k->state};
        // A held key back: handled now, where it would have been.
        if ((ev->response_type & 0x80) != 0 && resent_ > 0) {
            --resent_;
            received_.push_back(key);
            if (received_.size() > 256) received_.pop_front();
            return false;
        }
        if (holding_ || resent_ > 0) {
            Held h{key, {}};
            std::memcpy(h.event.data(), message, h.event.size());
            if (holding_) {
                held_.push_back(h);
            } else {
                x_->resendKey(k->event, h.event);
                ++resent_;
            }
            return true;
        }
        // Kept for a close by the close box that may come behind them (a few seconds' typing).
        received_.push_back(key);
        if (received_.size() > 256) received_.pop_front();
        return false;
    }
    if (holding_ && asked_ && Xcb::isAnswer(ev, own_, askedSeq_)) {
        // After the close the manager may have sent before its answer has been taken.
        QTimer::singleShot(0, this, [this, asked = askedSeq_] { keepHeldKeys(asked); });
        return false;
    }
    if (kind != XCB_CLIENT_MESSAGE) return false;
    // A window manager asks a window to close, for its close box, with the time of the click.
    // The keys received behind this message reach the window after the close, and are sent on
    // from there (eventFilter).
    const auto* m = static_cast<const xcb_client_message_event_t*>(message);
    if (m->type == x_->protocols && m->format == 32 && m->data.data32[0] == x_->deleteWindow) {
        closeTime_ = m->data.data32[1];
        beforeClose_ = received_;
        // The click began with its press (the manager may name its release).
        closePress_ = closeTime_;
        for (const uint32_t p : presses_)
            if (closeTime_ == 0 || static_cast<int32_t>(p - closeTime_) <= 0) closePress_ = p;
    }
    return false;
}

void KeyboardHandback::handBack(QWidget& window, bool byWindowManager, std::function<void()> sentOn) {
    if (handedBack_ || !x_) return;
    handedBack_ = true;
    awaiting_ = true;
    sentOn_ = std::move(sentOn);
    // From now on the other window's program takes its keyboard as its own again.
    x_->sendMessage(returnWindow_, x_->back, 0);
    // A close by the close box counts from the click: the keys typed after it came here while the
    // window manager had not yet passed the close on, and are the other window's, in order.
    // (Sent on with the time of their typing, they take their place among the keys typed into
    // it straight.)
    const uint32_t click = byWindowManager ? closeTime_ : 0;
    if (click != 0)
        for (const Received& k : beforeClose_)
            if (static_cast<int32_t>(k.time - click) >= 0) x_->sendKey(returnWindow_, k.press, k.detail, k.time, k.state);
    // The keys held since the click were taken by no window here: those from the close's click
    // on are sent on; any before it were typed for this window, which is going.
    if (holding_) {
        const uint32_t from = byWindowManager ? closePress_ : 0;
        for (const Held& h : held_)
            if (from == 0 || static_cast<int32_t>(h.key.time - from) >= 0)
                x_->sendKey(returnWindow_, h.key.press, h.key.detail, h.key.time, h.key.state);
        holding_ = false;
        held_.clear();
        noAnswer_->stop();
    }
    received_.clear();
    beforeClose_.clear();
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
    x_->sendKey(returnWindow_, t == QEvent::KeyPress, static_cast<uint8_t>(k->nativeScanCode()),
                static_cast<uint32_t>(k->timestamp()), static_cast<uint16_t>(k->nativeModifiers()));
    return true;
}

}  // namespace vbui
