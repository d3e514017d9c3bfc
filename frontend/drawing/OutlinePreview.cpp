// Drawing the outline preview of page 3: the scale, the grid, the polygon and its point numbers.
#include "OutlinePreview.h"

#include "Strtool.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

namespace qpx {

namespace {

// The room the scale is taken against: about the picture's inner size at 96 dots per inch.
// The metres added to each extent keep the outline clear of the far edges.
constexpr double kWidthPx = 420.0;
constexpr double kHeightPx = 390.0;
constexpr double kMarginM = 5.0;

constexpr int kGridColor = 9;      // light blue
constexpr int kOutlineColor = 11;  // light cyan
constexpr int kLabelColor = 14;    // yellow
constexpr int kSolidEvery = 5;     // every fifth grid line is solid

// The nearest whole number, an exact half going to the even neighbour.
double roundEven(double v) { return std::nearbyint(v); }

bool inPixelRange(double v) { return v >= -32768.0 && v <= 32767.0; }

// Pixels per metre: at least 1, so that a huge outline (coordinates typed in millimetres, say)
// still steps its grid across the picture instead of standing still.
int zoomFor(double width, double height) {
    const double s = std::max((width + kMarginM) / kWidthPx, (height + kMarginM) / kHeightPx);
    const double z = roundEven(1.0 / s);
    if (!(z >= 1.0)) return 1;  // also a not-finite extent
    return static_cast<int>(std::min(z, kWidthPx));
}

}  // namespace

void DrawOutlinePreview(vbui::Canvas& c, std::span<const double> x, std::span<const double> y, int fontPt,
                        int charWidth) {
    const size_t n = std::min(x.size(), y.size());
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (n > 0) {
        xmin = xmax = x[0];
        ymin = ymax = y[0];
    }
    for (size_t i = 1; i < n; ++i) {
        xmax = std::max(xmax, x[i]);
        xmin = std::min(xmin, x[i]);
        ymax = std::max(ymax, y[i]);
        ymin = std::min(ymin, y[i]);
    }
    const int z = zoomFor(xmax - xmin, ymax - ymin);
    const int sl = 0, st = 0, sw = c.ScaleWidth(), sh = c.ScaleHeight();

    c.Cls();
    c.setForeColor(kGridColor);
    // The grid counts its lines from xmin and from ymin, so the solid ones stand at whole
    // multiples of 5 m from the outline's lower-left corner.
    int k = 0;
    for (int gx = sl + z; gx <= sw; gx += z) {
        c.setDrawStyle(k == 0 ? vbui::LineStyle::Solid : vbui::LineStyle::Dot);
        k = (k + 1) % kSolidEvery;
        c.Line(gx, st + 1, gx, sh - 1, kGridColor);
    }
    k = 0;
    for (int gy = sh - z; gy > st; gy -= z) {
        c.setDrawStyle(k == 0 ? vbui::LineStyle::Solid : vbui::LineStyle::Dot);
        k = (k + 1) % kSolidEvery;
        c.Line(sl + 1, gy, sw - 1, gy, kGridColor);
    }

    c.setDrawStyle(vbui::LineStyle::Solid);
    c.setDrawWidth(1);
    c.setFontSize(fontPt);
    // The point (xmin, ymin) lies one metre in from the left and from the bottom edge.
    auto px = [&](size_t i) { return sl + z + roundEven((x[i] - xmin) * z); };
    auto py = [&](size_t i) { return sh - z - roundEven((y[i] - ymin) * z); };
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        const double x1 = px(i), y1 = py(i), x2 = px(j), y2 = py(j);
        c.setForeColor(kOutlineColor);
        if (inPixelRange(x1) && inPixelRange(y1) && inPixelRange(x2) && inPixelRange(y2))
            c.Line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                   kOutlineColor);
        // The number ends at its point and is centred on it vertically.
        const std::string label = " " + std::to_string(i + 1);
        const double lx = x1 - Strtool::TextWidth(label, charWidth);
        const double ly = y1 - roundEven(charWidth / 2.0);
        c.setForeColor(kLabelColor);
        if (!inPixelRange(lx) || !inPixelRange(ly)) continue;
        c.setCurrent(static_cast<int>(lx), static_cast<int>(ly));
        c.Print(QString::fromStdString(label));
    }
}

}  // namespace qpx
