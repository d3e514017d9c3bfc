// Setting up, filling and reading back the corrosion grids of page 1.
#include "CorrosionGrids.h"

#include "GridSizing.h"

#include "Binding.h"
#include "File_io.h"
#include "VbNumber.h"

#include <QTableWidget>

#include <algorithm>

namespace qpx::pages {

namespace {

QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }

// The rows the project file keeps, and more only for the ranges of a file that holds more (shown
// so that none is lost; saving refuses them until the user has removed them).
void setUp(vbui::ZorGrid& g, vbui::Panel& panel, int count) {
    g.setRedraw(false);
    g.Clear();
    g.setRows(1 + std::clamp(count, File_io::kWriteCorrosionRanges, kCorrosionRangeRoom));
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setCell(0, 0, QStringLiteral("No"));
    g.setCell(0, 1, QStringLiteral("範囲上限  (標高)"));
    g.setCell(0, 2, QStringLiteral("腐食速度(mm/年)"));
    g.setRowHeight(0, 600);
    g.setColWidth(0, 400);
    g.setColWidth(1, 900);
    g.setColWidth(2, 900);
    g.setColGuide(1, QString::fromUtf8(kCorrosionGuide));
    g.setColNumbers(1, vbui::zgReal);
    g.setColNumbers(2, vbui::zgReal);
    g.setListEnd(vbui::zgAnyCell);
    g.setGuidePanel(&panel);
    g.setGridName(QStringLiteral("FUSHOKU"));
    // The scroll bar reaches the ranges below the five in view.
    FitScrollingGrid(g, 1 + kCorrosionRowsInView, 100);
}

void fill(vbui::ZorGrid& g, const CorrosionTableRec& t) {
    const int n = std::clamp<int>(t.count, 0, kCorrosionRangeRoom);
    for (int i = 0; i < n; ++i)
        g.setRowText(i + 1, fmt(i + 1, "0") + '\t' + fmt(t.upper[i], "0.000") + '\t' + fmt(t.rate[i], "0.000"));
}

double number(const vbui::ZorGrid& g, int r, int c) { return TypedValue(g.Cell(r, c)); }

}  // namespace

void LoadCorrosionGrids(GridContext& ctx) {
    auto& grids = ctx.controls.grids("ZFLG_Fsk");
    for (int16_t s = 0; s < 2; ++s) {
        vbui::ZorGrid& g = grids(s);
        setUp(g, ctx.guidePanel, ctx.model.CorrosionTable[s].count);
        fill(g, ctx.model.CorrosionTable[s]);
        SetRowCaption(g, s == 0 ? "前杭側 " : "後杭側 ");
        SetCellField(g, ctx.model, [s](ProjectData& probe, int r, int c) -> std::optional<FieldRef> {
            const int i = r - 1;
            if (i < 0 || i >= File_io::kWriteCorrosionRanges || (c != 1 && c != 2)) return std::nullopt;
            // The range is written once it is in the list.
            CorrosionTableRec& t = probe.CorrosionTable[s];
            t.count = static_cast<i16>(std::max<int>(t.count, i + 1));
            return c == 1 ? FieldRef(&t.upper[i]) : FieldRef(&t.rate[i]);
        });
        g.table()->scrollToTop();
        g.setRedraw(true);
    }
}

CorrosionTableRec ReadCorrosionGrid(vbui::ZorGrid& grid, const CorrosionTableRec& before) {
    grid.EndEdit();
    CorrosionTableRec t = before;
    t.count = static_cast<i16>(std::min(grid.FilledRows(), kCorrosionRangeRoom));
    for (int r = grid.FixedRows(); r < grid.FixedRows() + t.count; ++r) {
        const int i = r - grid.FixedRows();
        t.upper[i] = number(grid, r, 1);
        t.rate[i] = number(grid, r, 2);
    }
    return t;
}

void StoreCorrosionGrids(GridContext& ctx) {
    auto& grids = ctx.controls.grids("ZFLG_Fsk");
    for (int16_t s = 0; s < 2; ++s) ctx.model.CorrosionTable[s] = ReadCorrosionGrid(grids(s), ctx.model.CorrosionTable[s]);
}

bool CorrosionGridsDiffer(GridContext& ctx) {
    auto& grids = ctx.controls.grids("ZFLG_Fsk");
    bool differs = false;
    for (int16_t s = 0; s < 2; ++s)
        differs = !(ReadCorrosionGrid(grids(s), ctx.model.CorrosionTable[s]) == ctx.model.CorrosionTable[s]) || differs;
    return differs;
}

GridRoutines CorrosionGridRoutines() { return {LoadCorrosionGrids, CorrosionGridsDiffer, StoreCorrosionGrids}; }

}  // namespace qpx::pages
