// Painting the section of page 9. Pixel positions are 16-bit in the picture box: a mark far
// outside a strongly zoomed window is pinned to the edge of that range, never wrapped.
#include "Dan_draw_paint.h"

#include "CalTool.h"
#include "Strtool.h"
#include "VbNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace qpx::Dan_draw {

namespace {

constexpr int kWhite = 15, kLightRed = 12, kLightCyan = 11, kLightGreen = 10;

// Picture column and row of a world point, as zoom and pan map them.
int col(const ViewWindow& v, double x) { return PixelColumn(v, x); }
int row(const ViewWindow& v, double y) { return PixelRow(v, y); }
int nearest(double v) { return NearestPixel(v); }

// A level right-aligned in 7 characters, with "+" at or above 0.
std::string level_text(double level) {
    return Strtool::FormatRightLenient(level, level >= 0 ? "+0.000" : "0.000", 7);
}

void text_at(vbui::Canvas& c, double x, double y, const std::string& text, int colour) {
    c.setForeColor(colour);
    c.setCurrent(nearest(x), nearest(y));
    c.Print(QString::fromStdString(text));
}

void paint_elements(vbui::Canvas& c, const SectionModel& m, const ViewWindow& v, double w) {
    for (int i = 0; i < m.ElementCount; ++i) {
        if (m.ElementKind[i] == kKindPileCut) continue;
        double x1 = m.PointX[m.ElementStart[i]], y1 = m.PointY[m.ElementStart[i]];
        double x2 = m.PointX[m.ElementEnd[i]], y2 = m.PointY[m.ElementEnd[i]];
        if (CalTool::ClipLine(x1, y1, x2, y2, v.Xmin, v.Ymin, v.Xmax, v.Ymax) == 1) continue;
        c.setDrawStyle(static_cast<vbui::LineStyle>(m.ElementStyle[i]));
        const int px2 = col(v, x2), py2 = row(v, y2);
        c.Line(col(v, x1), row(v, y1), px2, py2, kWhite);
        // A joint mark's axis point is the point just before the mark's start point.
        if (m.ElementKind[i] == kKindJoint && m.ElementStart[i] > 0)
            text_at(c, px2 + w / 2, py2 - w / 2, FormatPattern(m.PointY[m.ElementStart[i] - 1], "0.000"),
                    kWhite);
    }
}

std::string soil_note(double c0, double k, double n, int drivingMethod) {
    if (std::fabs(c0) < 0.0001) return "N=" + FormatPattern(n, "0");
    std::string note = "C=" + FormatPattern(c0, "0.00") + "+" + FormatPattern(k, "0.00") + "Z";
    if (n != 0 && drivingMethod == 3) note += " , N=" + FormatPattern(n, "0");
    return note;
}

// The column where a text of this width starts so that it ends inside the frame's right margin:
// the wanted column, or further left as far as the text needs (never past the left margin).
int inside_frame(const ViewWindow& v, int wanted, const std::string& text, double w) {
    const int right = v.PicScaleWidth - 8 - Strtool::TextWidth(text, nearest(w));
    return std::max(8, std::min(wanted, right));
}

// Each side's boundaries fill its half of the picture up to the middle between the piles. A note
// too long for the rear side's column moves left so that it stays whole inside the frame.
void paint_soil(vbui::Canvas& c, const ViewWindow& v, const ProjectData& d, double w) {
    const int width = v.PicScaleWidth;
    const int xs = col(v, d.SuperPointX[PileOrigin(d)] + d.PileSpacing[0] + d.PileSpacing[1] / 2);
    const std::array<int, 2> tx = {30, width - 80};
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        const int count = std::clamp<int>(sp.count, 0, kSoilLayerRoom);
        for (int j = 0; j < count; ++j) {
            c.setDrawStyle(j == 0 ? vbui::LineStyle::Solid : vbui::LineStyle::Dot);
            const int py = row(v, sp.level[j]);
            if (s == 0) c.Line(8, py, xs, py, j == 0 ? kWhite : kLightRed);
            else c.Line(xs, py, width - 8, py, j == 0 ? kWhite : kLightRed);
            text_at(c, tx[s] - 20, py - w, level_text(sp.level[j]), kWhite);
            const int ym = j == count - 1 ? py + 10 : nearest(py / 2.0 + row(v, sp.level[j + 1]) / 2.0);
            const std::string note = soil_note(sp.c0[j], sp.k[j], sp.n[j], d.DrivingMethod);
            text_at(c, inside_frame(v, tx[s], note, w), ym - w / 2, note, kLightGreen);
        }
    }
}

// The name of tide level i in exactly 8 characters.
QString tide_name(const ProjectData& d, int i) {
    static const std::array<const char*, 3> fixed = {"H.H.W.L ", "H.W.L   ", "L.W.L   "};
    if (i < 3) return QString::fromLatin1(fixed[i]);
    return (QString::fromStdString(d.ArbitraryTideName) + QString(8, QChar(' '))).left(8);
}

// The tide marks stand at the right edge; a level not studied (pattern 3) is not drawn. Each
// name stands just above its line; where two levels lie closer than a line of text, the lower
// name moves down until it no longer covers the one above it.
void paint_tides(vbui::Canvas& c, const ViewWindow& v, const ProjectData& d, double w) {
    const int width = v.PicScaleWidth;
    const double x0 = width - 9 * w;
    c.setDrawStyle(vbui::LineStyle::Solid);
    std::array<int, 4> order{};
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (d.StudyPattern[i] != 3) order[static_cast<size_t>(n++)] = i;
    std::stable_sort(order.begin(), order.begin() + n,
                     [&](int a, int b) { return row(v, d.TideLevel[a]) < row(v, d.TideLevel[b]); });
    int below = 0;  // the first row under the name above
    for (int k = 0; k < n; ++k) {
        const int i = order[static_cast<size_t>(k)];
        const int py = row(v, d.TideLevel[i]);
        c.Line(nearest(x0), py, width - 8, py, kLightCyan);
        const int ty = k == 0 ? nearest(py - w) : std::max<int>(nearest(py - w), below);
        below = ty + nearest(w);
        c.setForeColor(kLightCyan);
        c.setCurrent(nearest(x0 + w / 2), ty);
        c.Print(tide_name(d, i) + QString::fromStdString(level_text(d.TideLevel[i])));
    }
}

// Superstructure top and bottom, curtain-plate bottom and the mound top (unless at the seabed)
// stand at the left edge.
void paint_structure_levels(vbui::Canvas& c, const ViewWindow& v, const ProjectData& d, double w) {
    for (int i = 0; i < 4; ++i) {
        if (i == 3 && d.StructureLevel[3] == d.StructureLevel[4]) break;
        const int py = row(v, d.StructureLevel[i]);
        c.Line(8, py, nearest(9 * w / 2 + 8), py, kWhite);
        text_at(c, w / 2 + 8, py - w, level_text(d.StructureLevel[i]), kWhite);
    }
}

void paint_pile_tips(vbui::Canvas& c, const SectionModel& m, const ViewWindow& v, double w) {
    for (int p = 0; p < 2; ++p) {
        const int k = m.PileTipIndex[p];
        c.setCurrent(nearest(col(v, m.PointX[k]) + w), nearest(row(v, m.PointY[k]) - w / 2));
        c.Print(QString::fromStdString(FormatPattern(m.PointY[k], "0.000")));
    }
}

}  // namespace

void PaintSection(vbui::Canvas& c, const SectionModel& m, const ViewWindow& v, const ProjectData& d,
                  int charWidth) {
    if (m.ElementCount <= 0) return;
    const double w = charWidth;
    c.setDrawWidth(1);
    c.setDrawMode(vbui::DrawMode::Copy);
    paint_elements(c, m, v, w);
    paint_soil(c, v, d, w);
    paint_tides(c, v, d, w);
    paint_structure_levels(c, v, d, w);
    paint_pile_tips(c, m, v, w);
}

}  // namespace qpx::Dan_draw
