// Proposing the PDF's folder and name from the run's project, and judging the chosen file.
#include "pdf_target.h"

#include "cp932.h"
#include "files.h"
#include "winmain.h"
#include "user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace viewer {

namespace {

// The folder as one spelling: links resolved where it exists, else made absolute and clean.
QString same_folder(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The longest file name Linux file systems take, in bytes.
constexpr std::size_t kNameMaxBytes = 255;

// The first line of CAL_DATA without its blanks, as cp932 bytes; nullopt when there is none.
// Only a regular file is read: a FIFO of that name would block the save for good.
std::optional<std::string> cal_data_name(const QString& run) {
    LineReader in;
    if (!in.try_open(run.toStdString(), "CAL_DATA")) return std::nullopt;
    // Read bounded: a name beyond the room of a file name is refused below all the same.
    std::string line;
    try {
        if (!in.next_cut(line, 4 * kNameMaxBytes)) return std::nullopt;
    } catch (const FatalError&) {
        return std::nullopt;   // a NUL byte: no name to propose
    }
    const size_t a = line.find_first_not_of(" \t"), e = line.find_last_not_of(" \t");
    if (line.empty()) return std::nullopt;
    if (a == std::string::npos) return line;   // blanks only: refused below, by name
    return line.substr(a, e - a + 1);
}

constexpr qsizetype kNameMax = kNameMaxBytes;

qsizetype name_bytes(const QString& name) { return QFile::encodeName(name).size(); }

// Blanks only, full-width ones (U+3000) too: such a name is nothing a user finds again.
bool blank(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isSpace(); });
}

bool usable_name(const QString& name) {
    return !name.isEmpty() && !blank(name) && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name_bytes(name + QStringLiteral(".pdf")) <= kNameMax;
}

// Why CAL_DATA's project name cannot name the PDF.
QString name_problem(const QString& shown, const QString& name) {
    QString why;
    if (!name.isEmpty() && blank(name)) why = QStringLiteral("空白だけのため、");
    else if (name_bytes(name + QStringLiteral(".pdf")) > kNameMax)
        why = QStringLiteral("長すぎるため（ファイル名にすると %1 バイト、ファイル名は %2 バイトまで）、")
                  .arg(name_bytes(name + QStringLiteral(".pdf")))
                  .arg(kNameMax);
    return QStringLiteral("CAL_DATA のプロジェクト名「%1」は%2ファイル名に使えません。").arg(shown, why);
}

QString cannot_write(const QString& folder) { return QStringLiteral("フォルダ %1 に書き込めません。").arg(folder); }

}  // namespace

PdfProposal propose_pdf(const PdfFolders& folders, const QString& fallbackName) {
    PdfProposal out;
    QString name;
    if (const std::optional<std::string> bytes = cal_data_name(folders.run)) {
        const std::optional<std::string> utf8 = cp932_to_utf8(*bytes);
        if (utf8 && usable_name(QString::fromStdString(*utf8))) {
            name = QString::fromStdString(*utf8);
        } else {
            out.problems << name_problem(QString::fromStdString(to_utf8_lossy(*bytes)),
                                         utf8 ? QString::fromStdString(*utf8) : QString());
        }
    }
    if (name.isEmpty()) name = usable_name(fallbackName.trimmed()) ? fallbackName.trimmed() : QStringLiteral("report");

    const QString run = same_folder(folders.run), program = same_folder(folders.program);
    QString chosen;
    for (const QString& given : {folders.project, folders.user}) {
        if (given.isEmpty()) continue;
        const QString folder = QDir::cleanPath(given);
        const QString same = same_folder(folder);
        if (same == run || same == program) continue;
        if (!QFileInfo(folder).isDir()) {
            // The project's folder has gone (moved or removed): the user's folder takes the PDF.
            // The user's folder is made, as the front end's first file dialog would make it.
            if (given != folders.user) continue;
            if (!QDir().mkpath(folder)) {
                out.problems << QStringLiteral("フォルダ %1 を作成できません。").arg(folder);
                continue;
            }
        }
        if (!QFileInfo(folder).isWritable()) {
            out.problems << cannot_write(folder);
            continue;
        }
        chosen = folder;
        break;
    }
    // No folder takes it: the dialog starts in the home folder, never in the run folder.
    if (chosen.isEmpty()) chosen = QDir::homePath();
    out.path = QDir(chosen).filePath(name + QStringLiteral(".pdf"));
    return out;
}

PdfFolders pdf_folders() {
    PdfFolders f;
    f.run = QDir::currentPath();
    const QString given = qEnvironmentVariable("QPX_APP_DIR");
    f.program = given.isEmpty() ? QCoreApplication::applicationDirPath() : given;
    f.project = qEnvironmentVariable("QPX_PROJECT_DIR");
    f.user = vbui::userProjectFolder();
    return f;
}

QString pdf_target_problem(const QString& file) {
    if (QFile::decodeName(QFile::encodeName(file)) != file)
        return QStringLiteral("ファイル名 %1 は使えません。").arg(file);
    const QString name = QFileInfo(file).fileName();
    if (name.isEmpty() || blank(QFileInfo(file).completeBaseName()))
        return QStringLiteral("ファイル名 %1 は空白だけのため使えません。").arg(name);
    if (name_bytes(name) > kNameMax)
        return QStringLiteral("ファイル名 %1 は長すぎるため使えません（%2 バイト、ファイル名は %3 バイトまで）。")
            .arg(name)
            .arg(name_bytes(name))
            .arg(kNameMax);
    const QString folder = QFileInfo(file).absolutePath();
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) return cannot_write(folder);
    return {};
}

}  // namespace viewer
