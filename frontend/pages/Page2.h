// Page 2 of the main window (tab set tab_gm(1), toolbar key "nami"): the wave conditions of the
// design case on the one tab "波条件": the wave-pressure formula, the range over which the
// pressure acts, the two correction factors λ common to all tide levels, and the wave data of
// the four tide levels in the grid of the chosen formula (ZFLG_WV1 Goda, ZFLG_WV2 Kuroda/Hiroi).
//
// The grids edit the working copy WaveWork, which the show fills from the model and the
// commit copies back.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"
#include "WaveGrids.h"

#include <QObject>

#include <vector>

namespace qpx::pages {

class Page2 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page2(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the page
    // Formula buttons (0, 1): the grid of the formula that is on is the one shown. A switch by
    // the user first reads the grid going out of view into WaveWork, then fills the one coming
    // into view, so the columns both sets share carry what was typed.
    void opt_gm3_Click(int index);
    // Range buttons (2, 3): the pointer over one shows its illustration.
    void opt_gm3_MouseMove(int index);
    void txt_gm4_LostFocus(int index);
    void ShowHintGm4(int index, int textBox, int option);
    // }======

    // {====== Grid routines (set 0 Goda, any other set Kuroda/Hiroi)
    void FillWaveGrid(vbui::ZorGrid& grid, int set);
    void ReadWaveGrid(vbui::ZorGrid& grid, int set);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::OptionButton>& opt_gm3;
    vbui::ControlArray<vbui::TextBox>& txt_gm4;
    vbui::ControlArray<vbui::Label>& lbl_gm4;
    vbui::ControlArray<vbui::Image> img_gm3{QStringLiteral("img_gm3")};
    vbui::ZorGrid* ZFLG_WV1 = nullptr;
    vbui::ZorGrid* ZFLG_WV2 = nullptr;

    WaveWorkRec WaveWork;
    // 1 while the show sets the formula buttons: the click then shows the grid of the formula
    // but fills none (elsewhere: WaveOptionsLoading).
    i16 WaveShowGuard = 0;

private:
    void build();
    void wire();
    GridContext context() const;
    // The grid of the formula button that is on, nullptr when neither is.
    vbui::ZorGrid* chosenGrid() const;
    int setOf(const vbui::ZorGrid* grid) const { return grid == ZFLG_WV1 ? 0 : 1; }

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
};

}  // namespace qpx::pages
