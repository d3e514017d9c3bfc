// The shape check of page 4: the curtain plate of the type and dimensions as typed on the page,
// drawn into the picture of the tab "形状チェック" each time that tab is selected.
#include "frmMain.h"

#include "CurtainPlate.h"
#include "Page4.h"

namespace qpx {

void frmMain::DrawCurtainPlate() {
    auto* page = dynamic_cast<pages::Page4*>(&Branch(4));
    if (!page) return;
    vbui::PictureBox& pic = page->pic_gm13(0);
    // The drawing keeps the outline's extents to itself: the section view's window is its own.
    qpx::DrawCurtainPlate(pic.canvas(), page->ShapeInput(), state_.PreviewFontSize, state_.PreviewCharWidth);
    pic.update();
}

}  // namespace qpx
