// Keys typed while a window of the program closes (a message box answered from the keyboard, the
// result window left with Escape) belong to the window that gets the cursor back, in the order
// they were typed, however fast they come.
//
// Three things lose them otherwise. A button answered by its letter (Alt+N) plays a pressed
// button for a tenth of a second before the box goes, and keys typed meanwhile reach the button.
// Keys the window system already addressed to the box arrive at the hidden box after it closed,
// or, once the box is destroyed, are dropped by Qt before any widget sees them. And keys typed
// while the owner is made the active window again wait and must not overtake one another.
//
// So: a button answers at once; keys that reach a window no longer on show, and every key after
// them while any wait, are held, and given to the window that has the keyboard once the
// activation was handed back (through Qt's own key path, so that shortcuts and menus take them
// as typed); keys addressed to an X window of ours that is gone are readdressed to the window
// that has the keyboard.
#pragma once

#include <QMetaObject>

class QDialog;

namespace vbui {

// Starts watching the keys, once for the application (the message-box door, the modal windows'
// door and the file dialogs call it before they show a window).
void WatchClosingKeys();

// Made by a door around its window's run: from the moment the window is answered until this
// goes (after the door handed the activation back), held keys wait, so that they reach what the
// program does with the answer and not what was there before.
class ClosingWindow {
public:
    explicit ClosingWindow(QDialog& d);
    ~ClosingWindow();
    ClosingWindow(const ClosingWindow&) = delete;
    ClosingWindow& operator=(const ClosingWindow&) = delete;

private:
    QMetaObject::Connection answered_;
    bool counted_ = false;
};

// Made around a wait for another program's window (the report viewer). Until that program gives
// the keyboard back (key_handback.h), keys typed into the program's own windows are not typed
// into a page, then or later: the disabled main window drops them, the wait's own window takes
// them as typed (its stop button answers Space and Enter). From then on, every key that reaches
// a window of the program is held, whichever of them the window system gave it to (the main
// window, the wait's own window that a window manager activates when the other program's window
// goes): the keys the other program sends on, received after its close, and the keys typed
// straight after it. When this goes, the held keys are given, in the order they were typed, to the
// window that has the keyboard once the activation was handed back, as keys held at a closing
// window are.
class HoldKeys {
public:
    HoldKeys();
    ~HoldKeys();
    HoldKeys(const HoldKeys&) = delete;
    HoldKeys& operator=(const HoldKeys&) = delete;
};

// Made when the other program has ended abnormally, before the wait's HoldKeys goes, and kept
// around the message that says so: the keys held go, and so does every key typed until that
// message has the keyboard. Typed for a window that went without a word, they are neither a
// page's nor an answer to the message.
class DropTypedKeys {
public:
    DropTypedKeys();
    ~DropTypedKeys();
    DropTypedKeys(const DropTypedKeys&) = delete;
    DropTypedKeys& operator=(const DropTypedKeys&) = delete;
};

}  // namespace vbui
