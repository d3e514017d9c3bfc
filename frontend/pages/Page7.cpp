// Page 7's transfer and handlers: the working copy of the two soil records, the reference
// heights, the copy buttons and the guidance in the status bar.
#include "Page7.h"

#include "SoilGrids.h"

#include "VbNumber.h"
#include "msgbox.h"

namespace qpx::pages {

namespace {
constexpr int kRefHeightIndex = 6;
constexpr const char* kRefHeightPattern = "##0.000";
double valueOf(const vbui::TextBox& box) { return TypedValue(box.Text()); }
}  // namespace

Page7::Page7(PageHost& host)
    : txt_gm10(controls_.texts("txt_gm10")),
      txt_gm16(controls_.texts("txt_gm16")),
      ZFLG_Doso(controls_.grids("ZFLG_Doso")),
      lbl_gm17(controls_.labels("lbl_gm17")),
      host_(host) {
    build();
    wire();
}

GridContext Page7::context() const { return {controls_, host_.Project(), host_.GuidePanel()}; }

void Page7::Show() {
    const ProjectData& d = host_.Project();
    SoilWork[0] = d.SoilProfile[0];
    SoilWork[1] = d.SoilProfile[1];
    for (int16_t s = 0; s < 2; ++s) SetupSoilGrid(ZFLG_Doso(s), host_.GuidePanel());
    for (int16_t s = 0; s < 2; ++s) {
        FillSoilGrid(ZFLG_Doso(s), SoilWork[s]);
        NoteSoilGrid(ZFLG_Doso(s), s, d);
    }
    GridContext ctx = context();
    ShowBindings(Page7Boxes(), ctx);
    // The working value is the value of the text shown, whether or not showing it raised a
    // change: what the commit stores is what the box shows.
    for (int s = 0; s < 2; ++s) SoilWork[s].cohesionRefLevel = valueOf(RefHeightBox(s));
}

SoilProfileRec Page7::readSide(int side) const {
    return ReadSoilGrid(ZFLG_Doso(static_cast<int16_t>(side)), SoilWork[side]);
}

bool Page7::Differs() const {
    const ProjectData& d = host_.Project();
    bool differs = false;
    for (int s = 0; s < 2; ++s) differs = !(readSide(s) == d.SoilProfile[s]) || differs;
    GridContext ctx = context();
    return BindingsDiffer(Page7Boxes(), ctx) || differs;
}

void Page7::Store() {
    ProjectData& d = host_.Project();
    for (int s = 0; s < 2; ++s) {
        SoilWork[s] = readSide(s);
        d.SoilProfile[s] = SoilWork[s];
    }
    GridContext ctx = context();
    StoreBindings(Page7Boxes(), ctx);
}

void Page7::cmd_gm17_Click(int index) {
    if (index != 0 && index != 1) return;
    // The question says which side the copy overwrites: the button stands on the tab of the
    // side copied into, and its caption names only the side copied from.
    const char* question[] = {"後杭側の土層データを前杭側にコピーします。前杭側の土層データは上書きされます。よろしいですか？",
                              "前杭側の土層データを後杭側にコピーします。後杭側の土層データは上書きされます。よろしいですか？"};
    if (vbui::MsgBox(QString::fromUtf8(question[index]), vbui::vbYesNo | vbui::vbQuestion, QStringLiteral("確認")) !=
        vbui::vbYes)
        return;
    const int from = 1 - index;
    // The other side as it stands on the page, cells typed since the show included.
    SoilWork[from] = readSide(from);
    SoilWork[from].cohesionRefLevel = valueOf(RefHeightBox(from));
    ZFLG_Doso(static_cast<int16_t>(index)).EndEdit();
    SoilWork[index] = SoilWork[from];
    FillSoilGrid(ZFLG_Doso(static_cast<int16_t>(index)), SoilWork[index]);
    vbui::TextBox& box = RefHeightBox(index);
    box.setText(QString::fromStdString(FormatPattern(SoilWork[index].cohesionRefLevel, kRefHeightPattern)));
    KeepAcceptedText(box);
    SoilWork[index].cohesionRefLevel = valueOf(box);
}

void Page7::RefHeight_Change(int side) {
    if (editGuard_) return;
    SoilWork[side].cohesionRefLevel = valueOf(RefHeightBox(side));
}

void Page7::RefHeight_LostFocus(int side) {
    vbui::TextBox& box = RefHeightBox(side);
    editGuard_ = true;
    GridContext ctx = context();
    LeaveBox(Page7Boxes(), ctx, side == 0 ? "txt_gm10" : "txt_gm16", kRefHeightIndex);
    editGuard_ = false;
    // What is stored is what the box shows, as on every other page.
    SoilWork[side].cohesionRefLevel = valueOf(box);
}

void Page7::ShowHintSoil(int index, int textBox, int) {
    if (textBox == 1) ShowGuide(host_.GuidePanel(), GuideOf(Page7Boxes(), "txt_gm10", index));
}

void Page7::wire() {
    QObject* ctx = &context_;
    for (int side = 0; side < 2; ++side) {
        vbui::ControlArray<vbui::TextBox>& boxes = side == 0 ? txt_gm10 : txt_gm16;
        boxes.connect(&vbui::TextBox::Change, ctx, [this, side](int16_t i) {
            if (i == kRefHeightIndex) RefHeight_Change(side);
        });
        boxes.connect(&vbui::TextBox::GotFocus, ctx, [this, &boxes](int16_t i) {
            boxes(i).SelectAll();
            ShowHintSoil(i, 1, 0);
        });
        boxes.connect(&vbui::TextBox::MouseMove, ctx, [this](int16_t i, int, int, int, int) { ShowHintSoil(i, 1, 0); });
        boxes.connect(&vbui::TextBox::LostFocus, ctx, [this, side](int16_t i) {
            if (i == kRefHeightIndex) RefHeight_LostFocus(side);
        });
    }
    cmd_gm17.connect(&vbui::CommandButton::Click, ctx, [this](int16_t i) { cmd_gm17_Click(i); });
}

}  // namespace qpx::pages
