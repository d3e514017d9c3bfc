// The soil-layer grids of page 7, ZFLG_Doso(0) for the front pile side and ZFLG_Doso(1) for the
// rear pile side: one row per layer from the top down, with its top level, the cohesion C0 at
// the reference height and its gradient k, how skin friction acts on it, the method of its
// subgrade reaction Kh, its N value, and Kh or E0 where the method takes them as given.
//
// A grid offers 16 layer rows, the room of a soil record, with 15 in view and the last reached
// by scrolling: a side of 16 layers from a project file is shown and kept whole (the input
// checks refuse it before a save or a run).
//
// The fill and the read are pure functions over the cell texts, so that the change detection
// reads a grid exactly as the store does.
#pragma once

#include "ProjectData.h"

#include "zorgrid.h"

#include <QStringList>

#include <array>
#include <vector>

namespace vbui {
class Panel;
}

namespace qpx::pages {

inline constexpr int kSoilCols = 9;
inline constexpr int kSoilRowsInView = 15;
inline constexpr int kLevelCol = 1, kFrictionCol = 4, kMethodCol = 5, kKhCol = 7, kE0Col = 8;

// The friction texts of codes 1 to 5, in code order.
const std::array<const char*, 5>& FrictionTexts();

// The nine cell texts of each of the 16 layer rows as the fill writes them: the layers of the
// record, then empty rows. A friction code outside 1-5 leaves its cell empty.
std::vector<QStringList> SoilRowsOf(const SoilProfileRec& rec);

// What the read makes of the nine cell texts of each layer row, over the record before: the
// layers up to the first row whose level cell is empty (a level of blanks is filled), numbers
// by the number rule, the friction code from its exact text (any other text, the empty one
// included, keeps the slot's code), the K method rounded half to even and saturated to 16 bits.
// Slots beyond the count and the reference height stay as they were.
SoilProfileRec ReadSoilRows(const std::vector<QStringList>& rows, const SoilProfileRec& before);

// Builds a grid from nothing: headings, formats, lists, guidance, the lock rules of Kh and E0.
void SetupSoilGrid(vbui::ZorGrid& grid, vbui::Panel& guidePanel);
void FillSoilGrid(vbui::ZorGrid& grid, const SoilProfileRec& rec);
// Tells the grid of side (0 front pile, 1 rear pile) that its typed cells are judged by the
// writer's room for the model's field, and names the side in its messages.
void NoteSoilGrid(vbui::ZorGrid& grid, int side, const ProjectData& model);
// Ends an open cell edit first, then reads the layer rows as ReadSoilRows does.
SoilProfileRec ReadSoilGrid(vbui::ZorGrid& grid, const SoilProfileRec& before);

}  // namespace qpx::pages
