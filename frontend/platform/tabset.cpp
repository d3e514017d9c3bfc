#include "tabset.h"

#include "screen.h"

#include <QTabBar>

namespace vbui {

TabSet::TabSet(QWidget* parent) : VbWidget<QTabWidget>(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int t) {
        const int previous = shown_;
        shown_ = t;
        if (!fromCode_) emit Click(previous);
    });
    // Pointer over the tab row (not over a container) is reported as the tab set's own MouseMove.
    auto* ev = new VbEvents(tabBar());
    connect(ev, &VbEvents::MouseMove, this, &TabSet::MouseMove);
}

int TabSet::addTab(const QString& caption, QWidget* container) {
    fromCode_ = true;  // the first tab added becomes current without any choice being made
    const int t = QTabWidget::addTab(container, caption);
    fromCode_ = false;
    return t;
}

void TabSet::setTab(int t) {
    const int previous = currentIndex();
    fromCode_ = true;
    setCurrentIndex(t);
    fromCode_ = false;
    emit Click(previous);
}

void TabSet::moveTwips(int left, int top) { move(twipsToPixels(left), twipsToPixels(top)); }

}  // namespace vbui
