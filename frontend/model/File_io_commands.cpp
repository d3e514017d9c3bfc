// The file commands the main window uses at start-up and on closing: a new project from the
// template, the save question, saving under the current name and the recent-file menu.
#include "File_io.h"

#include "UiPort.h"

#include "files.h"

#include <string>

namespace qpx::File_io {

namespace {

constexpr std::string_view kSaveFilter = "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2";
constexpr std::string_view kProposedName = "Untitled.qz2";

std::string CaptionPrefix() { return std::string(ProgramTitle) + " - "; }

}  // namespace

std::string UntitledCaption() { return CaptionPrefix() + "無題"; }

int CheckInput(const ProjectData&, FrontEndState& st, UiPort&) {
    // The consistency checks of a whole case are not built yet: every project passes.
    st.CorrosionCheckOk = true;
    return 0;
}

void NewFile(ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (ConfirmSave(d, st, ui) == 2) return;
    ReadData(st.AppPath + "/NEWFILE.QZ2", d, st, ui, ProjectData{});
    ui.SetCaption(UntitledCaption());
    st.ProjectFolder = st.AppPath;
    st.ProjectFileName = std::string(kUntitledName);
}

int ConfirmSave(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (!st.ProjectDirty) return 0;
    switch (ui.MsgBox("データは更新されています。保存しますか？", "保存確認", MsgButtons::YesNoCancel, MsgIcon::Warning,
                      MsgAnswer::Yes)) {
    case MsgAnswer::Yes:
        if (CheckInput(d, st, ui) == 1) return 2;
        return SaveFile(d, st, ui) ? 0 : 1;
    case MsgAnswer::No: return 1;
    default: return 2;
    }
}

bool SaveFile(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    if (CheckInput(d, st, ui) == 1) return false;
    const std::string caption = ui.Caption();
    std::string path;
    if (caption == UntitledCaption()) {
        path = ShowSaveDialog(std::string(kProposedName), st, ui);
    } else if (caption.starts_with(CaptionPrefix()) && caption.size() > CaptionPrefix().size()) {
        // The file that was read may be spelt "name.qz2": write over it rather than beside it.
        const std::string name = caption.substr(CaptionPrefix().size()) + ".QZ2";
        path = st.ProjectFolder.empty() ? name : create_path_ci(st.ProjectFolder, name).string();
    }
    if (path.empty()) return false;
    return WriteData(path, kSaveProject, d, st, ui);
}

std::string ShowSaveDialog(const std::string& name, const FrontEndState& st, UiPort& ui) {
    return ui.ShowFileDialog({true, st.ProjectFolder, std::string(kSaveFilter), name});
}

void LoadRecentFiles(UiPort& ui) {
    if (ui.GetSetting(kSettingsApp, kRecentSection, "RecentFile1").empty()) return;
    // The list holds four paths; a store with more entries shows the first four.
    constexpr int kRecentItems = 4;
    int item = 0;
    for (const auto& [key, value] : ui.GetAllSettings(kSettingsApp, kRecentSection)) {
        if (++item > kRecentItems) break;
        ui.SetRecentFileVisible(0, true);
        ui.SetRecentFileCaption(item, value);
        ui.SetRecentFileVisible(item, true);
    }
}

}  // namespace qpx::File_io
