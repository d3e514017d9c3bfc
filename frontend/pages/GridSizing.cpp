// Fitting a scrolling grid to the rows it shows, its scroll bar and frame included.
#include "GridSizing.h"

#include "zorgrid.h"

#include <QStyle>
#include <QTableWidget>

namespace qpx::pages {

void FitScrollingGrid(vbui::ZorGrid& g, int rowsShown, int marginTwips) {
    g.SizeToContent(rowsShown, marginTwips);
    const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int edges = 2 * g.table()->frameWidth();
    g.setFixedSize(g.width() + bar + edges, g.height() + edges);
    g.table()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g.table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace qpx::pages
