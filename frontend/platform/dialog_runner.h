// Modal windows (the result window, the about window) go through one door, so that a test
// can look at a modal window without a nested event loop that waits for a user.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace vbui {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int runModal(QDialog& d) = 0;
    static std::unique_ptr<DialogRunner> production();  // QDialog::exec
};

int RunModal(QDialog& d);

// For tests: shows the dialog, hands it to the callback (which may press its buttons), then
// rejects it if it is still open, and returns its result.
class FakeDialogRunner : public DialogRunner {
public:
    explicit FakeDialogRunner(std::function<void(QDialog&)> onShown = {}) : onShown_(std::move(onShown)) {}
    int runModal(QDialog& d) override;
    int runs() const { return runs_; }

private:
    std::function<void(QDialog&)> onShown_;
    int runs_ = 0;
};

}  // namespace vbui
