#include "shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vbui {

namespace {
class DesktopShell : public ShellService {
public:
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool showHelp(const QString& helpFile, const QString& topic) override {
        const QString page = helpPage(helpFile, topic);
        return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    }
};
}  // namespace

std::unique_ptr<ShellService> ShellService::production() { return std::make_unique<DesktopShell>(); }

QString helpPage(const QString& helpFile, const QString& topic) {
    const QFileInfo file(helpFile);
    const QDir folder(file.dir().filePath(file.completeBaseName()));
    for (const QString& candidate : {topic.isEmpty() ? QString() : folder.filePath(topic),
                                     folder.filePath(QStringLiteral("index.html")), file.filePath()})
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) return candidate;
    return {};
}

}  // namespace vbui
