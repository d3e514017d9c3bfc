// The tab set of a page: tabs that keep their indices, and the clicks and mouse moves it raises.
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

template <class F>
void TabSet::quietly(F change) {
    fromCode_ = true;
    change();
    fromCode_ = false;
}

int TabSet::addTab(const QString& caption, QWidget* container) {
    int t = -1;  // the first tab added becomes current without any choice being made
    quietly([&] { t = QTabWidget::addTab(container, caption); });
    return t;
}

void TabSet::setTab(int t) {
    const int previous = currentIndex();
    quietly([&] { setCurrentIndex(t); });
    emit Click(previous);
}

void TabSet::setTabVisible(int t, bool v) {
    quietly([&] { QTabWidget::setTabVisible(t, v); });
}

void TabSet::setTabEnabled(int t, bool e) {
    quietly([&] { QTabWidget::setTabEnabled(t, e); });
}

void TabSet::moveTwips(int left, int top) { move(twipsToPixels(left), twipsToPixels(top)); }

}  // namespace vbui
