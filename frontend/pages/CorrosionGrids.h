// The corrosion grids of page 1, ZFLG_Fsk(0) for the front pile and ZFLG_Fsk(1) for the rear
// pile: each edits one element of CorrosionTable, the ranges from the top down with the upper
// level (elevation, m) and the corrosion rate (mm/year) of each.
//
// A grid offers 9 ranges, the room of CorrosionTable, with the first 5 in view and the rest
// reached by scrolling: a project file (an old one converted, say) may hold more than 5, and
// showing and committing the page must not drop any of them.
#pragma once

#include "Binding.h"

namespace qpx::pages {

inline constexpr int kCorrosionRowsInView = 5;

// Sets both grids up and fills them from CorrosionTable.
void LoadCorrosionGrids(GridContext& ctx);
// Reads both grids into CorrosionTable: the count of filled rows, and for each counted row the
// level and the rate by the number rule (an empty cell reads 0). Ranges beyond the new count
// keep their old values. An open cell edit is ended first.
void StoreCorrosionGrids(GridContext& ctx);
// Whether the store would change CorrosionTable.
bool CorrosionGridsDiffer(GridContext& ctx);

// What one grid would store into its table (ranges beyond the count as they were).
CorrosionTableRec ReadCorrosionGrid(vbui::ZorGrid& grid, const CorrosionTableRec& before);

GridRoutines CorrosionGridRoutines();

}  // namespace qpx::pages
