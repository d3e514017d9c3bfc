// Page 7 of the main window (tab set tab_gm(6), toolbar key "dosou"): the soil layers of the two
// pile sides, tab "土質条件(前杭側)" for the front pile and tab "土質条件(後杭側)" for the rear
// pile. Each tab has the layer grid of its side, the cohesion reference height, the legend of
// the K methods and a button that takes over the other side's layers.
//
// The page edits SoilWork, a working copy of the two soil records: the show fills it from the
// model, the reference-height boxes and the copy buttons change it at once, the grids reach it
// at the commit, which then copies both records back into the model.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"

#include <QObject>

#include <array>
#include <vector>

namespace qpx::pages {

// The legend of the K methods, lines 1 to 6.
const std::array<const char*, 6>& KMethodLegend();

class Page7 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page7(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page; side 0 is txt_gm10, side 1 txt_gm16
    void cmd_gm17_Click(int index);
    void RefHeight_Change(int side);
    void RefHeight_LostFocus(int side);
    void ShowHintSoil(int index, int textBox, int option);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::TextBox& RefHeightBox(int side) const { return side == 0 ? txt_gm10(6) : txt_gm16(6); }

    vbui::ControlArray<vbui::TextBox>& txt_gm10;
    vbui::ControlArray<vbui::TextBox>& txt_gm16;
    vbui::ControlArray<vbui::ZorGrid>& ZFLG_Doso;
    vbui::ControlArray<vbui::Label>& lbl_gm17;
    vbui::ControlArray<vbui::CommandButton> cmd_gm17{QStringLiteral("cmd_gm17")};

    // Records 0 (front) and 1 (rear) mirror the model's soil records while the page is on show;
    // record 2 is never used.
    std::array<SoilProfileRec, 3> SoilWork{};

private:
    void build();
    void wire();
    GridContext context() const;
    // The grid of a side read as the store would read it.
    SoilProfileRec readSide(int side) const;

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
    bool editGuard_ = false;  // while a box is rewritten in its pattern
};

}  // namespace qpx::pages
