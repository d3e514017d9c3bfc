// Page 4's shape tab: the rules of the shape type, the handlers of its boxes, and what the shape
// check reads from the tab.
#include "Page4.h"

#include "VbNumber.h"
#include "focus_events.h"

namespace qpx::pages {

const char* SixthDimensionCaption(int type) { return type == 4 || type < 1 || type > 4 ? "ｆ" : "ｎ"; }

int Page4::ShapeType() const {
    for (int16_t i = 0; i < 4; ++i)
        if (opt_gm7(i).Value()) return i + 1;
    return 5;
}

void Page4::opt_gm7_Click(int) {
    // Acts whatever EditGuard holds: the enabled boxes must always follow the type. Disabling
    // the box that has the focus must not raise its focus events.
    vbui::SuppressFocusEvents quiet;
    const int type = ShapeType();
    for (const ShapeBoxState& s : ShapeBoxesEnabled(type)) {
        txt_gm7(static_cast<int16_t>(s.box)).setEnabled(s.enabled);
        lbl_gm7(static_cast<int16_t>(s.label)).setEnabled(s.enabled);
    }
    lbl_gm7(5).setCaption(QString::fromUtf8(SixthDimensionCaption(type)));
    img_gm7(0).setPicture(typePictures_[static_cast<size_t>(type - 1)]);
    shownPicture_ = type;
}

void Page4::txt_gm7_LostFocus(int index) {
    i16& guard = host_.EditGuardFlag();
    guard = 1;
    GridContext ctx = context();
    LeaveBox(Page4ShapeRows(), ctx, "txt_gm7", index);
    guard = 0;
}

void Page4::ShowHintGm7(int index, int textBox, int option) {
    const char* sentence = nullptr;
    if (textBox == 1) sentence = GuideOf(Page4ShapeRows(), "txt_gm7", index);
    else if (option == 1) sentence = GuideOf(Page4ShapeRows(), "opt_gm7", index);
    ShowGuide(host_.GuidePanel(), sentence);
}

CurtainInput Page4::ShapeInput() const {
    auto value = [this](int i) { return TypedValue(txt_gm7(static_cast<int16_t>(i)).Text()); };
    CurtainInput in;
    in.type = ShapeType();
    in.a = value(0), in.b = value(1), in.c = value(2), in.d = value(3), in.e = value(4), in.n = value(5);
    in.g = value(14);
    in.p = value(13);
    const ProjectData& d = host_.Project();
    in.pileDiameter = d.PileDiameter[0];
    in.pileThickness = d.PileThickness1[0];
    return in;
}

}  // namespace qpx::pages
