#include "window_keys.h"

#include "alt_letters.h"

#include <QApplication>
#include <QWidget>

namespace viewer {

void take_keyboard(QWidget& window) {
    if (!window.isVisible()) return;
    window.raise();
    window.activateWindow();
}

void ignore_unused_alt_letters(QApplication& app) { vbui::IgnoreUnusedAltLetters(app); }

}  // namespace viewer
