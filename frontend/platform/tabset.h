// Tab set: one page of the main window, a row of tabs each carrying one container.
//
// Tabs keep their indices when hidden. Choosing a tab from the program raises Click with the
// previous tab, as a user's choice does: the page switch relies on it to enable the chosen
// tab's container.
#pragma once

#include "focus_events.h"

#include <QTabWidget>

namespace vbui {

class TabSet : public VbWidget<QTabWidget> {
    Q_OBJECT
public:
    explicit TabSet(QWidget* parent = nullptr);
    // Appends a tab; container becomes its page. Returns the tab's index.
    int addTab(const QString& caption, QWidget* container);
    int Tab() const { return currentIndex(); }
    void setTab(int t);
    int Tabs() const { return count(); }
    bool TabVisible(int t) const { return isTabVisible(t); }
    // Hiding or disabling the tab on show makes Qt choose another one; that is no choice of
    // the user and raises no Click.
    void setTabVisible(int t, bool v);
    bool TabEnabled(int t) const { return isTabEnabled(t); }
    void setTabEnabled(int t, bool e);
    QString TabCaption(int t) const { return tabText(t); }
    void setTabCaption(int t, const QString& c) { setTabText(t, c); }
    // Places the tab set in its parent, in twips.
    void moveTwips(int left, int top);

signals:
    void Click(int previousTab);
    void MouseMove(int button, int shift, int x, int y);

private:
    template <class F>
    void quietly(F change);
    int shown_ = -1;       // the tab on show before the current change
    bool fromCode_ = false;
};

}  // namespace vbui
