// The simple controls of the pages, with the events the page handlers rely on.
//
// Events are raised by this layer, not taken from Qt's change signals: a program set raises
// the VB event explicitly, and user input is wired from Qt's user-only signals (textEdited,
// clicked, activated), so that no event fires twice and none is lost when Qt sees no change.
#pragma once

#include "focus_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

namespace vbui {

// Text box. setText raises Change every time, even with the text it already shows: the page
// handlers that keep a working value from the box (page 7's reference height) must see every
// value the program puts in, rounded or not.
class TextBox : public VbWidget<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void setText(const QString& t);
    // Selects the whole text. Asked while the mouse press that gave the box the focus is on its
    // way (the focus comes before the press places the cursor), it selects as soon as the press
    // has placed the cursor, before any event after the press: keys queued behind a click then
    // replace the text, however late the program handles them.
    void SelectAll();
    // Longest text the user can make, 0 for none; measured in characters unless a measure is
    // given (the title box counts cp932 bytes). A user edit that would pass the limit is
    // refused. A text set by the program is never cut: a longer value from a project file
    // stays whole, and the user may still shorten it.
    void setMaxLength(int n, std::function<int(const QString&)> measure = {});

signals:
    void Change();
    // A left-button click on the box (the about window's web address opens on it).
    void Click();
    void GotFocus();
    void LostFocus();
    void MouseMove(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class LengthLimit;
    bool settingText_ = false;  // inside setText: the program's text is never refused
    bool selectAfterPress_ = false;  // SelectAll asked while the left button is down
};

// Option button. The buttons of one container form a group. setValue(true) turns the others
// off and raises Click, also when the button was on already (the rules that follow an option
// must run whenever a page is shown). setValue(false) raises nothing, and all buttons of a
// group may be off (a stored code that no button stands for).
class OptionButton : public VbWidget<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void MouseMove(int button, int shift, int x, int y);
};

// Check box: Value 0 (unchecked) or 1 (checked). A program set that changes the value raises
// Click, as a user click does.
class CheckBox : public VbWidget<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);

signals:
    void Click();
    void GotFocus();
    void LostFocus();
    void MouseMove(int button, int shift, int x, int y);
};

// Drop-down list without typing. setListIndex raises Click every time (page rules run from
// it when a page is shown); an index outside the list selects nothing (-1) instead of failing.
class ComboBox : public VbWidget<QComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const QString& item) { addItem(item); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i);
    QString Text() const { return currentText(); }

signals:
    void Click();
    void GotFocus();
    void LostFocus();
};

class Label : public VbWidget<QLabel> {
    Q_OBJECT
public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    QColor ForeColor() const;
    void setForeColor(const QColor& c);

signals:
    void MouseMove(int button, int shift, int x, int y);
};

// Frame: the container of an option group and of a tab's controls. Disabling it blocks the
// input of everything inside while each control keeps its own Enabled.
class Frame : public VbWidget<QGroupBox> {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    void setBorderless(bool b);
};

class CommandButton : public VbWidget<QPushButton> {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

signals:
    void Click();
    void MouseMove(int button, int shift, int x, int y);
};

// Scroll bar. Change follows every change of Value, by the user (an arrow, the track, the
// handle let go) or by the program; setting the value it already has raises nothing, and a
// value outside Min..Max is taken as the nearer end. A handler may set Value again (page 9
// puts its bars back to 0); that raises a Change of its own.
class ScrollBar : public VbWidget<QScrollBar> {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation o, QWidget* parent = nullptr);
    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    // Min, Max, SmallChange (an arrow) and LargeChange (the track).
    void setLimits(int min, int max, int smallChange, int largeChange);

signals:
    void Change();
};

// Image control: shows a picture the page chooses.
class Image : public VbWidget<QLabel> {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    void setPicture(const QPixmap& p);
    QPixmap Picture() const { return pixmap(); }
};

}  // namespace vbui
