// Input as a user gives it, for page tests: each helper goes through the same path as the real
// keyboard or mouse input, so the control raises the same events (and no more).
// Real key and mouse events need a shown, active window; these helpers do not, and they take
// Japanese text, which QTest::keyClicks cannot type.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

class QAbstractButton;
class QScrollBar;
class QWidget;

namespace vbui {
class ComboBox;
class Menu;
class TabSet;
class TextBox;
class Toolbar;
}  // namespace vbui

namespace vbui::user {

// Replaces the box's text as typing over the whole selected text does: Change once; a text
// over the box's length limit is refused, as typing it would be.
void type(TextBox& t, const QString& text);
// The focus arrives at / leaves the control by the Tab key: GotFocus / LostFocus.
void enter(QWidget& w);
void leave(QWidget& w);
// A click on an option button, check box or command button: Click.
void click(QAbstractButton& b);
// Chooses item i from the list: Click.
void select(ComboBox& c, int i);
void press(Toolbar& bar, const QString& key);
void choose(Menu& m);
void chooseTab(TabSet& t, int tab);
// The pointer moves over the control: MouseMove with no button held.
void hover(QWidget& w, QPointF at = {1, 1});
// A click of one mouse button (press and release) at a point of the widget.
void clickAt(QWidget& w, QPointF at, Qt::MouseButton button = Qt::LeftButton);
// A click on one of the two arrows at the ends of a scroll bar: forward is the right or the
// down arrow.
void clickArrow(QScrollBar& bar, bool forward);

}  // namespace vbui::user
