// The outline preview of page 3: the page's working copy of the outline drawn into its picture,
// when the page is shown and after every edit of a point.
#include "frmMain.h"

#include "OutlinePreview.h"
#include "Page3.h"

#include <algorithm>
#include <span>

namespace qpx {

void frmMain::DrawSuperstructurePreview() {
    auto* page = dynamic_cast<pages::Page3*>(&Branch(3));
    if (!page) return;
    const pages::PointWorkRec& w = page->PointWork;
    const size_t n = static_cast<size_t>(std::clamp<int>(w.count, 0, kSuperPointRoom));
    vbui::PictureBox& pic = page->pic_gm6(0);
    DrawOutlinePreview(pic.canvas(), std::span(w.X).first(n), std::span(w.Y).first(n), state_.PreviewFontSize,
                       state_.PreviewCharWidth);
    pic.update();
}

}  // namespace qpx
