// Open and save dialogs with VB filter strings ("説明 (*.qz2)|*.qz2|...").
//
// Patterns match an extension in both cases ("*.qz2" also finds "DATA.QZ2"): project files
// made on Windows are often upper case. The save dialog asks nothing about overwriting: the
// page code asks where the design wants it asked.
#pragma once

#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace vbui {

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString initialDir;
    QString vbFilter;
    QString proposedName;
};

struct FileDialogResult {
    bool cancelled = true;
    QString fullPath;   // the chosen file
    QString fileTitle;  // its name without the folder
};

// The Qt filter of a VB filter: pairs of description and ";"-separated patterns become
// "description (patterns)" joined by ";;", each pattern in its lower and upper case form.
QString qtFilterFromVb(const QString& vbFilter);

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult run(const FileDialogRequest& r) = 0;
    static std::unique_ptr<FileDialogService> production();  // QFileDialog
};

FileDialogResult ShowOpen(const QString& initialDir, const QString& vbFilter, const QString& title = {});
FileDialogResult ShowSave(const QString& initialDir, const QString& vbFilter, const QString& proposedName,
                          const QString& title = {});

// For tests: records every request and gives the scripted paths in order (an empty path, or
// none left, is a cancel).
class FakeFileDialog : public FileDialogService {
public:
    void chooseNext(const QString& fullPath) { paths_.push_back(fullPath); }
    FileDialogResult run(const FileDialogRequest& r) override;
    const std::vector<FileDialogRequest>& requests() const { return requests_; }

private:
    std::deque<QString> paths_;
    std::vector<FileDialogRequest> requests_;
};

}  // namespace vbui
