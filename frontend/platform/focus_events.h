// Focus and pointer events of the controls, raised the way the pages expect them.
//
// The page handlers (GotFocus selects and shows guidance, LostFocus rewrites the text in its
// display pattern) must run when the user moves the focus, and only then. Qt also moves the
// focus when the program hides or disables the focused control, when the window is
// deactivated and when a menu opens; a LostFocus there would round a typed value at a moment
// no user chose, and the next commit would see a change that nobody made.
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

// Watches one widget and turns its Qt focus and mouse-move events into the VB events.
// Coordinates of MouseMove are pixels of the widget; button and shift are VB's bit sets
// (1 left, 2 right, 4 middle; 1 shift, 2 ctrl, 4 alt).
class VbEvents : public QObject {
    Q_OBJECT
public:
    explicit VbEvents(QWidget* watched);

signals:
    void GotFocus();
    void LostFocus();
    void MouseMove(int button, int shift, int x, int y);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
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
            if (auto* ev = qobject_cast<VbEvents*>(child)) this->removeEventFilter(ev);
    }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !this->isHidden(); }
};

// Lets queued window events run, as the waits of the calculation run need.
void DoEvents();

}  // namespace vbui
