// The wave grids' columns as data, and setting up, filling and reading back the grids.
#include "WaveGrids.h"

#include "Binding.h"
#include "File_io.h"
#include "VbNumber.h"

#include "zorgrid.h"

#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qpx::pages {

namespace {

// One column kind of the wave grids. A choice column has code texts and no pattern.
struct QtyText {
    WaveQty q;
    const char* header;
    const char* pattern;  // the column's display pattern; nullptr for a choice
    const char* code1;    // choice: the text of code 1, and of code 2 (any other code)
    const char* code2;
    bool code2First;      // the list offers the code-2 text first
    const char* guide;    // guidance; for the design height the Goda set's
};

constexpr const char* kNumber = "#0.000";
constexpr const char* kFill = "##0.000";
constexpr const char* kWhole = "#######0";
constexpr const char* kDesignHeightGuideKurodaHiroi =
    "波圧算定式で使用する波高を入力します。（[波圧作用範囲]で指定した水深における値）";

const QtyText kTexts[] = {
    {WaveQty::Breaking, "  砕波の  影響", nullptr, "受けず", "受ける", true,
     "最高波高が砕波の影響を受けるかどうか指定します。"},
    {WaveQty::SigHeight, "有義波高H1/3(m)", kNumber, nullptr, nullptr, false,
     "有義波高を入力します。重複波／砕波の判定で使用し、波圧算定式では使用しません。"},
    {WaveQty::DesignHeight, "波高HD(m)", kNumber, nullptr, nullptr, false,
     "砕波の影響を受けない場合→有義波高Ｈ1/3  受ける場合→不規則波の砕波変形を考慮したＨmaxを入力します。"},
    {WaveQty::LengthMode, "波長ＳＷ", nullptr, "Ｔ→Ｌ", "直接入力", false,
     "波長を周期と水深から自動計算するか、直接値を入力するか指定します。"},
    {WaveQty::Period, "周期Ｔ(s)", kNumber, nullptr, nullptr, false, "周期Ｔ(s)を入力します。（波長Ｌの計算で使用）"},
    {WaveQty::Length, "波長Ｌ(m)", kNumber, nullptr, nullptr, false, "波長Ｌ(m)を入力します。"},
    {WaveQty::Angle, " 入射角β (度)", kNumber, nullptr, nullptr, false,
     "補正後の角度（直立壁法線の垂線と波の主方向から±15ﾟの範囲で最も危険な方向となす角度）を入力します。"},
    {WaveQty::Trough, "  引き波  ＳＷ", nullptr, "検討する", "検討せず", false, "引き波の検討を行うかどうか指定します。"},
    {WaveQty::Uplift, "  揚圧力  ＳＷ", nullptr, "考慮する", "考慮せず", false,
     "揚圧力を考慮するかどうか指定します。（引き波検討時のみ考慮可能）"},
    {WaveQty::HbLevel, "hbでの地盤高(m)", kNumber, nullptr, nullptr, false,
     "潮位毎に、有義波高の５倍離れた地点での地盤高を入力します。"},
    {WaveQty::Occurrences, "発生回数 (千回) ", kWhole, nullptr, nullptr, false, "代表波高の発生回数（千回）を入力します。"},
};

const QtyText& textOf(WaveQty q) {
    return *std::find_if(std::begin(kTexts), std::end(kTexts), [q](const QtyText& t) { return t.q == q; });
}

// Cells a choice of the row locks: the period is typed only where the wavelength is computed
// from it, the wavelength only where it is given, the uplift only where the trough is studied.
struct LockText {
    WaveQty target, control;
    bool byCode1;  // locked while the control shows its code-1 text, else its code-2 text
};
const LockText kLocks[] = {
    {WaveQty::Period, WaveQty::LengthMode, false},
    {WaveQty::Length, WaveQty::LengthMode, true},
    {WaveQty::Uplift, WaveQty::Trough, false},
};

constexpr const char* kTideNames[kTideRows] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};
constexpr int kHeadingHeightTw = 600;
constexpr int kFirstColTw = 1000;
constexpr int kColTw = 900;

QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }
QString u8(const char* t) { return QString::fromUtf8(t); }

double number(const QString& text) { return TypedValue(text); }

// An occurrence count: rounded half to even; beyond the 32-bit range the nearer end.
i32 wholeCount(double v) {
    if (const auto n = CLng(v)) return *n;
    if (std::isnan(v)) return 0;
    return v > 0 ? std::numeric_limits<i32>::max() : std::numeric_limits<i32>::min();
}

i16* codeField(WaveQty q, const WaveRowFields& f) {
    switch (q) {
    case WaveQty::Breaking: return f.breaking;
    case WaveQty::LengthMode: return f.lengthMode;
    case WaveQty::Trough: return f.trough;
    case WaveQty::Uplift: return f.uplift;
    default: return nullptr;
    }
}

double* numberField(WaveQty q, const WaveRowFields& f) {
    switch (q) {
    case WaveQty::SigHeight: return f.sigHeight;
    case WaveQty::DesignHeight: return f.designHeight;
    case WaveQty::Period: return f.period;
    case WaveQty::Length: return f.length;
    case WaveQty::Angle: return f.angle;
    case WaveQty::HbLevel: return f.hbLevel;
    default: return nullptr;
    }
}


template <class Rec>
std::vector<QString> tideRows(const WaveGridLayout& l, const TideArray<double>& tideLevel, Rec w) {
    std::vector<QString> rows;
    for (int i = 0; i < kTideRows; ++i) {
        QStringList cells{u8(kTideNames[i]), fmt(tideLevel[i], kFill)};
        const WaveRowFields f = RowOf(w, i);
        for (WaveQty q : l.columns) cells << CellText(q, f);
        rows.push_back(cells.join(QLatin1Char('\t')));
    }
    return rows;
}

template <class Rec>
void readRows(const WaveGridLayout& l, const CellAt& cell, int rows, Rec& w) {
    for (int i = 0; i < rows; ++i) {
        WaveRowFields f = RowOf(w, i);
        for (size_t k = 0; k < l.columns.size(); ++k)
            ReadCell(l.columns[k], cell(i + 1, l.fixedCols + static_cast<int>(k)), f);
    }
}

}  // namespace

namespace {
// Tide levels 0-3 of the ten arrays from one record of that layout to the other.
template <class From, class To>
void copyWaves(const From& from, To& to) {
    for (int i = 0; i < kTideRows; ++i) {
        to.SigWaveHeight[i] = from.SigWaveHeight[i];
        to.DesignWaveHeight[i] = from.DesignWaveHeight[i];
        to.WavePeriod[i] = from.WavePeriod[i];
        to.WaveLength[i] = from.WaveLength[i];
        to.IncidentAngle[i] = from.IncidentAngle[i];
        to.BreakingDepthLevel[i] = from.BreakingDepthLevel[i];
        to.WaveLengthMode[i] = from.WaveLengthMode[i];
        to.TroughCheck[i] = from.TroughCheck[i];
        to.UpliftMode[i] = from.UpliftMode[i];
        to.BreakingEffect[i] = from.BreakingEffect[i];
    }
}

}  // namespace

void CopyWavesToWork(const ProjectData& d, WaveWorkRec& w) { copyWaves(d, w); }
void CopyWavesToModel(const WaveWorkRec& w, ProjectData& d) { copyWaves(w, d); }

WaveRowFields RowOf(WaveWorkRec& w, int i) {
    return TideRowOf(w, i);
}

QString ColumnHeader(WaveQty q) { return u8(textOf(q).header); }

QString ColumnGuide(WaveQty q, bool goda) {
    if (q == WaveQty::DesignHeight && !goda) return u8(kDesignHeightGuideKurodaHiroi);
    return u8(textOf(q).guide);
}

QString CellText(WaveQty q, const WaveRowFields& f) {
    const QtyText& t = textOf(q);
    if (q == WaveQty::Occurrences) return f.occurrences ? fmt(*f.occurrences, kWhole) : QString();
    if (const i16* code = codeField(q, f)) return u8(*code == 1 ? t.code1 : t.code2);
    if (const double* v = numberField(q, f)) return fmt(*v, kFill);
    return QString();
}

void ReadCell(WaveQty q, const QString& text, WaveRowFields& f) {
    const QtyText& t = textOf(q);
    if (q == WaveQty::Occurrences) {
        if (f.occurrences) *f.occurrences = wholeCount(number(text));
    } else if (i16* code = codeField(q, f)) {
        *code = text == u8(t.code1) ? 1 : 2;
    } else if (double* v = numberField(q, f)) {
        *v = number(text);
    }
}

void SetUpWaveGrid(vbui::ZorGrid& g, const WaveGridLayout& l, vbui::Panel& panel) {
    g.setRedraw(false);
    g.Clear();
    g.setRows(1 + l.dataRows);
    g.setCols(l.fixedCols + static_cast<int>(l.columns.size()));
    g.setFixedCols(l.fixedCols);
    g.setFixedRows(1);
    g.setRowHeight(0, kHeadingHeightTw);
    if (l.dataRowTwips > 0)
        for (int r = 1; r < g.Rows(); ++r) g.setRowHeight(r, l.dataRowTwips);
    g.setColWidth(0, kFirstColTw);
    for (int c = 1; c < g.Cols(); ++c) g.setColWidth(c, kColTw);
    if (l.fixedCols == 2) {
        // The tide levels of page 1, for reference.
        g.setCell(0, 1, QStringLiteral("潮位(m)"));
        g.setColFormat(1, u8(kNumber));
    }
    for (size_t k = 0; k < l.columns.size(); ++k) {
        const int c = l.fixedCols + static_cast<int>(k);
        const QtyText& t = textOf(l.columns[k]);
        g.setCell(0, c, u8(t.header));
        if (t.pattern) {
            g.setColFormat(c, u8(t.pattern));
            g.setColNumbers(c, l.columns[k] == WaveQty::Occurrences ? vbui::zgInt32 : vbui::zgReal);
        } else {
            g.setColKind(c, vbui::zgChoice);
            g.setColList(c, t.code2First ? u8(t.code2) + '|' + u8(t.code1) : u8(t.code1) + '|' + u8(t.code2));
        }
        g.setColGuide(c, ColumnGuide(l.columns[k], l.goda));
    }
    g.setGuidePanel(&panel);
    // The fatigue ranks are a list that ends at the first empty HD; the tide-level grids have
    // their four rows for good.
    g.setListEnd(l.fixedCols == 1 ? vbui::zgKeyCol + l.columnOf(WaveQty::DesignHeight) : vbui::zgNoList);
    for (const LockText& lock : kLocks) {
        const int target = l.columnOf(lock.target), control = l.columnOf(lock.control);
        if (target < 0 || control < 0) continue;
        const QtyText& t = textOf(lock.control);
        g.LockRule(target, control, u8(lock.byCode1 ? t.code1 : t.code2));
    }
    g.setGridName(QString::fromUtf8(l.name));
    // The columns and the rows in view plus the margins; a grid with rows out of view keeps a
    // scroll bar beside its columns.
    g.SizeToContent(1 + l.rowsInView, 110);
    const int edges = 2 * g.table()->frameWidth();
    const bool scrolls = l.rowsInView < l.dataRows;
    const int bar = scrolls ? g.style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    g.setFixedSize(g.width() + bar + edges, g.height() + edges);
    g.table()->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    g.table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.table()->scrollToTop();
    g.setRedraw(true);
}

CellAt CellsOf(vbui::ZorGrid& g) {
    g.EndEdit();
    return [&g](int r, int c) { return g.Cell(r, c); };
}

std::vector<QString> WaveGridRows(int set, const TideArray<double>& tideLevel, const WaveWorkRec& w) {
    return tideRows(WaveLayout(set), tideLevel, w);
}

std::vector<QString> LimitWaveGridRows(int set, const TideArray<double>& tideLevel, const LimitWaveRec& w) {
    return tideRows(LimitWaveLayout(set), tideLevel, w);
}

std::vector<QString> FatigueWaveGridRows(int set, const FatigueWaveRec& w) {
    const WaveGridLayout& l = FatigueWaveLayout(set);
    FatigueWaveRec copy = w;
    std::vector<QString> rows;
    // A file's ranks beyond the rows the grid offers are shown too (in rows added for them), so
    // that none is lost; saving refuses them until the user has removed them.
    const int n = std::clamp<int>(w.count, 0, kFatigueRowRoom);
    for (int i = 0; i < n; ++i) {
        QStringList cells{QString()};
        const WaveRowFields f = RowOf(copy, i);
        for (WaveQty q : l.columns) cells << CellText(q, f);
        rows.push_back(cells.join(QLatin1Char('\t')));
    }
    return rows;
}

void ReadWaveRows(int set, const CellAt& cell, WaveWorkRec& w) { readRows(WaveLayout(set), cell, kTideRows, w); }

void ReadLimitWaveRows(int set, const CellAt& cell, LimitWaveRec& w) {
    readRows(LimitWaveLayout(set), cell, kTideRows, w);
}

void ReadFatigueWaveRows(int set, const CellAt& cell, FatigueWaveRec& w) {
    const WaveGridLayout& l = FatigueWaveLayout(set);
    const int hd = l.columnOf(WaveQty::DesignHeight);
    int n = 0;
    while (n < kFatigueRowRoom && !cell(n + 1, hd).isEmpty()) ++n;
    w.count = static_cast<i16>(n);
    readRows(l, cell, n, w);
}

void FillRows(vbui::ZorGrid& g, const std::vector<QString>& rows) {
    g.setRedraw(false);
    if (static_cast<int>(rows.size()) + 1 > g.Rows()) g.setRows(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) g.setRowText(static_cast<int>(r) + 1, rows[r]);
    g.setRedraw(true);
}

void NoteWaveGrid(vbui::ZorGrid& g, const WaveGridLayout& l, const ProjectData& model, WaveBlock block) {
    const WaveGridLayout* lay = &l;  // the layouts are static
    SetCellField(g, model, [lay, block](ProjectData& probe, int r, int c) -> std::optional<FieldRef> {
        const int k = c - lay->fixedCols, i = r - 1;
        if (k < 0 || k >= static_cast<int>(lay->columns.size()) || i < 0) return std::nullopt;
        WaveRowFields f;
        if (block == WaveBlock::TideLevels) {
            if (i >= kTideRows) return std::nullopt;
            f.sigHeight = &probe.SigWaveHeight[i];
            f.designHeight = &probe.DesignWaveHeight[i];
            f.period = &probe.WavePeriod[i];
            f.length = &probe.WaveLength[i];
            f.angle = &probe.IncidentAngle[i];
            f.hbLevel = &probe.BreakingDepthLevel[i];
        } else if (block == WaveBlock::Serviceability) {
            if (i >= kTideRows) return std::nullopt;
            f = RowOf(probe.LimitWaveBlock, i);
        } else {
            if (i >= kFatigueRowRoom) return std::nullopt;
            // The rank is written once it is in the list.
            FatigueWaveRec& w = probe.FatigueWaveBlock;
            w.count = static_cast<i16>(std::max<int>(w.count, i + 1));
            f = RowOf(w, i);
        }
        const WaveQty q = lay->columns[k];
        if (q == WaveQty::Occurrences && f.occurrences) return FieldRef(f.occurrences);
        if (double* v = numberField(q, f)) return FieldRef(v);
        return std::nullopt;
    });
    const int hb = l.columnOf(WaveQty::HbLevel);
    if (hb >= 0) SetColumnZeroMeans(g, hb, "地盤高とする");
    const int ni = l.columnOf(WaveQty::Occurrences);
    if (ni >= 0)
        SetColumnFractionMessage(g, ni, "発生回数は千回単位の整数で入力してください（1000 回未満の波高ランクは 1、安全側）");
    // The tide levels that are not studied (3) or only drawn (4) are read by nobody.
    std::vector<int> free;
    if (block != WaveBlock::Fatigue)
        for (int i = 0; i < kTideRows; ++i)
            if (model.StudyPattern[i] == 3 || model.StudyPattern[i] == 4) free.push_back(i + 1);
    SetFreeRows(g, free);
}

}  // namespace qpx::pages
