// Page 3's transfer and handlers: the outline through its working copy, the unit weights
// through their binding rows, the rewrite of a unit weight on leaving its box, the guidance.
#include "Page3.h"

#include "bars.h"
#include "zorgrid.h"

namespace qpx::pages {

Page3::Page3(PageHost& host, QWidget& tab, std::function<void()> drawPreview)
    : txt_gm6(controls_.texts("txt_gm6")),
      lbl_gm6(controls_.labels("lbl_gm6")),
      host_(host),
      drawPreview_(std::move(drawPreview)) {
    build(tab);
    wire();
}

GridContext Page3::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page3::Show() {
    GridContext ctx = context();
    ShowBindings(Page3Table(), ctx);
    PointWork = PointWorkFrom(host_.Project(), PointWork);
    // Setting the grid up ends a cell edit that may still be open from a project shown
    // before: that edit must not reach the outline just copied from the model.
    filling_ = true;
    FillPointGrid(*ZFLG_Jbk, host_.GuidePanel(), PointWork);
    NotePointGrid(*ZFLG_Jbk, host_.Project());
    filling_ = false;
}

bool Page3::Differs() const {
    GridContext ctx = context();
    const bool boxes = BindingsDiffer(Page3Table(), ctx);
    return PointWorkDiffers(PointWork, host_.Project()) || boxes;
}

void Page3::Store() {
    GridContext ctx = context();
    StoreBindings(Page3Table(), ctx);
    // The grid is not read here: every edit of a cell has read it into PointWork already, and
    // the commit has ended an open edit before this runs.
    StorePointWork(PointWork, host_.Project());
}

void Page3::ZFLG_Jbk_CellChanged() {
    if (filling_) return;
    PointWork = ReadPointGrid(*ZFLG_Jbk, PointWork);
    if (drawPreview_) drawPreview_();
}

void Page3::txt_gm6_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page3Table(), ctx, "txt_gm6", index);
}

void Page3::ShowHintGm6(int index) {
    if (index == 0 || index == 1) ShowGuide(host_.GuidePanel(), kPointGuide);
    else if (index == 2 || index == 3) ShowGuide(host_.GuidePanel(), GuideOf(Page3Table(), "txt_gm6", index));
}

void Page3::wire() {
    QObject* ctx = &context_;
    txt_gm6.connect(&vbui::TextBox::GotFocus, ctx, [this](int16_t i) {
        txt_gm6(i).SelectAll();
        ShowHintGm6(i);
    });
    txt_gm6.connect(&vbui::TextBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm6(i); });
    txt_gm6.connect(&vbui::TextBox::LostFocus, ctx, [this](int16_t i) { txt_gm6_LostFocus(i); });
    QObject::connect(ZFLG_Jbk, &vbui::ZorGrid::CellChanged, ctx, [this](int, int) { ZFLG_Jbk_CellChanged(); });
}

}  // namespace qpx::pages
