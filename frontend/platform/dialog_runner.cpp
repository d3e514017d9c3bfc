#include "dialog_runner.h"

#include "services.h"

namespace vbui {

namespace {
class ExecRunner : public DialogRunner {
public:
    int runModal(QDialog& d) override { return d.exec(); }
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
