// Page 8 of the main window (tab set tab_gm(7), toolbar key "gairyoku"): one further external
// force at wave time (frame "波圧時") and one at seismic time (frame "地震時"), each a name, a
// vertical force with its point of action X and a horizontal force with its point of action Y,
// beside a picture of the signs.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"

#include <QObject>

#include <vector>

namespace qpx::pages {

class Page8 : public PageBranch {
    // First, as the control array below refers into it.
    mutable PageControls controls_;

public:
    explicit Page8(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page
    void txt_gm11_LostFocus(int index);
    void ShowHintGm11(int index);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm11;
    vbui::Image* Img_gm11 = nullptr;

private:
    void build();
    void wire();
    GridContext context() const;

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
};

}  // namespace qpx::pages
