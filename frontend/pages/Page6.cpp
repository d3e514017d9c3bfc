// Page 6's transfer and handlers: the tip treatment and the friction estimate that belong to the
// inner-excavation method only, the enabled states that follow the options, the rewrite of a box
// on leaving it, and the guidance in the status bar.
#include "Page6.h"

#include "focus_events.h"

namespace qpx::pages {

namespace {
constexpr int kInnerExcavation = 1;  // opt_gm9(1) "中堀鋼管　 （道路橋示方書）"
int16_t at(int i) { return static_cast<int16_t>(i); }
}  // namespace

Page6::Page6(PageHost& host)
    : txt_gm9(controls_.texts("txt_gm9")),
      opt_gm9(controls_.options("opt_gm9")),
      lbl_gm9(controls_.labels("lbl_gm9")),
      host_(host) {
    build();
    wire();
}

GridContext Page6::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

bool Page6::innerExcavation() const { return opt_gm9(kInnerExcavation).Value(); }

void Page6::Show() {
    GridContext ctx = context();
    ShowBindings(Page6Table(), ctx);
    ShowBindings(Page6ExcavationTable(), ctx);
    // A damaged method code turns on no button and so runs no click of its own.
    opt_gm9_Click(-1);
}

bool Page6::Differs() const {
    GridContext ctx = context();
    // The tip treatment and the friction estimate are compared as they are stored: only with
    // the inner-excavation method.
    const bool differs = BindingsDiffer(Page6Table(), ctx);
    return (innerExcavation() && BindingsDiffer(Page6ExcavationTable(), ctx)) || differs;
}

void Page6::Store() {
    GridContext ctx = context();
    StoreBindings(Page6Table(), ctx);
    // With another method both keep what the model holds, whatever the disabled buttons show.
    if (innerExcavation()) StoreBindings(Page6ExcavationTable(), ctx);
}

void Page6::opt_gm9_Click(int) {
    std::array<bool, 15> on{};
    for (const auto& [i, b] : opt_gm9) on[static_cast<size_t>(i)] = b->Value();
    const std::vector<bool> enabled = Page6Enabled(on);
    // A box that holds the focus may be disabled here: no LostFocus rewrite for that.
    vbui::SuppressFocusEvents quiet;
    for (size_t r = 0; r < enabled.size(); ++r) {
        const EnableRow& row = Page6EnableRows()[r];
        for (int i : row.frames) fra_gm9(at(i)).setEnabled(enabled[r]);
        for (int i : row.options) opt_gm9(at(i)).setEnabled(enabled[r]);
        for (int i : row.texts) txt_gm9(at(i)).setEnabled(enabled[r]);
        for (int i : row.labels) lbl_gm9(at(i)).setEnabled(enabled[r]);
    }
}

void Page6::txt_gm9_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page6Table(), ctx, "txt_gm9", index);
}

void Page6::ShowHintGm9(int index, int isText, int isOption) {
    if (isText == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page6Table(), "txt_gm9", index));
    if (isOption == 1) {
        const char* sentence = GuideOf(Page6Table(), "opt_gm9", index);
        ShowGuide(host_.GuidePanel(), sentence ? sentence : GuideOf(Page6ExcavationTable(), "opt_gm9", index));
    }
}

void Page6::wire() {
    QObject* ctx = &context_;
    txt_gm9.connect(&vbui::TextBox::GotFocus, ctx, [this](int16_t i) {
        txt_gm9(i).SelectAll();
        ShowHintGm9(i, 1, 0);
    });
    txt_gm9.connect(&vbui::TextBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm9(i, 1, 0); });
    txt_gm9.connect(&vbui::TextBox::LostFocus, ctx, [this](int16_t i) { txt_gm9_LostFocus(i); });
    opt_gm9.connect(&vbui::OptionButton::Click, ctx, [this](int16_t i) { opt_gm9_Click(i); });
    opt_gm9.connect(&vbui::OptionButton::GotFocus, ctx, [this](int16_t i) { ShowHintGm9(i, 0, 1); });
    opt_gm9.connect(&vbui::OptionButton::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm9(i, 0, 1); });
}

}  // namespace qpx::pages
