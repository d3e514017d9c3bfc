// Page 6 of the main window (tab set tab_gm(5), toolbar key "dasetu"): how the steel pipe piles
// are installed and the values at the pile tip that the chosen method needs, the tip treatment
// and the skin-friction estimate of the inner-excavation method, and the pile weight of the
// bearing calculation. The page offers exactly the inputs of the chosen method.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"

#include <QObject>

#include <array>
#include <vector>

namespace qpx::pages {

// One row of the enabled states: its controls take input exactly when all the option buttons
// `needs` are on.
struct EnableRow {
    std::vector<int> needs;    // opt_gm9 indexes
    std::vector<int> frames;   // fra_gm9
    std::vector<int> options;  // opt_gm9
    std::vector<int> texts;    // txt_gm9
    std::vector<int> labels;   // lbl_gm9
};
const std::vector<EnableRow>& Page6EnableRows();
// Which rows are enabled, from which option buttons are on (indexed by opt_gm9 index).
std::vector<bool> Page6Enabled(const std::array<bool, 15>& on);

class Page6 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page6(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page
    // Any option button: the enabled states follow the buttons on.
    void opt_gm9_Click(int index);
    void txt_gm9_LostFocus(int index);
    // Guidance in panel 1 of the status bar; exactly one flag is 1 and names the array.
    void ShowHintGm9(int index, int isText, int isOption);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm9;
    vbui::ControlArray<vbui::OptionButton>& opt_gm9;
    vbui::ControlArray<vbui::Label>& lbl_gm9;
    vbui::ControlArray<vbui::Frame> fra_gm9{QStringLiteral("fra_gm9")};

private:
    void build();
    void wire();
    bool innerExcavation() const;
    GridContext context() const;

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
};

}  // namespace qpx::pages
