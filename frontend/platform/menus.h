// Menu items. A menu item keeps its caption exactly as the program set it: the recent-file
// items hold paths, and the recent-file list finds an entry by comparing captions with paths.
#pragma once

#include <QAction>

namespace vbui {

class Menu : public QAction {
    Q_OBJECT
public:
    explicit Menu(const QString& caption = {}, QObject* parent = nullptr);

    QString Caption() const { return caption_; }
    // "&" in a caption marks the access key, as in "ﾌｧｲﾙ(&F)".
    void setCaption(const QString& c);
    // For captions that are data (file paths): shown as they stand, "&" included; Caption()
    // still gives the text back unchanged.
    void setLiteralCaption(const QString& c);
    // The check mark: set by the program only; choosing the item leaves it as it is.
    bool Checked() const { return isChecked(); }
    void setCheckedMark(bool on);
    bool Visible() const { return isVisible(); }
    bool Enabled() const { return isEnabled(); }
    void setSeparatorItem(bool s) { setSeparator(s); }

signals:
    // Raised when the user chooses the item (never by the setters above).
    void Click();

private:
    QString caption_;
};

}  // namespace vbui
