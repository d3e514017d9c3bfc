// Page 8's transfer and handlers: the rewrite of a force in its pattern on leaving its box (the
// names stay as typed) and the guidance in the status bar.
#include "Page8.h"

namespace qpx::pages {

Page8::Page8(PageHost& host) : txt_gm11(controls_.texts("txt_gm11")), host_(host) {
    build();
    wire();
}

GridContext Page8::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page8::Show() {
    GridContext ctx = context();
    ShowBindings(Page8Boxes(), ctx);
}

bool Page8::Differs() const {
    GridContext ctx = context();
    return BindingsDiffer(Page8Boxes(), ctx);
}

void Page8::Store() {
    GridContext ctx = context();
    StoreBindings(Page8Boxes(), ctx);
}

void Page8::txt_gm11_LostFocus(int index) {
    GridContext ctx = context();
    LeaveBox(Page8Boxes(), ctx, "txt_gm11", index);
}

void Page8::ShowHintGm11(int index) { ShowGuide(host_.GuidePanel(), GuideOf(Page8Boxes(), "txt_gm11", index)); }

void Page8::wire() {
    QObject* ctx = &context_;
    txt_gm11.connect(&vbui::TextBox::GotFocus, ctx, [this](int16_t i) {
        txt_gm11(i).SelectAll();
        ShowHintGm11(i);
    });
    txt_gm11.connect(&vbui::TextBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintGm11(i); });
    txt_gm11.connect(&vbui::TextBox::LostFocus, ctx, [this](int16_t i) { txt_gm11_LostFocus(i); });
}

}  // namespace qpx::pages
