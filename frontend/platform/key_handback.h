// The keyboard between the front end and a program it starts with a window of its own (the
// report viewer): the started program gives the keyboard back to the window that started it
// when it closes, and hands on in order every key it still receives after its close.
//
// The front end names its window in the started program's environment. No program takes keys
// from the whole display or from another program's windows: the keys typed after the close reach
// the front end because the viewer, the one program that received them, sends them on. Keys that
// the viewer received before it gave the focus away come to the front end after keys typed later
// straight into it; each carries the server's time of its typing, by which the front end puts
// them back in order (closing_keys.h).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class QTimer;
class QWidget;
class QWindow;

namespace vbui {

// Calls `then` (from the event loop, while `context` lives) once every event the X server sent
// to this program before the call has been handled; false, and nothing called, off X. A round
// trip to the server is not enough: Qt reads its connection on a thread of its own, which hands
// the events read during the round trip on at its own pace, so on a busy machine they may still
// be on their way when the answer is in. The server handles a client's requests in order, so a
// mark this program sends itself (to `window`, one of its own) comes behind all of them.
// `atArrival`, if given, runs as the mark is read, before any event the server sent after it.
bool AfterSentEvents(QWindow& window, QObject* context, std::function<void()> then,
                     std::function<void()> atArrival = {});

// In the program that waits: the event is the started program's word that it gives the keyboard
// back (sent before its focus request and before any key it sends on). Keys typed into the
// waiting program's windows before it were typed while the other program's window was open.
bool IsKeyboardBack(const QByteArray& type, void* message);

// "NAME=value" for the started program's environment: the X window of `window` to give the
// keyboard back to; "" when the program is not on X.
QString ReturnWindowSetting(QWidget& window);

// In the started program: what its main window does with the keyboard it was given. Without a
// window to return to (started by hand, or not on X) it does nothing.
class KeyboardHandback : public QObject, public QAbstractNativeEventFilter {
public:
    KeyboardHandback();
    ~KeyboardHandback() override;
    KeyboardHandback(const KeyboardHandback&) = delete;
    KeyboardHandback& operator=(const KeyboardHandback&) = delete;

    // Marks the window, before it is first shown, as the returning window's transient
    // (WM_TRANSIENT_FOR), so that a window manager gives that window the activation when this one
    // goes: a window manager reads the mark when the window is mapped.
    // From then on a click may be one on the window's close box, which only the window manager
    // sees and tells of when it gets to it: the keys received after a click while the window has
    // a manager's frame are held, taken by none of this program's windows, until the manager has
    // handled the click. A close then hands them back; else they are this program's, in order.
    void markTransient(QWidget& window);
    // `window` closes (its close key, its close box or its menu): the keyboard goes back to
    // the window that started the program, if the program has it, and every key received from now
    // on, those already on their way included, is sent on to that window and not handled here.
    // A close the window manager asked for (`byWindowManager`, its close box) counts from the
    // click: the keys received since it are sent on first, in order.
    // `sentOn` runs (from the event loop) once every key the server gave this program before the
    // focus went has been sent on: the window goes only then, for a key that reaches a window
    // gone, or a program that has ended, is lost. Without a window to return to there is nothing
    // to hand back or to wait for.
    void handBack(QWidget& window, bool byWindowManager, std::function<void()> sentOn);
    bool handedBack() const { return handedBack_; }
    // The keys this program received are all sent on (or there was nothing to hand back).
    bool allSentOn() const { return !handedBack_ || !awaiting_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // A key as the server gave it.
    struct Received {
        bool press;
        uint8_t detail;
        uint32_t time;
        uint16_t state;
    };
    // A key held after a click, and the event itself, to be handled here after all.
    struct Held {
        Received key;
        std::array<char, 32> event;
    };
    void clicked(uint16_t rawButton, uint32_t time);
    void keepHeldKeys(uint32_t asked);
    struct X;
    X* x_ = nullptr;
    QWindow* owner_ = nullptr;  // the returning window, as this program's owner of its window
    uint32_t closeTime_ = 0;    // the click of the last close the window manager asked for
    std::deque<Received> received_;     // the last keys received, until the handback
    std::deque<Received> beforeClose_;  // those received before the window manager's last close
    unsigned own_ = 0;                   // this program's window, once marked
    bool holding_ = false;               // keys are held since a click
    std::deque<uint32_t> presses_;       // the times of the last buttons pressed
    uint32_t closePress_ = 0;            // the press of the click the last close came from
    bool asked_ = false;                 // the manager is asked (request askedSeq_) about the last click
    uint32_t askedSeq_ = 0;
    std::vector<Held> held_;
    int resent_ = 0;                     // held keys sent to this program again, not yet back
    QTimer* noAnswer_ = nullptr;         // a manager that does not answer frees the keys after a while
    unsigned returnWindow_ = 0;
    bool handedBack_ = false;
    bool awaiting_ = false;  // the mark sent behind the keys has not come back yet
    std::function<void()> sentOn_;
};

}  // namespace vbui
