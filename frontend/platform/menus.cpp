// Menu items whose captions and marks only the program sets.
#include "menus.h"

namespace vbui {

Menu::Menu(const QString& caption, QObject* parent) : QAction(parent) {
    setCaption(caption);
    // Qt turns the mark of a checkable item over before it reports the choice; a menu item's
    // mark changes only when the program sets it (the handler decides), so the mark goes back.
    connect(this, &QAction::triggered, this, [this](bool checked) {
        if (isCheckable()) setChecked(!checked);
        emit Click();
    });
}

void Menu::setCaption(const QString& c) {
    caption_ = c;
    setText(c);
}

void Menu::setLiteralCaption(const QString& c) {
    caption_ = c;
    QString shown = c;
    setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void Menu::setCheckedMark(bool on) {
    setCheckable(true);
    setChecked(on);
}

}  // namespace vbui
