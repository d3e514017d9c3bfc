// The viewer's keyboard: the window has it when it opens and again after each of its dialogs,
// on any display. Without a window manager nothing else gives it: a window shown or left by a
// dialog stays without the keyboard until it is clicked, so Ctrl+Q would not close it and the
// front end, which waits for the viewer, would stay disabled behind it.
#pragma once

class QWidget;

namespace viewer {

// Makes the window the active one (on X without a window manager this sets the input focus).
void take_keyboard(QWidget& window);

// Gives the window the keyboard back when it goes: made before a dialog of the window opens.
class KeyboardBack {
public:
    explicit KeyboardBack(QWidget& window) : window_(window) {}
    ~KeyboardBack() { take_keyboard(window_); }
    KeyboardBack(const KeyboardBack&) = delete;
    KeyboardBack& operator=(const KeyboardBack&) = delete;

private:
    QWidget& window_;
};

}  // namespace viewer
