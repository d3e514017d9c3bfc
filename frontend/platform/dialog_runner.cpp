// The doors of the modal windows: the real one that waits for the user, and the one tests use.
#include "dialog_runner.h"

#include "closing_keys.h"
#include "focus_events.h"
#include "services.h"

#include <QPointer>

namespace vbui {

namespace {
class ExecRunner : public DialogRunner {
public:
    int runModal(QDialog& d) override {
        const QPointer<QWidget> back = d.parentWidget();
        const ClosingWindow closing(d);
        const int result = d.exec();
        // As after a message box: without a window manager nothing else makes the owner the
        // active window again, and the keyboard would not move the cursor as it should.
        if (back) ReturnTo(*back);
        return result;
    }
};
}  // namespace

std::unique_ptr<DialogRunner> DialogRunner::production() { return std::make_unique<ExecRunner>(); }

int RunModal(QDialog& d) { return service<DialogRunner>().runModal(d); }

int FakeDialogRunner::runModal(QDialog& d) {
    ++runs_;
    d.setResult(QDialog::Rejected);
    d.show();
    if (onShown_) onShown_(d);
    if (d.isVisible()) d.reject();
    return d.result();
}

}  // namespace vbui
