#include "RunFiles.h"

#include "File_io.h"
#include "cp932.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace qpx::RunFiles {

bool RemoveOldResults(const QString& dir, QString& failed) {
    const QDir d(dir);
    for (const char* pattern : kOldResults) {
        // Without QDir::CaseSensitive the name filter ignores case.
        const QStringList hits = d.entryList({QString::fromLatin1(pattern)}, QDir::Files | QDir::Hidden);
        for (const QString& name : hits) {
            if (!QFile::remove(d.filePath(name))) {
                failed = name;
                return false;
            }
        }
    }
    return true;
}

std::string CalDataLine(std::string_view projectFileName) {
    if (projectFileName.empty()) return "UNTITLED";
    return File_io::FileStem(projectFileName);
}

std::array<std::string, 2> TimeDateLines(const QDateTime& now) {
    return {now.toString(QStringLiteral("yy/MM/dd")).toStdString(),
            now.toString(QStringLiteral("HH:mm:ss")).toStdString()};
}

bool WriteLines(const QString& dir, std::string_view name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& text : lines) {
        const std::optional<std::string> line = utf8_to_cp932(text);
        if (!line) return false;
        bytes += *line + "\r\n";
    }
    QSaveFile f(QDir(dir).filePath(QString::fromStdString(std::string(name))));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) return false;
    return f.commit();
}

}  // namespace qpx::RunFiles
