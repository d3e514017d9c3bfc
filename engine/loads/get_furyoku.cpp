// get_furyoku: the part of each block below the water level, as a ring walked from above the
// water: each edge that goes under the water starts the ring at its crossing point, each edge
// that comes up ends a run there, and the submerged vertices in between are kept. The walk
// includes the closing edge from the last vertex back to the first, so a block whose first
// vertex lies under water and whose last lies above still gets that edge's crossing point.
#include "get_jijyu.h"

#include "geom.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>

namespace {

constexpr double kE = 0.00001;

// The submerged ring of r below the elevation wl (fewer than 3 points: nothing submerged).
std::vector<int> submerged(xy& p, const ring& r, double wl) {
    const int n = r.n;
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
        if (p.y[r.poi[i]] < wl) first = i;
    const int start = first > 0 ? first - 1 : 0;
    std::vector<int> out;
    auto crossing = [&](int u, int v) {
        double x = 0;
        lin_intp(p.y[u], p.x[u], p.y[v], p.x[v], wl, x);
        return set_xy(p, x, wl);
    };
    bool above = false;  // the previous vertex lay at or above the water
    bool met = false;    // a vertex below the water has been met
    int prev = -1;
    for (int c = 0; c <= n; ++c) {
        const int v = r.poi[(start + c) % n];
        const double y = p.y[v];
        if (y < wl) {
            if (above && !(std::fabs(y - wl) < kE)) out.push_back(crossing(prev, v));
            out.push_back(v);
            met = true;
            above = false;
        } else {
            if (!above && met) out.push_back(std::fabs(y - wl) <= kE ? v : crossing(prev, v));
            above = true;
        }
        prev = v;
    }
    if (out.size() > 2 && out.back() == out.front()) out.pop_back();
    return out;
}

}  // namespace

void get_furyoku(xy& p, std::span<const ring> rings, const an_jy& g, int j, const brk_name& tbl,
                 double tide_depth, std::vector<ring>& fpxy, brk_name& sub) {
    const double wl = to_depth(tide_depth);
    int count = 0;
    fpxy.clear();
    for (int k = 0; k < g.b_n[j]; ++k) {
        const std::string& name = g.name[j][k];
        int b = -1;
        for (int i = 0; i < tbl.n && b < 0; ++i)
            if (tbl.name[i] == name) b = i;
        if (b < 0) err_exitf("このブロック名は入力されていません %s", name.c_str());
        std::vector<int> v = submerged(p, rings[b], wl);
        if (v.size() <= 2) continue;
        if (count >= kBrkRoom) err_exitf("浮力のブロック数が%dを超えます", kBrkRoom);
        ring r{static_cast<int>(v.size()), std::move(v)};
        fpxy.push_back(std::move(r));
        sub.name[count] = name;
        sub.gam[count] = tbl.gam[b] - tbl.gam_w[b];
        sub.gam_w[count] = 0.0;
        ++count;
    }
    sub.n = count;
}
