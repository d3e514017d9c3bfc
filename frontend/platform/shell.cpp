// Opening web addresses in the user's browser and the help in the program's help window.
#include "shell.h"

#include "help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vbui {

namespace {
// The folder of the help's HTML pages: beside the help file, named as it is without its suffix.
QDir helpFolder(const QFileInfo& helpFile) { return QDir(helpFile.dir().filePath(helpFile.completeBaseName())); }

class DesktopShell : public ShellService {
public:
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    QString showHelp(const QString& helpFile, const QString& topic) override {
        const QString page = helpPage(helpFile, topic);
        if (page.isEmpty()) {
            const QString looked = QFileInfo(helpFolder(QFileInfo(helpFile)).filePath(topic)).absoluteFilePath();
            return QStringLiteral("ヘルプ %1 が見つかりません。").arg(looked);
        }
        // The pages of the help are HTML, shown in the program's own window; a help file of
        // another kind goes to whatever the desktop opens it with.
        const QString suffix = QFileInfo(page).suffix().toLower();
        if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
            if (HelpWindow::instance().showPage(page)) return {};
            return QStringLiteral("ヘルプ %1 を読めません。").arg(page);
        }
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(page))) return {};
        return QStringLiteral("ヘルプ %1 を開くプログラムを起動できません。").arg(page);
    }
};
}  // namespace

std::unique_ptr<ShellService> ShellService::production() { return std::make_unique<DesktopShell>(); }

QString helpPage(const QString& helpFile, const QString& topic) {
    const QFileInfo file(helpFile);
    const QDir folder = helpFolder(file);
    for (const QString& candidate : {topic.isEmpty() ? QString() : folder.filePath(topic),
                                     folder.filePath(QStringLiteral("index.html")), file.filePath()})
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) return candidate;
    return {};
}

}  // namespace vbui
