// Typing, clicking and focusing controls the way a user's input reaches them, for page tests.
#include "user_input.h"

#include "bars.h"
#include "controls.h"
#include "menus.h"
#include "tabset.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>

namespace vbui::user {

void type(TextBox& t, const QString& text) {
    t.selectAll();
    t.insert(text);  // a user edit: Qt raises textEdited, which is the box's Change
}

static void focus(QWidget& w, QEvent::Type type) {
    QFocusEvent ev(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&w, &ev);
}

void enter(QWidget& w) { focus(w, QEvent::FocusIn); }
void leave(QWidget& w) { focus(w, QEvent::FocusOut); }

void click(QAbstractButton& b) { b.click(); }

void select(ComboBox& c, int i) {
    c.setCurrentIndex(i);
    emit c.activated(i);  // what the list raises when the user picks an item
}

void press(Toolbar& bar, const QString& key) { bar.byKey(key).trigger(); }

void choose(Menu& m) { m.trigger(); }

void chooseTab(TabSet& t, int tab) { t.tabBar()->setCurrentIndex(tab); }

void hover(QWidget& w, QPointF at) {
    QMouseEvent ev(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &ev);
}

void clickAt(QWidget& w, QPointF at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
}

// The arrows sit at the bar's ends; a point 3 pixels in from an end lies on one.
void clickArrow(QScrollBar& bar, bool forward) {
    const bool across = bar.orientation() == Qt::Horizontal;
    const int length = across ? bar.width() : bar.height();
    const int along = forward ? length - 3 : 3;
    const int middle = (across ? bar.height() : bar.width()) / 2;
    clickAt(bar, across ? QPointF(along, middle) : QPointF(middle, along));
}

}  // namespace vbui::user
