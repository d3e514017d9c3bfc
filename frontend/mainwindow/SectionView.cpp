// The section view of page 9: the section set up from the project data when the page is
// shown, drawn again on every paint of its picture box, and looked at closely with the mouse
// (zoom in and out on a dragged rectangle), the four arrows around the picture (pan) and the
// whole-section button.
#include "frmMain.h"

#include "Dan_draw_paint.h"

#include "focus_events.h"
#include "screen.h"

namespace qpx {

namespace {

// The rubber band: a 1-pixel solid outline in white, XORed into the picture so that drawing it
// again removes it. The painter leaves its own pen state behind, so the band sets all of it.
void xor_band(vbui::Canvas& c, const section_mouse::Action& a) {
    c.setDrawWidth(1);
    c.setDrawStyle(vbui::LineStyle::Solid);
    c.setDrawMode(vbui::DrawMode::Xor);
    c.setForeColor(15);
    c.Box(a.xa, a.ya, a.xb, a.yb, 15);
}

}  // namespace

void frmMain::buildSectionView(QWidget* page) {
    auto px = [](int twips) { return vbui::twipsToPixels(twips); };
    // The two bars lie under the picture, which leaves only their arrows visible: four arrow
    // buttons framing the picture. Each arrow pans one step and the bar returns to 0.
    hsb_gm12 = new vbui::ScrollBar(Qt::Horizontal, page);
    hsb_gm12->setObjectName(QStringLiteral("hsb_gm12"));
    hsb_gm12->setGeometry(px(840), px(660), px(7575), px(5775));
    vsb_gm12 = new vbui::ScrollBar(Qt::Vertical, page);
    vsb_gm12->setObjectName(QStringLiteral("vsb_gm12"));
    vsb_gm12->setGeometry(px(1080), px(420), px(7095), px(6255));
    for (vbui::ScrollBar* bar : {hsb_gm12, vsb_gm12}) {
        bar->setLimits(-100, 100, 10, 10);
        bar->setValue(0);
    }
    connect(hsb_gm12, &vbui::ScrollBar::Change, this, &frmMain::hsb_gm12_Change);
    connect(vsb_gm12, &vbui::ScrollBar::Change, this, &frmMain::vsb_gm12_Change);

    auto* pic = pic_gm12.add(0, new vbui::PictureBox(page));
    pic->setGeometry(px(1080), px(660), px(7095), px(5775));
    pic->raise();
    pic_gm12.connect(&vbui::PictureBox::Paint, this, [this](int16_t) { pic_gm12_Paint(); });
    pic_gm12.connect(&vbui::PictureBox::MouseDown, this,
                     [this](int16_t i, int b, int sh, double x, double y) { pic_gm12_MouseDown(i, b, sh, x, y); });
    pic_gm12.connect(&vbui::PictureBox::MouseMove, this,
                     [this](int16_t i, int b, int sh, double x, double y) { pic_gm12_MouseMove(i, b, sh, x, y); });

    const char* captions[] = {"拡  大", "縮  小"};
    for (int16_t i = 0; i < 2; ++i) {
        auto* o = opt_gm12.add(i, new vbui::OptionButton(QString::fromUtf8(captions[i]), page));
        o->setGeometry(px(9540), px(2160 + 720 * i), px(915), px(495));
    }
    opt_gm12.connect(&vbui::OptionButton::Click, this, [this](int16_t i) { opt_gm12_Click(i); });
    opt_gm12.connect(&vbui::OptionButton::MouseMove, this, [this](int16_t i, int, int, int, int) { opt_gm12_MouseMove(i); });
    auto* whole = cmd_gm12.add(0, new vbui::CommandButton(QStringLiteral("全  体"), page));
    whole->setGeometry(px(9540), px(3600), px(915), px(495));
    cmd_gm12.connect(&vbui::CommandButton::Click, this, [this](int16_t i) { cmd_gm12_Click(i); });
    cmd_gm12.connect(&vbui::CommandButton::MouseMove, this, [this](int16_t i, int, int, int, int) { cmd_gm12_MouseMove(i); });
}

void frmMain::DrawSection() {
    vbui::Canvas& c = pic_gm12(0).canvas();
    const Dan_draw::PictureScale pic{0, 0, static_cast<double>(c.ScaleWidth()), static_cast<double>(c.ScaleHeight())};
    Dan_draw::DrawSection(project_, pic, section_, view_);
}

void frmMain::pic_gm12_Paint() {
    vbui::Canvas& c = pic_gm12(0).canvas();
    c.Cls();
    Dan_draw::PaintSection(c, section_, view_, project_, state_.PreviewCharWidth);
}

// Runs the event through the mouse state machine, keeps its new state in the form's members
// and carries out its actions in order on the view and the picture.
void frmMain::sectionMouse(const section_mouse::Event& e) {
    const section_mouse::State now{Disp_mode, Mouse_sw, Mouse_xa, Mouse_ya, Mouse_xb, Mouse_yb, Mouse_kx, Mouse_ky};
    const section_mouse::Result r = section_mouse::Step(now, view_, e);
    Disp_mode = r.next.Disp_mode;
    Mouse_sw = r.next.Mouse_sw;
    Mouse_xa = r.next.Mouse_xa, Mouse_ya = r.next.Mouse_ya;
    Mouse_xb = r.next.Mouse_xb, Mouse_yb = r.next.Mouse_yb;
    Mouse_kx = r.next.Mouse_kx, Mouse_ky = r.next.Mouse_ky;
    vbui::PictureBox& pic = pic_gm12(0);
    for (const section_mouse::Action& a : r.actions) {
        using A = section_mouse::Action;
        switch (a.kind) {
        case A::DrawBand:
            xor_band(pic.canvas(), a);
            pic.update();
            break;
        case A::ZoomIn:
            if (Dan_draw::ZoomIn(view_, a.xa, a.ya, a.xb, a.yb)) pic.Refresh();
            break;
        case A::ZoomOut:
            if (Dan_draw::ZoomOut(view_, a.xa, a.ya, a.xb, a.yb)) pic.Refresh();
            break;
        case A::Pan:
            if (Dan_draw::Pan(view_, a.direction)) pic.Refresh();
            break;
        case A::Whole:
            Dan_draw::WholeSection(section_, view_);
            pic.Refresh();
            clearZoomOptions();
            break;
        }
    }
}

void frmMain::clearZoomOptions() {
    // Turning the options off from the program is no focus move of the user's.
    vbui::SuppressFocusEvents quiet;
    opt_gm12(0).setValue(false);
    opt_gm12(1).setValue(false);
}

void frmMain::pic_gm12_MouseDown(int, int button, int, double x, double y) {
    sectionMouse({section_mouse::Event::MouseDown, button, x, y});
}

void frmMain::pic_gm12_MouseMove(int, int, int, double x, double y) {
    sectionMouse({section_mouse::Event::MouseMove, 0, x, y});
}

void frmMain::scrollBarChanged(vbui::ScrollBar& bar, bool horizontal) {
    const int v = bar.Value();
    if (v == 0) return;  // also the bar's own return to 0 below
    section_mouse::Event e{section_mouse::Event::Arrow};
    e.horizontal = horizontal;
    e.value = v;
    sectionMouse(e);
    bar.setValue(0);
}

void frmMain::hsb_gm12_Change() { scrollBarChanged(*hsb_gm12, true); }
void frmMain::vsb_gm12_Change() { scrollBarChanged(*vsb_gm12, false); }

void frmMain::opt_gm12_Click(int) {
    section_mouse::Event e{section_mouse::Event::Option};
    e.zoomIn = opt_gm12(0).Value();
    e.zoomOut = opt_gm12(1).Value();
    sectionMouse(e);
}

void frmMain::cmd_gm12_Click(int) { sectionMouse({section_mouse::Event::WholeSection}); }

void frmMain::opt_gm12_MouseMove(int index) {
    GuidePanel().setText(index == 0 ? QStringLiteral("指定領域を拡大します。") : QStringLiteral("指定領域に縮小します。"));
}

void frmMain::cmd_gm12_MouseMove(int) { GuidePanel().setText(QStringLiteral("断面全体を表示します。")); }

}  // namespace qpx
