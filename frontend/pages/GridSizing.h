// The size of a grid that shows some of its rows and scrolls to the rest.
#pragma once

namespace vbui {
class ZorGrid;
}

namespace qpx::pages {

// Sizes g to its columns and to rows 0 .. rowsShown - 1, each plus marginTwips, and adds room
// for a vertical scroll bar that is always there, so that the rows below stay reachable.
void FitScrollingGrid(vbui::ZorGrid& g, int rowsShown, int marginTwips);

}  // namespace qpx::pages
