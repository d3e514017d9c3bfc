#include "focus_events.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace vbui {

namespace {
int g_suppress = 0;
}

SuppressFocusEvents::SuppressFocusEvents() { ++g_suppress; }
SuppressFocusEvents::~SuppressFocusEvents() { --g_suppress; }
bool SuppressFocusEvents::active() { return g_suppress > 0; }

VbEvents::VbEvents(QWidget* watched) : QObject(watched) {
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
}

// A focus move counts when the user moved the focus inside the window: not when the window
// itself was (de)activated, a popup menu took the keyboard or the Alt key put the menu bar in
// charge (menus take no focus from a control), and not under SuppressFocusEvents.
static bool userFocusMove(const QEvent* ev) {
    const auto reason = static_cast<const QFocusEvent*>(ev)->reason();
    return !SuppressFocusEvents::active() && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

bool VbEvents::eventFilter(QObject* obj, QEvent* ev) {
    switch (ev->type()) {
    case QEvent::FocusIn:
        if (userFocusMove(ev)) emit GotFocus();
        break;
    case QEvent::FocusOut:
        if (userFocusMove(ev)) emit LostFocus();
        break;
    case QEvent::MouseMove: {
        const auto* m = static_cast<const QMouseEvent*>(ev);
        const QPoint p = m->position().toPoint();
        emit MouseMove(vbButtons(m->buttons()), vbShift(m->modifiers()), p.x(), p.y());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(obj, ev);
}

int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace vbui
