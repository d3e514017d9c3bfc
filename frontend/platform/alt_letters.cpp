// The filter that swallows an Alt letter no menu, button or shortcut took.
#include "alt_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace vbui {

namespace {

// A key with Alt reaches a widget only when no shortcut took it: it is then no menu letter.
class UnusedAltLetters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress && obj->isWidgetType()) {
            const auto* k = static_cast<const QKeyEvent*>(ev);
            const Qt::KeyboardModifiers m = k->modifiers();
            if ((m & Qt::AltModifier) && !(m & (Qt::ControlModifier | Qt::MetaModifier)) && !k->text().isEmpty() &&
                k->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(obj, ev);
    }
};

}  // namespace

void IgnoreUnusedAltLetters(QApplication& app) {
    static QPointer<UnusedAltLetters> installed;
    if (installed && installed->parent() == &app) return;
    installed = new UnusedAltLetters(&app);
    app.installEventFilter(installed);
}

}  // namespace vbui
