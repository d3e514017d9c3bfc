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

#include <QObject>
#include <QString>

class QWidget;

namespace vbui {

// "NAME=value" for the started program's environment: the X window of `window` to give the
// keyboard back to; "" when the program is not on X.
QString ReturnWindowSetting(QWidget& window);

// In the started program: what its main window does with the keyboard it was given. Without a
// window to return to (started by hand, or not on X) it does nothing.
class KeyboardHandback : public QObject {
public:
    KeyboardHandback();
    ~KeyboardHandback() override;
    KeyboardHandback(const KeyboardHandback&) = delete;
    KeyboardHandback& operator=(const KeyboardHandback&) = delete;

    // Marks the shown window as the returning window's transient (WM_TRANSIENT_FOR), so that a
    // window manager gives that window the activation when this one goes.
    void markTransient(QWidget& window);
    // The window closes (its close key, its close box or its menu): the keyboard goes back to
    // the window that started the program, if the program has it, and every key received from now
    // on, those already on their way included, is sent on to that window and not handled here.
    void handBack();
    bool handedBack() const { return handedBack_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    struct X;
    X* x_ = nullptr;
    unsigned returnWindow_ = 0;
    bool handedBack_ = false;
};

}  // namespace vbui
