// Page 1 of the main window (tab set tab_gm(0), toolbar key "kihon"): the basic conditions of a
// design case on three tabs, "条件その１" (title, levels, tide levels and what is studied at
// each, design standard and method), "条件その２" (pile-calculation options, corrosion ranges
// and service life, seismic coefficient, concrete strengths, the clay divisor) and "条件その３"
// (the partial factors of the limit-state method).
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"

#include <QObject>

#include <vector>

namespace qpx::pages {

class Page1 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page1(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page
    void opt_gm1_Click(int index);
    void opt_gm2_Click(int index);
    void cbo_gm1_GotFocus(int index);
    void cbo_gm1_Click(int index);
    void txt_gm1_LostFocus(int index);
    void txt_gm2_LostFocus(int index);
    void txt_gm13_LostFocus(int index);
    // Guidance in panel 1 of the status bar: (index, text-box flag, option flag); the option
    // flag of ShowHintGm13 stands for its check boxes.
    void ShowHintGm1(int index, int textBox, int option);
    void ShowHintGm2(int index, int textBox, int option);
    void ShowHintGm13(int index, int textBox, int option);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm1;
    vbui::ControlArray<vbui::TextBox>& txt_gm2;
    vbui::ControlArray<vbui::TextBox>& txt_gm13;
    vbui::ControlArray<vbui::OptionButton>& opt_gm1;
    vbui::ControlArray<vbui::OptionButton>& opt_gm2;
    vbui::ControlArray<vbui::ComboBox>& cbo_gm1;
    vbui::ControlArray<vbui::CheckBox>& chk_gm13;
    vbui::ControlArray<vbui::ZorGrid>& ZFLG_Fsk;
    vbui::ControlArray<vbui::Label>& lbl_gm2;
    vbui::Image* Image1 = nullptr;

    // The list position a study-pattern box had when it last got the focus.
    i16 StudyPatternBefore = 0;

private:
    void build();
    void wire();
    void showHint(const std::vector<Binding>& rows, const char* textArray, const char* optionArray, int index,
                  int textBox, int option);
    GridContext context() const;

    PageHost& host_;
    QObject context_;         // the receiver of the controls' events
    bool inSeismicRule_ = false;
};

}  // namespace qpx::pages
