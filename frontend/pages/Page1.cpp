// Page 1's transfer and handlers: the option rules, the one-seismic-tide-level rule, the rewrite
// of a box in its pattern on leaving it, and the guidance in the status bar.
#include "Page1.h"
#include "PageBuild.h"

#include "msgbox.h"

#include "bars.h"
#include "focus_events.h"

namespace qpx::pages {

namespace {
constexpr int kSeismicItem = 1;  // "2.波圧時＋地震時"
}

Page1::Page1(PageHost& host)
    : txt_gm1(controls_.texts("txt_gm1")),
      txt_gm2(controls_.texts("txt_gm2")),
      txt_gm13(controls_.texts("txt_gm13")),
      opt_gm1(controls_.options("opt_gm1")),
      opt_gm2(controls_.options("opt_gm2")),
      cbo_gm1(controls_.combos("cbo_gm1")),
      chk_gm13(controls_.checks("chk_gm13")),
      ZFLG_Fsk(controls_.grids("ZFLG_Fsk")),
      lbl_gm2(controls_.labels("lbl_gm2")),
      host_(host) {
    build();
    wire();
}

GridContext Page1::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page1::Show() {
    GridContext ctx = context();
    // The box that had the focus last may belong to another project: a seismic item refused
    // while the page is filled goes to the first item, as no choice of the user stands behind it.
    StudyPatternBefore = 0;
    // All four lists start empty, so that the seismic rule answers while the page is filled only
    // when the model itself holds the seismic item at two tide levels.
    for (const auto& [i, c] : cbo_gm1) c->setListIndex(-1);
    ShowBindings(Page1Tab1(), ctx);
    ShowBindings(Page1Tab2(), ctx);
    ShowBindings(Page1Tab3(), ctx);
    opt_gm1_Click(3);
}

bool Page1::Differs() const {
    GridContext ctx = context();
    // Every table is compared, the third tab's too whatever the design method.
    bool differs = BindingsDiffer(Page1Tab1(), ctx);
    differs = BindingsDiffer(Page1Tab2(), ctx) || differs;
    return BindingsDiffer(Page1Tab3(), ctx) || differs;
}

void Page1::Store() {
    GridContext ctx = context();
    StoreBindings(Page1Tab1(), ctx);
    StoreBindings(Page1Tab2(), ctx);
    StoreBindings(Page1Tab3(), ctx);
}

void Page1::opt_gm1_Click(int) { host_.LimitStateInputs(opt_gm1(3).Value()); }

void Page1::opt_gm2_Click(int) {
    vbui::SuppressFocusEvents quiet;
    txt_gm2(7).setEnabled(opt_gm2(2).Value());
    const bool factors = opt_gm2(3).Value();
    for (int16_t i = 8; i <= 10; ++i) txt_gm2(i).setEnabled(factors);
    for (int16_t i = 7; i <= 9; ++i) lbl_gm2(i).setEnabled(factors);
}

void Page1::cbo_gm1_GotFocus(int index) {
    StudyPatternBefore = static_cast<i16>(cbo_gm1(static_cast<int16_t>(index)).ListIndex());
    ShowGuide(host_.GuidePanel(), GuideOf(Page1Tab1(), "cbo_gm1", index));
}

void Page1::cbo_gm1_Click(int index) {
    vbui::ComboBox& box = cbo_gm1(static_cast<int16_t>(index));
    if (inSeismicRule_ || box.ListIndex() != kSeismicItem) return;
    int count = 0;
    for (const auto& [i, c] : cbo_gm1) count += c->ListIndex() == kSeismicItem ? 1 : 0;
    if (count <= 1) return;
    vbui::MsgBox(QStringLiteral("地震時の検討は１潮位のみ指定可能です。"), vbui::vbOKOnly, QStringLiteral("確認"));
    // Back to where the box was when it got the focus (the first item while the page is filled),
    // but never to the seismic item itself, which would leave two seismic levels.
    const int back = StudyPatternBefore == kSeismicItem ? 0 : StudyPatternBefore;
    inSeismicRule_ = true;
    box.setListIndex(back);
    inSeismicRule_ = false;
}

void Page1::txt_gm1_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page1Tab1(), ctx, "txt_gm1", index);
}

void Page1::txt_gm2_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page1Tab2(), ctx, "txt_gm2", index);
}

void Page1::txt_gm13_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page1Tab3(), ctx, "txt_gm13", index);
}

void Page1::showHint(const std::vector<Binding>& rows, const char* textArray, const char* optionArray, int index,
                     int textBox, int option) {
    const char* sentence = nullptr;
    if (textBox == 1) sentence = GuideOf(rows, textArray, index);
    else if (option == 1) sentence = GuideOf(rows, optionArray, index);
    ShowGuide(host_.GuidePanel(), sentence);
}

void Page1::ShowHintGm1(int index, int textBox, int option) {
    showHint(Page1Tab1(), "txt_gm1", "opt_gm1", index, textBox, option);
}

void Page1::ShowHintGm2(int index, int textBox, int option) {
    showHint(Page1Tab2(), "txt_gm2", "opt_gm2", index, textBox, option);
}

void Page1::ShowHintGm13(int index, int textBox, int option) {
    showHint(Page1Tab3(), "txt_gm13", "chk_gm13", index, textBox, option);
}

void Page1::wire() {
    QObject* ctx = &context_;
    wireTextBoxes(txt_gm1, ctx, [this](int i, int t, int o) { ShowHintGm1(i, t, o); },
                  [this](int16_t i) { txt_gm1_LostFocus(i); });
    wireTextBoxes(txt_gm2, ctx, [this](int i, int t, int o) { ShowHintGm2(i, t, o); },
                  [this](int16_t i) { txt_gm2_LostFocus(i); });
    wireTextBoxes(txt_gm13, ctx, [this](int i, int t, int o) { ShowHintGm13(i, t, o); },
                  [this](int16_t i) { txt_gm13_LostFocus(i); });

    opt_gm1.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm1_Click(i); });
    opt_gm1.connect(&vbui::OptionButton::GotFocus, ctx, [this](int16_t i) { ShowHintGm1(i, 0, 1); });
    opt_gm1.connect(&vbui::OptionButton::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm1(i, 0, 1); });
    opt_gm2.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm2_Click(i); });
    opt_gm2.connect(&vbui::OptionButton::GotFocus, ctx, [this](int16_t i) { ShowHintGm2(i, 0, 1); });
    opt_gm2.connect(&vbui::OptionButton::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm2(i, 0, 1); });
    chk_gm13.connect(&vbui::CheckBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm13(i, 0, 1); });
    cbo_gm1.connect(&vbui::ComboBox::GotFocus, ctx, [this](int16_t i) { cbo_gm1_GotFocus(i); });
    cbo_gm1.connect(&vbui::ComboBox::Click, ctx, [this](int16_t i) { cbo_gm1_Click(i); });
}

}  // namespace qpx::pages
