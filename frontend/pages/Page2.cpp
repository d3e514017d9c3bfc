// Page 2's transfer and handlers: the formula switch between the two grids, the action-range
// illustrations, the rewrite of a correction factor on leaving its box, and the guidance.
#include "Page2.h"
#include "PageBuild.h"

#include "bars.h"
#include "focus_events.h"
#include "zorgrid.h"

namespace qpx::pages {

Page2::Page2(PageHost& host)
    : opt_gm3(controls_.options("opt_gm3")),
      txt_gm4(controls_.texts("txt_gm4")),
      lbl_gm4(controls_.labels("lbl_gm4")),
      host_(host) {
    build();
    wire();
}

GridContext Page2::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

vbui::ZorGrid* Page2::chosenGrid() const {
    if (opt_gm3(0).Value()) return ZFLG_WV1;
    if (opt_gm3(1).Value()) return ZFLG_WV2;
    return nullptr;
}

void Page2::Show() {
    GridContext ctx = context();
    const ProjectData& d = host_.Project();
    CopyWavesToWork(d, WaveWork);
    WaveShowGuard = 1;
    ShowBindings(Page2Options(), ctx);
    // A formula code outside 1-2 turns no button on and so raises no click: the grids follow
    // the buttons here as well, and then neither is shown. What the grids hold from an earlier
    // show is never read.
    opt_gm3_Click(0);
    WaveShowGuard = 0;
    // The illustration of the stored range comes first; the pointer switches it afterwards.
    opt_gm3_MouseMove(d.WaveActionRange == 2 ? 3 : 2);
    ShowBindings(Page2Factors(), ctx);
    if (vbui::ZorGrid* g = chosenGrid()) FillWaveGrid(*g, setOf(g));
}

bool Page2::Differs() const {
    GridContext ctx = context();
    bool differs = BindingsDiffer(Page2Options(), ctx);
    differs = BindingsDiffer(Page2Factors(), ctx) || differs;
    // WaveWork as the store would leave it: the fields of the shown grid as read from its
    // cells, the others as they are.
    WaveWorkRec after = WaveWork;
    if (vbui::ZorGrid* g = chosenGrid()) ReadWaveRows(setOf(g), CellsOf(*g), after);
    WaveWorkRec model = after;
    CopyWavesToWork(host_.Project(), model);
    return !(after == model) || differs;
}

void Page2::Store() {
    GridContext ctx = context();
    StoreBindings(Page2Options(), ctx);
    // Only the grid of the chosen formula is read; with no formula chosen the wave values stay
    // as they were.
    if (vbui::ZorGrid* g = chosenGrid()) ReadWaveGrid(*g, setOf(g));
    CopyWavesToModel(WaveWork, host_.Project());
    StoreBindings(Page2Factors(), ctx);
}

void Page2::FillWaveGrid(vbui::ZorGrid& grid, int set) {
    SetUpWaveGrid(grid, WaveLayout(set), host_.GuidePanel());
    FillRows(grid, WaveGridRows(set, host_.Project().TideLevel, WaveWork));
    NoteWaveGrid(grid, WaveLayout(set), host_.Project(), WaveBlock::TideLevels);
}

void Page2::ReadWaveGrid(vbui::ZorGrid& grid, int set) { ReadWaveRows(set, CellsOf(grid), WaveWork); }

void Page2::opt_gm3_Click(int index) {
    if (host_.EditGuardFlag() == 1 || index > 1) return;
    vbui::ZorGrid* out = !ZFLG_WV1->isHidden() ? ZFLG_WV1 : !ZFLG_WV2->isHidden() ? ZFLG_WV2 : nullptr;
    vbui::ZorGrid* in = chosenGrid();
    if (WaveShowGuard == 0 && out) ReadWaveGrid(*out, setOf(out));
    {
        // Hiding a grid whose cell has the focus is no move of the user's.
        vbui::SuppressFocusEvents quiet;
        ZFLG_WV1->setVisible(in == ZFLG_WV1);
        ZFLG_WV2->setVisible(in == ZFLG_WV2);
    }
    if (WaveShowGuard == 0 && in) FillWaveGrid(*in, setOf(in));
}

void Page2::opt_gm3_MouseMove(int index) {
    if (index != 2 && index != 3) return;
    img_gm3(0).setVisible(index == 2);
    img_gm3(1).setVisible(index == 3);
}

void Page2::txt_gm4_LostFocus(int index) {
    i16& guard = host_.EditGuardFlag();
    guard = 1;
    GridContext ctx = context();
    LeaveBox(Page2Factors(), ctx, "txt_gm4", index);
    guard = 0;
}

void Page2::ShowHintGm4(int index, int textBox, int) {
    if (textBox == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page2Factors(), "txt_gm4", index));
}

void Page2::wire() {
    QObject* ctx = &context_;
    wireTextBoxes(txt_gm4, ctx, [this](int i, int t, int o) { ShowHintGm4(i, t, o); },
                  [this](int16_t i) { txt_gm4_LostFocus(i); });
    opt_gm3.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm3_Click(i); });
    opt_gm3.connect(&vbui::OptionButton::MouseMove, ctx, [this](int16_t i, int, int, int, int) { opt_gm3_MouseMove(i); });
}

}  // namespace qpx::pages
