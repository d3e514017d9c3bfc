// Giving the viewer's window the keyboard.
#include "window_keys.h"

#include <QWidget>

namespace viewer {

void take_keyboard(QWidget& window) {
    if (!window.isVisible()) return;
    window.raise();
    window.activateWindow();
}

}  // namespace viewer
