// Polygon area, moment, clipping, overlap and inside tests, computed apart from the engine.
#include "poly_check.h"

#include <algorithm>
#include <cmath>

namespace poly {

// Only the first n entries of x and y are real points; the spare ones stay 0, and p.n does not
// count them. The ring's two extra entries also stay 0.
void make_outline(const Poly& pts, xy& p, ring& r) {
    const int n = static_cast<int>(pts.size());
    p.n = n;
    p.x.assign(3 * n, 0.0);
    p.y.assign(3 * n, 0.0);
    r.n = n;
    r.poi.assign(n + 2, 0);
    for (int i = 0; i < n; ++i) {
        p.x[i] = pts[i].first;
        p.y[i] = pts[i].second;
        r.poi[i] = i;
    }
}

// Corners follow the order of r.poi, not that of the point list.
Poly of_ring(const xy& p, const ring& r) {
    Poly g;
    for (int i = 0; i < r.n; ++i) g.push_back({p.x[r.poi[i]], p.y[r.poi[i]]});
    return g;
}

// Type 1 has three corners; any other type is read as four.
Poly of_piece(const xy& p, const snkk_skk& s, int i) {
    Poly g;
    for (int k = 0; k < (s.type[i] == 1 ? 3 : 4); ++k) g.push_back({p.x[s.poi[i][k]], p.y[s.poi[i][k]]});
    return g;
}

namespace {
// Shoelace sum, positive for a counterclockwise polygon: the unit square sums to 2 and gives 1. An
// empty polygon gives 0.
double signed_area(const Poly& g) {
    double a = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        const Pt& u = g[i];
        const Pt& v = g[(i + 1) % g.size()];
        a += u.first * v.second - v.first * u.second;
    }
    return a / 2.0;
}
}  // namespace

double area(const Poly& g) { return std::fabs(signed_area(g)); }

Pt moment(const Poly& g) {
    double sx = 0, sy = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        const Pt& u = g[i];
        const Pt& v = g[(i + 1) % g.size()];
        const double c = u.first * v.second - v.first * u.second;
        sx += (u.first + v.first) * c;
        sy += (u.second + v.second) * c;
    }
    // The sums change sign with the orientation, so a clockwise outline is turned back here. The
    // unit square has sx = 3 and gives 0.5.
    const double sgn = signed_area(g) < 0 ? -1.0 : 1.0;
    return {sgn * sx / 6.0, sgn * sy / 6.0};
}

namespace {
// Keeps the part of g on the side where f(q) >= 0, f linear along edges.
template <class F>
Poly clip(const Poly& g, F f) {
    Poly out;
    for (size_t i = 0; i < g.size(); ++i) {
        const Pt& u = g[i];
        const Pt& v = g[(i + 1) % g.size()];
        const double fu = f(u), fv = f(v);
        if (fu >= 0) out.push_back(u);
        // The signs differ here, so fu - fv cannot be 0. With fu = 1 and fv = -3 the cut lies at t
        // = 0.25. A corner exactly on the line may be entered twice, which adds no area.
        if ((fu >= 0) != (fv >= 0)) {
            const double t = fu / (fu - fv);
            out.push_back({u.first + t * (v.first - u.first), u.second + t * (v.second - u.second)});
        }
    }
    return out;
}
}  // namespace

Poly clip_below(const Poly& g, double level) {
    return clip(g, [&](const Pt& q) { return level - q.second; });
}

// Cuts a by the line of each edge of b in turn, so b must be convex. What is left with fewer than
// three points counts as 0.
double overlap(const Poly& a, const Poly& b) {
    Poly out = a;
    const double o = signed_area(b) < 0 ? -1.0 : 1.0;  // inside is left of a CCW edge
    for (size_t i = 0; i < b.size() && !out.empty(); ++i) {
        const Pt& u = b[i];
        const Pt& v = b[(i + 1) % b.size()];
        out = clip(out, [&](const Pt& q) {
            return o * ((v.first - u.first) * (q.second - u.second) - (v.second - u.second) * (q.first - u.first));
        });
    }
    return out.size() < 3 ? 0.0 : area(out);
}

bool inside(const Poly& g, Pt q, double tol) {
    bool in = false;
    for (size_t i = 0; i < g.size(); ++i) {
        const Pt& u = g[i];
        const Pt& v = g[(i + 1) % g.size()];
        // on the edge within tol
        const double dx = v.first - u.first, dy = v.second - u.second;
        const double len2 = dx * dx + dy * dy;
        // An edge of zero length takes t = 0, so the distance is measured to its single point.
        double t = len2 > 0 ? ((q.first - u.first) * dx + (q.second - u.second) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = u.first + t * dx - q.first, ey = u.second + t * dy - q.second;
        if (ex * ex + ey * ey <= tol * tol) return true;
        // Even-odd count of the edges crossed to the right of q. The strict comparison on both
        // ends counts a corner level with q once where the outline passes through, and skips level
        // edges, so dy is not 0 in the division.
        if ((u.second > q.second) != (v.second > q.second) &&
            q.first < u.first + (q.second - u.second) * dx / dy)
            in = !in;
    }
    return in;
}

}  // namespace poly
