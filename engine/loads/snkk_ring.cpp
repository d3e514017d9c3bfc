// The ring operations of the decomposition: dropping collinear vertices and finding the start
// vertex, cutting a run of vertices out, inserting a point, the side test, and the piece list.
#include "bun_snkk.h"

#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "geom.h"
#include "winmain.h"

#include <cassert>
#include <cmath>

namespace {

// Position of point index v in r. Every caller passes a vertex of the ring; should one ever be
// missing, the run ends with a message rather than cutting a wrong ring.
int pos_of(const ring& r, int v) {
    for (int i = 0; i < r.n; ++i)
        if (r.poi[i] == v) return i;
    refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません（分割中の頂点が見つかりません）");
}

// Vertex at position k of r, k taken modulo r.n.
int at(const ring& r, int k) { return r.poi[((k % r.n) + r.n) % r.n]; }

void set_ring(ring& r, std::vector<int> v) {
    r.n = static_cast<int>(v.size());
    r.poi = std::move(v);
}

// V between U and W adds no corner: both edges vertical, both horizontal, or slopes (or, for
// steep edges, inverse slopes) within 0.0005 of each other.
bool collinear(const xy& p, int u, int v, int w) {
    const double dx0 = p.x[v] - p.x[u], dy0 = p.y[v] - p.y[u];
    const double dx1 = p.x[w] - p.x[v], dy1 = p.y[w] - p.y[v];
    if (dx0 == 0.0 && dx1 == 0.0) return true;
    if (dy0 == 0.0 && dy1 == 0.0) return true;
    if (dx0 != 0.0 && dx1 != 0.0) return std::fabs(dy1 / dx1 - dy0 / dx0) < 0.0005;
    if (dy0 != 0.0 && dy1 != 0.0) return std::fabs(dx1 / dy1 - dx0 / dy0) < 0.0005;
    return false;
}

}  // namespace

namespace {

// One pass: the vertices that repeat their predecessor out, then those that are collinear
// with their neighbours, starting from the first corner.
std::vector<int> corners(const xy& p, const std::vector<int>& v0) {
    std::vector<int> v;
    const int m = static_cast<int>(v0.size());
    for (int i = 0; i < m; ++i)
        if (v0[i] != v0[(i + m - 1) % m]) v.push_back(v0[i]);
    const ring d{static_cast<int>(v.size()), v};
    const int n = d.n;
    std::vector<int> out;
    if (n < 3) return out;
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
        if (!collinear(p, at(d, i - 1), d.poi[i], at(d, i + 1))) first = i;
    if (first >= 0)
        for (int k = 0; k < n; ++k) {
            const int i = first + k;
            if (!collinear(p, at(d, i - 1), at(d, i), at(d, i + 1))) out.push_back(at(d, i));
        }
    return out;
}

}  // namespace

int get_pi(const xy& p, const ring& r, ring& w1) {
    // A cut that ends on a vertex leaves a repeated vertex or a spike (an edge going back along
    // itself); taking them out can make a neighbour collinear, so the passes repeat until the
    // ring keeps its size. On an ordinary ring the second pass changes nothing.
    std::vector<int> v(r.poi.begin(), r.poi.begin() + r.n);
    for (;;) {
        std::vector<int> next = corners(p, v);
        const bool same = next.size() == v.size();
        v = std::move(next);
        if (same || v.empty()) break;
    }
    set_ring(w1, std::move(v));

    int start = 0;
    double ymax = -1e38, xmin = 1e38;
    for (int i = 0; i < w1.n; ++i) {
        const double x = p.x[w1.poi[i]], y = p.y[w1.poi[i]];
        if (y <= ymax - 0.0001) continue;
        if (std::fabs(y - ymax) < 0.0001) {
            if (x < xmin + 0.0001) {
                start = i;
                xmin = x;
            }
        } else {
            start = i;
            ymax = y;
            xmin = x;
        }
    }
    return start;
}

int snkk_trr(const xy& p, const ring& r, int i1, int i2, int sw, int sw2) {
    const int n = r.n;
    const int p1 = pos_of(r, i1), p2 = pos_of(r, i2);
    const int dir = sw == 0 ? -1 : 1;
    const double X = sw == 0 ? p.x[i2] : p.x[i1];
    const double Y = sw == 0 ? p.y[at(r, p2 + 1)] : p.y[at(r, p1 - 1)];
    auto beyond = [&](double x) { return sw == 0 ? x > X : x < X; };

    // The outline beside the side, from the top down to the level Y, must stay short of X.
    int k = sw == 0 ? p1 : p2;
    for (int c = 0; c < n; ++c) {
        k += dir;
        const int v = at(r, k);
        if (beyond(p.x[v])) return 0;
        if (p.y[v] > Y) continue;
        break;
    }
    if (sw2 == 0) return 1;

    // How the outline leaves the lower side end D's way: along a ledge under the side (1), or
    // down and back under it below the level Y (2).
    const int dk = sw == 0 ? p2 + 2 : p1 - 2;
    const int d = at(r, dk);
    const double xd = p.x[d], yd = p.y[d];
    const bool inside = sw == 0 ? xd < X : xd > X;
    if (std::fabs(Y - yd) < 0.0001 && inside) return 1;
    if (Y - yd < 0.0001) return 0;
    k = dk;
    for (int c = 0; c < n; ++c, k -= dir) {
        const int v = at(r, k);
        if (p.y[v] > Y) return 0;
        if (beyond(p.x[v])) continue;
        return p.y[v] == Y ? 0 : 2;
    }
    return n;
}

void del_poi(int ps, int pe, const ring& src, ring& out) {
    assert(&src != &out);
    const int p1 = pos_of(src, ps);
    std::vector<int> v{ps};
    for (int k = pos_of(src, pe); k != p1; k = (k + 1) % src.n) v.push_back(src.poi[k]);
    set_ring(out, std::move(v));
}

int ins_zhy(xy& p, const ring& src, ring& out, double x, double y, int v) {
    assert(&src != &out);
    const int q = set_xy(p, x, y);
    const int pv = pos_of(src, v);
    std::vector<int> w{q};
    for (int k = 1; k <= src.n; ++k) w.push_back(at(src, pv + k));
    set_ring(out, std::move(w));
    return q;
}

namespace {

void append(snkk_skk& s, int pm, int type, std::array<int, 4> poi) {
    if (s.n >= kPieceRoom)
        refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません（分割した図形が多すぎます）");
    s.pm.resize(s.n);
    s.type.resize(s.n);
    s.poi.resize(s.n);
    s.pm.push_back(pm);
    s.type.push_back(type);
    s.poi.push_back(poi);
    ++s.n;
}

}  // namespace

void mov_snkk(snkk_skk& s, int p, int q, int r, int flag) { append(s, flag == 0 ? 1 : 2, 1, {p, q, r, -1}); }

void mov_snkk2(snkk_skk& s, int p, int q, int r, int t) { append(s, 1, 2, {p, q, r, t}); }
