// Page 5 of the main window (tab set tab_gm(4), toolbar key "kui_sun"): the dimensions of the
// front and the rear pile, the pile design options and the construction method, with a figure
// that marks the dimensions and follows the head-cut option.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"

#include <QObject>

#include <vector>

namespace qpx::pages {

class Page5 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page5(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    // Stores the table, then the page's corrections: a joint needs a position within the pile
    // and a second thickness, and the joint reduction lies between 0 and 100.
    void Store() override;

    // The rebar ratios take input only under the limit-state method; they keep their values
    // either way. The main window calls this whenever page 1 applies the design method.
    void RebarRatiosEnabled(bool limitState);

    // {====== Handlers of the page
    void cbo_gm8_Click(int index);
    void opt_gm8_Click(int index);
    void txt_gm8_LostFocus(int index);
    // Guidance in panel 1 of the status bar; exactly one flag is 1 and names the array.
    void ShowHintGm8(int index, int isText, int isOption, int isCombo);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm8;
    vbui::ControlArray<vbui::ComboBox>& cbo_gm8;
    vbui::ControlArray<vbui::OptionButton>& opt_gm8;
    vbui::ControlArray<vbui::Label>& lbl_gm8;
    vbui::ControlArray<vbui::Image> img_gm8{QStringLiteral("img_gm8")};

private:
    void build();
    void wire();
    void showHeadPicture();
    // After a correction the box shows the stored value, so the next commit finds no change.
    void showStored(int box, double stored);
    GridContext context() const;

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
};

}  // namespace qpx::pages
