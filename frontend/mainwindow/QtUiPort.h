// The model's UiPort over the platform layer: the main window's caption, message boxes, the
// hourglass, the recent-file menu items, the file dialogs and the settings store.
#pragma once

#include "UiPort.h"

#include "control_array.h"
#include "form.h"
#include "menus.h"

#include <functional>

namespace qpx {

class QtUiPort : public UiPort {
public:
    QtUiPort(vbui::Form& form, const vbui::ControlArray<vbui::Menu>& recentFiles)
        : form_(form), recent_(recentFiles) {}

    void SetCaption(std::string_view caption) override;
    std::string Caption() const override;
    MsgAnswer MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                     MsgAnswer defaultButton = MsgAnswer::Ok) override;
    MsgAnswer MsgBoxList(std::string_view text, std::string_view list, std::string_view title, MsgButtons buttons,
                         MsgIcon icon, MsgAnswer defaultButton = MsgAnswer::Ok) override;
    void SetBusy(bool busy) override;
    void ShowInputItem(const InputItem& item) override {
        if (showItem_) showItem_(item);
    }
    // What shows an input item: the main window's page switch and focus.
    void setShowInputItem(std::function<void(const InputItem&)> show) { showItem_ = std::move(show); }
    std::string RecentFileCaption(int item) const override;
    void SetRecentFileCaption(int item, std::string_view caption) override;
    void SetRecentFileVisible(int item, bool visible) override;
    std::string ShowFileDialog(const FileDialogRequest& r) override;
    std::string GetSetting(std::string_view app, std::string_view section, std::string_view key) override;
    bool SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) override;
    std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                    std::string_view section) override;

private:
    vbui::Form& form_;
    const vbui::ControlArray<vbui::Menu>& recent_;
    std::function<void(const InputItem&)> showItem_;
};

// VB's message-box style of a request, and the answer back.
int MsgBoxStyle(MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton);
MsgAnswer MsgBoxAnswer(int vbAnswer);

}  // namespace qpx
