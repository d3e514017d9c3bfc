// The simple controls of the pages and the events they raise for the page handlers.
#include "controls.h"

#include <QMouseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QValidator>

#include <utility>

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

void TextBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (std::exchange(selectAfterPress_, false)) selectAll();
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // The focus came with a press this box did not see (its window was not active yet).
    if (std::exchange(selectAfterPress_, false)) selectAll();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void TextBox::setText(const QString& t) {
    settingText_ = true;
    QLineEdit::setText(t);
    settingText_ = false;
    emit Change();
}

// Refuses an edit that makes the text longer than the limit, unless it was longer already and
// does not grow (so a long text set by the program can be shortened). A text the program sets
// passes as it is: refused, it would leave the box in a state from which Qt no longer refuses
// the user's next edit.
class LengthLimit : public QValidator {
public:
    LengthLimit(TextBox* box, int max, std::function<int(const QString&)> measure)
        : QValidator(box), box_(box), max_(max), measure_(std::move(measure)), shown_(length(box->text())) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = length(t); });
    }
    State validate(QString& input, int&) const override {
        if (box_->settingText_) return Acceptable;
        const int n = length(input);
        return n <= max_ || n <= shown_ ? Acceptable : Invalid;
    }

private:
    int length(const QString& t) const { return measure_ ? measure_(t) : static_cast<int>(t.size()); }
    TextBox* box_;
    int max_;
    std::function<int(const QString&)> measure_;
    int shown_;
};

void TextBox::setMaxLength(int n, std::function<int(const QString&)> measure) {
    delete validator();
    setValidator(n > 0 ? new LengthLimit(this, n, std::move(measure)) : nullptr);
}

void TextBox::SelectAll() {
    selectAll();
    // The press that gave the focus places the cursor after this: it selects again then.
    selectAfterPress_ = QGuiApplication::mouseButtons() & Qt::LeftButton;
    if (selectAfterPress_) return;
    // Without a press, the focus move that raised this may still be on its way (the program
    // handing the cursor back in the middle of another move): once it is over, the text is
    // selected again, unless the box was left or edited meanwhile.
    const QString now = text();
    QTimer::singleShot(0, this, [this, now] {
        if (hasFocus() && text() == now) selectAll();
    });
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
    // The rule names this frame only: a style sheet reaches every frame inside it as well, and
    // the option groups inside a tab container keep their borders.
    setProperty("vbBorderless", b);
    setStyleSheet(b ? QStringLiteral("QGroupBox[vbBorderless=\"true\"] { border: 0; }") : QString());
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : VbWidget<QPushButton>(caption, parent) {
    wireMouse(this, new VbEvents(this));
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : VbWidget<QScrollBar>(o, parent) {
    setTracking(false);  // a dragged handle changes the value when it is let go
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::Change);
}

void ScrollBar::setLimits(int min, int max, int smallChange, int largeChange) {
    setRange(min, max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

Image::Image(QWidget* parent) : VbWidget<QLabel>(parent) {}

void Image::setPicture(const QPixmap& p) {
    setPixmap(p);
    resize(p.size());
}

}  // namespace vbui
