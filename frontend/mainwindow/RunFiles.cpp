// The run folder's small input files and the removal of the previous run's outputs.
#include "RunFiles.h"

#include "File_io.h"
#include "cp932.h"
#include "files.h"
#include "run_outputs.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>
#include <system_error>

namespace qpx::RunFiles {

namespace {

// The outputs of p and of the programs after it go from dir; false, with failed naming them, when
// any stayed.
bool removeOutputs(const QString& dir, run_outputs::Program p, QString& failed) {
    // When nothing stayed, failed is left untouched, so it means something only after a false
    // result.
    const run_outputs::Leftovers left = run_outputs::remove_old(dir.toStdString(), p);
    if (left.none()) return true;
    // A folder that cannot be listed keeps whatever it holds: every output is taken to stay.
    failed = left.unreadable ? QStringLiteral("（ﾌｫﾙﾀﾞの中を読めません）")
                             : QString::fromStdString(run_outputs::stayed_text(left.stayed));
    return false;
}

}  // namespace

bool RemoveOldResults(const QString& dir, QString& failed) {
    // The first program's removal takes the outputs of every program after it.
    return removeOutputs(dir, run_outputs::Program::checklist, failed);
}

bool RemoveStoppedOutputs(const QString& dir, std::string_view program, QString& failed) {
    // The name is compared exactly, extension and capitals included. Any other program leaves
    // owner empty, and the function then returns true without touching the folder or failed.
    std::optional<run_outputs::Program> owner;
    if (program == "MVQKEEKA.EXE") owner = run_outputs::Program::report;
    if (program == "VEXDRAW.EXE") owner = run_outputs::Program::drawing;
    return !owner || removeOutputs(dir, *owner, failed);
}

std::string CalDataLine(std::string_view projectFileName) {
    if (projectFileName.empty()) return "UNTITLED";
    return File_io::FileStem(projectFileName);
}

// Both lines come from the same QDateTime, so the date and the time cannot fall on different sides
// of midnight. HH is the 24-hour clock: seven minutes past two in the afternoon gives "14:07:00".
// In these formats MM is the month and mm the minutes.
std::array<std::string, 2> TimeDateLines(const QDateTime& now) {
    return {now.toString(QStringLiteral("yy/MM/dd")).toStdString(),
            now.toString(QStringLiteral("HH:mm:ss")).toStdString()};
}

bool WriteLines(const QString& dir, std::string_view name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& text : lines) {
        // All lines are converted before the file is opened, so a line without a cp932 form leaves
        // an existing file as it was. An empty list of lines still writes an empty file.
        const std::optional<std::string> line = utf8_to_cp932(text);
        if (!line) return false;
        bytes += *line + "\r\n";
    }
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
    // Returning early after a failed or short write discards it, so a half-written file never
    // stands under the final name.
    QSaveFile f(QDir(dir).filePath(QString::fromStdString(std::string(name))));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) return false;
    return f.commit();
}

namespace {

// The reason goes on a second line in brackets; an empty one leaves the message at a single line.
std::string folderMessage(const QString& dir, const char* what, const std::string& reason) {
    std::string m = "計算用ﾌｫﾙﾀﾞ " + dir.toStdString() + " " + what;
    if (!reason.empty()) m += "\n（" + reason + "）";
    return m;
}

}  // namespace

bool PrepareRunFolder(const QString& runDir, const QString& dataDir, std::string& message) {
    namespace fs = std::filesystem;
    const fs::path run = runDir.toStdString();
    std::error_code ec;
    // The return value is not used because it is also false when the folder already exists. The
    // error code and the folder test below decide instead.
    fs::create_directories(run, ec);
    if (ec || !fs::is_directory(run)) {
        message = folderMessage(runDir, "を作成できません。", ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    {
        // The permission bits do not tell (root ignores them, a read-only mount overrides
        // them): only making a file does.
        QTemporaryFile probe(runDir + QStringLiteral("/.write-test-XXXXXX"));
        // Opening is what creates the file. The probe removes it again when the enclosing block
        // ends, before anything is copied.
        if (!probe.open()) {
            message = folderMessage(runDir, "に書き込めません。", probe.errorString().toStdString());
            return false;
        }
    }
    // This return must come before the loop: with both paths naming one folder, the loop would
    // delete the data file and then have no source to copy from. If the comparison itself fails it
    // yields false, and the copying goes ahead.
    if (fs::equivalent(run, fs::path(dataDir.toStdString()), ec)) return true;
    for (const char* name : kRunDataFiles) {
        const std::optional<fs::path> from = find_ci(dataDir.toStdString(), name);
        if (!from || !fs::is_regular_file(*from)) {
            message = (fs::path(dataDir.toStdString()) / name).string() + " ﾌｧｲﾙがありません。";
            return false;
        }
        // A copy of a read-only installation's file is read-only too: remove it, never write
        // through it.
        const fs::path to = create_path_ci(run, name);
        // The result is not tested here. If the old file stays, copy_file fails because its target
        // exists, and that is where the message is made.
        fs::remove(to, ec);
        if (!fs::copy_file(*from, to, ec)) {
            message = folderMessage(runDir, "に書き込めません。", ec.message());
            return false;
        }
        // The add option only sets the owner's read and write bits and keeps the others as copied.
        // An error here does not fail the preparation.
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    return true;
}

std::vector<QString> MissingInstallationFiles(const QString& programDir, const QString& dataDir) {
    namespace fs = std::filesystem;
    std::vector<QString> missing;
    // The kind must match as well as the name: a folder called like a program counts as missing,
    // and so does a plain file called like the help folder. The path reported uses the spelling
    // given here, since there may be no real entry to take it from.
    const auto need = [&](const QString& dir, const char* name, bool folder) {
        const std::optional<fs::path> p = find_ci(dir.toStdString(), name);
        if (!p || (folder ? !fs::is_directory(*p) : !fs::is_regular_file(*p)))
            missing.push_back(QDir(dir).filePath(QString::fromLatin1(name)));
    };
    // The programs are looked up without an extension, unlike the names RemoveStoppedOutputs is
    // given.
    for (const char* program : {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA", "VEXDRAW", "VIEWZOR2"})
        need(programDir, program, false);
    for (const char* file : {"NEWFILE.QZ2", "SYSVER.DAT", "MVQPLT.DAT"}) need(dataDir, file, false);
    need(dataDir, "TZN_WIN", true);
    return missing;
}

void ReportMissingInstallationFiles(const QString& programDir, const QString& dataDir, UiPort& ui) {
    const std::vector<QString> missing = MissingInstallationFiles(programDir, dataDir);
    if (missing.empty()) return;
    std::string text = "インストールされたファイルがありません。インストールし直してください。\n";
    // The heading ends in a line break and each path begins with one, which leaves a blank line
    // before the first path and puts every path on its own line.
    for (const QString& path : missing) text += "\n" + path.toStdString();
    ui.MsgBox(text, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

void ReportMissingJapaneseFont(UiPort& ui) {
    // A single family that covers Japanese is enough to keep the message away.
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return;
    ui.MsgBox(kNoJapaneseFont, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace qpx::RunFiles
