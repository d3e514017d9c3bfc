// The columns of the wave grids under each wave formula, as data.
#include "WaveLayouts.h"

#include "File_io.h"

#include <algorithm>

namespace qpx::pages {

namespace {

// Builds a grid of standard row height; the literal 0 is dataRowTwips. The list is positional, so
// its order has to follow the members of WaveGridLayout, and a member inserted there must be
// inserted here and in fatigue too.
WaveGridLayout layout(const char* name, int dataRows, int inView, int fixedCols, bool goda, std::vector<WaveQty> cols) {
    return {name, dataRows, inView, 0, fixedCols, goda, std::move(cols)};
}

// The fatigue grid's fifteen ranks in view share the tab with the serviceability grid: its
// rows are a little lower than the standard ones.
constexpr int kFatigueRowTwips = 240;
WaveGridLayout fatigue(bool goda, std::vector<WaveQty> cols) {
    return {"CWhg", File_io::kWriteFatigueRows, kFatigueRanksInView, kFatigueRowTwips, 1, goda, std::move(cols)};
}

using Q = WaveQty;

// The two blocks of the limit-state tab name their per-row fields alike.
template <class Block>
WaveRowFields blockRow(Block& w, int i) {
    // Trough and uplift stay nullptr, as the grids of these blocks have no such columns; test
    // those two pointers before use.
    WaveRowFields f;
    f.breaking = &w.breaking[i];
    f.sigHeight = &w.h13[i];
    f.designHeight = &w.hd[i];
    f.lengthMode = &w.waveLengthMode[i];
    f.period = &w.t[i];
    f.length = &w.l[i];
    f.angle = &w.beta[i];
    f.hbLevel = &w.hb[i];
    return f;
}
}  // namespace

// The result counts the fixed columns in: in LimitWaveLayout(0) Period is columns[3] after 2 fixed
// columns, so it gives 5, while SigHeight gives -1.
int WaveGridLayout::columnOf(WaveQty q) const {
    const auto it = std::find(columns.begin(), columns.end(), q);
    return it == columns.end() ? -1 : fixedCols + static_cast<int>(it - columns.begin());
}

// The pointers lead into d itself: writing through them changes the model, and they last only as
// long as d does.
WaveRowFields RowOf(ProjectData& d, int i) {
    return TideRowOf(d, i);
}

WaveRowFields RowOf(LimitWaveRec& w, int i) { return blockRow(w, i); }

// Takes the fields both blocks share from blockRow and adds the occurrences, which blockRow leaves
// nullptr.
WaveRowFields RowOf(FatigueWaveRec& w, int i) {
    WaveRowFields f = blockRow(w, i);
    f.occurrences = &w.ni[i];
    return f;
}

// Both layouts are built once and live to the end of the program, so the returned reference stays
// valid.
const WaveGridLayout& WaveLayout(int set) {
    static const WaveGridLayout goda = layout(
        "0Wave", kTideRows, kTideRows, 2, true,
        {Q::Breaking, Q::DesignHeight, Q::LengthMode, Q::Period, Q::Length, Q::Angle, Q::Trough, Q::Uplift, Q::HbLevel});
    static const WaveGridLayout kh = layout(
        "1Wave", kTideRows, kTideRows, 2, false,
        {Q::SigHeight, Q::DesignHeight, Q::LengthMode, Q::Period, Q::Length, Q::Angle, Q::Trough, Q::Uplift});
    return set == 0 ? goda : kh;
}

const WaveGridLayout& LimitWaveLayout(int set) {
    static const WaveGridLayout goda =
        layout("CWsg", kTideRows, kTideRows, 2, true,
               {Q::Breaking, Q::DesignHeight, Q::LengthMode, Q::Period, Q::Length, Q::Angle, Q::HbLevel});
    static const WaveGridLayout kh = layout("CWsg", kTideRows, kTideRows, 2, false,
                                            {Q::SigHeight, Q::DesignHeight, Q::LengthMode, Q::Period, Q::Length, Q::Angle});
    return set == 0 ? goda : kh;
}

// The design height leads here: it is column 1 and Breaking column 2, while WaveLayout(0) has
// Breaking at 2 and the design height at 3. Look a column up with columnOf instead of assuming its
// number.
const WaveGridLayout& FatigueWaveLayout(int set) {
    static const WaveGridLayout goda = fatigue(
        true, {Q::DesignHeight, Q::Breaking, Q::LengthMode, Q::Period, Q::Length, Q::Angle, Q::HbLevel, Q::Occurrences});
    static const WaveGridLayout kh =
        fatigue(false, {Q::DesignHeight, Q::SigHeight, Q::LengthMode, Q::Period, Q::Length, Q::Angle, Q::Occurrences});
    return set == 0 ? goda : kh;
}

}  // namespace qpx::pages
