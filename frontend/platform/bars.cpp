// The toolbars, their buttons and the status bar of the main window.
#include "bars.h"

#include <QActionGroup>

#include <stdexcept>
#include <string>

namespace vbui {

ToolButton::ToolButton(const QString& key, const QString& caption, ButtonStyle style, QObject* parent)
    : QAction(caption, parent), key_(key), style_(style) {
    setSeparator(style == tbrSeparator);
    // Both styles keep a pressed state, which Value() reads back through isChecked().
    setCheckable(style == tbrCheck || style == tbrButtonGroup);
}

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {}

ToolButton* Toolbar::addButton(const QString& key, const QString& caption, ButtonStyle style) {
    auto* b = new ToolButton(key, caption, style, this);
    // Taken before the push_back below, so the first button gets 1 and Buttons(b->Index()) returns
    // b. Separators take a number too: button, separator, button are 1, 2, 3.
    b->index_ = ButtonCount() + 1;
    if (style == tbrButtonGroup) {
        if (!group_) group_ = new QActionGroup(this);
        group_->addAction(b);
    } else {
        // Any other style ends the run, so group, group, separator, group makes two independent
        // sets. The finished QActionGroup lives on as a child of the toolbar.
        group_ = nullptr;
    }
    // triggered comes from the user only; setValue goes through setChecked, which does not raise it.
    if (style != tbrSeparator) connect(b, &QAction::triggered, this, [this, b] { emit ButtonClick(b); });
    addAction(b);
    buttons_.push_back(b);
    return b;
}

ToolButton& Toolbar::Buttons(int i) const {
    if (i < 1 || i > ButtonCount()) throw std::logic_error("toolbar: no button " + std::to_string(i));
    return *buttons_[i - 1];
}

// Searches in the order of adding, so with a duplicate key the first button wins.
ToolButton& Toolbar::byKey(const QString& key) const {
    for (ToolButton* b : buttons_)
        if (b->Key() == key) return *b;
    throw std::logic_error("toolbar: no button with key " + key.toStdString());
}

Panel* StatusBar::addPanel(int stretch) {
    auto* p = new Panel(this);
    // Panels added with addWidget are hidden while the status bar shows a temporary message.
    addWidget(p, stretch);
    panels_.push_back(p);
    return p;
}

Panel& StatusBar::Panels(int i) const {
    if (i < 1 || i > static_cast<int>(panels_.size()))
        throw std::logic_error("status bar: no panel " + std::to_string(i));
    return *panels_[i - 1];
}

}  // namespace vbui
