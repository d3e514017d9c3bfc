// Focus and pointer events of the controls, raised the way the pages expect them.
//
// The page handlers (GotFocus selects and shows guidance, LostFocus checks the value and
// rewrites it in its display pattern) must run when the cursor moves from one control to
// another, whoever moved it, and only then. Qt also moves the focus when the program hides or
// disables the focused control, when the window is deactivated and when a menu opens; a
// LostFocus there would round a typed value at a moment no user chose.
//
// Each window remembers the control that holds its cursor: the one whose GotFocus was raised
// last and whose LostFocus has not been. A window that is not active (a message box has just
// closed) takes a click on another control without any focus event; the focus arrives there
// only with the window's activation. The remembered control tells that arrival apart from the
// window merely getting its focus back: the control left runs its LostFocus and the control
// entered its GotFocus, exactly as for a click in an active window.
#pragma once

#include <QObject>
#include <QWidget>

namespace vbui {

// While one of these lives, focus moves raise no GotFocus or LostFocus. Put one around every
// programmatic hide or disable of a page or of the main window.
class SuppressFocusEvents {
public:
    SuppressFocusEvents();
    ~SuppressFocusEvents();
    SuppressFocusEvents(const SuppressFocusEvents&) = delete;
    SuppressFocusEvents& operator=(const SuppressFocusEvents&) = delete;
    static bool active();
};

// The one way the program hands the cursor to a control (after a refusal, a question's answer,
// or to show an item): the control that held the cursor runs its LostFocus (and shows no
// selection any more), then this one takes the focus and runs its GotFocus, even when it held
// the cursor already, so its text is selected and its guidance shown. Works whether or not its
// window is active at the moment.
void GiveFocus(QWidget& w);
// Puts the focus back on a control without raising anything: the cursor is where it was before
// the program took it away for a while (the window disabled during a run). A box's text is
// selected, as it is whenever its window is activated again with the box holding the cursor, so
// that what is typed next replaces it as after Tab.
void RestoreFocus(QWidget& w);
// The control that holds the cursor of w's window, nullptr when none does.
QWidget* CursorOf(const QWidget& w);
// Makes the window the active one again after a window that took the activation (a message box
// of the program's own, or another program's window such as the report viewer's) has closed, and
// waits for that, up to about two seconds. Without a window
// manager nothing else would: the window stayed inactive, and Qt moves the focus inside an
// inactive window without any focus event, so Tab would enter and leave boxes without their
// handlers. The activation is no move of the cursor: it raises no GotFocus or LostFocus, and the
// user's input that comes meanwhile waits until it is done.
void ReturnTo(QWidget& window);
// Gives the window the keyboard at once, before a window of the program that holds it now goes
// (a wait's message window): the keys typed meanwhile reach the one or the other, never a window
// that is gone or the bare screen, as they would in the time a window manager or a ReturnTo takes
// to choose the next window. Raises no GotFocus or LostFocus; a ReturnTo after it finds the window
// active or makes it so.
void TakeKeyboard(QWidget& window);
// Whether a ReturnTo waits for its activation now.
bool ReturningActivation();

// Watches one widget and turns its Qt mouse-move events into the VB event; its focus events
// are judged for the whole application in one place (see above) and raised through it.
// Coordinates of MouseMove are pixels of the widget; button and shift are VB's bit sets
// (1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt).
class VbEvents : public QObject {
    Q_OBJECT
public:
    explicit VbEvents(QWidget* watched);
    // The watched control is being destroyed: it raises nothing any more.
    void retire() { retired_ = true; }
    bool retired() const { return retired_; }

signals:
    void GotFocus();
    void LostFocus();
    void MouseMove(int button, int shift, int x, int y);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool retired_ = false;
};

int vbButtons(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);

// VB's own Enabled and Visible of a control: what the program set on this control, whatever
// its containers are (Qt's isEnabled()/isVisible() also reflect the parents).
template <class W>
class VbWidget : public W {
public:
    using W::W;
    // A control that goes while it has the focus loses it in QWidget's destructor, when it is
    // no control any more: its VB events must not fire from there, their handlers would run on
    // a half-destroyed object.
    ~VbWidget() override {
        for (QObject* child : this->children())
            if (auto* ev = qobject_cast<VbEvents*>(child)) {
                ev->retire();
                this->removeEventFilter(ev);
            }
    }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !this->isHidden(); }
};

// Lets queued window events run, as the waits of the calculation run need.
void DoEvents();

}  // namespace vbui
