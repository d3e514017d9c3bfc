// The section view of page 9: the section set up from the project data when the page is
// shown, and drawn again on every paint of its picture box.
#include "frmMain.h"

#include "Dan_draw_paint.h"

namespace qpx {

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
