// Page 4 of the main window (tab set tab_gm(3), toolbar key "ka-ten"): the curtain plate. Its
// tab "カーテン版" holds the plate's shape type, the dimensions the type needs, the distance from
// the plate's front face to the pile centre, the unit weights and the rebar; the tab
// "形状チェック" draws that shape (frmMain::DrawCurtainPlate) from the boxes as typed. Its
// tab "波条件〔限界状態用〕" holds the inputs of the plate's limit-state checks: the
// serviceability waves of the four tide levels (ZFLG_CWsg), the fatigue waves by wave-height
// rank (ZFLG_CWhg), the fatigue correction factors λ and study tide level, the crack-check
// method and the chloride-ion check with its four inputs.
//
// The grids edit the working copies FatigueWaveWork and LimitWaveWork (elsewhere: FatigueWork),
// copies of the model's blocks made at the show and copied back whole at the commit; the boxes
// and options then write their own fields of the blocks. Both grids take the column set of the
// wave formula stored when the page is shown.
//
// The tab takes input only under the limit-state design method (page 1), but its values are
// shown, compared and stored whatever the method.
#pragma once

#include "Binding.h"
#include "PageBranch.h"
#include "PageHost.h"
#include "WaveGrids.h"

#include "CurtainPlate.h"
#include "picture_box.h"

#include <QObject>
#include <QPixmap>

#include <array>
#include <vector>

namespace qpx::pages {

// The letter of the sixth dimension: "ｆ" for types 4 and 5, "ｎ" for the others.
const char* SixthDimensionCaption(int type);

class Page4 : public PageBranch {
    // First, as the control arrays below refer into it.
    mutable PageControls controls_;

public:
    explicit Page4(PageHost& host);

    void Show() override;
    bool Differs() const override;
    void Judge() override { (void)Differs(); }
    void Store() override;

    // {====== Handlers of the shape tab
    // Any type button: the boxes the type needs, the sixth letter and the type picture.
    void opt_gm7_Click(int index);
    void txt_gm7_LostFocus(int index);
    void ShowHintGm7(int index, int textBox, int option);
    // The type of the buttons: the first on of the first four, else 5.
    int ShapeType() const;
    // What the shape check draws: the boxes as typed, the front pile from the model.
    CurtainInput ShapeInput() const;
    // The type whose picture is on show (1-5).
    int ShownTypePicture() const { return shownPicture_; }
    // }======

    // {====== Handlers of the limit-state tab
    // Any option of the tab: the chloride inputs take input exactly while "する" is on.
    void opt_gm15_Click(int index);
    void txt_gm14_LostFocus(int index);
    void txt_gm15_LostFocus(int index);
    void ShowHintGm14(int index, int textBox, int option);
    void ShowHintGm15(int index, int textBox, int option);
    // The chloride inputs and the two option pairs from LimitWaveWork.
    void ShowDurabilityOptionsGm15();
    // }======

    // {====== Grid routines (set 0 Goda, any other set Kuroda/Hiroi)
    void FillLimitWaveGrid(vbui::ZorGrid& grid, int set);
    void ReadLimitWaveGrid(vbui::ZorGrid& grid, int set);
    void FillFatigueWaveGrid(vbui::ZorGrid& grid, int set);
    void ReadFatigueWaveGrid(vbui::ZorGrid& grid, int set);
    // }======

    PageControls& Controls() { return controls_; }
    vbui::ControlArray<vbui::TextBox>& txt_gm7;
    vbui::ControlArray<vbui::OptionButton>& opt_gm7;
    vbui::ControlArray<vbui::Label>& lbl_gm7;
    vbui::ControlArray<vbui::Image> img_gm7{QStringLiteral("img_gm7")};
    vbui::ControlArray<vbui::PictureBox> pic_gm13{QStringLiteral("pic_gm13")};
    vbui::ControlArray<vbui::TextBox>& txt_gm14;
    vbui::ControlArray<vbui::TextBox>& txt_gm15;
    vbui::ControlArray<vbui::OptionButton>& opt_gm15;
    vbui::ControlArray<vbui::Label>& lbl_gm14;
    vbui::ControlArray<vbui::Label>& lbl_gm15;
    vbui::ZorGrid* ZFLG_CWsg = nullptr;
    vbui::ZorGrid* ZFLG_CWhg = nullptr;

    FatigueWaveRec FatigueWaveWork;
    LimitWaveRec LimitWaveWork;

private:
    void buildShapeTab();
    void buildShapeCheckTab();
    void buildLimitWaveTab();
    void wire();
    GridContext context() const;

    PageHost& host_;
    QObject context_;  // the receiver of the controls' events
    int waveSet_ = 0;  // the column set of the grids as shown
    std::array<QPixmap, 5> typePictures_;
    int shownPicture_ = 0;
};

}  // namespace qpx::pages
