// The section view of page 9: the section set up from the project data when the page is
// shown, and drawn again on every paint of its picture box.
#include "frmMain.h"

#include "Dan_draw_paint.h"

#include "screen.h"

namespace qpx {

void frmMain::buildSectionView(QWidget* page) {
    // Only what the page switch touches; the section view's own controls come with its drawing.
    auto px = [](int twips) { return vbui::twipsToPixels(twips); };
    auto* pic = pic_gm12.add(0, new vbui::PictureBox(page));
    pic->setGeometry(px(1080), px(660), px(7095), px(5775));
    pic_gm12.connect(&vbui::PictureBox::Paint, this, [this](int16_t) { pic_gm12_Paint(); });
    const char* captions[] = {"拡  大", "縮  小"};
    for (int16_t i = 0; i < 2; ++i) {
        auto* o = opt_gm12.add(i, new vbui::OptionButton(QString::fromUtf8(captions[i]), page));
        o->setGeometry(px(9540), px(2160 + 720 * i), px(915), px(495));
    }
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

}  // namespace qpx
