// The recent-file list of the file menu: four paths, the most recent first, kept in the per-user
// settings store under "RecentFile1" to "RecentFile4" and shown in the menu items 1 to 4.
#include "File_io.h"

#include "UiPort.h"

#include <string>

namespace qpx::File_io {

namespace {

constexpr int kRecentItems = 4;

std::string RecentKey(int slot) { return "RecentFile" + std::to_string(slot); }

}  // namespace

void AddRecentFile(const std::string& path, UiPort& ui) {
    int slot = kRecentItems;
    FindRecentFile(path, slot, ui);
    StoreRecentFiles(path, slot, ui);
    LoadRecentFiles(ui);
}

bool FindRecentFile(std::string_view path, int& slot, const UiPort& ui) {
    for (int item = 1; item <= kRecentItems; ++item) {
        if (ui.RecentFileCaption(item) == path) {
            slot = item;
            return true;
        }
    }
    slot = kRecentItems;
    return false;
}

void StoreRecentFiles(std::string_view path, int slot, UiPort& ui) {
    for (int k = slot - 1; k >= 1; --k) {
        const std::string value = ui.GetSetting(kSettingsApp, kRecentSection, RecentKey(k));
        if (!value.empty()) ui.SaveSetting(kSettingsApp, kRecentSection, RecentKey(k + 1), value);
    }
    ui.SaveSetting(kSettingsApp, kRecentSection, RecentKey(1), path);
}

void LoadRecentFiles(UiPort& ui) {
    if (ui.GetSetting(kSettingsApp, kRecentSection, RecentKey(1)).empty()) return;
    // A store with more entries than the list shows the first four.
    int item = 0;
    for (const auto& [key, value] : ui.GetAllSettings(kSettingsApp, kRecentSection)) {
        if (++item > kRecentItems) break;
        ui.SetRecentFileVisible(0, true);
        ui.SetRecentFileCaption(item, value);
        ui.SetRecentFileVisible(item, true);
    }
}

}  // namespace qpx::File_io
