// Page 4's shape tab: its binding table, the rules of the shape type and the handlers of its
// boxes, and what the shape check reads from the tab.
#include "Page4.h"

#include "VbNumber.h"
#include "focus_events.h"

namespace qpx::pages {

namespace {

FieldRef f(double& v) { return &v; }

constexpr const char* kDimGuide = "各部の寸法を入力します。";
constexpr const char* kWeightGuide = "単位体積重量(kN/m3)を入力します。";
constexpr const char* kRebarGuide = "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します。";

Binding number(int i, FieldOf field, const char* shown, const char* leave, const char* guide) {
    return {Kind::TextBox, "txt_gm7", {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number,
            {}, leave, {guide}};
}
Binding dim(int i, int element) {
    return number(i, [element](ProjectData& d) { return f(d.CurtainDim[static_cast<size_t>(element)]); }, "##0.000",
                  "0.000", kDimGuide);
}

}  // namespace

const std::vector<Binding>& Page4ShapeRows() {
    static const std::vector<Binding> rows = {
        dim(0, 0), dim(1, 1), dim(2, 2), dim(3, 3), dim(4, 4), dim(5, 5),
        number(13, [](ProjectData& d) { return f(d.CurtainPileOffset); }, "##0.000", "0.000", nullptr),
        dim(14, 6),
        number(6, [](ProjectData& d) { return f(d.CurtainUnitWeight[0]); }, "##0.000", "0.000", kWeightGuide),
        number(7, [](ProjectData& d) { return f(d.CurtainUnitWeight[1]); }, "##0.000", "0.000", kWeightGuide),
        number(8, [](ProjectData& d) { return f(d.CurtainRebar.pitch); }, "##0.0", "0.0", kRebarGuide),
        number(9, [](ProjectData& d) { return f(d.CurtainRebar.allowStress); }, "##0.0", "0.0", kRebarGuide),
        number(10, [](ProjectData& d) { return f(d.CurtainRebar.cover); }, "##0.0", "0.0", kRebarGuide),
        number(11, [](ProjectData& d) { return f(d.CurtainRebar.yieldStrength); }, "##0.0", "0.0",
               "使用鉄筋の引張降伏強度の特性値fyk(N/mm2)を入力します。"),
        number(12, [](ProjectData& d) { return f(d.CurtainRebar.tensileStrength); }, "##0.0", "0.0",
               "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します。"),
        // Types 1-4 turn on their own button, any other code the last one; the store writes 5
        // unless one of the first four is on.
        {Kind::Options, "opt_gm7", {0, 1, 2, 3, 4}, [](ProjectData& d) -> FieldRef { return &d.CurtainType; },
         Shown::OnWhenEqElseLast, nullptr, Stored::Code, Compared::Code, {1, 2, 3, 4, 5}, nullptr,
         {"形状タイプを指定します。type-1の場合、寸法ｄを自動計算します。"}},
    };
    return rows;
}

std::array<ShapeBoxState, 7> ShapeBoxesEnabled(int type) {
    if (type < 1 || type > 4) type = 5;
    const bool t1 = type == 1, t2 = type == 2, t3 = type == 3, t4 = type == 4, t5 = type == 5;
    return {{
        {0, 0, true},                      // a
        {1, 1, !t3},                       // b
        {2, 2, true},                      // c
        {3, 3, t2 || t4 || t5},            // d
        {4, 4, t2 || t4 || t5},            // e
        {5, 5, t1 || t4 || t5},            // n or f
        {14, 15, t5},                      // g
    }};
}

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
