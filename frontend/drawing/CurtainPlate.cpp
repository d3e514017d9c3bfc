// Drawing the curtain plate's section of page 4 to scale, with its dimension lines and values.
#include "CurtainPlate.h"

#include "Marume.h"
#include "Strtool.h"
#include "VbNumber.h"

#include <cmath>
#include <string>

namespace qpx {

namespace {

constexpr double kMissing = 0.0001;
constexpr int kLineColor = 10;   // light green
constexpr int kValueColor = 15;  // white

// NaN fails this comparison and so counts as missing, while a negative value of enough size counts
// as present.
bool present(double v) { return std::fabs(v) >= kMissing; }

// A pixel as the picture stores it: 16 bits, or nothing.
bool pixel16(double v, int& out) {
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined. The callers pass whole numbers, already floored, so the cast drops no fraction.
    if (!std::isfinite(v) || v < -32768.0 || v > 32767.0) return false;
    out = static_cast<int>(v);
    return true;
}

// A text position given in halves of pixels goes to the nearer pixel, a half to the even one.
int textPos(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void CalcType1Geometry(double b, double n, double& d, double& e) {
    const double w = 2 * (b / 2) * std::tan(std::atan(n) / 2);
    double r = Marume::RoundTo(2 * w, 0.1, 0) / 2;
    // Whole tenths only: an odd count of tenths goes up to the next even one. The count is cut
    // toward zero, as the calculation cuts it.
    const double k = std::trunc(10 * r);
    // Example: r = 0.75 gives 10 r = 7.5, cut to k = 7; that is odd, so r becomes 8 / 10 = 0.8.
    if (std::fmod(k, 2.0) != 0) r = (k + 1) / 10;
    d = r;
    // The slope is rise over run: a body 1.5 m high with n = 3 has sides running 0.5 m inwards.
    // DrawCurtainPlate checks n through CurtainDimensionsPresent before it gets here, which keeps
    // this division from meeting a zero.
    e = b / n;
}

bool CurtainDimensionsPresent(const CurtainInput& in) {
    switch (in.type) {
    case 1: return present(in.a) && present(in.b) && present(in.c) && present(in.n);
    case 2: return present(in.a) && present(in.b) && present(in.c) && present(in.d);
    // b is not asked for: it only lifts the whole rectangle, and the fit measures from the lowest
    // Y, so the shape does not depend on it.
    case 3: return present(in.a) && present(in.c);
    default: return present(in.a) && present(in.d);
    }
}

CurtainOutline CurtainOutlinePoints(const CurtainInput& in) {
    CurtainOutline o;
    auto& X = o.X;
    auto& Y = o.Y;
    const double a = in.a, b = in.b, c = in.c, g = in.g;
    double d = in.d, e = in.e;
    const double f = in.n;
    if (in.type == 1) CalcType1Geometry(b, in.n, d, e);
    o.d = d;
    o.e = e;
    // Each point from the ones before, in this order: the pixel rounding follows it.
    switch (in.type) {
    case 1:
    case 2:
        // Clockwise from the top left: a slab c wide and a thick, and centred below it a body b
        // high, d + 2e wide at its top and d at its bottom. With c = 3, d = 0.8 and e = 0.5 the
        // overhang is (3 - 0.8 - 1) / 2 = 0.6, so X[3] to X[6] are 2.4, 1.9, 1.1 and 0.6.
        o.count = 8;
        X[0] = 0, Y[0] = a + b;
        X[1] = c + X[0], Y[1] = Y[0];
        X[2] = X[1], Y[2] = b;
        X[3] = X[1] - ((c - d) - (e + e)) / 2, Y[3] = Y[2];
        X[4] = X[3] - e, Y[4] = 0;
        X[5] = X[4] - d, Y[5] = Y[4];
        X[6] = X[5] - e, Y[6] = Y[2];
        X[7] = X[0], Y[7] = Y[2];
        break;
    case 3:
        o.count = 4;
        X[0] = 0, Y[0] = a + b;
        X[1] = c, Y[1] = Y[0];
        X[2] = X[1], Y[2] = b;
        X[3] = X[0], Y[3] = Y[2];
        break;
    case 4:
        // Below the slab come a haunch going in by f over a depth of f, a vertical web d + 2e
        // wide, and a taper going in by e over the last e of height. With c = 2, d = 0.4, e = 0.2
        // and f = 0.3 the overhang is 0.3 and X[3] to X[6] are 1.7, 1.4, 1.4 and 1.2.
        o.count = 12;
        X[0] = 0, Y[0] = a + b;
        X[1] = c, Y[1] = Y[0];
        X[2] = X[1], Y[2] = b;
        X[3] = X[1] - (((c - d) - (e + e)) - (f + f)) / 2, Y[3] = Y[2];
        X[4] = X[3] - f, Y[4] = Y[3] - f;
        X[5] = X[4], Y[5] = e;
        X[6] = X[5] - e, Y[6] = 0;
        X[7] = X[6] - d, Y[7] = Y[6];
        X[8] = X[7] - e, Y[8] = Y[5];
        X[9] = X[8], Y[9] = Y[4];
        X[10] = X[9] - f, Y[10] = Y[3];
        X[11] = 0, Y[11] = Y[2];
        break;
    default:
        // An I-shaped section: upper flange d by a, web e wide, lower flange c thick that projects
        // f beyond the web on both sides, and four haunches of size g. The height b lies between
        // the flanges.
        o.count = 16;
        X[0] = 0, Y[0] = (a + b) + c;
        X[1] = d, Y[1] = Y[0];
        X[2] = X[1], Y[2] = b + c;
        X[3] = X[2] - ((d - e) - (g + g)) / 2, Y[3] = Y[2];
        X[4] = X[3] - g, Y[4] = Y[3] - g;
        X[5] = X[4], Y[5] = c + g;
        X[6] = X[5] + g, Y[6] = c;
        X[7] = X[5] + f, Y[7] = Y[6];
        X[8] = X[7], Y[8] = 0;
        // The lower flange is e + 2f wide and may reach past the upper one: d = 1, e = 0.3 and f =
        // 0.4 put X[9] at -0.05. P0 is therefore not always the leftmost point, and the fit has to
        // search for the extent.
        X[9] = (X[8] - e) - (f + f), Y[9] = 0;
        X[10] = X[9], Y[10] = Y[7];
        X[12] = X[10] + f, Y[12] = Y[5];  // before P11, which is measured from it
        X[11] = X[12] - g, Y[11] = Y[6];
        X[13] = X[12], Y[13] = Y[4];
        X[14] = X[13] - g, Y[14] = Y[3];
        X[15] = 0, Y[15] = Y[2];
        break;
    }
    return o;
}

bool CurtainFit::px(double x, int& out) const { return pixel16(100 + std::floor((x - X0) * zoom), out); }

bool CurtainFit::py(double y, int& out) const { return pixel16((H - 50) - std::floor((y - Y0) * zoom), out); }

bool FitCurtainOutline(const CurtainOutline& o, int W, int H, CurtainFit& fit) {
    // Cleared first so that a failed fit cannot carry values of an earlier one.
    fit = CurtainFit{};
    if (o.count < 1) return false;
    fit.Xmin = fit.Xmax = o.X[0];
    fit.Ymin = fit.Ymax = o.Y[0];
    for (int i = 1; i < o.count; ++i) {
        if (o.X[i] > fit.Xmax) fit.Xmax = o.X[i];
        if (o.X[i] < fit.Xmin) fit.Xmin = o.X[i];
        if (o.Y[i] > fit.Ymax) fit.Ymax = o.Y[i];
        if (o.Y[i] < fit.Ymin) fit.Ymin = o.Y[i];
    }
    // Margins are 100 pixels on the left, where the height values are written, and 50 on the other
    // three sides.
    const double plotW = (W - 100.0) - 50.0, plotH = (H - 50.0) - 50.0;
    if (plotW <= 0 || plotH <= 0) return false;
    const double sx = (fit.Xmax - fit.Xmin) / plotW;
    const double sy = (fit.Ymax - fit.Ymin) / plotH;
    // Metres per pixel; the larger one lets both directions fit. A 4 m by 1 m outline in a 400 by
    // 200 plot gives 0.01 and 0.005, so scale is 0.01 and zoom 100 pixels per metre.
    fit.scale = sx > sy ? sx : sy;
    // Written as a negated comparison so that NaN is refused along with zero.
    if (!(fit.scale > 0) || !std::isfinite(fit.scale)) return false;
    fit.zoom = 1 / fit.scale;
    fit.X0 = fit.Xmin;
    // Centres the outline vertically: in the 4 m by 1 m example the plot shows 2 m of height, so
    // Y0 lies 0.5 m below Ymin. Horizontally the outline starts at the left margin.
    fit.Y0 = fit.Ymin - (plotH / fit.zoom - (fit.Ymax - fit.Ymin)) / 2;
    fit.H = H;
    return std::isfinite(fit.zoom) && std::isfinite(fit.Y0);
}

void DrawDimensionLine(vbui::Canvas& c, int x1, int y1, int x2, int y2, int arrows) {
    c.Line(x1, y1, x2, y2, kLineColor);
    if (arrows != 1) return;
    // The heads point outwards only if the first point is the upper or the left end, so callers
    // must pass the ends in that order.
    if (x1 == x2) {
        c.Line(x1 - 3, y1 + 7, x1, y1, kLineColor);
        c.Line(x1, y1, x1 + 3, y1 + 7, kLineColor);
        c.Line(x2 - 3, y2 - 7, x2, y2, kLineColor);
        c.Line(x2, y2, x2 + 3, y2 - 7, kLineColor);
    } else {
        c.Line(x1 + 7, y1 - 3, x1, y1, kLineColor);
        c.Line(x1, y1, x1 + 7, y1 + 3, kLineColor);
        c.Line(x2 - 7, y2 - 3, x2, y2, kLineColor);
        c.Line(x2, y2, x2 - 7, y2 + 3, kLineColor);
    }
}

namespace {

// The dimension lines and values of one drawing, on the pixel points of its outline.
class Dimensioning {
public:
    // Keeps references and pointers only, so the canvas, the outline and both pixel arrays must
    // outlive this object.
    Dimensioning(vbui::Canvas& c, const CurtainOutline& o, const int* px, const int* py, int charWidth)
        : c_(c), o_(o), px_(px), py_(py), charWidth_(charWidth) {}

    void run(const CurtainInput& in) {
        // Type-5 has its own routine because its top width is d, and c is the thickness of the
        // lower flange.
        if (in.type == 5) return typeFive(in);
        common(in.c, in.a);
        if (in.type == 1 || in.type == 2) typeOneTwo(in.b);
        else if (in.type == 4) typeFour();
    }

private:
    void ext(int x1, int y1, int x2, int y2) { DrawDimensionLine(c_, x1, y1, x2, y2, 0); }
    void dim(int x1, int y1, int x2, int y2) { DrawDimensionLine(c_, x1, y1, x2, y2, 1); }

    int width(const std::string& text) const { return Strtool::TextWidth(text, charWidth_); }
    void write(const std::string& text, int x, int y) {
        c_.setForeColor(kValueColor);
        c_.setCurrent(x, y);
        c_.Print(QString::fromStdString(text));
    }
    static std::string text(double v) { return FormatPattern(v, "0.000"); }

    void above(double v) {
        const std::string t = text(v);
        write(t, textPos((px_[1] + px_[0]) / 2.0 - width(t) / 2.0), py_[0] - 32);
    }
    void left(double v, int pyA, int pyB) {
        const std::string t = text(v);
        // The text ends 2 pixels left of the dimension line, however wide it is.
        write(t, ((px_[0] - 20) - width(t)) - 2, textPos((pyA + pyB) / 2.0 - 3));
    }
    void below(double v, int pxA, int pxB, int pyZ) {
        const std::string t = text(v);
        write(t, textPos((pxA + pxB) / 2.0 - width(t) / 2.0), pyZ + 9);
    }
    void at(double v, double x, double y) { write(text(v), textPos(x), textPos(y)); }

    // Serves Types 1 to 4, where P0, P1 and P2 alike mark the top width c and the slab thickness
    // a.
    void common(double c, double a) {
        ext(px_[0], py_[0] - 4, px_[0], py_[0] - 24);
        ext(px_[1], py_[1] - 4, px_[1], py_[1] - 24);
        dim(px_[0], py_[0] - 20, px_[1], py_[1] - 20);
        above(c);
        ext(px_[0] - 4, py_[0], px_[0] - 24, py_[0]);
        ext(px_[0] - 4, py_[2], px_[0] - 24, py_[2]);
        dim(px_[0] - 20, py_[0], px_[0] - 20, py_[2]);
        left(a, py_[0], py_[2]);
    }

    // The widths along the bottom line from right to left, each between P(i) and P(i + 1);
    // a width that takes no pixel column is left out.
    void bottomWidths(int from, int to, int bottom) {
        for (int i = from; i <= to; ++i) {
            // Also passes over the vertical sides of Type-4, whose two ends share one X. A line
            // without width would get the heads of a vertical one.
            if (px_[i] == px_[i + 1]) continue;
            dim(px_[i + 1], bottom + 20, px_[i], bottom + 20);
            // The value comes from the outline, not the boxes, so derived widths and overhangs
            // that nobody typed are shown too.
            below(o_.X[i] - o_.X[i + 1], px_[i], px_[i + 1], bottom);
        }
    }

    void typeOneTwo(double b) {
        ext(px_[5] - 4, py_[5], px_[7] - 24, py_[5]);
        dim(px_[0] - 20, py_[7], px_[0] - 20, py_[5]);
        left(b, py_[7], py_[5]);
        for (int i = 2; i <= 7; ++i) {
            // When the sloping side takes no pixel column, this line would run down along the side
            // itself; the bottom corner's own line already marks that column.
            if ((i == 3 && px_[3] == px_[4]) || (i == 6 && px_[6] == px_[5])) continue;
            ext(px_[i], py_[i] + 4, px_[i], py_[4] + 24);
        }
        bottomWidths(2, 6, py_[4]);
    }

    void typeFour() {
        // Stacks the haunch, the web and the taper down the left side. With b = 2, f = 0.3 and e =
        // 0.2 the values are 0.3, 1.5 and 0.2, which add up to b.
        for (int i : {9, 8, 7}) {
            ext(px_[i] - 4, py_[i], px_[11] - 24, py_[i]);
            dim(px_[0] - 20, py_[i + 1], px_[0] - 20, py_[i]);
            left(o_.Y[i + 1] - o_.Y[i], py_[i + 1], py_[i]);
        }
        for (int i = 2; i <= 11; ++i)
            if (i != 4 && i != 9) ext(px_[i], py_[i] + 4, px_[i], py_[6] + 24);
        bottomWidths(2, 10, py_[6]);
    }

    void typeFive(const CurtainInput& in) {
        const int* X = px_;
        const int* Y = py_;
        ext(X[0], Y[0] - 4, X[0], Y[0] - 24);
        ext(X[1], Y[1] - 4, X[1], Y[1] - 24);
        dim(X[0], Y[0] - 20, X[1], Y[1] - 20);
        above(in.d);
        ext(X[0] - 4, Y[0], X[0] - 24, Y[0]);
        ext(X[0] - 4, Y[2], X[0] - 24, Y[2]);
        dim(X[0] - 20, Y[0], X[0] - 20, Y[2]);
        left(in.a, Y[0], Y[2]);
        ext(X[9] - 4, Y[7], X[0] - 24, Y[7]);
        dim(X[0] - 20, Y[2], X[0] - 20, Y[7]);
        left(in.b, Y[2], Y[7]);
        ext(X[9] - 4, Y[8], X[0] - 24, Y[8]);
        dim(X[0] - 20, Y[7], X[0] - 20, Y[8]);
        left(in.c, Y[7], Y[8]);
        ext(X[9], Y[9] + 4, X[9], Y[9] + 24);
        ext(X[12], Y[9] + 4, X[12], Y[9] + 24);
        dim(X[9], Y[9] + 20, X[12], Y[9] + 20);
        below(in.n, X[9], X[12], Y[9]);
        ext(X[5], Y[9] + 4, X[5], Y[9] + 24);
        dim(X[12], Y[9] + 20, X[5], Y[9] + 20);
        below(in.e, X[12], X[5], Y[9]);
        ext(X[8], Y[9] + 4, X[8], Y[9] + 24);
        dim(X[5], Y[9] + 20, X[8], Y[9] + 20);
        below(in.n, X[5], X[8], Y[9]);
        // The haunch size is shown on the right side only, height and run for both the upper and
        // the lower haunch.
        ext(X[4] + 4, Y[4], X[3] + 24, Y[4]);
        dim(X[3] + 15, Y[3], X[3] + 15, Y[4]);
        at(in.g, X[3] + 20, (Y[3] + Y[4]) / 2.0 - 3);
        ext(X[5] + 4, Y[5], X[6] + 24, Y[5]);
        dim(X[6] + 15, Y[5], X[6] + 15, Y[6]);
        at(in.g, X[6] + 20, (Y[5] + Y[6]) / 2.0 - 3);
        ext(X[3], Y[3] + 4, X[3], Y[4] + 24);
        dim(X[4], Y[4] + 15, X[3], Y[4] + 15);
        at(in.g, X[4] + 6, Y[4] + 20);
        ext(X[6], Y[6] - 4, X[6], Y[5] - 24);
        dim(X[5], Y[5] - 15, X[6], Y[5] - 15);
        at(in.g, X[5] + 6, Y[5] - 30);
    }

    vbui::Canvas& c_;
    const CurtainOutline& o_;
    const int* px_;
    const int* py_;
    int charWidth_;
};

}  // namespace

CurtainDrawing DrawCurtainPlate(vbui::Canvas& c, const CurtainInput& in, int fontPt, int charWidth) {
    CurtainDrawing result;
    c.setDrawStyle(vbui::LineStyle::Solid);
    c.Cls();
    c.setDrawWidth(1);
    // Nothing but the cleared picture when the shape cannot be drawn: a drawing of other
    // values must never stand as if it were the current one.
    if (!CurtainDimensionsPresent(in)) return result;
    const CurtainOutline o = CurtainOutlinePoints(in);
    // A reference into the result, so the caller receives the fit even when a later step stops the
    // drawing.
    CurtainFit& fit = result.fit;
    if (!FitCurtainOutline(o, c.ScaleWidth(), c.ScaleHeight(), fit)) return result;
    std::array<int, 51> px{}, py{};
    // All points are mapped before the first line is drawn, so one that does not fit cannot leave
    // a partial outline.
    for (int i = 0; i < o.count; ++i)
        if (!fit.px(o.X[i], px[i]) || !fit.py(o.Y[i], py[i])) return result;

    for (int i = 0; i + 1 < o.count; ++i) c.Line(px[i], py[i], px[i + 1], py[i + 1], 15);
    c.Line(px[o.count - 1], py[o.count - 1], px[0], py[0], 15);

    // The pile: the outer wall and the middle of the wall, centred under the top edge's middle.
    int cx = 0, cy = 0;
    if (fit.px((o.X[0] + o.X[1]) / 2, cx) && fit.py(o.Y[0] - in.p, cy)) {
        c.setForeColor(15);
        // A circle through the middle of the wall has the diameter D - t: 1000 mm with a 20 mm
        // wall gives radii of 0.5 m and 0.49 m.
        for (double diameter : {in.pileDiameter, in.pileDiameter - in.pileThickness}) {
            int r = 0;
            if (pixel16(std::floor((diameter / 1000) / 2 * fit.zoom), r) && r >= 0) c.Circle(cx, cy, r);
        }
    }

    c.setFontSize(fontPt);
    Dimensioning(c, o, px.data(), py.data(), charWidth).run(in);
    result.drawn = true;
    return result;
}

}  // namespace qpx
