// Page 5's transfer and handlers: the corrections of the store, the slip-layer τ that only the
// slip-layer method takes, the figure that follows the head-cut option, the rewrite of a box
// on leaving it, and the guidance in the status bar.
#include "Page5.h"

#include "File_io.h"
#include "VbNumber.h"

#include "focus_events.h"

namespace qpx::pages {

namespace {
constexpr int kSlipLayerItem = 1;  // "ｽﾘｯﾌﾟﾚｲﾔ"
int16_t at(int i) { return static_cast<int16_t>(i); }
}  // namespace

Page5::Page5(PageHost& host)
    : txt_gm8(controls_.texts("txt_gm8")),
      cbo_gm8(controls_.combos("cbo_gm8")),
      opt_gm8(controls_.options("opt_gm8")),
      lbl_gm8(controls_.labels("lbl_gm8")),
      host_(host) {
    build();
    wire();
}

GridContext Page5::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page5::Show() {
    GridContext ctx = context();
    ShowBindings(Page5Table(), ctx);
    // A damaged head-cut code turns on neither button, and so runs no click: the figure is then
    // the one of what the store will write (cut).
    showHeadPicture();
    RebarRatiosEnabled(host_.LimitStateChosen());
}

bool Page5::Differs() const {
    GridContext ctx = context();
    return BindingsDiffer(Page5Table(), ctx);
}

void Page5::Store() {
    GridContext ctx = context();
    StoreBindings(Page5Table(), ctx);
    ProjectData& d = host_.Project();
    for (int i = 0; i < 2; ++i) {
        double& pos = d.ThicknessChangePos[i];
        double& second = d.PileThickness2[i];
        // A joint beyond the pile's end is no joint; one at the very end stays.
        if (pos > d.PileLength[i]) pos = 0.0;
        // A joint needs both its position and its second thickness.
        if (!(pos != 0.0 && second != 0.0)) pos = second = 0.0;
        showStored(16 + i, second);
        showStored(18 + i, pos);
    }
    double& reduction = d.JointReduction;
    // A negative reduction becomes 1 %, not 0: so the design rules of the joint have it.
    if (!(reduction >= 0.0)) reduction = File_io::kNegativeJointReductionStored;
    showStored(25, reduction);
}

void Page5::showStored(int box, double stored) {
    vbui::TextBox& t = txt_gm8(at(box));
    if (TypedValue(t.Text()) == stored) return;
    t.setText(QString::fromStdString(FormatPattern(stored, LeavePatternOf(Page5Table(), "txt_gm8", box))));
}

void Page5::RebarRatiosEnabled(bool limitState) {
    // Disabling a box that holds the focus is no focus move of the user's.
    vbui::SuppressFocusEvents quiet;
    for (int i = 21; i <= 24; ++i) txt_gm8(at(i)).setEnabled(limitState);
    lbl_gm8(30).setEnabled(limitState);
    lbl_gm8(31).setEnabled(limitState);
}

void Page5::showHeadPicture() {
    const bool square = opt_gm8(2).Value();
    img_gm8(0).setVisible(square);
    img_gm8(1).setVisible(!square);
}

void Page5::cbo_gm8_Click(int index) {
    if (index != 4 && index != 5) return;
    const bool slipLayer = cbo_gm8(4).ListIndex() == kSlipLayerItem || cbo_gm8(5).ListIndex() == kSlipLayerItem;
    vbui::SuppressFocusEvents quiet;
    txt_gm8(26).setEnabled(slipLayer);
    lbl_gm8(34).setEnabled(slipLayer);
}

void Page5::opt_gm8_Click(int index) {
    if (index == 2 || index == 3) showHeadPicture();
}

void Page5::txt_gm8_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page5Table(), ctx, "txt_gm8", index);
}

void Page5::ShowHintGm8(int index, int isText, int isOption, int isCombo) {
    // The lists have no sentence, and the rebar ratios none either: the panel keeps its text.
    if (isText == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page5Table(), "txt_gm8", index));
    if (isOption == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page5Table(), "opt_gm8", index));
    if (isCombo == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page5Table(), "cbo_gm8", index));
}

void Page5::wire() {
    QObject* ctx = &context_;
    txt_gm8.connect(&vbui::TextBox::GotFocus, ctx, [this](int16_t i) {
        txt_gm8(i).SelectAll();
        ShowHintGm8(i, 1, 0, 0);
    });
    txt_gm8.connect(&vbui::TextBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm8(i, 1, 0, 0); });
    txt_gm8.connect(&vbui::TextBox::LostFocus, ctx, [this](int16_t i) { txt_gm8_LostFocus(i); });
    opt_gm8.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm8_Click(i); });
    opt_gm8.connect(&vbui::OptionButton::GotFocus, ctx, [this](int16_t i) { ShowHintGm8(i, 0, 1, 0); });
    opt_gm8.connect(&vbui::OptionButton::MouseMove, ctx,
                    [this](int16_t i, int, int, int, int) { ShowHintGm8(i, 0, 1, 0); });
    cbo_gm8.connect(&vbui::ComboBox::GotFocus, ctx, [this](int16_t i) { ShowHintGm8(i, 0, 0, 1); });
    cbo_gm8.connect(&vbui::ComboBox::Click, ctx, [this](int16_t i) { cbo_gm8_Click(i); });
}

}  // namespace qpx::pages
