#include "menus.h"

namespace vbui {

Menu::Menu(const QString& caption, QObject* parent) : QAction(parent) {
    setCaption(caption);
    connect(this, &QAction::triggered, this, &Menu::Click);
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
