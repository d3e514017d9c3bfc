// get_jijyu and set_whm: the self-weight record of a block group. Sizes are rounded to 3
// decimals before weighing; the lever arms stay unrounded; the totals add the rounded values.
#include "get_jijyu.h"

#include "bun_snkk.h"
#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "geom.h"
#include "numeric.h"
#include "rd_line.h"
#include "set_brk_edges.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kE = 0.00001;

struct PieceGeom {
    double a, b, x, y;  // base, height, centroid from the origin point
};

// Base and height of a triangle that is not a right triangle with one level and one plumb leg:
// the longest side and twice the area over it; centroid where two medians meet.
PieceGeom general_triangle(const xy& p, int i, int j, int k, double x0, double y0) {
    double l[3], ang = 0;
    seg_ang(p.x[i], p.y[i], p.x[j], p.y[j], l[0], ang);
    seg_ang(p.x[j], p.y[j], p.x[k], p.y[k], l[1], ang);
    seg_ang(p.x[k], p.y[k], p.x[i], p.y[i], l[2], ang);
    double a = -1.0;
    for (double v : l)
        if (v > a) a = v;
    const double s = (l[0] + l[1] + l[2]) / 2.0;
    const double h = s * (s - l[0]) * (s - l[1]) * (s - l[2]);
    const double area = h > 0.0 ? std::sqrt(h) : 0.0;
    if (a <= 0.0 || area <= 0.0) {  // a flat triangle weighs nothing; its medians are parallel
        return {a > 0.0 ? a : 0.0, 0.0, (p.x[i] + p.x[j] + p.x[k]) / 3.0 - x0, (p.y[i] + p.y[j] + p.y[k]) / 3.0 - y0};
    }
    double len = 0, a1 = 0, a2 = 0;
    seg_ang(p.x[i], p.y[i], (p.x[j] + p.x[k]) / 2.0, (p.y[j] + p.y[k]) / 2.0, len, a1);
    seg_ang(p.x[j], p.y[j], (p.x[i] + p.x[k]) / 2.0, (p.y[i] + p.y[k]) / 2.0, len, a2);
    double cx = 0, cy = 0;
    crs_line(p.x[i], p.y[i], a1, p.x[j], p.y[j], a2, cx, cy);
    return {a, 2.0 * area / a, cx - x0, cy - y0};
}

PieceGeom piece_geom(const xy& p, const std::array<int, 4>& v, int type, double x0, double y0) {
    auto X = [&](int k) { return p.x[v[k]]; };
    auto Y = [&](int k) { return p.y[v[k]]; };
    if (type == 2) {
        const double a = X(2) - X(1), b = Y(1) - Y(0);
        return {a, b, X(0) + a / 2.0 - x0, Y(0) + b / 2.0 - y0};
    }
    auto level = [&](int s, int t) { return std::fabs(Y(s) - Y(t)) < kE; };
    auto plumb = [&](int s, int t) { return std::fabs(X(s) - X(t)) < kE; };
    enum { P = 0, Q = 1, R = 2 };
    if (level(Q, R) && plumb(R, P)) {
        const double a = X(R) - X(Q), b = Y(R) - Y(P);
        return {a, b, X(P) - a / 3.0 - x0, Y(R) - b / 3.0 - y0};
    }
    if (level(Q, R) && plumb(P, Q)) {
        const double a = X(R) - X(Q), b = Y(Q) - Y(P);
        return {a, b, X(P) + a / 3.0 - x0, Y(Q) - b / 3.0 - y0};
    }
    if (level(P, R) && plumb(Q, R)) {
        const double a = X(R) - X(P), b = Y(Q) - Y(R);
        return {a, b, X(R) - a / 3.0 - x0, Y(P) + b / 3.0 - y0};
    }
    if (level(P, R) && plumb(P, Q)) {
        const double a = X(R) - X(P), b = Y(Q) - Y(P);
        return {a, b, X(P) + a / 3.0 - x0, Y(P) + b / 3.0 - y0};
    }
    return general_triangle(p, v[0], v[1], v[2], x0, y0);
}

// Area and first moments of the region the ring encloses (clockwise or not).
void ring_moments(const xy& p, const ring& r, double& area, double& sx, double& sy) {
    area = sx = sy = 0.0;
    for (int i = 0; i < r.n; ++i) {
        const int u = r.poi[i], v = r.poi[(i + 1) % r.n];
        const double c = p.x[u] * p.y[v] - p.x[v] * p.y[u];
        area += c / 2.0;
        sx += (p.x[u] + p.x[v]) * c / 6.0;
        sy += (p.y[u] + p.y[v]) * c / 6.0;
    }
    if (area < 0.0) {
        area = -area;
        sx = -sx;
        sy = -sy;
    }
}

// The pieces, as the weights take them (a piece may count negative where a cut overshoots the
// outline), must add up to the outline's area and first moments; a shape that the cutting
// steps do not cover fails here instead of giving a wrong weight or lever arm. Dropping nearly
// collinear vertices may change the area by a trace, hence the tolerance of 0.1 %.
void check_cover(const xy& p, const ring& outline, const snkk_skk& s, const std::string& name) {
    double area = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < s.n; ++i) {
        const PieceGeom g = piece_geom(p, s.poi[i], s.type[i], 0.0, 0.0);
        const double a = s.type[i] == 1 ? g.a * g.b / 2.0 : g.a * g.b;
        area += a;
        sx += a * g.x;
        sy += a * g.y;
    }
    double ra = 0, rx = 0, ry = 0;
    ring_moments(p, outline, ra, rx, ry);
    double size = 0.0;
    for (int i = 0; i < outline.n; ++i)
        size = std::max({size, std::fabs(p.x[outline.poi[i]]), std::fabs(p.y[outline.poi[i]])});
    const double tol = 0.001 * ra + 1e-6;
    if (std::fabs(area - ra) > tol || std::fabs(sx - rx) > tol * size || std::fabs(sy - ry) > tol * size)
        refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません (ブロック" + to_utf8_lossy(name) + ")");
}

// JIJYU.DAT: switch 1 and a count equal to the record's pieces give the unit weight of each
// piece, in the record's order, and end the file. Another switch or count leaves the record as
// it is and the rest of the file unread (a file kept for another outline).
void rd_jijyu(c_jijyu& cj) {
    cal_items.jijyu_heavier = 0;
    OptInput f;
    if (!f.open("JIJYU.DAT")) return;
    std::string word;
    if (!f.next(word) || opt_int(word, f.file()) != 1) return;
    if (!f.next(word) || opt_int(word, f.file()) != cj.n) return;
    double heavier = 1.0;   // the largest factor a unit weight of the file puts on its piece
    for (int i = 0; i < cj.n; ++i) {
        if (!f.next(word))
            cal_refuse(f.file().name(), f.file().line_no() + 1, cfmt(sj("単位体積重量が%d個に足りません").c_str(), cj.n));
        const double g = opt_real(word, f.file());
        // Held as the calculation input holds the superstructure's unit weight: 0 is no weight.
        if (!(g > 0.0))
            cal_refuse(f.file().name(), f.file().line_no(), cfmt(sj("%d番目の単位体積重量が 0 以下です").c_str(), i + 1));
        if (cj.gam[i] > 0.0 && g / cj.gam[i] > heavier) {
            heavier = g / cj.gam[i];
            cal_items.jijyu_heavier = f.file().line_no();
        }
        cj.gam[i] = g;
    }
    f.finish();
}

}  // namespace

void set_whm(int no, const xy& p, double gam, const snkk_skk& s, c_jijyu& cj) {
    if (cj.n + s.n > kJijyuRoom)
        refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません（分割した図形が多すぎます）");
    const double x0 = p.x[no], y0 = p.y[no];
    for (int i = 0; i < s.n; ++i) {
        const int k = cj.n + i;
        cj.pm[k] = s.pm[i];
        cj.type[k] = s.type[i];
        cj.gam[k] = gam;
        const PieceGeom g = piece_geom(p, s.poi[i], s.type[i], x0, y0);
        cj.a[k] = g.a;
        cj.b[k] = g.b;
        cj.x[k] = g.x;
        cj.y[k] = g.y;
    }
    cj.n += s.n;
}

void get_jijyu(xy& p, const an_jy& g, int a, const brk_name& tbl, std::span<const ring> rings, c_jijyu& cj,
               int mode, j_bnkt& jb) {
    cj.kh = gaibu.shindo;
    snkk_skk s{};
    cj.n = 0;
    const ring* last = nullptr;
    for (int k = 0; k < g.b_n[a]; ++k) {
        const std::string& name = g.name[a][k];
        if (tbl.n < 1) err_exitf("ブロック%sには要素がありません", name.c_str());
        int b = -1;
        for (int i = 0; i < tbl.n && b < 0; ++i)
            if (tbl.name[i] == name) b = i;
        if (b < 0) {
            if (mode == 1) continue;
            err_exitf("該当するブロック名称がありません %s", name.c_str());
        }
        bun_snkk(p, rings[b], s);
        check_cover(p, rings[b], s, name);
        set_whm(g.no[a], p, tbl.gam[b], s, cj);
        last = &rings[b];
    }
    if (last != nullptr)
        set_brk_edges(p, s, *last, jb);
    else
        jb.n = 0;
    if (mode == 0 && cj.n == 0) refuse_item(cal_items.outline, "上部工を長方形と三角形に分割できません（要素がありません）");
    cj.sum_w = cj.sum_hw = cj.sum_wx = cj.sum_hwy = 0.0;
    if (mode == 0) rd_jijyu(cj);
    for (int i = 0; i < cj.n; ++i) {
        cj.a[i] = rnd_dec(cj.a[i], 3);
        cj.b[i] = rnd_dec(cj.b[i], 3);
        double w = cj.a[i] * cj.b[i] * cj.gam[i];
        if (cj.type[i] == 1) w /= 2.0;
        w = cj.pm[i] == 1 ? rnd_dec(w, 3) : -rnd_dec(w, 3);
        cj.w[i] = w;
        cj.hw[i] = rnd_dec(w * cj.kh, 3);
        cj.sum_w += rnd_dec(w, 3);
        cj.sum_hw += rnd_dec(cj.hw[i], 3);
        cj.wx[i] = rnd_dec(w * cj.x[i], 3);
        cj.hwy[i] = rnd_dec(cj.hw[i] * cj.y[i], 3);
        cj.sum_wx += cj.wx[i];
        cj.sum_hwy += cj.hwy[i];
    }
}
