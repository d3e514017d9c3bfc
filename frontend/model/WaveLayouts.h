// The wave grids' layouts per formula: which quantity each column of page 2's tide grid and of
// page 4's serviceability and fatigue grids holds, under Goda's formula (set 0) and under
// Kuroda/Hiroi's (any other set). The grids are laid out from these, and the check before a run
// finds from them the cell that shows a value: the columns differ by formula, and a quantity one
// formula reads may have no column under the other.
#pragma once

#include "ProjectData.h"

#include <vector>

namespace qpx::pages {

// What a column holds.
enum class WaveQty {
    Breaking,      // code: 1 "受けず" (highest wave not affected by breaking), 2 "受ける"
    SigHeight,     // H1/3, m
    DesignHeight,  // HD, m
    LengthMode,    // code: 1 "Ｔ→Ｌ" (L from T and the depth), 2 "直接入力"
    Period,        // T, s
    Length,        // L, m
    Angle,         // corrected angle of incidence β, degrees
    Trough,        // code: 1 "検討する", 2 "検討せず"
    Uplift,        // code: 1 "考慮する", 2 "考慮せず"
    HbLevel,       // ground level at hb, m
    Occurrences,   // occurrences of the rank's wave, thousands (whole number)
};

// The fields of one grid row in a working copy; nullptr where the copy has no such field.
struct WaveRowFields {
    i16* breaking = nullptr;
    double* sigHeight = nullptr;
    double* designHeight = nullptr;
    i16* lengthMode = nullptr;
    double* period = nullptr;
    double* length = nullptr;
    double* angle = nullptr;
    i16* trough = nullptr;
    i16* uplift = nullptr;
    double* hbLevel = nullptr;
    i32* occurrences = nullptr;
};

// The fields of row (tide level) t of a record that keeps the tides' waves under the model's
// names: the model itself, or a page's working copy of it.
template <class Tides>
WaveRowFields TideRowOf(Tides& w, int tide) {
    WaveRowFields f;
    f.breaking = &w.BreakingEffect[tide];
    f.sigHeight = &w.SigWaveHeight[tide];
    f.designHeight = &w.DesignWaveHeight[tide];
    f.lengthMode = &w.WaveLengthMode[tide];
    f.period = &w.WavePeriod[tide];
    f.length = &w.WaveLength[tide];
    f.angle = &w.IncidentAngle[tide];
    f.trough = &w.TroughCheck[tide];
    f.uplift = &w.UpliftMode[tide];
    f.hbLevel = &w.BreakingDepthLevel[tide];
    return f;
}

// The fields of the model's own tide arrays of row (tide level) t.
WaveRowFields RowOf(ProjectData& d, int tide);
WaveRowFields RowOf(LimitWaveRec& w, int tide);
WaveRowFields RowOf(FatigueWaveRec& w, int rank);

// A grid's layout: the fixed columns before the data (the tide name and level, or one empty
// column) and the quantity of each later column.
struct WaveGridLayout {
    const char* name;
    int dataRows;      // rows below the heading row
    int rowsInView;    // data rows in view; the rest are reached by scrolling
    int dataRowTwips;  // height of a data row; 0 the grid's standard height
    int fixedCols;     // 2: tide name and tide level; 1: an empty column
    bool goda;
    std::vector<WaveQty> columns;  // column fixedCols + k holds columns[k]
    int columnOf(WaveQty q) const;  // -1 when the layout has no such column
};

inline constexpr int kTideRows = 4;
// The fatigue grid offers every rank the block has room for; the page was made for 15.
inline constexpr int kFatigueRanksInView = 15;

// Set 0 is the Goda column set, any other set the Kuroda/Hiroi one.
const WaveGridLayout& WaveLayout(int set);         // page 2, "0Wave" and "1Wave"
const WaveGridLayout& LimitWaveLayout(int set);    // page 4, serviceability, "CWsg"
const WaveGridLayout& FatigueWaveLayout(int set);  // page 4, fatigue, "CWhg"

}  // namespace qpx::pages
