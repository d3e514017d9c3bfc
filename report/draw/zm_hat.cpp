// Drawing the wave and dynamic pressure distributions beside the outline on a quarter-turned page.
#include "zm_hat.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "outline.h"
#include "pzk.h"
#include "rep_tables.h"
#include "rnd_unit.h"
#include "zm_hatch.h"
#include "zm_levels.h"
#include "zm_lvmark.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kCh = 60, kCh2 = 50;
// The most steps the dynamic-pressure curve takes over one range: 100 m of water in 1 cm steps.
constexpr double kCurveSteps = 10000;

// The quarter-turned page: bands along y, elevations along x.
struct Layout {
    int d = 1;          // +1 seaward side, -1 harbour side
    int a = 0;          // upper edge of the structure band
    int c = 0;          // pressure baseline
    int B = 0;          // inner edge of the value-label band
    int b = 0;          // inner edge of the level band
    // Borrowed from the report, not owned. X reads ymin and s at each call, so a later change to
    // the drawing area moves everything drawn through this layout.
    const ZmArea* area = nullptr;
    // The lowest elevation of the area lies at 3900, and higher elevations have smaller x.
    int X(double z) const { return 3900 - trunc_i((z - area->ymin) * area->s); }
};

// The nine bands: widths for the side, the structure band fitted to the scale, upper edges.
Layout bands(Report& r, int side) {
    ZmCol& col = r.zm_col;
    ZmArea& ar = r.zm_area;
    col = ZmCol{};
    col.ch = kCh;
    col.ch2 = kCh2;
    // Listed from the top of the page down for the seaward side; the harbour side takes the same
    // widths in reverse, which moves the structure band from index 6 to 2. Its width is 0 here so
    // that the sum covers only the other eight: 2590, leaving 3110.
    const int seaward[9] = {kCh * 17 / 2, kCh, 800, 20, 4 * kCh, 100, 0, 50, kCh * 22 / 2 + 150};
    const int ks = side == 0 ? 6 : 2;
    int others = 0;
    for (int k = 0; k < 9; ++k) {
        col.colw[k] = seaward[side == 0 ? k : 8 - k];
        others += col.colw[k];
    }
    col.colw[ks] = 5700 - others;

    outline_box(r.outline, 1, ar);
    const double w = ar.xmax - ar.xmin, h = ar.ymax - ar.ymin;
    const double sx = col.colw[ks] / w, sy = 3400 / h;
    ar.s = sx < sy ? sx : sy;
    if (ar.scaled()) {
        // Lowers ymin by a third of the unused length, turned back into metres by s. If the
        // outline takes 2800 of the 3400, its foot moves from x 3900 to 3700 and its top lies at
        // 900. h was taken before this and must stay the outline's own height.
        ar.ymin -= (3400 - h * ar.s) / 3 / ar.s;
        // Takes the next multiple of 50 above the drawn width: 1020 gives 1050, and an exact 1000
        // gives 1050 too.
        col.colw[ks] = trunc_i(w * ar.s / 50 + 1) * 50;
    }
    int sum = 0;
    for (int wk : col.colw) sum += wk;
    // The bands run downwards from 6100 with the spare width shared equally above and below: a
    // structure band of 1050 makes the sum 3640, so the first edge is at 5070 and the last band
    // ends at 1430.
    col.band[0] = 6100 - (5700 - sum) / 2;
    for (int k = 1; k < 9; ++k) col.band[k] = col.band[k - 1] - col.colw[k - 1];

    const int* e = col.band;
    Layout l;
    l.d = side == 0 ? 1 : -1;
    // Each side picks the edges so that d points from the baseline c towards the value labels:
    // pressures grow from c by d into the 800 band, value labels take 510 from B along d, and the
    // level band takes 810 from b against d.
    l.a = side == 0 ? e[6] : e[2];
    l.c = side == 0 ? e[3] : e[6];
    l.B = side == 0 ? e[1] : e[8];
    l.b = side == 0 ? e[8] : e[1];
    l.area = &ar;
    return l;
}

// Draws the structure with elevation along x and its own x running down the page from l.a, solid
// or broken as each segment's type says; segments of kind 1 and 3 are left out.
void outline(Pzk& f, const Report& r, const Layout& l) {
    const ZmArea& ar = r.zm_area;
    for (const OutlineSeg& s : r.outline.seg) {
        if (s.kind == 1 || s.kind == 3) continue;
        const Pt p = r.outline.node[static_cast<size_t>(s.from)], q = r.outline.node[static_cast<size_t>(s.to)];
        f.L(l.X(p.y), l.a - trunc_i((p.x - ar.xmin) * ar.s), l.X(q.y), l.a - trunc_i((q.x - ar.xmin) * ar.s), s.type,
            2);
    }
}

// The level list along the level band, labels kept trunc(1.6 ch) apart by jogged leaders.
void levels(Pzk& f, const Report& r, const Layout& l) {
    const int d = l.d, b = l.b;
    // q is the place of the last label, so a shift carries on to the next one: levels at 1000,
    // 1040 and 1150 are labelled at 1000, 1096 and 1192. The entries should come from the highest
    // down, because one lying above its predecessor is pushed below it as well.
    int q = 0;
    for (const LevelEntry& e : zm_level_entries(r.cw, 0)) {
        const int X = l.X(e.level);
        const int X2 = X - q < 96 ? q + 96 : X;
        q = X2;
        if (X2 == X) {
            f.L(X, b, X2, b - 810 * d, 0, 2);
        } else {
            f.L(X, b, X, b - 30 * d, 0, 2);
            f.L(X, b - 30 * d, X2, b - 60 * d, 0, 2);
            f.L(X2, b - 60 * d, X2, b - 810 * d, 0, 2);
        }
        // Text turned 90 degrees advances towards smaller y, so on both sides it starts at the end
        // of its stretch with the larger y. The 210 kept free before it holds the level mark.
        const int yt = d == 1 ? b - 60 * d : b - 810 * d;
        f.K(X2 - 12, yt - 210, kCh, kCh, 90, KAngle::w5, cfmt("%s %+8.3f", e.name.c_str(), e.level));
        if (e.kind == 1) zm_lvmark(f, X2, yt - 105, std::numbers::pi / 2);
    }
    const int xg = l.X(r.cw.ground_lv);
    f.L(xg, 400, xg, 6100, 0, 2);
    zm_hatch(f, xg, 650, 0);
}

// The height dimension of one range and its text; near tells the side of the text and flips
// for the next short range.
void height_dim(Pzk& f, const Layout& l, int x0, int x1, double height, int yd, bool& near) {
    // Expects x0 <= x1, the upper end first. Two heads of 50 need more than 150 units, so a
    // shorter range gets a plain line.
    if (x1 - x0 > 150)
        f.Y(x0, yd, x1, yd, 50, 30, 2);
    else
        f.L(x0, yd, x1, yd, 0, 1);
    const std::string t = cfmt("%1.3lf", height);
    // A character is 30 wide, so "2.500" needs 150 units. A text that fits goes on the near side
    // and clears near, which sends the next short one to the far side; short texts in a row then
    // alternate and do not run into each other.
    const int tw = static_cast<int>(t.size()) * 30;
    const int near_y = l.d == 1 ? yd + 18 : yd - 78, far_y = l.d == 1 ? yd - 78 : yd + 18;
    int y = 0;
    if (x1 - x0 >= tw) {
        y = near_y;
        near = false;
    } else if (near) {
        y = near_y;
        near = false;
    } else {
        y = far_y;
        near = true;
    }
    f.K(x1 - (x1 - x0 - tw) / 2, y, kCh, kCh, 180, KAngle::w5, t);
}

// On the superstructure the value is the pressure itself; on the curtain wall it is the load over
// r.cw.gai_width, rounded to 0.001.
std::string pressure_text(const Report& r, int kind, double p) {
    if (kind == kWaveOnSuperstructure || kind == kDynOnSuperstructure) return cfmt("p=%7.3f kN/m\\U2", p);
    return cfmt("p=%7.3f kN/m", rnd_unit(r.cw.gai_width * p, 0.001, 0));
}

// The largest pressure at either end of any segment of any wave case of the run.
double wave_pmax(const Report& r) {
    // Starting at 0 leaves negative pressures out of the maximum. Because it covers all cases, the
    // figures of one run share a scale and can be compared.
    double pmax = 0;
    for (const PressureDiagram& hp : r.cw.hp)
        for (size_t j = 0; j < static_cast<size_t>(hp.n); ++j)
            for (double p : {hp.seg_p1[j], hp.seg_p2[j]})
                if (p > pmax) pmax = p;
    return pmax;
}

// Draws case i segment by segment from the top down: its outline, the numbered areas, the pressure
// labels and the heights. ps is drawing units per unit of pressure, and pressures grow only
// towards larger y, so the layout has to be the seaward one.
void wave_diagram(Pzk& f, const Report& r, const Layout& l, int i, int kind, double ps) {
    const PressureDiagram& hp = r.cw.hp[static_cast<size_t>(i)];
    const WaveHead& ha = r.cw.ha[static_cast<size_t>(i)];
    const double sup_btm = r.cw.sup_btm, cw_btm = r.cw.cw_btm_lv;
    const int c = l.c, B = l.B;
    const auto Yp = [&](double p) { return c + trunc_i(ps * p); };
    int piece = 1, q = 0, qx = 0;
    // q is the position from which the next label must keep 96, and qx that of the last label with
    // a leader; they differ only after a label for a pressure jump.
    bool near = true, labelled = false;
    const size_t n = static_cast<size_t>(hp.n);
    for (size_t j = 0; j < n; ++j) {
        const double et = hp.seg_y1[j], eb = hp.seg_y2[j], pt = hp.seg_p1[j], pb = hp.seg_p2[j];
        const int x0 = l.X(et), x1 = l.X(eb), y0 = Yp(pt), y1 = Yp(pb);
        const bool on_plate = cw_btm < et && et <= sup_btm;
        // The part the figure is about is solid and the rest broken. A segment is classed by its
        // upper end, so the segments must already be split at sup_btm and cw_btm.
        const int t = kind == kWaveOnSuperstructure ? (et <= sup_btm ? 1 : 0) : (on_plate ? 0 : 1);
        f.L(x0, c, x0, y0, t, 1);
        f.L(x0, y0, x1, y1, t, 1);
        f.L(x1, y1, x1, c, t, 1);
        f.L(x1, c, x0, c, t, 1);

        if (kind == kWaveOnSuperstructure && eb >= sup_btm) {
            const bool mark1 = hp.uni[j] == 1;
            if (!mark1 && pt >= 0.0001) {
                // A sloped segment is cut into two triangles by a diagonal from the baseline at
                // the end with the larger pressure to the tip of the smaller one, or the other way
                // round; without pressure at the top it is one triangle already and gets no
                // diagonal.
                if (pt >= pb)
                    f.L(x0, c, x1, y1, 1, 1);
                else
                    f.L(x1, c, x0, y0, 1, 1);
            }
            const auto number = [&](int x, int y3) {
                const std::string s = cfmt("%d", piece++);
                const int k = static_cast<int>(s.size());
                f.K(x + 25, y3 + k * kCh2 / 4, kCh2, kCh2, 90, KAngle::w5, s);
            };
            if (mark1) {
                number((x0 + x1) / 2, (y0 + c) / 2);
            } else {
                // Sums of the three corner y values, divided by 3 below to give the centroids.
                // With c 3000, y0 3400 and y1 3600 the numbers stand at y 3133 and 3333.
                const int t1 = pt < pb ? 2 * c + y0 : c + y0 + y1;
                const int t2 = pt < pb ? y0 + y1 + c : 2 * c + y1;
                if (pt >= 0.0001) number((2 * x0 + x1) / 3, t1 / 3);
                number((x0 + 2 * x1) / 3, t2 / 3);
            }
        }

        if (kind == kWaveOnSuperstructure || on_plate) {
            if (!labelled) {
                if (std::fabs(pt) > 0.0001) {
                    f.L(x0, y0 + 30, x0, B + 510, 0, 1);
                    f.K(x0 - 12, B + 480, kCh, kCh, 90, KAngle::w5, pressure_text(r, kind, pt));
                }
                q = qx = x0;
                // Where the pressure jumps at a shared level, the second value stands 72 past the
                // last label without a leader of its own, and q moves along so that the next label
                // clears it.
                labelled = true;
            } else if (j > 0 && std::fabs(pt - hp.seg_p2[j - 1]) > 0.0001) {
                if (std::fabs(pt) > 0.0001)
                    f.K(qx + 72, B + 480, kCh, kCh, 90, KAngle::w5, pressure_text(r, kind, pt));
                q = qx + 72;
            }
            if (std::fabs(pb) > 0.0001) {
                int sy = y1 + 30;
                // If the next segment starts with a larger pressure, the leader begins beyond that
                // one, so it does not run across the next segment's edge.
                if (j + 1 < n && pb < hp.seg_p1[j + 1]) sy = Yp(hp.seg_p1[j + 1]) + 30;
                const int x2 = x1 - q < 96 ? q + 96 : x1;
                f.L(x1, sy, x1, B, 0, 1);
                f.L(x1, B, x2, B + 30, 0, 1);
                f.L(x2, B + 30, x2, B + 510, 0, 1);
                f.K(x2 - 12, B + 480, kCh, kCh, 90, KAngle::w5, pressure_text(r, kind, pb));
                q = qx = x2;
            }
        }

        height_dim(f, l, x0, x1, et - eb, c - 108, near);
        if (j == 0) f.L(x0, c - 12, x0, c - 150, 0, 1);
        f.L(x1, c - 12, x1, c - 150, 0, 1);
    }

    // The standing wave at a crest: the pressure line through the still-water level, broken,
    // from the first uniform segment to the first sloped one after it.
    const bool crest = ha.side == 1;
    if (ha.formula == 2 && crest) {
        size_t j1 = n, j2 = n;
        for (size_t j = 0; j < n && j1 == n; ++j)
            if (hp.uni[j] == 1) j1 = j;
        for (size_t j = j1 + 1; j < n && j2 == n; ++j)
            if (hp.uni[j] == 0) j2 = j;
        if (j1 < n && j2 < n) {
            const FormulaParams& g = r.cw.hg[static_cast<size_t>(i)];
            const double lv = ha.level, e1 = hp.seg_y1[j1], e2 = hp.seg_y1[j2], p2 = hp.seg_p1[j2];
            // A crest height H_D + delta0 of zero gives the line no slope to follow: left out.
            if (lv < e1 && g.hd + g.eta != 0) {
                // Above the still-water level the pressure falls in a straight line to 0 at height
                // hd + eta: with p1 30, a height of 3 and e1 1 m above the level, v is 20.
                const double v = g.p1 * (g.hd + g.eta - (e1 - lv)) / (g.hd + g.eta);
                f.L(l.X(e1), Yp(v), l.X(lv), Yp(g.p1), 1, 1);
                f.L(l.X(e2), Yp(p2), l.X(lv), Yp(g.p1), 1, 1);
            } else if (lv >= e1) {
                // With the level at or above e1 only the lower line shows, cut at e1: p1 30 at
                // level 1 and p2 18 at -3 give 27 at e1 = 0.
                const double v = (p2 - g.p1) / (e2 - lv) * (e1 - lv) + g.p1;
                f.L(l.X(e1), Yp(v), l.X(e2), Yp(p2), 1, 1);
            }
        }
    }

    const int tx = l.X(r.cw.ground_lv) + 84, ty = c + 180;
    f.K(tx, ty, kCh, kCh, 90, KAngle::w5, sj("波向"));
    const int ys = ty + 30, ye = ys + 200;
    // The head is at the second point, so a crest's arrow points down the page to the structure
    // and a trough's away from it.
    if (crest)
        f.Y(tx - 30, ye, tx - 30, ys, 50, 30, 1);
    else
        f.Y(tx - 30, ys, tx - 30, ye, 50, 30, 1);
}

void dyn_curve(Pzk& f, const Report& r, const Layout& l, int kind, double ps) {
    const DynPressure& dsa = r.cw.dsa;
    const double L = dsa.level, H = dsa.depth_h, kd = dsa.kd;
    const double sup_btm = r.cw.sup_btm, cw_btm = r.cw.cw_btm_lv;
    const int kc = kind == kDynOnSuperstructure ? 0 : 1;
    const int d = l.d, c = l.c, B = l.B;
    std::vector<double> z;
    std::vector<int> style;
    // z holds the range boundaries from the water level down to the bed and style one line type
    // per range, so style is one shorter than z. Where the level lies under the part the figure is
    // about, no range is solid.
    if (L > sup_btm) {
        z = {L, sup_btm, cw_btm, L - H};
        style = kc == 0 ? std::vector<int>{0, 1, 1} : std::vector<int>{1, 0, 1};
    } else if (L > cw_btm) {
        z = {L, cw_btm, L - H};
        style = kc == 0 ? std::vector<int>{1, 1} : std::vector<int>{0, 1};
    } else {
        z = {L, L - H};
        style = {1};
    }
    // The pressure is 0 at the water level and largest at the bed, where it equals the pmax zm_hat
    // scales by. zz must not exceed L, or the root has no real value.
    const auto p_at = [&](double zz) { return 2 * kd * std::sqrt(L - zz); };
    const auto Yp = [&](double p) { return c + d * trunc_i(ps * p); };

    for (size_t k = 0; k + 1 < z.size(); ++k) f.L(l.X(z[k]), c, l.X(z[k + 1]), c, style[k], 1);
    for (size_t k = 0; k + 1 < z.size(); ++k) {
        // The curve is drawn in 1 cm steps; a range deeper than kCurveSteps of them (no sea
        // depth is) takes that many steps of its own length, so the drawing's size never follows
        // the depth a file sets.
        const double step = std::max(0.01, (z[k] - z[k + 1]) / kCurveSteps);
        const int xs = l.X(z[k]);
        int px = xs, py = Yp(p_at(z[k]));
        for (double zz = z[k] - step; zz > z[k + 1]; zz -= step) {
            const int x = l.X(zz), y = Yp(p_at(zz));
            // A broken curve is drawn for 20 units of x and skipped for the next 20. The previous
            // point advances in the gaps too, or the next dash would bridge them.
            if (style[k] == 0 || ((x - xs) / 20) % 2 == 0) f.L(px, py, x, y, 0, 1);
            px = x;
            py = y;
        }
    }
    for (size_t k = 1; k < z.size(); ++k) {
        const int x = l.X(z[k]);
        const double pk = p_at(z[k]);
        const int yk = Yp(pk);
        f.L(x, c, x, yk, 0, 1);
        f.L(x, yk + 30 * d, x, B + 510 * d, 0, 1);
        f.K(x - 12, d == 1 ? B + 480 : B - 30, kCh, kCh, 90, KAngle::w5,
            pressure_text(r, kc == 0 ? kDynOnSuperstructure : kDynOnCurtainWall, pk));
    }
    bool near = false;
    for (size_t k = 0; k + 1 < z.size(); ++k) {
        const int x0 = l.X(z[k]), x1 = l.X(z[k + 1]);
        height_dim(f, l, x0, x1, z[k] - z[k + 1], c - 108 * d, near);
        if (k == 0) f.L(x0, c - 12 * d, x0, c - 150 * d, 0, 1);
        f.L(x1, c - 12 * d, x1, c - 150 * d, 0, 1);
    }
}

}  // namespace

// kind indexes pattern directly and must be one of the four values. For the wave kinds number must
// also name a record in both ha and hp; for the others it only goes into the file name.
void zm_hat(ListWriter& list, Report& r, const std::filesystem::path& dir, int number, int kind, int side) {
    static const char* const pattern[] = {"ZM_HATJ%1d.PZK", "ZM_HATC%1d.PZK", "ZM_DSAJ%1d.PZK", "ZM_DSAC%1d.PZK"};
    const bool wave = kind == kWaveOnSuperstructure || kind == kWaveOnCurtainWall;
    if (wave)
        list.caption(3, sj("波圧強度図"));
    else
        list.caption(3, sj(side == 0 ? "動水圧図 - 港外側" : "動水圧図 - 港内側"));
    const std::string name = cfmt(pattern[kind], number);
    list.drawing(1, name);

    Pzk f(dir, name);
    f.name_line(name, sj(wave ? "波圧強度図" : "動水圧図"));
    f.height(64);
    // Has to come before the scaled() test and every piece of the figure, since it sets the
    // extents, the scale and the bands they use.
    const Layout l = bands(r, side);
    f.L(100, 300, 4000, 300, 0, 3);
    f.L(4000, 300, 4000, 6200, 0, 3);
    f.L(4000, 6200, 100, 6200, 0, 3);
    f.L(100, 6200, 100, 300, 0, 3);
    f.L(300, 300, 300, 6200, 0, 3);
    const char* target = kind == kWaveOnSuperstructure || kind == kDynOnSuperstructure ? "上部工に作用"
                                                                                         : "カーテンウォールに作用";
    if (wave) {
        const WaveHead& h = r.cw.ha[static_cast<size_t>(number)];
        f.K(260, 6100, 120, 120, 90, KAngle::w5, sj("《 波 圧 強 度 図 》"));
        // The case name is inserted as it stands, while the literals go through sj, so it must
        // already be in the encoding sj produces.
        f.K(260, 4780, 100, 100, 90, KAngle::w5,
            cfmt(sj("%s 〔 %s時 ( %+6.3fm ) %sが作用 〕").c_str(), sj(target).c_str(), h.name.c_str(), h.level,
                 sj(h.side == 1 ? "波の山" : "波の谷").c_str()));
    } else {
        f.K(260, 6100, 120, 120, 90, KAngle::w5, sj("《 動 水 圧 図 》"));
        f.K(260, 4960, 100, 100, 90, KAngle::w5,
            cfmt(sj("%s 〔 %s時 ( %+6.3fm ) %sから作用 〕").c_str(), sj(target).c_str(), r.cw.dsa.name.c_str(),
                 r.cw.dsa.level, sj(side == 0 ? "港外側" : "港内側").c_str()));
    }

    if (r.zm_area.scaled()) {
        const double pmax = wave ? wave_pmax(r) : 2 * r.cw.dsa.kd * std::sqrt(std::max(r.cw.dsa.depth_h, 0.0));
        outline(f, r, l);
        levels(f, r, l);
        if (pmax > 0) {
            // The largest pressure fills the 800 band: a pmax of 40 gives 20 units for each unit
            // of pressure.
            const double ps = 800 / pmax;
            if (wave)
                wave_diagram(f, r, l, number, kind, ps);
            else
                dyn_curve(f, r, l, kind, ps);
        }
    }
    f.close();
}
