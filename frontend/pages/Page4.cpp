// Page 4's transfer and the handlers of its limit-state tab: the enabling of the chloride
// inputs, the rewrite of a box in its pattern on leaving it, and the guidance.
#include "Page4.h"
#include "PageBuild.h"

#include "focus_events.h"
#include "zorgrid.h"

namespace qpx::pages {

Page4::Page4(PageHost& host)
    : txt_gm7(controls_.texts("txt_gm7")),
      opt_gm7(controls_.options("opt_gm7")),
      lbl_gm7(controls_.labels("lbl_gm7")),
      txt_gm14(controls_.texts("txt_gm14")),
      txt_gm15(controls_.texts("txt_gm15")),
      opt_gm15(controls_.options("opt_gm15")),
      lbl_gm14(controls_.labels("lbl_gm14")),
      lbl_gm15(controls_.labels("lbl_gm15")),
      host_(host) {
    buildShapeTab();
    buildShapeCheckTab();
    buildLimitWaveTab();
    wire();
}

GridContext Page4::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page4::Show() {
    GridContext ctx = context();
    const ProjectData& d = host_.Project();
    // The shape tab's rows come before the limit-state tab's, here and in the store.
    ShowBindings(Page4ShapeRows(), ctx);
    // A button already on raises no click: the type's rules are applied here in any case.
    opt_gm7_Click(ShapeType() - 1);
    FatigueWaveWork = d.FatigueWaveBlock;
    ShowBindings(Page4FatigueBoxes(), ctx);
    LimitWaveWork = d.LimitWaveBlock;
    ShowDurabilityOptionsGm15();
    // Set 0 for the Goda formula (code 1), any other code the Kuroda/Hiroi set.
    waveSet_ = d.WaveFormula == 1 ? 0 : 1;
    FillFatigueWaveGrid(*ZFLG_CWhg, waveSet_);
    FillLimitWaveGrid(*ZFLG_CWsg, waveSet_);
}

bool Page4::Differs() const {
    GridContext ctx = context();
    const ProjectData& d = host_.Project();
    bool differs = BindingsDiffer(Page4ShapeRows(), ctx);
    differs = BindingsDiffer(Page4FatigueBoxes(), ctx) || differs;
    differs = BindingsDiffer(Page4DurabilityInputs(), ctx) || differs;
    // The blocks as the store leaves them: the grids read into the working copies, the fields
    // of the boxes and options then written over (those are compared above).
    FatigueWaveRec fatigue = FatigueWaveWork;
    ReadFatigueWaveRows(waveSet_, CellsOf(*ZFLG_CWhg), fatigue);
    fatigue.lambda1 = d.FatigueWaveBlock.lambda1;
    fatigue.lambda2 = d.FatigueWaveBlock.lambda2;
    fatigue.studyTideLevel = d.FatigueWaveBlock.studyTideLevel;
    LimitWaveRec limit = LimitWaveWork;
    ReadLimitWaveRows(waveSet_, CellsOf(*ZFLG_CWsg), limit);
    const LimitWaveRec& m = d.LimitWaveBlock;
    limit.crackMethod = m.crackMethod;
    limit.chlorideCheck = m.chlorideCheck;
    limit.clim = m.clim;
    limit.c0 = m.c0;
    limit.diffusionCoef = m.diffusionCoef;
    limit.crackConstant = m.crackConstant;
    return !(fatigue == d.FatigueWaveBlock) || !(limit == m) || differs;
}

void Page4::Store() {
    GridContext ctx = context();
    ProjectData& d = host_.Project();
    StoreBindings(Page4ShapeRows(), ctx);
    ReadFatigueWaveGrid(*ZFLG_CWhg, waveSet_);
    d.FatigueWaveBlock = FatigueWaveWork;
    StoreBindings(Page4FatigueBoxes(), ctx);
    ReadLimitWaveGrid(*ZFLG_CWsg, waveSet_);
    d.LimitWaveBlock = LimitWaveWork;
    StoreBindings(Page4DurabilityInputs(), ctx);
}

void Page4::ShowDurabilityOptionsGm15() {
    // The rows bind the model's block, which LimitWaveWork has just been copied from.
    GridContext ctx = context();
    ShowBindings(Page4DurabilityInputs(), ctx);
    // A chloride code outside 1-2 turns no option on and so raises no click: the inputs follow
    // the options here as well, and are then disabled.
    opt_gm15_Click(7);
}

void Page4::FillLimitWaveGrid(vbui::ZorGrid& grid, int set) {
    SetUpWaveGrid(grid, LimitWaveLayout(set), host_.GuidePanel());
    FillRows(grid, LimitWaveGridRows(set, host_.Project().TideLevel, LimitWaveWork));
    NoteWaveGrid(grid, LimitWaveLayout(set), host_.Project(), WaveBlock::Serviceability);
}

void Page4::ReadLimitWaveGrid(vbui::ZorGrid& grid, int set) { ReadLimitWaveRows(set, CellsOf(grid), LimitWaveWork); }

void Page4::FillFatigueWaveGrid(vbui::ZorGrid& grid, int set) {
    SetUpWaveGrid(grid, FatigueWaveLayout(set), host_.GuidePanel());
    FillRows(grid, FatigueWaveGridRows(set, FatigueWaveWork));
    NoteWaveGrid(grid, FatigueWaveLayout(set), host_.Project(), WaveBlock::Fatigue);
}

void Page4::ReadFatigueWaveGrid(vbui::ZorGrid& grid, int set) {
    ReadFatigueWaveRows(set, CellsOf(grid), FatigueWaveWork);
}

void Page4::opt_gm15_Click(int) {
    // Acts whatever EditGuard holds: the enabled state must always follow the options.
    vbui::SuppressFocusEvents quiet;
    const bool check = opt_gm15(7).Value();
    for (int16_t i = 6; i <= 9; ++i) txt_gm15(i).setEnabled(check);
    for (int16_t i : {16, 17, 18, 19, 9, 20, 21, 22}) lbl_gm15(i).setEnabled(check);
}

void Page4::txt_gm14_LostFocus(int index) {
    i16& guard = host_.EditGuardFlag();
    guard = 1;
    GridContext ctx = context();
    LeaveBox(Page4FatigueBoxes(), ctx, "txt_gm14", index);
    guard = 0;
}

void Page4::txt_gm15_LostFocus(int index) {
    i16& guard = host_.EditGuardFlag();
    guard = 1;
    GridContext ctx = context();
    LeaveBox(Page4DurabilityInputs(), ctx, "txt_gm15", index);
    guard = 0;
}

void Page4::ShowHintGm14(int index, int textBox, int) {
    if (textBox == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page4FatigueBoxes(), "txt_gm14", index));
}

void Page4::ShowHintGm15(int index, int textBox, int option) {
    const char* sentence = nullptr;
    if (textBox == 1) sentence = GuideOf(Page4DurabilityInputs(), "txt_gm15", index);
    else if (option == 1) sentence = GuideOf(Page4DurabilityInputs(), "opt_gm15", index);
    ShowGuide(host_.GuidePanel(), sentence);
}

void Page4::wire() {
    QObject* ctx = &context_;
    wireTextBoxes(txt_gm7, ctx, [this](int i, int t, int o) { ShowHintGm7(i, t, o); },
                  [this](int16_t i) { txt_gm7_LostFocus(i); });
    opt_gm7.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm7_Click(i); });
    opt_gm7.connect(&vbui::OptionButton::GotFocus, ctx, [this](int16_t i) { ShowHintGm7(i, 0, 1); });
    opt_gm7.connect(&vbui::OptionButton::MouseMove, ctx,
                    [this](int16_t i, int, int, int, int) { ShowHintGm7(i, 0, 1); });
    wireTextBoxes(txt_gm14, ctx, [this](int i, int t, int o) { ShowHintGm14(i, t, o); },
                  [this](int16_t i) { txt_gm14_LostFocus(i); });
    wireTextBoxes(txt_gm15, ctx, [this](int i, int t, int o) { ShowHintGm15(i, t, o); },
                  [this](int16_t i) { txt_gm15_LostFocus(i); });
    opt_gm15.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm15_Click(i); });
    opt_gm15.connect(&vbui::OptionButton::MouseMove, ctx,
                     [this](int16_t i, int, int, int, int) { ShowHintGm15(i, 0, 1); });
}

}  // namespace qpx::pages
