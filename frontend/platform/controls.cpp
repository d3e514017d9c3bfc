#include "controls.h"

#include <QTimer>

namespace vbui {

namespace {

// One VbEvents per control, its events forwarded as the control's own.
template <class C>
void wireFocus(C* c, VbEvents* ev) {
    QObject::connect(ev, &VbEvents::GotFocus, c, &C::GotFocus);
    QObject::connect(ev, &VbEvents::LostFocus, c, &C::LostFocus);
}

template <class C>
void wireMouse(C* c, VbEvents* ev) {
    QObject::connect(ev, &VbEvents::MouseMove, c, &C::MouseMove);
}

template <class C>
void wireFocusAndMouse(C* c) {
    auto* ev = new VbEvents(c);
    wireFocus(c, ev);
    wireMouse(c, ev);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : VbWidget<QLineEdit>(parent) {
    wireFocusAndMouse(this);
    connect(this, &QLineEdit::textEdited, this, &TextBox::Change);
}

void TextBox::setText(const QString& t) {
    QLineEdit::setText(t);
    emit Change();
}

void TextBox::SelectAll() {
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : VbWidget<QRadioButton>(caption, parent) {
    wireFocusAndMouse(this);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool on) {
    if (on) {
        setChecked(true);  // the group turns the others off
        emit Click();
        return;
    }
    // An exclusive group refuses to turn its checked button off; all off is a valid state here.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : VbWidget<QCheckBox>(caption, parent) {
    wireFocusAndMouse(this);
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

void CheckBox::setValue(int v) {
    const bool on = v != 0;
    if (on == isChecked()) return;
    setChecked(on);
    emit Click();
}

ComboBox::ComboBox(QWidget* parent) : VbWidget<QComboBox>(parent) {
    setEditable(false);
    auto* ev = new VbEvents(this);
    wireFocus(this, ev);
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ComboBox::setListIndex(int i) {
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
    emit Click();
}

Label::Label(const QString& caption, QWidget* parent) : VbWidget<QLabel>(caption, parent) {
    wireMouse(this, new VbEvents(this));
}

QColor Label::ForeColor() const { return palette().color(QPalette::WindowText); }

void Label::setForeColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

Frame::Frame(const QString& caption, QWidget* parent) : VbWidget<QGroupBox>(caption, parent) {}

void Frame::setBorderless(bool b) {
    setFlat(b);
    setStyleSheet(b ? QStringLiteral("QGroupBox { border: 0; }") : QString());
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : VbWidget<QPushButton>(caption, parent) {
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

Image::Image(QWidget* parent) : VbWidget<QLabel>(parent) {}

void Image::setPicture(const QPixmap& p) {
    setPixmap(p);
    resize(p.size());
}

}  // namespace vbui
