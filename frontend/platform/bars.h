// Toolbars and the status bar of the main window.
//
// A toolbar button set pressed from the program raises nothing: the page switch presses the
// page's button and then switches itself. Buttons and panels count from 1.
#pragma once

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <vector>

namespace vbui {

enum ButtonStyle { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3 };
enum ButtonValue { tbrUnpressed = 0, tbrPressed = 1 };

class ToolButton : public QAction {
    Q_OBJECT
public:
    ToolButton(const QString& key, const QString& caption, ButtonStyle style, QObject* parent);
    QString Key() const { return key_; }
    QString Caption() const { return text(); }
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }
    ButtonStyle Style() const { return style_; }
    int Value() const { return isChecked() ? tbrPressed : tbrUnpressed; }
    void setValue(int v) { setChecked(v == tbrPressed); }
    int Index() const { return index_; }

private:
    friend class Toolbar;
    QString key_;
    ButtonStyle style_;
    int index_ = 0;
};

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    // Appends a button; consecutive tbrButtonGroup buttons form one exclusive group.
    ToolButton* addButton(const QString& key, const QString& caption = {}, ButtonStyle style = tbrDefault);
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    ToolButton& Buttons(int i) const;      // 1-based; std::logic_error outside
    ToolButton& byKey(const QString& key) const;  // std::logic_error for an unknown key

signals:
    // Raised when the user presses a button (never for separators, never from the program).
    void ButtonClick(vbui::ToolButton* button);

private:
    std::vector<ToolButton*> buttons_;
    QActionGroup* group_ = nullptr;  // the run of group buttons being built
};

class Panel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QString Text() const { return text(); }
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr) : QStatusBar(parent) {}
    Panel* addPanel(int stretch = 0);
    Panel& Panels(int i) const;  // 1-based; std::logic_error outside

private:
    std::vector<Panel*> panels_;
};

}  // namespace vbui
