// Message boxes with the VB constants, through one door that tests answer.
#pragma once

#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace vbui {

enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
    QString text;   // line breaks as the page wrote them (CR, LF or CR LF)
    int style = vbOKOnly;
    QString title;
    QString list;   // shown under the text in a box of its own that scrolls; empty: none
    // The answers the buttons give, left to right (OK only for an unknown button set).
    std::vector<int> buttons() const;
    int icon() const { return style & 0x70; }
    // The answer of the default button (what Enter gives).
    int defaultAnswer() const;
    // The answer of Escape and of the close box: Cancel where there is one, OK on an OK box;
    // 0 where the box cannot be escaped (Yes/No, Abort/Retry/Ignore).
    int escapeAnswer() const;
};

class MsgBoxService {
public:
    virtual ~MsgBoxService() = default;
    virtual int show(const MsgBoxRequest& r) = 0;
    static std::unique_ptr<MsgBoxService> production();  // a modal QMessageBox
};

// Shows a message box and returns the answer (vbOK, vbYes, ...). An empty title shows the
// application's name, as VB did.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
// The same with a list (one item a line) under the prompt, in a read-only box of its own that
// scrolls when the list is longer than the box: every item can be read, however many there are.
int MsgBoxList(const QString& prompt, const QString& list, int style = vbOKOnly, const QString& title = {});

// For tests: records every box and gives the scripted answers in order; with none left it
// gives the default button's answer, as a user pressing Enter would.
class FakeMsgBox : public MsgBoxService {
public:
    void answerNext(int answer) { answers_.push_back(answer); }
    int show(const MsgBoxRequest& r) override;
    const std::vector<MsgBoxRequest>& shown() const { return shown_; }
    std::size_t unusedAnswers() const { return answers_.size(); }

private:
    std::deque<int> answers_;
    std::vector<MsgBoxRequest> shown_;
};

}  // namespace vbui
