// Opening web addresses in the user's browser, and the help in the program's own help window.
//
// The help ships as HTML in the program folder: for a help file "TZN_WIN.chm" the pages lie in
// the folder "TZN_WIN" beside it, and a topic is one page of that folder.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace vbui {

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a web address (or a file URL); false when nothing could open it.
    virtual bool openUrl(const QString& url) = 0;
    // Opens the topic page of the help; without it the help folder's "index.html", else the
    // help file itself. Returns "" when it is on show, else the message that says why not,
    // naming the page looked for (or the file that no program opened).
    virtual QString showHelp(const QString& helpFile, const QString& topic) = 0;
    static std::unique_ptr<ShellService> production();  // HelpWindow and QDesktopServices
};

// The page the help opens: the first that exists of folder/topic, folder/index.html, the file.
// Empty when none exists.
QString helpPage(const QString& helpFile, const QString& topic);

// For tests: records what would have been opened.
class FakeShell : public ShellService {
public:
    bool openUrl(const QString& url) override {
        urls.push_back(url);
        return true;
    }
    QString showHelp(const QString& helpFile, const QString& topic) override {
        help.push_back({helpFile, topic});
        return helpProblem;
    }
    QString helpProblem;   // what showHelp answers
    std::vector<QString> urls;
    std::vector<std::pair<QString, QString>> help;
};

}  // namespace vbui
