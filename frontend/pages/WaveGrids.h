// The wave grids of pages 2 and 4 and the one vocabulary they share: what each column holds,
// its heading, display pattern, choice list and code texts, its guidance sentence, and which
// choice locks which cell of a row.
//
// Page 2 edits the wave data of the four tide levels (ZFLG_WV1 for the Goda formula, ZFLG_WV2
// for Kuroda/Hiroi); page 4's limit-state tab the serviceability waves of the same four tide
// levels (ZFLG_CWsg) and the fatigue waves by wave-height rank (ZFLG_CWhg). Every grid has a
// Goda and a Kuroda/Hiroi column set, set 0 and any other set number.
//
// Fill and read are pure functions between a working copy and the grid's texts, so that the
// change detection reads a grid exactly as the store does.
#pragma once

#include "ProjectData.h"
#include "WaveLayouts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vbui {
class Panel;
class ZorGrid;
}  // namespace vbui

namespace qpx::pages {

// Page 2's working copy of the per-tide-level wave arrays (WaveWork); elements 0-3 are used.
struct WaveWorkRec {
    TideArray<double> SigWaveHeight{};
    TideArray<double> DesignWaveHeight{};
    TideArray<double> WavePeriod{};
    TideArray<double> WaveLength{};
    TideArray<double> IncidentAngle{};
    TideArray<double> BreakingDepthLevel{};
    TideArray<i16> WaveLengthMode{};
    TideArray<i16> TroughCheck{};
    TideArray<i16> UpliftMode{};
    TideArray<i16> BreakingEffect{};
    bool operator==(const WaveWorkRec&) const = default;
};

// Tide levels 0-3 of the wave arrays between the model and WaveWork; element 4 is left alone.
void CopyWavesToWork(const ProjectData& d, WaveWorkRec& w);
void CopyWavesToModel(const WaveWorkRec& w, ProjectData& d);

WaveRowFields RowOf(WaveWorkRec& w, int tide);

// The column's heading, pattern, list, guidance (the design height's depends on the set).
QString ColumnHeader(WaveQty q);
QString ColumnGuide(WaveQty q, bool goda);
// A cell's text for a field's value, and the field's value for a cell's text: numbers by the
// number rule (an occurrence rounded half to even, beyond the 32-bit range the nearer end),
// a code 1 exactly for its code-1 text, 2 for any other text, the empty text included.
QString CellText(WaveQty q, const WaveRowFields& f);
void ReadCell(WaveQty q, const QString& text, WaveRowFields& f);

// Lays the grid out for its layout (cleared first); panel shows the columns' guidance.
void SetUpWaveGrid(vbui::ZorGrid& g, const WaveGridLayout& layout, vbui::Panel& panel);

// Grid content as the read routines see it: the text of cell (row, column).
using CellAt = std::function<QString(int row, int col)>;
// The content of a grid, any open cell edit ended first.
CellAt CellsOf(vbui::ZorGrid& g);

// The tab-joined texts of the data rows 1.., column 0 first.
std::vector<QString> WaveGridRows(int set, const TideArray<double>& tideLevel, const WaveWorkRec& w);
std::vector<QString> LimitWaveGridRows(int set, const TideArray<double>& tideLevel, const LimitWaveRec& w);
std::vector<QString> FatigueWaveGridRows(int set, const FatigueWaveRec& w);

// Reads the grid's data rows into the working copy. Only the fields of the layout's columns
// change; the tide level column is not read; element 4 of a tide array is never touched.
void ReadWaveRows(int set, const CellAt& cell, WaveWorkRec& w);
void ReadLimitWaveRows(int set, const CellAt& cell, LimitWaveRec& w);
// The rank count is the number of rows from row 1 whose HD cell is not empty (blanks count as
// filled); ranks at and beyond it keep their values.
void ReadFatigueWaveRows(int set, const CellAt& cell, FatigueWaveRec& w);

// Writes the rows into the grid, one whole row at a time.
void FillRows(vbui::ZorGrid& g, const std::vector<QString>& rows);

// Which of the model's wave blocks a grid shows: the tide levels of page 2, the serviceability
// tide levels or the fatigue ranks of page 4.
enum class WaveBlock { TideLevels, Serviceability, Fatigue };
// Tells the grid (laid out for the layout) what its typed cells are judged by: the model's field
// of each cell (the writer's room), what a 0 of the hb level means, how a rank of fewer than
// 1,000 waves is entered, and which tide rows are not studied (free to be emptied).
void NoteWaveGrid(vbui::ZorGrid& g, const WaveGridLayout& layout, const ProjectData& model, WaveBlock block);

}  // namespace qpx::pages
