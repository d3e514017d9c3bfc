// Drawing the study-conditions drawing and its pieces: frame, soil columns, piles, joints, table.
#include "zm_knt.h"

#include "cfmt.h"
#include "cp932.h"
#include "outline.h"
#include "rnd_unit.h"
#include "steel_grade.h"
#include "zm_levels.h"

#include <cmath>
#include <string>

namespace {

// Draws a piled wall's cross-section with its levels, soil, pile marks and pile table as records
// of one Pzk file. The pieces share two parts of the report: zm_area holds the extents and the
// scale, zm_col the character sizes and column edges. outline_box has to fill the extents first,
// then knt_layout turns them into scale and columns, and the pieces place themselves by these.
// Without a scale the soil, angle and joint pieces return at once, while the frame and the table
// are still drawn.
constexpr double pi = 3.141592653589793;

void text(Pzk& f, int x, int y, int size, const std::string& t) { f.K(x, y, size, size, 0, KAngle::w5, t); }

// The pile's record holds its walls in metres and its change along the axis below the
// superstructure bottom; the table shows the walls in millimetres and the change from the pile
// head, as the calculation input gives them. Rounded to the six decimals the result file writes
// them with, so that the table shows what the file holds.
double wall_mm(const pile_wall::Pile& w, int part) { return rnd_dec(w.wall[part] * 1000.0, 6); }
double change_from_head(const pile_wall::Pile& w, double embed) { return rnd_dec(w.pos + embed, 6); }

}  // namespace

void knt_frame(Pzk& f, std::string_view title) {
    f.L(100, 300, 4000, 300, 0, 3);
    f.L(4000, 300, 4000, 6200, 0, 3);
    f.L(4000, 6200, 100, 6200, 0, 3);
    f.L(100, 6200, 100, 300, 0, 3);
    f.L(100, 500, 4000, 500, 0, 3);
    text(f, 300, 460, 120, std::string(title));
}

// Takes the smaller of the two ratios so that both directions fit. For a structure 20 by 20 in
// 2640 by 4700 the ratios are 132 and 235: the scale is 132, ymin drops by 1030 / 132 = 7.80 and
// the result is 2650. The extents have to be fresh on each call, since a second one would count
// the lowered ymin as part of the structure's height.
int fit_to_column(ZmArea& a, int width, int height) {
    const double w = a.xmax - a.xmin, h = a.ymax - a.ymin;
    if (!(w > 0 && h > 0)) {
        a.s = 0;
        return 10;
    }
    const double sw = width / w, sh = height / h;
    a.s = sw < sh ? sw : sh;
    a.ymin -= (height - h * a.s) / 2 / a.s;
    return trunc_i(w * a.s / 10 + 1) * 10;
}

void knt_layout(Report& r) {
    ZmCol& k = r.zm_col;
    k.ch = 70;
    k.ch2 = 60;
    // Equals the reach of a tide level's line in zm_levels: two half characters, twenty more and
    // 150, which is 920 for ch 70. The line drawn leftwards from colx[1] so ends at colx[0];
    // change the two sums together.
    k.colw[0] = (k.ch * 22) / 2 + 150;
    k.colw[1] = 2 * k.ch;
    k.colw[2] = fit_to_column(r.zm_area, 3700 - k.colw[0] - k.colw[1], 4700);
    // Centres the three columns in 3700 units from 200 on. Rounding up the last width can make
    // their sum 3710, and the first edge then falls at 195.
    k.colx[0] = (3700 - (k.colw[0] + k.colw[1] + k.colw[2])) / 2 + 200;
    k.colx[1] = k.colx[0] + k.colw[0];
    k.colx[2] = k.colx[1] + k.colw[1];
}

void zm_kuitbl(Pzk& f, const Report& r) {
    const CwallTables& c = r.cw;
    const int ch2 = r.zm_col.ch2;
    const int chars[6] = {4, 14, 4, 16, 20, 8};
    int x[7];
    x[6] = 4000;
    // Worked leftwards from the frame's right edge, each column taking its characters plus one at
    // half of ch2. With ch2 60 the widths are 150, 450, 150, 510, 630 and 270, which puts x[0] at
    // 1840.
    for (int i = 5; i >= 0; --i) x[i] = x[i + 1] - ((chars[i] + 1) * ch2) / 2;
    const int y1 = 500 + trunc_i(2.6 * ch2);
    const char* const head[6][2] = {{nullptr, nullptr},
                                    {"   材    質   ", nullptr},
                                    {"外径", "(mm)"},
                                    {"杭長さ (埋込長）", "      (m)       "},
                                    {"    厚み    (mm)    ", nullptr},
                                    {"縦断方向", "間隔 (m)"}};
    for (int i = 0; i < 6; ++i) {
        f.L(x[i], 500, x[i], y1, 0, 2);
        if (head[i][0]) text(f, x[i] + ch2 / 4, 500 + trunc_i(1.2 * ch2), ch2, sj(head[i][0]));
        if (head[i][1]) text(f, x[i] + ch2 / 4, 500 + trunc_i(2.4 * ch2), ch2, sj(head[i][1]));
    }
    f.L(x[0], y1, 4000, y1, 0, 2);
    const auto name = steel_grade::name_of;
    int p = y1;
    for (int k = 0; k < 2; ++k) {
        const pile_wall::Pile& w = c.pile[k];
        const int above = w.steel[pile_wall::kAbove], below = w.steel[pile_wall::kBelow];
        const double t1 = wall_mm(w, pile_wall::kAbove), t2 = wall_mm(w, pile_wall::kBelow);
        const bool two = w.change;
        // A thickness change needs two text lines: with ch2 60 the row is then 156 high, its two
        // lines stand 84 and 12 above the bottom rule, and single texts stand 48 above it.
        // Otherwise the row is 84 high and ya and yb coincide, 12 above the rule.
        const int y = p + trunc_i((two ? 2.6 : 1.4) * ch2);
        const int ya = y - trunc_i((two ? 0.8 : 0.2) * ch2);
        const int yb = y - trunc_i((two ? 1.4 : 0.2) * ch2);
        const int y2 = yb + trunc_i(1.2 * ch2);   // second text line of a two-line row
        f.L(x[0], y, 4000, y, 0, 2);
        // Each column's left line, then the column's texts, as in the head.
        auto at = [&](int i, int yy, const std::string& t) { text(f, x[i] + ch2 / 4, yy, ch2, t); };
        // A wall with the decimals it was typed with (14.25 mm, not 14.2).
        const std::string range = sj("%6.3f～%6.3f  %s");
        for (int i = 0; i < 6; ++i) {
            f.L(x[i], p, x[i], y, 0, 2);
            switch (i) {
            case 0:
                at(0, ya, sj(k == 0 ? "前杭" : "後杭"));
                break;
            case 1:
                if (below != above) {
                    at(1, ya, sj("鋼管杭"));
                    at(1, yb, cfmt("      (%s)", name(above)));
                    at(1, y2, cfmt("      (%s)", name(below)));
                } else {
                    at(1, ya, cfmt(sj("鋼管杭(%s)").c_str(), name(above)));
                }
                break;
            case 2:
                at(2, ya, cfmt("%4.0f", c.kui_dia[k] * 1000));
                break;
            case 3:
                at(3, ya, cfmt(" %6.3f (%6.3f)", c.kui_len[k], c.kui_emb[k]));
                break;
            case 4:
                if (two) {
                    const double at_change = change_from_head(w, c.kui_emb[k]);
                    at(4, yb, cfmt(range.c_str(), 0.0, at_change, cfmt_typed(t1, 4, 1, 6).c_str()));
                    at(4, y2, cfmt(range.c_str(), at_change, c.kui_len[k], cfmt_typed(t2, 4, 1, 6).c_str()));
                } else {
                    at(4, yb, cfmt(range.c_str(), 0.0, c.kui_len[k], cfmt_typed(t1, 4, 1, 6).c_str()));
                }
                break;
            default:
                at(5, ya, cfmt("  %6.3f", c.kui_pitch));
            }
        }
        p = y;
    }
}

void zm_soil(Pzk& f, const Report& r, int x, int mode) {
    const ZmArea& a = r.zm_area;
    if (!a.scaled()) return;
    const CwallTables& c = r.cw;
    const int ch = r.zm_col.ch;
    const double x_first = c.sup_n > 0 ? c.sup_x[0] : 0;
    // kui_pos counts from the first superstructure point, so that point's x is added before xmin
    // is taken off. The boundaries of the two sides meet at this x.
    const int xm = trunc_i(((c.kui_pos[0] + c.kui_pos[1]) / 2 + x_first - a.xmin) * a.s) +
                   r.zm_col.colx[mode == 1 ? 4 : 2];
    const int xs[2] = {x, 3900 - 12 * ch};
    for (int q = 0; q < 2; ++q) {
        const SoilSide& d = c.dst[static_cast<size_t>(q)];
        const int n = std::min<int>(d.n, static_cast<int>(d.lvl.size()));
        auto boundary = [&](double level) {
            const int y = a.col_Y(level);
            if (q == 0)
                f.L(200, y, xm, y, 2, 2);
            else
                f.L(xm, y, 3900, y, 2, 2);
            text(f, xs[q] + ch, y - trunc_i(0.2 * ch), ch, cfmt("%+8.3f", level));
            return y;
        };
        if (n <= 0) continue;
        int p = boundary(d.lvl[0]);
        for (int j = 0; j < n; ++j) {
            const size_t jj = static_cast<size_t>(j);
            int m, y = p;
            if (j < n - 1) {
                y = boundary(d.lvl[jj + 1]);
                m = (y + p) / 2;
            } else {
                // The lowest layer has no boundary under it, so its text hangs two characters
                // below its top; the others are labelled halfway, at 3200 between 3000 and 3400.
                m = p + 2 * ch;
            }
            p = y;
            if (mode == 1) continue;
            const double c0 = jj < d.c0.size() ? d.c0[jj] : 0, k = jj < d.k.size() ? d.k[jj] : 0;
            const double nv = jj < d.nval.size() ? d.nval[jj] : 0;
            // c0 alone picks the soil name; a layer without a c0 entry counts as 0 and is labelled
            // as sand.
            const bool sand = std::fabs(c0) < 0.0001;
            text(f, xs[q] + 4 * ch, m, ch, sj(sand ? "砂質土" : "粘性土"));
            text(f, xs[q] + 4 * ch, m + trunc_i(1.2 * ch), ch,
                 sand ? cfmt("N=%1.0f", nv) : cfmt("C=%1.3f+%1.3fZ", c0, k));
        }
    }
}

void zm_kui(Pzk& f, const Report& r, int col) {
    const ZmArea& a = r.zm_area;
    if (!a.scaled()) return;
    const CwallTables& c = r.cw;
    const Outline& o = r.outline;
    const int ch = r.zm_col.ch;
    const int ns = c.sup_n;
    // Index of the node from which each pile's line is taken. A thickness change in the front pile
    // puts three more nodes ahead of the rear one: with ns 4 and cw_kind 0 the rear index is 23,
    // or 26 with the change.
    const int base[2] = {ns, ns + (c.cw_kind == 0 ? 19 : 15) + (c.pile[0].change ? 3 : 0)};
    for (int k = 0; k < 2; ++k) {
        const double th = c.kui_ang[k];
        if (rnd_unit(th, 1, 0) == 0) continue;
        const size_t b = static_cast<size_t>(base[k]);
        if (b + 1 >= o.node.size()) continue;   // no piles in the model
        Pt g;
        geo_cross_point({-100, c.ground_lv}, {100, c.ground_lv}, o.node[b], o.node[b + 1], g);
        const int X = a.col_X(col, g.x), Y = a.col_Y(g.y);
        const std::string t = cfmt(sj("%1.0fﾟ").c_str(), std::fabs(th));
        const int w = (static_cast<int>(t.size()) * ch) / 2;
        // At a depth h the gap between the vertical and the pile's line is h tan(th), so this is
        // the depth at which the gap is as wide as the label. A label 105 wide gives 288 at 20
        // degrees; at 30 degrees it gives 181, and the minimum of 210 takes over.
        int h = trunc_i(w / std::tan(std::fabs(th) * pi / 180));
        if (h < 3 * ch) h = 3 * ch;
        f.L(X, Y, X, Y + h + ch / 2, 0, 2);
        const double al = (th + 90) * pi / 180;
        const int qx = X + trunc_i(h * std::cos(al)), qy = Y + trunc_i(h * std::sin(al));
        // y grows downwards, so a positive angle puts q left of X and a negative one right of it;
        // the swap keeps the three points running from left to right.
        if (th > 0)
            f.P(qx, qy, X, Y, X, Y + h);
        else
            f.P(X, Y + h, X, Y, qx, qy);
        text(f, th > 0 ? X - w : X + 5, Y + h + trunc_i(1.2 * ch), ch, t);
    }
}

void zm_joint(Pzk& f, const Report& r, int col) {
    const ZmArea& a = r.zm_area;
    if (!a.scaled()) return;
    const Outline& o = r.outline;
    const int ch = r.zm_col.ch;
    for (const OutlineSeg& s : o.seg) {
        if (s.kind != 3) continue;
        // The label stands at the mark's end node but prints the level of the node two before it,
        // so a kind 3 segment has to end at node 2 or later.
        const Pt e = o.node[static_cast<size_t>(s.to)], axis = o.node[static_cast<size_t>(s.to - 2)];
        text(f, a.col_X(col, e.x) + ch / 2, a.col_Y(e.y) + ch / 2, ch, cfmt(sj("継手位置 %-7.3f").c_str(), axis.y));
    }
}

void zm_joint2(Pzk& f, const Report& r, int col) {
    const ZmArea& a = r.zm_area;
    if (!a.scaled()) return;
    const Outline& o = r.outline;
    const int ch = r.zm_col.ch;
    for (int k = 0; k < 2; ++k) {
        const size_t t = static_cast<size_t>(o.tip[k]);
        if (t == 0 || t >= o.node.size()) continue;   // no piles in the model
        const Pt e = o.node[t];
        text(f, a.col_X(col, e.x) + ch, a.col_Y(e.y) + ch / 2, ch, cfmt("%-7.3f", e.y));
    }
}

void zm_knt(Report& r, const std::filesystem::path& dir) {
    Pzk f(dir, "ZM_KNT.PZK");
    f.name_line("zm_knt.pzk", sj("検討条件図"));
    f.height(64);
    knt_frame(f, sj("《 検 討 条 件 図 》"));
    outline_box(r.outline, 0, r.zm_area);
    knt_layout(r);
    const ZmCol& k = r.zm_col;
    zm_levels(f, r, k.colx[0] + k.colw[0], 0);
    zm_outline(f, r.outline, r.zm_area, 0, k.colx[2]);
    zm_kuitbl(f, r);
    zm_soil(f, r, k.colx[0], 0);
    zm_kui(f, r, k.colx[2]);
    zm_joint(f, r, k.colx[2]);
    zm_joint2(f, r, k.colx[2]);
    f.close();
}
