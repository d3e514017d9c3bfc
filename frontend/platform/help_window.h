// The help in a window of the program's own: the help's pages are local HTML, which a text
// browser shows without a web browser, so the help opens on any desktop. A link to another
// page of the help opens in the same window; a web address goes to the user's browser, and a
// browser that cannot be started, like a page that is missing, is said in a message box.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace vbui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the page (a local file); false, with nothing changed, when it cannot be read.
    bool showPage(const QString& file);
    QTextBrowser* browser() const { return browser_; }

    // The one help window of the program, made on first use and raised on each later one; it
    // is deleted when the application's event loop ends.
    static HelpWindow& instance();

private:
    void follow(const QUrl& link);
    QTextBrowser* browser_ = nullptr;
};

}  // namespace vbui
