// The file commands of the main window: a new project from the template, open, save, save as and
// the save question that guards every command which would drop a changed project.
#include "File_io.h"

#include "UiPort.h"

#include "files.h"

#include <string>

namespace qpx::File_io {

namespace {

constexpr std::string_view kOpenFilter = "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2|ﾄﾞﾙﾐｱ   (*.cdt)|*.cdt";
constexpr std::string_view kSaveFilter = "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2";
constexpr std::string_view kProposedName = "Untitled.qz2";
constexpr std::string_view kDefaultExtension = ".qz2";

std::string CaptionPrefix() { return std::string(ProgramTitle) + " - "; }

// The open project's name as the caption shows it; "" for an untitled project.
std::string CaptionName(const UiPort& ui) {
    const std::string caption = ui.Caption();
    if (caption == UntitledCaption() || !caption.starts_with(CaptionPrefix())) return "";
    return caption.substr(CaptionPrefix().size());
}

// A name chosen without an extension gets the project extension: the file must be found by
// the open dialog's filter and read as what it is.
std::string WithExtension(const std::string& path) {
    std::string folder, name;
    SplitPath(path, folder, name);
    return FileStem(name) == name ? path + std::string(kDefaultExtension) : path;
}

MsgAnswer AskOverwrite(const std::string& title, UiPort& ui) {
    return ui.MsgBox("既存の [" + title + "] に上書きしますか？", "CHECK", MsgButtons::YesNoCancel, MsgIcon::Warning,
                     MsgAnswer::Yes);
}

// The save dialog, proposing name, until the user settles on a file: a new one, or an existing
// one that the user agrees to write over. "" when the user gave up.
std::string ChooseSavePath(std::string proposed, const FrontEndState& st, UiPort& ui) {
    for (;;) {
        const std::string chosen = ShowSaveDialog(proposed, st, ui);
        if (chosen.empty()) return "";
        const std::string path = WithExtension(chosen);
        std::string folder, name;
        SplitPath(path, folder, name);
        const std::string dir = folder.empty() ? "." : folder;
        if (!exists_ci(dir, name)) return path;
        const std::string title = FileStem(name);
        switch (AskOverwrite(title, ui)) {
        case MsgAnswer::Yes: return folder.empty() ? create_path_ci(dir, name).filename().string()
                                                   : create_path_ci(folder, name).string();
        case MsgAnswer::No: proposed = title; break;
        default: return "";
        }
    }
}

}  // namespace

std::string UntitledCaption() { return CaptionPrefix() + "無題"; }

void NewFile(ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (ConfirmSave(d, st, ui) == 2) return;
    ReadData(st.AppPath + "/NEWFILE.QZ2", d, st, ui, ProjectData{});
    ui.SetCaption(UntitledCaption());
    st.ProjectFolder = st.AppPath;
    st.ProjectFileName = std::string(kUntitledName);
}

int OpenFile(int given, const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (ConfirmSave(d, st, ui) == 2) return -1;
    std::string chosen = path;
    if (given == 0) {
        chosen = ui.ShowFileDialog({false, st.ProjectFolder, std::string(kOpenFilter), ""});
        if (chosen.empty()) return -1;
    }
    // The folder and name belong to the project on show: a file that cannot be read must not
    // become the target of the next save, nor the top of the recent list.
    const std::string folder = st.ProjectFolder, name = st.ProjectFileName;
    SplitPath(chosen, st.ProjectFolder, st.ProjectFileName);
    if (!ReadData(chosen, d, st, ui, LoadTemplate(st))) {
        st.ProjectFolder = folder;
        st.ProjectFileName = name;
        return 0;
    }
    AddRecentFile(chosen, ui);
    return 0;
}

int ConfirmSave(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (!st.ProjectDirty) return 0;
    switch (ui.MsgBox("データは更新されています。保存しますか？", "保存確認", MsgButtons::YesNoCancel, MsgIcon::Warning,
                      MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
        // The user asked for the changes to be kept: a save that did not happen stops the
        // command that asked, rather than letting it drop them.
        if (CheckInput(d, st, ui) == 1) return 2;
        return SaveFile(d, st, ui) ? 0 : 2;
    case MsgAnswer::No: return 1;
    default: return 2;
    }
}

bool SaveFile(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (CheckInput(d, st, ui) == 1) return false;
    const std::string name = CaptionName(ui);
    std::string path;
    if (name.empty()) {
        path = ChooseSavePath(std::string(kProposedName), st, ui);
    } else {
        // The file that was read may be spelt "name.qz2": write over it rather than beside it.
        const std::string file = name + ".QZ2";
        path = st.ProjectFolder.empty() ? file : create_path_ci(st.ProjectFolder, file).string();
        // A project read from another file (an older ".cdt", say) goes beside it under the project
        // extension: a different project already stored under that name is not written over
        // without the user's consent.
        const std::string dir = st.ProjectFolder.empty() ? "." : st.ProjectFolder;
        const auto existing = find_ci(dir, file);
        if (existing && existing != find_ci(dir, st.ProjectFileName)) {
            switch (AskOverwrite(name, ui)) {
            case MsgAnswer::Yes: break;
            case MsgAnswer::No: path = ChooseSavePath(name, st, ui); break;
            default: return false;
            }
        }
    }
    if (path.empty()) return false;
    return WriteData(path, kSaveProject, d, st, ui);
}

bool SaveFileAs(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (CheckInput(d, st, ui) == 1) return false;
    const std::string name = CaptionName(ui);
    const std::string path = ChooseSavePath(name.empty() ? std::string(kProposedName) : name, st, ui);
    if (path.empty() || !WriteData(path, kSaveProject, d, st, ui)) return false;
    AddRecentFile(path, ui);
    return true;
}

std::string ShowSaveDialog(const std::string& name, const FrontEndState& st, UiPort& ui) {
    return ui.ShowFileDialog({true, st.ProjectFolder, std::string(kSaveFilter), name});
}

}  // namespace qpx::File_io
