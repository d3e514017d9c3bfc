// The curtain plate's outline by dimension type, its scale, and its dimensioned drawing.
#include "zm_tzns.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "pzk.h"
#include "rnd_unit.h"

#include <cmath>
#include <cstdlib>
#include <string>

// Turns the plate's dimensions into a closed outline, fits it to the sheet and draws it with its
// dimension lines. The vertices run clockwise from the top left corner, with y upwards from the
// lowest point. tzn_scale has to process the shape before zm_tzns draws it. The drawing code picks
// vertices by number for each type, so a change to the numbering here has to be carried into the
// lower chain, the level chains and the chamfer.
TznShape tzn_outline(const CwallTables& c) {
    const double d1 = c.cw_dim[0], d2 = c.cw_dim[1], d3 = c.cw_dim[2], d4 = c.cw_dim[3], d5 = c.cw_dim[4];
    const double f = c.cw_dim[7], e = c.cw_dim[8];
    TznShape t;
    t.type = c.cw_type;
    auto& v = t.v;
    switch (c.cw_type) {
    case 5: {
        t.H = d1 + d2 + d3;
        t.W = d4;
        // Flat underside left on each side once the web d5 and both chamfers are taken off the
        // width. With d4 3, d5 1 and e 0.2 it is 0.8: the right chamfer runs from x 2.2 to 2.0,
        // the left one from 1.0 to 0.8.
        const double a = ((d4 - d5) - 2 * e) / 2;
        v.resize(16);
        v[0] = {0, t.H};
        v[1] = {t.W, t.H};
        v[2] = {t.W, t.H - d2};
        v[3] = {t.W - a, t.H - d2};
        v[4] = {v[3].x - e, v[3].y - e};
        v[5] = {v[4].x, d1 + e};
        v[6] = {v[5].x + e, d1};
        v[7] = {v[5].x + f, d1};
        v[8] = {v[7].x, 0};
        v[9] = {v[5].x - d5 - f, 0};
        v[10] = {v[9].x, d1};
        v[11] = {v[9].x + f - e, d1};
        v[12] = {v[9].x + f, d1 + e};
        v[13] = {v[12].x, v[4].y};
        v[14] = {v[13].x - e, v[3].y};
        v[15] = {0, t.H - d2};
        break;
    }
    case 4:
        t.H = d2 + d3;
        t.W = d1;
        // Flat width on each side, measured to the vertical face; the slope f is then cut out of
        // it, so the straight part of the underside is g - f long.
        t.g = ((d1 - d4) - 2 * d5) / 2;
        v.resize(12);
        v[0] = {0, t.H};
        v[1] = {t.W, t.H};
        v[2] = {t.W, d3};
        v[3] = {t.W - t.g + f, d3};
        v[4] = {v[3].x - f, d3 - f};
        v[5] = {v[4].x, d5};
        v[6] = {v[5].x - d5, 0};
        v[7] = {v[6].x - d4, 0};
        v[8] = {v[7].x - d5, d5};
        v[9] = {v[8].x, d3 - f};
        v[10] = {v[9].x - f, d3};
        v[11] = {0, d3};
        break;
    case 3:
        // The plate alone; the pile hangs below it, so the figure starts the pile's diameter lower.
        t.H = d2 + c.kui_dia[0];
        t.W = d1;
        v = {{0, t.H}, {t.W, t.H}, {t.W, t.H - d2}, {0, t.H - d2}};
        break;
    default:
        t.H = d2 + d3;
        t.W = d1;
        t.g = ((d1 - d4) - 2 * d5) / 2;
        v.resize(8);
        v[0] = {0, t.H};
        v[1] = {t.W, t.H};
        v[2] = {t.W, d3};
        v[3] = {t.W - t.g, d3};
        v[4] = {v[3].x - d5, 0};
        v[5] = {v[4].x - d4, 0};
        v[6] = {v[5].x - d5, d3};
        v[7] = {0, d3};
        break;
    }
    return t;
}

// Fits the figure into 2500 by 2000 units with one scale for both directions. A plate 5 wide and 2
// high gives ratios of 500 and 1000, so the scale is 500 and y0, the drawing's y of height 0,
// becomes 1800 for cw_kind 0 and 1600 otherwise. A width or height of zero leaves the scale at 0.
void tzn_scale(const TznShape& t, int cw_kind, ZmArea& a) {
    a.xmin = a.ymin = 0;
    a.xmax = t.W;
    a.ymax = t.H;
    a.s = 0;
    if (t.W > 0 && t.H > 0) {
        const double sw = 2500 / t.W, sh = 2000 / t.H;
        a.s = sw < sh ? sw : sh;
    }
    a.x0 = 500;
    a.y0 = (a.scaled() ? trunc_i(a.s * t.H) : 0) + (cw_kind == 0 ? 800 : 600);
}

namespace {

constexpr int kCh = 70;   // text size of the dimensions

// Converts the vertices to drawing units once, so X_ and Y_ share the numbering of t.v. The
// writer, shape and area are held by reference and have to outlive the object.
class TznDrawing {
public:
    TznDrawing(Pzk& f, const TznShape& t, const ZmArea& a) : f_(f), t_(t), a_(a) {
        for (const Pt& p : t.v) {
            X_.push_back(a.X(p.x));
            Y_.push_back(a.Y(p.y));
        }
    }

    void outline() {
        const size_t n = t_.v.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t j = k + 1 < n ? k + 1 : 0;
            f_.L(X_[k], Y_[k], X_[j], Y_[j], 0, 2);
        }
    }

    void pile_hole(double D, double c) {
        const int r = trunc_i(a_.s * D) / 2;
        const int cx = (X_[0] + X_[1]) / 2;
        // For type 3 the circle hangs below the plate and touches its underside; for the others c
        // is the depth of the centre below the top edge.
        const int cy = t_.type == 3 ? Y_[2] + r : a_.y0 - trunc_i((t_.H - c) * a_.s);
        f_.A(cx, cy, r, 2);
        const int q = trunc_i(r / std::sqrt(2.0));
        f_.Y(cx + q, cy - q, cx - q, cy + q, 50, 30, 2);
        const std::string text = cfmt(sj("φ%4.0f").c_str(), D * 1000);
        const int w = static_cast<int>(text.size()) * kCh / 2;
        // The text runs along the 45 degree diameter: off moves its start back by half its length,
        // lift raises it 14 units square to the line, the same gap as over a horizontal dimension.
        const int off = trunc_i((w / 2) / std::sqrt(2.0)), lift = trunc_i(14 / std::sqrt(2.0));
        f_.K(cx - off - lift, cy + off - lift, kCh, kCh, 45, KAngle::tight, text);
    }

    void overall_width(double v) {
        f_.L(X_[0], Y_[0] - 20, X_[0], Y_[0] - 270, 0, 2);
        f_.L(X_[1], Y_[0] - 20, X_[1], Y_[0] - 270, 0, 2);
        f_.Y(X_[0], Y_[1] - 200, X_[1], Y_[1] - 200, 50, 30, 2);
        const std::string text = cfmt("%1.3f", v);
        f_.K((X_[0] + X_[1]) / 2 - static_cast<int>(text.size()) * kCh / 4, Y_[1] - 200 - 14, kCh, kCh, 0,
             KAngle::w3, text);
    }

    // An extension line below the plate at x, from yb + 20 to yb + 250.
    void ext_below(int x, int yb) { f_.L(x, yb + 20, x, yb + 250, 0, 2); }

    // A horizontal dimension from a to b on the line yd; its text (when v is not 0) above the
    // line, or below it when the text is not narrower than the span.
    void dim_h(int a, int b, int yd, double v) {
        span(a, yd, b, yd, std::abs(a - b));
        // Edges that run vertically in the outline reach here with a value of 0 and must not print
        // 0.000.
        if (v == 0) return;
        const std::string text = cfmt("%1.3f", v);
        const int w = static_cast<int>(text.size()) * kCh / 2;
        // The text 1.000 is 175 wide: over a span of 200 it stands 14 above the line, while for a
        // span of 150 it moves 84 below.
        f_.K((a + b) / 2 - w / 2, w < std::abs(a - b) ? yd - 14 : yd + 84, kCh, kCh, 0, KAngle::w3, text);
    }

    // A vertical dimension at x from ya to yb; its text turned upright, left of the line (xl) or
    // right of it (xr) when the text is not shorter than the span.
    void dim_v(int x, int ya, int yb, double v, int xl, int xr) {
        span(x, ya, x, yb, std::abs(ya - yb));
        const std::string text = cfmt("%1.3f", v);
        const int w = static_cast<int>(text.size()) * kCh / 2;
        // Turned text reads upwards and y grows downwards, so it starts half its length below the
        // middle.
        f_.K(w < std::abs(ya - yb) ? xl : xr, (ya + yb) / 2 + w / 2, kCh, kCh, 90, KAngle::tight, text);
    }

    // The chain of levels (vertex numbers) with their values between them, on the left
    // (side -1) or the right (side 1) of the plate.
    void chain_v(std::initializer_list<int> levels, std::initializer_list<double> values, int side) {
        const int edge = side < 0 ? X_[0] : X_[1];
        const int x = edge + side * 200;
        auto val = values.begin();
        for (auto it = levels.begin(); it != levels.end(); ++it) {
            const int y = Y_[static_cast<size_t>(*it)];
            f_.L(edge + side * 20, y, edge + side * 250, y, 0, 2);
            // Leaves before a value is read for the last level, so a chain needs one value fewer
            // than it has levels.
            if (it + 1 == levels.end()) break;
            dim_v(x, y, Y_[static_cast<size_t>(*(it + 1))], *val++, x - 14, x + 84);
        }
    }

    void lower_chain(const CwallTables& c) {
        const double d4 = c.cw_dim[3], d5 = c.cw_dim[4], f = c.cw_dim[7], g = t_.g;
        switch (t_.type) {
        case 1:
        case 2: {
            const int yb = Y_[5], yd = Y_[5] + 200;
            const double v[] = {g, d5, d4, d5, g};
            for (size_t k = 2; k <= 7; ++k) {
                ext_below(X_[k], yb);
                if (k <= 6) dim_h(X_[k], X_[k + 1], yd, v[k - 2]);
            }
            break;
        }
        case 4: {
            const int yb = Y_[6], yd = Y_[6] + 200;
            const double v[] = {g - f, f, 0, d5, d4, d5, 0, f, g - f};
            // Vertices 4 and 5 share one x, as do 8 and 9, so one of each pair is left out to
            // avoid drawing the same extension line twice. The zeros in v belong to these vertical
            // edges and keep the values in step with the vertex numbers.
            for (size_t k = 2; k <= 11; ++k)
                if (k != 4 && k != 9) ext_below(X_[k], yb);
            for (size_t k = 2; k <= 10; ++k) dim_h(X_[k], X_[k + 1], yd, v[k - 2]);
            break;
        }
        case 5: {
            const int yb = Y_[9], yd = Y_[9] + 200;
            const struct {
                size_t a, b;
                double v;
            } dims[] = {{9, 12, f}, {12, 5, d5}, {5, 8, f}};
            ext_below(X_[9], yb);
            for (const auto& d : dims) {
                ext_below(X_[d.b], yb);
                dim_h(X_[d.a], X_[d.b], yd, d.v);
            }
            break;
        }
        default:
            break;
        }
    }

    void chamfer(double e) {
        const std::string text = cfmt("%1.3f", e);
        const int w = static_cast<int>(text.size()) * kCh / 2;
        f_.L(X_[3], Y_[3] + 20, X_[3], Y_[4] + 100, 0, 2);
        span(X_[4], Y_[4] + 70, X_[3], Y_[4] + 70, std::abs(X_[4] - X_[3]));
        f_.K((X_[4] + X_[3]) / 2 - w / 2, Y_[4] + 70 + 91, kCh, kCh, 0, KAngle::w3, text);
        f_.L(X_[4] + 20, Y_[4], X_[3] + 100, Y_[4], 0, 2);
        span(X_[3] + 70, Y_[3], X_[3] + 70, Y_[4], std::abs(Y_[3] - Y_[4]));
        f_.K(X_[3] + 70 + 91, (Y_[3] + Y_[4]) / 2 + w / 2, kCh, kCh, 90, KAngle::tight, text);
    }

private:
    // A span longer than three arrow heads gets its arrows; a shorter one is a plain line.
    void span(int x1, int y1, int x2, int y2, int length) {
        if (length > 150)
            f_.Y(x1, y1, x2, y2, 50, 30, 2);
        else
            f_.L(x1, y1, x2, y2, 0, 2);
    }

    Pzk& f_;
    const TznShape& t_;
    const ZmArea& a_;
    std::vector<int> X_, Y_;
};

}  // namespace

void zm_tzns(ListWriter& list, const CwallTables& c, const TznShape& t, const ZmArea& a,
             const std::filesystem::path& dir) {
    list.drawing(0, "ZM_TZNS.PZK");
    Pzk f(dir, "ZM_TZNS.PZK");
    f.name_line("zm_tzns.pzk", sj("ｶｰﾃﾝｳｫｰﾙ寸法図"), 17);
    const int sh = a.scaled() ? trunc_i(a.s * t.H) : 0;
    // Integer division drops the remainder: a figure 1000 high gives 23 for cw_kind 0 and 18
    // otherwise.
    f.height((sh + (c.cw_kind == 0 ? 1300 : 800)) / 100);
    if (a.scaled()) {
        const double d1 = c.cw_dim[0], d2 = c.cw_dim[1], d3 = c.cw_dim[2], d4 = c.cw_dim[3], d5 = c.cw_dim[4];
        const double f_ = c.cw_dim[7], e = c.cw_dim[8];
        TznDrawing d(f, t, a);
        d.outline();
        d.pile_hole(c.cw_dim[5], c.cw_pile_off);
        d.overall_width(t.type == 5 ? d4 : d1);
        d.lower_chain(c);
        switch (t.type) {
        case 5: d.chain_v({0, 15, 10, 9}, {d2, d3, d1}, -1); break;
        case 4: d.chain_v({0, 11, 7}, {d2, d3}, -1); break;
        case 3: d.chain_v({0, 3}, {d2}, -1); break;
        default: d.chain_v({0, 7, 5}, {d2, d3}, -1); break;
        }
        // Vertex 3 is left out because it lies level with vertex 2. The values are the height
        // differences in turn, and the last three add up to d3, matching the chain on the left.
        if (t.type == 4) d.chain_v({1, 2, 4, 5, 6}, {d2, f_, d3 - f_ - d5, d5}, 1);
        if (t.type == 5) d.chamfer(e);
    }
    f.close();
}
