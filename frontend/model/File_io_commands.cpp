// The file commands of the main window: a new project from the template, open, save, save as and
// the save question that guards every command which would drop a changed project.
#include "File_io.h"

#include "UiPort.h"

#include "files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

MsgAnswer AskOverwriteDamaged(const std::string& title, UiPort& ui) {
    // No is the default: a reflexive Enter must not drop what the damaged file still holds.
    return ui.MsgBox("読み込み時に警告のあった [" + title + "] に上書きしますか？", "CHECK", MsgButtons::YesNoCancel,
                     MsgIcon::Warning, MsgAnswer::No);
}

// The longest file name Linux file systems take, in bytes (of UTF-8).
constexpr size_t kNameMax = 255;

// Why a typed file name cannot name a project file, naming it; "" when it can.
std::string FileNameProblem(const std::string& name) {
    if (name.size() > kNameMax)
        return "ﾌｧｲﾙ名「" + name + "」は長すぎるため保存できません。（" + std::to_string(name.size()) +
               " ﾊﾞｲﾄ、ﾌｧｲﾙ名は " + std::to_string(kNameMax) + " ﾊﾞｲﾄまで）";
    // Blanks only (full-width ones too) before the extension: a name nobody finds again.
    std::string stem = FileStem(name);
    for (size_t at; (at = stem.find("　")) != std::string::npos;) stem.erase(at, std::string("　").size());
    if (stem.find_first_not_of(" \t") == std::string::npos) return "ﾌｧｲﾙ名「" + name + "」は空白だけのため保存できません。";
    return TitleNameProblem(name, "保存できません");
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
        if (const std::string problem = FileNameProblem(name); !problem.empty()) {
            ui.MsgBox(problem, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
            continue;
        }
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

// An item as its group lists it: its page stands in the group's heading.
std::string withoutPage(const std::string& item) {
    if (!item.starts_with("〔")) return item;
    const size_t end = item.find("〕");
    return end == std::string::npos ? item : item.substr(end + std::string_view("〕").size());
}

// Before a save writes: the values of a wave formula, an installation method or a tip treatment
// the design no longer uses, and a soil layer's Kh or E0 that its K method does not read, which
// the file has no place for, are named, every one, by page and by the choice that leaves them
// out, in a list that scrolls. OK saves without them; Cancel, the default (a reflexive Enter
// must not drop them), writes nothing and leaves the project as it is, so that the user can
// switch back and keep them.
bool AgreeToUnkeptValues(const ProjectData& d, const FrontEndState& st, UiPort& ui) {
    const std::vector<UnkeptGroup> groups = UnkeptBranchGroups(d, LoadTemplate(st));
    if (groups.empty()) return true;
    std::string list;
    size_t count = 0;
    for (const UnkeptGroup& g : groups) {
        if (!list.empty()) list += "\r\n";
        list += g.heading + "（" + std::to_string(g.items.size()) + " 項目）";
        for (const std::string& item : g.items) list += "\r\n　" + withoutPage(item);
        count += g.items.size();
    }
    return ui.MsgBoxList("選ばれていない波圧算定式・打設工法・Kh値の計算方法の値 " + std::to_string(count) +
                             " 項目は保存されません。このまま保存しますか？",
                         list, "保存確認", MsgButtons::OkCancel, MsgIcon::Warning, MsgAnswer::Cancel) == MsgAnswer::Ok;
}

// The folder a file dialog starts in. The user's project folder is made when a dialog first
// needs it: a user who never opens a dialog gets no empty folder in the documents. A folder
// that cannot be made leaves the dialog to start where it can.
std::string DialogFolder(const FrontEndState& st) {
    if (!st.ProjectFolder.empty() && st.ProjectFolder == st.UserProjectFolder) {
        std::error_code ec;
        std::filesystem::create_directories(st.ProjectFolder, ec);
    }
    return st.ProjectFolder;
}

}  // namespace

std::string UntitledCaption() { return CaptionPrefix() + "無題"; }

void NewFile(ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (ConfirmSave(d, st, ui) == 2) return;
    ReadData(st.AppPath + "/NEWFILE.QZ2", d, st, ui, ProjectData{});
    ui.SetCaption(UntitledCaption());
    // A new project belongs with the user's projects, not in the program folder.
    st.ProjectFolder = st.UserProjectFolder;
    st.ProjectFileName = std::string(kUntitledName);
}

int OpenFile(int given, const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (ConfirmSave(d, st, ui) == 2) return -1;
    std::string chosen = path;
    if (given == 0) {
        chosen = ui.ShowFileDialog({false, DialogFolder(st), std::string(kOpenFilter), ""});
        if (chosen.empty()) return -1;
    }
    // The name becomes the run's title: one that no run could carry is refused before the file
    // is read, and the project on show stays.
    {
        std::string dir, file;
        SplitPath(chosen, dir, file);
        if (const std::string problem = TitleNameProblem(file, "開けません"); !problem.empty()) {
            ui.MsgBox(problem, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
            return 0;
        }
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
        if (CheckBeforeSave(d, st, ui) == 1) return 2;
        return SaveFile(d, st, ui) ? 0 : 2;
    case MsgAnswer::No: return 1;
    default: return 2;
    }
}

bool SaveFile(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (CheckBeforeSave(d, st, ui) == 1 || !AgreeToUnkeptValues(d, st, ui)) return false;
    const std::string name = CaptionName(ui);
    std::string path;
    bool chosen = name.empty();  // the path comes from the save dialog
    if (chosen) {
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
        const bool another = existing && existing != find_ci(dir, st.ProjectFileName);
        // The file the project was read from, when that reading warned, holds more than the
        // project now does (or something else): the user decides whether it goes.
        const bool damaged = existing && !another && st.ReadWarned;
        if (another || damaged) {
            switch (damaged ? AskOverwriteDamaged(name, ui) : AskOverwrite(name, ui)) {
            case MsgAnswer::Yes: break;
            case MsgAnswer::No:
                path = ChooseSavePath(name, st, ui);
                chosen = true;
                break;
            default: return false;
            }
        }
    }
    if (path.empty() || !WriteData(path, kSaveProject, d, st, ui)) return false;
    // A project saved under a name chosen here enters the list as one saved with "save as" does.
    if (chosen) AddRecentFile(path, ui);
    return true;
}

bool SaveFileAs(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (CheckBeforeSave(d, st, ui) == 1 || !AgreeToUnkeptValues(d, st, ui)) return false;
    const std::string name = CaptionName(ui);
    const std::string path = ChooseSavePath(name.empty() ? std::string(kProposedName) : name, st, ui);
    if (path.empty() || !WriteData(path, kSaveProject, d, st, ui)) return false;
    AddRecentFile(path, ui);
    return true;
}

std::string ShowSaveDialog(const std::string& name, const FrontEndState& st, UiPort& ui) {
    return ui.ShowFileDialog({true, DialogFolder(st), std::string(kSaveFilter), name});
}

}  // namespace qpx::File_io
