// Setting up, filling and reading back the soil-layer grids of page 7.
#include "SoilGrids.h"

#include "Binding.h"
#include "File_io.h"
#include "VbNumber.h"
#include "screen.h"

#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace qpx::pages {

namespace {

QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }
double number(const QString& text) { return TypedValue(text); }

constexpr const char* kHeadings[kSoilCols] = {
    "No", "層上限の標高(m)", "粘着力Co", "粘着勾配K", "周面摩擦", " Kh値の計算方法", "N値(回)", "地盤反力係数 Kh",
    "変形係数 E0"};
// N is kept as a whole number by the project file and the calculation input: the column shows
// what will be kept.
constexpr const char* kFormats[kSoilCols] = {"", "#0.000", "#0.000", "#0.000", "", "", "#0", "#0.0", "#0.0"};
constexpr const char* kGuides[kSoilCols] = {
    nullptr,
    "土層の上限の標高を入力します",
    "粘土層の粘着基準線(DL)での粘着力（C0:kN/m2）を入力します　入力値より土層の上・下限の粘着力を計算します",
    "粘土層の粘着勾配（kN/m3）を入力します　入力値より土層の上・下限の粘着力を計算します",
    "支持力検討時／負の周面摩擦検討時の周面摩擦の作用を指定します　最後の層は必ず｢支持地盤｣を指定して下さい",
    "地盤反力係数の計算方法を指定します",
    "土層のN値を入力します",
    "横方向地盤反力係数（kN/m3）を入力します（kh値直接入力を指定した場合に使用）",
    "地盤の変形係数（kN/m2）を入力します（E0→kh値（道路橋示方書）を指定した場合に使用",
};

}  // namespace

const std::array<const char*, 5>& FrictionTexts() {
    static const std::array<const char*, 5> texts = {"支○負×", "支○負○", "支持地盤", "支×負×", "支×負○"};
    return texts;
}

std::vector<QStringList> SoilRowsOf(const SoilProfileRec& rec) {
    const int n = std::clamp<int>(rec.count, 0, kSoilLayerRoom);
    // The layers the project file keeps, and more only for the layers of a file that holds more
    // (shown so that none is lost; saving refuses them until the user has removed them).
    const int shown = std::max(n, File_io::kWriteSoilLayers);
    std::vector<QStringList> rows;
    for (int i = 0; i < shown; ++i) {
        if (i >= n) {
            rows.push_back(QStringList(kSoilCols, QString()));
            continue;
        }
        const int code = rec.friction[i];
        const QString friction = code >= 1 && code <= 5 ? QString::fromUtf8(FrictionTexts()[code - 1]) : QString();
        rows.push_back({fmt(i + 1, "0"), fmt(rec.level[i], kFormats[1]), fmt(rec.c0[i], kFormats[2]),
                        fmt(rec.k[i], kFormats[3]), friction, fmt(rec.kMethod[i], "0"), fmt(rec.n[i], kFormats[6]),
                        fmt(rec.kh[i], kFormats[7]), fmt(rec.e0[i], kFormats[8])});
    }
    return rows;
}

SoilProfileRec ReadSoilRows(const std::vector<QStringList>& rows, const SoilProfileRec& before) {
    SoilProfileRec r = before;
    auto cell = [&rows](size_t i, int c) { return c < rows[i].size() ? rows[i][c] : QString(); };
    size_t count = 0;
    while (count < rows.size() && count < static_cast<size_t>(kSoilLayerRoom) && !cell(count, kLevelCol).isEmpty())
        ++count;
    r.count = static_cast<i16>(count);
    for (size_t i = 0; i < count; ++i) {
        r.level[i] = number(cell(i, 1));
        r.c0[i] = number(cell(i, 2));
        r.k[i] = number(cell(i, 3));
        const QString friction = cell(i, kFrictionCol);
        for (size_t code = 0; code < FrictionTexts().size(); ++code)
            if (friction == QString::fromUtf8(FrictionTexts()[code])) r.friction[i] = static_cast<i16>(code + 1);
        r.kMethod[i] = CIntSaturated(number(cell(i, kMethodCol)));
        r.n[i] = number(cell(i, 6));
        r.kh[i] = number(cell(i, kKhCol));
        r.e0[i] = number(cell(i, kE0Col));
    }
    return r;
}

void SetupSoilGrid(vbui::ZorGrid& g, vbui::Panel& guidePanel) {
    g.setRedraw(false);
    g.Clear();
    g.setRows(1 + File_io::kWriteSoilLayers);
    g.setCols(kSoilCols);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setRowHeight(0, 600);
    g.setColWidth(0, 400);
    for (int c = 1; c < kSoilCols; ++c) g.setColWidth(c, 900);
    for (int c = 0; c < kSoilCols; ++c) {
        g.setCell(0, c, QString::fromUtf8(kHeadings[c]));
        g.setColFormat(c, QString::fromUtf8(kFormats[c]));
    }
    for (int c : {1, 2, 3, 6, kKhCol, kE0Col}) g.setColNumbers(c, vbui::zgReal);
    g.setListEnd(vbui::zgKeyCol + kLevelCol);
    g.setColKind(kFrictionCol, vbui::zgChoice);
    g.setColKind(kMethodCol, vbui::zgChoice);
    QStringList frictions;
    for (const char* t : FrictionTexts()) frictions << QString::fromUtf8(t);
    g.setColList(kFrictionCol, frictions.join(QLatin1Char('|')));
    g.setColList(kMethodCol, QStringLiteral("1|2|3|4|5|6"));
    for (int c = 1; c < kSoilCols; ++c) g.setColGuide(c, QString::fromUtf8(kGuides[c]));
    g.setGuidePanel(&guidePanel);
    // Kh is typed only for K method 1, E0 only for method 5; a row without a method locks neither.
    for (const char* m : {"2", "3", "4", "5", "6"}) g.LockRule(kKhCol, kMethodCol, QString::fromLatin1(m));
    for (const char* m : {"1", "2", "3", "4", "6"}) g.LockRule(kE0Col, kMethodCol, QString::fromLatin1(m));
    g.setGridName(QStringLiteral("Doso"));
    // The columns plus the margin, 15 layers in view and room for the scroll bar that reaches
    // the sixteenth.
    // The rows may be drawn taller than their twips where the font asks for it: the height
    // follows the rows as drawn.
    g.SizeToContent(1 + kSoilRowsInView, 112);
    int rowsHigh = 0;
    for (int r = 0; r <= kSoilRowsInView; ++r) rowsHigh += g.table()->rowHeight(r);
    const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int edges = 2 * g.table()->frameWidth();
    g.setFixedSize(g.width() + bar + edges, std::max(g.height(), rowsHigh + vbui::twipsToPixels(112)) + edges);
    g.table()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g.table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setRedraw(true);
}

void FillSoilGrid(vbui::ZorGrid& g, const SoilProfileRec& rec) {
    g.setRedraw(false);
    const std::vector<QStringList> rows = SoilRowsOf(rec);
    if (static_cast<int>(rows.size()) + 1 > g.Rows()) g.setRows(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) g.setRowText(static_cast<int>(i) + 1, rows[i].join(QLatin1Char('\t')));
    g.table()->scrollToTop();
    g.setRedraw(true);
}

SoilProfileRec ReadSoilGrid(vbui::ZorGrid& g, const SoilProfileRec& before) {
    g.EndEdit();
    std::vector<QStringList> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < kSoilCols; ++c) cells << g.Cell(r, c);
        rows.push_back(cells);
    }
    return ReadSoilRows(rows, before);
}

void NoteSoilGrid(vbui::ZorGrid& grid, int side, const ProjectData& model) {
    SetRowCaption(grid, side == 0 ? "前杭側 " : "後杭側 ");
    SetCellField(grid, model, [side](ProjectData& probe, int r, int c) -> std::optional<FieldRef> {
        const int i = r - 1;
        if (i < 0 || i >= File_io::kWriteSoilLayers) return std::nullopt;
        // The layer is written once it is in the list, its Kh or E0 under the method that uses it.
        SoilProfileRec& p = probe.SoilProfile[side];
        p.count = static_cast<i16>(std::max<int>(p.count, i + 1));
        if (c == kKhCol) p.kMethod[i] = 1;
        if (c == kE0Col) p.kMethod[i] = 5;
        switch (c) {
        case 1: return FieldRef(&p.level[i]);
        case 2: return FieldRef(&p.c0[i]);
        case 3: return FieldRef(&p.k[i]);
        case 6: return FieldRef(&p.n[i]);
        case kKhCol: return FieldRef(&p.kh[i]);
        case kE0Col: return FieldRef(&p.e0[i]);
        default: return std::nullopt;
        }
    });
}

}  // namespace qpx::pages
