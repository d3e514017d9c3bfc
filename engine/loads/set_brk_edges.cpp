// set_brk_edges: the edge list starts as the outline's sides; every piece side is split at the
// edge start points lying on it, and a sub-segment that no edge holds from end to end is a new
// division line and joins the edge list, so that the neighbouring piece's side along it is not
// taken again. On-segment tests use one tolerance, 0.0001 m, in the frame of the segment.
#include "set_brk_edges.h"

#include "cal_items.h"
#include "cfmt.h"
#include "comb_sort.h"
#include "geom.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace {

struct Seg {
    double xs, ys, xe, ye;
};

// (x, y) lies on the segment: -0.0001 < u < L + 0.0001 and |v| < 0.0001 in its frame; u out.
bool on_seg(const Seg& g, double x, double y, double& u) {
    double len = 0, ang = 0, v = 0;
    seg_ang(g.xs, g.ys, g.xe, g.ye, len, ang);
    rot_pnt2(g.xs, g.ys, ang, x, y, u, v);
    return -0.0001 < u && u < len + 0.0001 && std::fabs(v) < 0.0001;
}

// cnt_cross: how many of the sub-segment's two ends lie on the edge.
int cnt_cross(const Seg& edge, const Seg& sub) {
    double u = 0;
    return (on_seg(edge, sub.xs, sub.ys, u) ? 1 : 0) + (on_seg(edge, sub.xe, sub.ye, u) ? 1 : 0);
}

// chk_cut_point: the sub-segment lies along an existing edge.
bool chk_cut_point(const std::vector<Seg>& edges, const Seg& sub) {
    for (const Seg& e : edges)
        if (cnt_cross(e, sub) == 2) return true;
    return false;
}

// get_cross_pts: the side from a to b split at the edge start points on it, in order along it.
void get_cross_pts(xy& p, const std::vector<Seg>& edges, int a, int b, std::vector<Seg>& subs) {
    const Seg side{p.x[a], p.y[a], p.x[b], p.y[b]};
    std::vector<int> pts;
    std::vector<double> u;
    for (const Seg& e : edges) {
        double ue = 0;
        if (!on_seg(side, e.xs, e.ys, ue)) continue;
        pts.push_back(set_xy(p, e.xs, e.ys));
        u.push_back(ue);
    }
    if (pts.size() < 2) {
        subs.push_back(side);
        return;
    }
    std::vector<int> order(pts.size());
    std::iota(order.begin(), order.end(), 0);
    comb_sort(u.data(), order.data(), static_cast<int>(order.size()));
    auto seg = [&](int i, int j) { subs.push_back({p.x[i], p.y[i], p.x[j], p.y[j]}); };
    const int first = pts[order.front()], last = pts[order.back()];
    if (first != a) seg(a, first);
    for (size_t k = 0; k + 1 < order.size(); ++k) seg(pts[order[k]], pts[order[k + 1]]);
    if (last != b) seg(last, b);
}

}  // namespace

void set_brk_edges(xy& p, const snkk_skk& s, const ring& outline, j_bnkt& jb) {
    std::vector<Seg> edges;
    for (int i = 0; i < outline.n; ++i) {
        const int a = outline.poi[i], b = outline.poi[(i + 1) % outline.n];
        edges.push_back({p.x[a], p.y[a], p.x[b], p.y[b]});
    }
    jb.n = 0;
    for (int k = 0; k < s.n; ++k) {
        const int sides = s.type[k] == 1 ? 3 : 4;
        std::vector<Seg> subs;  // cut_brk_side
        for (int i = 0; i < sides; ++i) get_cross_pts(p, edges, s.poi[k][i], s.poi[k][(i + 1) % sides], subs);
        for (const Seg& g : subs) {
            if (chk_cut_point(edges, g)) continue;
            if (jb.n >= kBnktRoom)
                refuse_item(cal_items.outline, "上部工の形状を長方形と三角形に分割できません（分割線が多すぎます）");
            edges.push_back(g);
            jb.x[jb.n][0] = g.xs;
            jb.y[jb.n][0] = g.ys;
            jb.x[jb.n][1] = g.xe;
            jb.y[jb.n][1] = g.ye;
            ++jb.n;
        }
    }
}
