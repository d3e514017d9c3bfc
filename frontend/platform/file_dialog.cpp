// The open and save dialogs: filter strings, patterns in both cases, the extension added.
#include "file_dialog.h"

#include "closing_keys.h"
#include "focus_events.h"
#include "services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace vbui {

namespace {

QString bothCases(const QString& patterns) {
    QStringList out;
    for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        for (const QString& v : {p, p.toLower(), p.toUpper()})
            if (!out.contains(v)) out << v;
    }
    return out.join(QLatin1Char(' '));
}

FileDialogResult resultOf(const QString& path) {
    FileDialogResult r;
    if (path.isEmpty()) return r;
    r.cancelled = false;
    r.fullPath = path;
    r.fileTitle = QFileInfo(path).fileName();
    return r;
}

class QtFileDialog : public FileDialogService {
public:
    FileDialogResult run(const FileDialogRequest& r) override {
        const QString filter = qtFilterFromVb(r.vbFilter);
        const QString start = r.proposedName.isEmpty() ? r.initialDir : QDir(r.initialDir).filePath(r.proposedName);
        QWidget* owner = QApplication::activeWindow();
        const QPointer<QWidget> back = owner;
        WatchClosingKeys();
        const QString path =
            r.save ? QFileDialog::getSaveFileName(owner, r.title, start, filter, nullptr, QFileDialog::DontConfirmOverwrite)
                   : QFileDialog::getOpenFileName(owner, r.title, start, filter);
        // As after a message box: without a window manager nothing else makes the window the
        // active one again, and the keyboard would not move the cursor as it should.
        if (back) ReturnTo(*back);
        return resultOf(path);
    }
};

}  // namespace

QString qtFilterFromVb(const QString& vbFilter) {
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from a closing parenthesis group, so the description's own goes.
        QString desc = parts[i];
        desc.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        filters << QStringLiteral("%1 (%2)").arg(desc, bothCases(parts[i + 1]));
    }
    return filters.join(QLatin1String(";;"));
}

std::unique_ptr<FileDialogService> FileDialogService::production() { return std::make_unique<QtFileDialog>(); }

FileDialogResult ShowOpen(const QString& initialDir, const QString& vbFilter, const QString& title) {
    return service<FileDialogService>().run({false, title, initialDir, vbFilter, {}});
}

FileDialogResult ShowSave(const QString& initialDir, const QString& vbFilter, const QString& proposedName,
                          const QString& title) {
    return service<FileDialogService>().run({true, title, initialDir, vbFilter, proposedName});
}

FileDialogResult FakeFileDialog::run(const FileDialogRequest& r) {
    requests_.push_back(r);
    if (paths_.empty()) return {};
    const QString p = paths_.front();
    paths_.pop_front();
    return resultOf(p);
}

}  // namespace vbui
