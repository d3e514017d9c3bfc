// The point grid of page 3, ZFLG_Jbk: the superstructure's outline as a list of corner points,
// X and Y in metres, entered clockwise from the point [Xmin, Ymin], and the page's working copy
// of the outline that the grid is filled from and read into.
//
// The grid offers 51 point rows, the room of the outline in the project model, with 20 in view
// and the rest reached by scrolling: an outline of 51 points from a project file is shown and
// kept whole. (Saving or running refuses more than 50, the room of the project file.)
#pragma once

#include "ProjectData.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace vbui {
class Panel;
class ZorGrid;
}  // namespace vbui

namespace qpx::pages {

inline constexpr const char* kPointGuide =
    "上部工構成点座標を入力します。開始点は必ず[Xmin,Ymin]の点を指定し、右回りで入力します。（最大２０点）";
inline constexpr int kPointRowsInView = 20;

// The working copy of the outline, laid out as SuperPointCount, SuperPointX and SuperPointY.
// Elements at and above the count are not in use and keep what an earlier edit left there.
struct PointWorkRec {
    i16 count = 0;                                 // points in use
    std::array<double, kSuperPointRoom> X{};       // m
    std::array<double, kSuperPointRoom> Y{};       // m (elevation)
};

// The model's outline as the page works on it; a count outside 0..room (a damaged file) is
// taken as the nearer end.
PointWorkRec PointWorkFrom(const ProjectData& d, const PointWorkRec& before);
// Whether storing w would change the model's outline: the count, and X and Y of the points in use.
bool PointWorkDiffers(const PointWorkRec& w, const ProjectData& d);
// The count and the points in use into the model; the model's points above the count stay.
void StorePointWork(const PointWorkRec& w, ProjectData& d);

// The point-count rule over the X and Y texts of the data rows, from row 1 down: the points are
// the rows before the first empty X cell (rows below a gap do not count), at most the room;
// X and Y are read by the number rule (an empty Y, or letters, read 0). Elements above the new
// count keep their values from before.
PointWorkRec ReadPointRows(const std::vector<std::pair<QString, QString>>& rows, const PointWorkRec& before);

// Lays the grid out: the heading row with "X(m)" and "Y(m)", the number column, 51 point rows,
// the column formats and guidance, the guidance panel, the name; empty.
void SetupPointGrid(vbui::ZorGrid& g, vbui::Panel& guidePanel);
// Tells the grid where its cells are kept in the model, so that a typed value its field of the
// calculation input cannot hold is refused like any other grid's.
void NotePointGrid(vbui::ZorGrid& g, const ProjectData& model);
// Sets the grid up and writes the points of w, numbered from 1, with three decimals.
void FillPointGrid(vbui::ZorGrid& g, vbui::Panel& guidePanel, const PointWorkRec& w);
// Reads the grid's cells by the point-count rule. The grid's change handler calls it after a
// user's edit has reached its cell; the commit ends an open cell edit, which raises that handler.
PointWorkRec ReadPointGrid(const vbui::ZorGrid& g, const PointWorkRec& before);

}  // namespace qpx::pages
