// A UiPort for tests: records captions and messages, answers message boxes from a script.
#pragma once

#include "UiPort.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace qpx {

// Plays the main window in memory, so that code written against UiPort runs without a screen. A
// test fills answers, chosenPaths and settings first, runs the code, then reads the public members
// for what happened. Message boxes and file dialogs take one entry per call from the front of
// their queue. Nothing is judged here: leftover answers or a busyDepth other than 0 show only when
// the test looks.
class UiPortFake : public UiPort {
public:
    struct Message {
        std::string text, title;
        MsgButtons buttons;
        MsgIcon icon;
        MsgAnswer defaultButton = MsgAnswer::Ok;
        std::string list;  // MsgBoxList's list; "" for MsgBox
    };

    void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
    std::string Caption() const override { return caption_; }
    // Records the box before choosing the answer, so boxes answered by default are listed too. The
    // scripted answer is not compared with the buttons: a queued Yes is returned even for an Ok
    // box. The override has no default argument, so a call on a UiPortFake itself must pass
    // defaultButton, while a call through UiPort may omit it.
    MsgAnswer MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                     MsgAnswer defaultButton) override {
        messages.push_back({std::string(text), std::string(title), buttons, icon, defaultButton, {}});
        if (answers.empty()) return defaultButton;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    MsgAnswer MsgBoxList(std::string_view text, std::string_view list, std::string_view title, MsgButtons buttons,
                         MsgIcon icon, MsgAnswer defaultButton) override {
        // Takes its answer from the same queue as MsgBox, which has just appended the entry that
        // messages.back() completes.
        const MsgAnswer a = MsgBox(text, title, buttons, icon, defaultButton);
        messages.back().list = std::string(list);
        return a;
    }
    void ShowInputItem(const InputItem& item) override { shownItems.push_back(item); }
    void SetBusy(bool busy) override {
        // Two nested BusyCursor guards take the depth to 2 and back to 0, with busyCount left at
        // 2. A surplus SetBusy(false) shows as -1.
        busyDepth += busy ? 1 : -1;
        if (busy) ++busyCount;
    }

    std::string RecentFileCaption(int item) const override {
        return item >= 0 && item < 6 ? recentCaption[item] : std::string();
    }
    void SetRecentFileCaption(int item, std::string_view caption) override {
        if (item >= 0 && item < 6) recentCaption[item] = std::string(caption);
    }
    void SetRecentFileVisible(int item, bool visible) override {
        if (item >= 0 && item < 6) recentVisible[item] = visible;
    }
    std::string ShowFileDialog(const FileDialogRequest& r) override {
        dialogs.push_back(r);
        // To script a cancel ahead of a later choice, queue an empty string.
        if (chosenPaths.empty()) return "";
        std::string p = chosenPaths.front();
        chosenPaths.pop_front();
        return p;
    }
    std::string GetSetting(std::string_view app, std::string_view section, std::string_view key) override {
        // A test that fills settings directly must join application and section with one backslash
        // in the same way. Using find keeps a mere read from creating an empty section.
        auto s = settings.find(std::string(app) + "\\" + std::string(section));
        if (s == settings.end()) return "";
        auto v = s->second.find(std::string(key));
        return v == s->second.end() ? "" : v->second;
    }
    bool SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) override {
        // Creates the section and key when missing and replaces an existing value.
        settings[std::string(app) + "\\" + std::string(section)][std::string(key)] = std::string(value);
        return true;
    }
    std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                    std::string_view section) override {
        std::vector<std::pair<std::string, std::string>> all;
        auto s = settings.find(std::string(app) + "\\" + std::string(section));
        // The map yields its keys in string order, so "File10" comes before "File2".
        if (s != settings.end())
            for (const auto& kv : s->second) all.push_back(kv);
        return all;
    }

    std::vector<Message> messages;   // every box shown, in order
    std::vector<InputItem> shownItems;   // every item the focus was put on, in order
    std::deque<MsgAnswer> answers;   // the next answers; the default button when empty
    int busyDepth = 0;               // 0 when every hourglass was taken back
    int busyCount = 0;               // times the hourglass was shown
    std::array<std::string, 6> recentCaption{"", "RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4",
                                             "RecentFile5"};
    std::array<bool, 6> recentVisible{};
    std::vector<FileDialogRequest> dialogs;   // every dialog shown, in order
    std::deque<std::string> chosenPaths;      // the next choices; a cancel when empty
    std::map<std::string, std::map<std::string, std::string>> settings;  // "app\section" -> key -> value

private:
    std::string caption_;
};

}  // namespace qpx
