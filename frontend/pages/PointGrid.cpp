// The point grid of page 3 and its working copy: taken from the model, shown, read and stored.
#include "PointGrid.h"

#include "GridSizing.h"

#include "Binding.h"
#include "File_io.h"
#include "VbNumber.h"

#include "zorgrid.h"

#include <QTableWidget>

#include <algorithm>

namespace qpx::pages {

namespace {
QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }
}  // namespace

PointWorkRec PointWorkFrom(const ProjectData& d, const PointWorkRec& before) {
    PointWorkRec w = before;
    w.count = static_cast<i16>(std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom));
    for (int i = 0; i < w.count; ++i) {
        w.X[i] = d.SuperPointX[i];
        w.Y[i] = d.SuperPointY[i];
    }
    return w;
}

bool PointWorkDiffers(const PointWorkRec& w, const ProjectData& d) {
    if (w.count != d.SuperPointCount) return true;
    for (int i = 0; i < w.count; ++i)
        if (w.X[i] != d.SuperPointX[i] || w.Y[i] != d.SuperPointY[i]) return true;
    return false;
}

void StorePointWork(const PointWorkRec& w, ProjectData& d) {
    d.SuperPointCount = w.count;
    for (int i = 0; i < w.count; ++i) {
        d.SuperPointX[i] = w.X[i];
        d.SuperPointY[i] = w.Y[i];
    }
}

PointWorkRec ReadPointRows(const std::vector<std::pair<QString, QString>>& rows, const PointWorkRec& before) {
    PointWorkRec w = before;
    int n = 0;
    while (n < static_cast<int>(rows.size()) && n < kSuperPointRoom && !rows[n].first.isEmpty()) ++n;
    w.count = static_cast<i16>(n);
    for (int i = 0; i < n; ++i) {
        w.X[i] = TypedValue(rows[i].first);
        w.Y[i] = TypedValue(rows[i].second);
    }
    return w;
}

void NotePointGrid(vbui::ZorGrid& g, const ProjectData& model) {
    SetRowCaption(g, "上部工構成点 ");
    SetCellField(g, model, [](ProjectData& probe, int r, int c) -> std::optional<FieldRef> {
        const int i = r - 1;
        if (i < 0 || i >= File_io::kWriteSuperPoints) return std::nullopt;
        // The point is written once it is in the list.
        probe.SuperPointCount = static_cast<i16>(std::max<int>(probe.SuperPointCount, i + 1));
        if (c == 1) return FieldRef(&probe.SuperPointX[static_cast<size_t>(i)]);
        if (c == 2) return FieldRef(&probe.SuperPointY[static_cast<size_t>(i)]);
        return std::nullopt;
    });
}

void SetupPointGrid(vbui::ZorGrid& g, vbui::Panel& guidePanel) {
    g.setRedraw(false);
    g.Clear();
    g.setCols(3);
    g.setRows(1 + File_io::kWriteSuperPoints);
    // Row 0 (headings) and column 0 (point numbers) take no input: the grid's defaults, which
    // the page keeps.
    g.setColWidth(0, 500);
    for (int c = 1; c < g.Cols(); ++c) g.setColWidth(c, 900);
    g.setCell(0, 1, QStringLiteral("X(m)"));
    g.setCell(0, 2, QStringLiteral("Y(m)"));
    for (int c = 1; c <= 2; ++c) {
        g.setColFormat(c, QStringLiteral("#0.000"));
        g.setColNumbers(c, vbui::zgReal);
        g.setColGuide(c, QString::fromUtf8(kPointGuide));
    }
    g.setGuidePanel(&guidePanel);
    g.setListEnd(vbui::zgKeyCol + 1);
    g.setGridName(QStringLiteral("Jobuko"));
    FitScrollingGrid(g, 1 + kPointRowsInView, 100);
    g.setRedraw(true);
}

void FillPointGrid(vbui::ZorGrid& g, vbui::Panel& guidePanel, const PointWorkRec& w) {
    SetupPointGrid(g, guidePanel);
    g.setRedraw(false);
    // The points the project file keeps, and a row more only for a file that holds 51 (shown
    // so that none is lost; saving refuses it until the user has removed it).
    const int n = std::clamp<int>(w.count, 0, kSuperPointRoom);
    if (n + 1 > g.Rows()) g.setRows(n + 1);
    for (int i = 0; i < n; ++i)
        g.setRowText(i + 1, fmt(i + 1, "0") + '\t' + fmt(w.X[i], "##0.000") + '\t' + fmt(w.Y[i], "##0.000"));
    g.table()->scrollToTop();
    g.setRedraw(true);
}

PointWorkRec ReadPointGrid(const vbui::ZorGrid& g, const PointWorkRec& before) {
    std::vector<std::pair<QString, QString>> rows;
    for (int r = 1; r < g.Rows(); ++r) rows.emplace_back(g.Cell(r, 1), g.Cell(r, 2));
    return ReadPointRows(rows, before);
}

}  // namespace qpx::pages
