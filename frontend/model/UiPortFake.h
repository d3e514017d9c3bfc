// A UiPort for tests: records captions and messages, answers message boxes from a script.
#pragma once

#include "UiPort.h"

#include <deque>
#include <string>
#include <vector>

namespace qpx {

class UiPortFake : public UiPort {
public:
    struct Message {
        std::string text, title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
    std::string Caption() const override { return caption_; }
    MsgAnswer MsgBox(std::string_view text, std::string_view title, MsgButtons buttons, MsgIcon icon,
                     MsgAnswer defaultButton) override {
        messages.push_back({std::string(text), std::string(title), buttons, icon});
        if (answers.empty()) return defaultButton;
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void SetBusy(bool busy) override {
        busyDepth += busy ? 1 : -1;
        if (busy) ++busyCount;
    }

    std::vector<Message> messages;   // every box shown, in order
    std::deque<MsgAnswer> answers;   // the next answers; the default button when empty
    int busyDepth = 0;               // 0 when every hourglass was taken back
    int busyCount = 0;               // times the hourglass was shown

private:
    std::string caption_;
};

}  // namespace qpx
