// kui_ms1m: section forces along the pile, the 1 m tables and the points found in them.
//
// The table holds a row at every whole metre from the head, one at the ground surface (unless a
// whole metre lies there) and one at the tip; after its n rows come the found points: row n the
// maximum moment (a shear zero, or the ground row of a pinned head), n + 1 the first deflection
// zero below the ground, n + 2 the deepest rotation zero, n + 3 the joint. A point is found
// between two rows whose values change sign and refined by at most 20 bisections.
#include "kui_ms1m.h"

#include "cal_items.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"
#include "zitnrbun.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kProtrude = 0.001;   // rows this far above the ground count as protruding
constexpr double kShift = 0.00001;    // embedded states are taken this far above the point
constexpr double kRowSame = 0.0001;   // ground and tip rows this close to a whole metre merge
constexpr double kTipNode = 0.001;    // the section-node walk ends at a node this close to the tip
constexpr int kBisect = 20;           // midpoints of a search at most
constexpr double kNoZero = 1000.0;    // position of a zero that was not found

// The components of a state as tsk_state returns them.
enum { kY = 0, kTh = 1, kM = 2, kS = 3, kN = 4 };

struct Point {
    double x = 0.0;
    double st[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

// Resultant and moment about x of one load entry from its start down to x.
void load_above(int sw, double x0, double x1, double q0, double q1, double x, double& f, double& mo) {
    const double xe = std::min(x1, x);
    f = mo = 0.0;
    if (sw == 4 || sw == 5) {
        const double d = xe - x0, h = d / 2.0;
        for (size_t k = 0; k < kGaussX.size(); ++k) {
            const double t = x0 + h + kGaussX[k] * h;
            const double arg = t - x0 + q1;
            if (arg < 0.0) err_exitf("(tsk_state)  動水圧の平方根の中が負です  t=%f  x0=%f  q1=%f", t, x0, q1);
            const double q = q0 * std::sqrt(arg);
            f += h * kGaussW[k] * q;
            mo += h * kGaussW[k] * q * (x - t);
        }
        return;
    }
    const double qa = q0;
    const double qb = x1 <= x ? q1 : q0 + (q1 - q0) * (x - x0) / (x1 - x0);
    f = (xe - x0) * (qa + qb) / 2.0;
    mo = (xe - x0) / 6.0 * ((x - x0) * qa + (2.0 * x - x0 - xe) * (qa + qb) + (x - xe) * qb);
}

// Everything the searches need to compute a state anywhere along the pile.
struct Pile {
    const tskj& kj;
    const kui_elm& emb;
    const tmat& tm;
    double n, s, m;
    Point at(double x) const {
        Point p;
        p.x = x;
        p.st[kN] = n;
        int layer;
        tsk_state(kj, tm, n, s, m, x, emb, p.st, layer);
        return p;
    }
};

void put_row(kui_1m_tbl& t, int r, const Point& p, bool with_yth) {
    // The room comes from the pile's length (ms1m_room); a table made for another pile is ours.
    if (r < 0 || r >= t.room()) err_exitf("(kui_ms1m) 1m表の行数が不足しています  行=%d  行数=%d", r, t.room());
    const size_t u = static_cast<size_t>(r);
    t.x[u] = p.x;
    if (with_yth) {
        t.y[u] = p.st[kY];
        t.theta[u] = p.st[kTh];
    }
    t.m[u] = p.st[kM];
    t.s[u] = p.st[kS];
}

double col(const kui_1m_tbl& t, int c, int r) {
    const size_t u = static_cast<size_t>(r);
    return c == kY ? t.y[u] : c == kTh ? t.theta[u] : c == kM ? t.m[u] : t.s[u];
}

// Bisection on component c of the state between rows r - 1 and r; stops when |value| < tol.
template <class StateAt>
Point bisect(const StateAt& state_at, double xa, double xb, double fa, int c, double tol) {
    Point p;
    for (int it = 0; it < kBisect; ++it) {
        p = state_at(0.5 * (xa + xb));
        const double fm = p.st[c];
        if (std::fabs(fm) < tol) break;
        if (fa * fm <= 0.0) {
            xb = p.x;
        } else {
            xa = p.x;
            fa = fm;
        }
    }
    return p;
}

Point bisect_rows(const Pile& pl, const kui_1m_tbl& t, int r, int c, double tol) {
    auto at = [&](double x) { return pl.at(x); };
    return bisect(at, t.x[static_cast<size_t>(r - 1)], t.x[static_cast<size_t>(r)], col(t, c, r - 1), c, tol);
}

// First row k of [from, to) whose shear differs in sign from row k - 1 and that ok accepts; the
// walk ends at the first row stop rejects. -1 when none.
template <class Ok, class Go>
int sign_change(const kui_1m_tbl& t, int c, int from, int to, Ok ok, Go go) {
    for (int k = std::max(from, 1); k < to; ++k) {
        if (!go(k)) break;
        if (ok(k) && col(t, c, k - 1) * col(t, c, k) < 0.0) return k;
    }
    return -1;
}

// Rows of the table: the protruding ones (x, M and S; y and theta are the deflection check's),
// the ground, the embedded ones and the tip. Returns the index of the first embedded row and
// the row count before the tip row.
struct Rows {
    int first_emb;
    int before_tip;
};

Rows table_rows(const Pile& pl, kui_1m_tbl& t) {
    const double x_gl = pl.emb.l_tsk, l_all = pl.emb.l_all;
    int r = 0;
    double x = 0.0;
    for (; x < x_gl - kProtrude; x += 1.0) put_row(t, r++, pl.at(x), false);
    t.n_top = r;
    if (x - x_gl > kRowSame) put_row(t, r++, pl.at(x_gl), true);
    Rows rows{r, 0};
    while (x <= l_all) {
        put_row(t, r++, pl.at(x), true);
        if (std::fabs(x - l_all) <= kRowSame || x + 1.0 > l_all) break;
        x += 1.0;
    }
    rows.before_tip = r;
    if (r == 0 || std::fabs(t.x[static_cast<size_t>(r - 1)] - l_all) > kRowSame) put_row(t, r++, pl.at(l_all), true);
    t.n = r;
    return rows;
}

// The moments of the section nodes of case c: node k at the sum of the first k section lengths.
void section_moments(const Pile& pl, kui_dan& dan, int c) {
    if (c < 0 || c >= kDanCaseRoom) return;
    std::vector<sect_node>& nodes = dan.node[c];
    double pos = 0.0;
    for (int k = 0; k <= dan.n && static_cast<size_t>(k) < nodes.size(); ++k) {
        if (pos < pl.emb.l_all) nodes[static_cast<size_t>(k)].mf = std::fabs(pl.at(pos).st[kM]);
        if (std::fabs(pos - pl.emb.l_all) <= kTipNode || k >= dan.n) break;
        pos += dan.elm.l[static_cast<size_t>(k)];
    }
}

void ms1m(bool fix, const Pile& pl, kui_1m_tbl& t, std::optional<double> joint, double (&r)[5], kui_dan* dan, int c) {
    std::fill(std::begin(r), std::end(r), 0.0);
    const double x_gl = pl.emb.l_tsk;
    const Rows rows = table_rows(pl, t);
    if (dan) section_moments(pl, *dan, c);
    const int n = t.n;
    auto xr = [&](int k) { return t.x[static_cast<size_t>(k)]; };
    auto all = [](int) { return true; };
    const bool split = gaibu.mom_sw == 0;  // maxima above and below the ground apart

    // Maximum moment: a shear zero. Every sign change the walk covers is a candidate and the
    // largest moment wins, since the first may be a minimum next to the head (a small head shear
    // turning under the wave load) with the true maximum metres further down, above the ground or
    // below it. With the maxima apart the walk ends at the ground (the first sign change below it
    // is the second maximum); with one maximum it covers the fixed-head table whole and the
    // pinned-head table from the ground row down. There the ground row competes as well: a
    // pinned moment that falls from the ground into the soil has its maximum at the ground, and
    // the shear zeros below are only the small swings of the deep part.
    const bool pin_one = !fix && !split;
    auto next_change = [&](int from) {
        if (pin_one) return sign_change(t, kS, from, n, [&](int q) { return q > t.n_top; }, all);
        if (!split) return sign_change(t, kS, from, n, all, all);
        return sign_change(t, kS, from, n, all, [&](int q) { return xr(q) <= x_gl; });
    };
    int k = -1;
    Point top;
    for (int q = next_change(1); q > 0; q = next_change(q + 1)) {
        const Point p = bisect_rows(pl, t, q, kS, 0.000001);
        if (k < 0 || std::fabs(p.st[kM]) > std::fabs(top.st[kM])) {
            top = p;
            k = q;
        }
    }
    if (pin_one && t.n_top < n) {
        const double ground = std::fabs(t.m[static_cast<size_t>(t.n_top)]);
        if (ground > (k < 0 ? 0.0 : std::fabs(top.st[kM]))) {
            top = pl.at(xr(t.n_top));
            k = t.n_top;
        }
    }
    if (std::fabs(top.st[kM]) > std::fabs(t.m[0])) {
        r[0] = top.st[kM];
        r[1] = top.x;
    } else {
        r[0] = t.m[0];
    }
    if (split) {
        const int g = sign_change(t, kS, 1, n, [&](int q) { return xr(q) >= x_gl; }, all);
        if (g > 0) {
            const Point low = bisect_rows(pl, t, g, kS, 0.000001);
            r[2] = low.st[kM];
            r[3] = low.x;
            if (k <= 0) top = low;
        } else {
            r[2] = r[0];
            r[3] = r[1];
        }
    }
    put_row(t, n, top, true);

    // First deflection zero below the ground.
    Point y0;
    y0.x = kNoZero;
    const int ky = sign_change(t, kY, rows.first_emb + 1, n, all, all);
    if (ky > 0) y0 = bisect_rows(pl, t, ky, kY, 0.0000001);
    put_row(t, n + 1, y0, true);

    // Deepest rotation zero.
    Point th0;
    th0.x = kNoZero;
    for (int q = rows.before_tip - 1; q >= 1; --q)
        if (t.theta[static_cast<size_t>(q - 1)] * t.theta[static_cast<size_t>(q)] < 0.0) {
            th0 = bisect_rows(pl, t, q, kTh, 0.000000005);
            break;
        }
    put_row(t, n + 2, th0, true);

    if (joint) {
        const Point j = pl.at(*joint);
        put_row(t, n + 3, j, true);
        r[4] = j.st[kM];
    }
    if (dan && c >= 0 && c < kDanCaseRoom) {
        dan->mark[0][c] = r[1];
        dan->mark[1][c] = r[0];
        dan->mark[2][c] = r[3];
        dan->mark[3][c] = r[2];
    }
}

// Every shear zero between rows 0..n-1 of the table, each bisected between its two rows.
void shear_zeros(const Pile& pl, kui_1m_tbl& t) {
    t.zero_x.clear();
    t.zero_m.clear();
    auto all = [](int) { return true; };
    for (int q = sign_change(t, kS, 1, t.n, all, all); q > 0; q = sign_change(t, kS, q + 1, t.n, all, all)) {
        const Point p = bisect_rows(pl, t, q, kS, 0.000001);
        t.zero_x.push_back(p.x);
        t.zero_m.push_back(p.st[kM]);
    }
}

void give(const double (&r)[5], double& r1, double& r2, double& r3, double& r4, double& r5) {
    r1 = r[0];
    r2 = r[1];
    r3 = r[2];
    r4 = r[3];
    r5 = r[4];
}

}  // namespace

int ms1m_room(double l_all) {
    const double whole = std::floor(std::max(l_all, 0.0));
    if (!(whole < 1.0e6)) err_exitf("(kui_ms1m) 上部工下面から杭先端までの長さが長すぎます  l=%f", l_all);
    return std::max(kOneMRoom, dbl_int(whole, "杭長", cal_items.len) + 8);
}

void kui_1m_tbl::resize(int rows) {
    const size_t k = static_cast<size_t>(std::max(rows, kOneMRoom));
    for (auto* v : {&x, &y, &theta, &m, &s}) v->assign(k, 0.0);
    zero_x.clear();
    zero_m.clear();
    n = n_top = 0;
}

void tsk_state(const tskj& kj, const tmat& tm, double n, double s, double m, double x,
               const kui_elm& emb, double (&out)[5], int& layer) {
    const double x_gl = emb.l_tsk;
    layer = 0;
    if (x < x_gl - kProtrude) {
        double na = 0.0, sa = 0.0, ma = 0.0;
        if (x != 0.0)
            for (int k = 0; k < kj.n; ++k) {
                const size_t u = static_cast<size_t>(k);
                if (kj.x[u][0] > x) continue;
                double f, mo;
                load_above(kj.sw[u], kj.x[u][0], kj.x[u][1], kj.q[u][0], kj.q[u][1], x, f, mo);
                if (kj.sw[u] == 1 || kj.sw[u] == 4) {
                    na += f;
                } else {
                    sa += f;
                    ma += mo;
                }
            }
        out[kY] = out[kTh] = 0.0;
        out[kM] = -(s * x + ma + m);
        out[kS] = -(s + sa);
        out[kN] = n + na;
        return;
    }
    if (emb.n < 1 || tm.along.empty()) {
        std::fill(std::begin(out), std::begin(out) + 4, 0.0);
        return;
    }
    double xs = x - kShift;
    if (std::fabs(x_gl - xs) < kShift) xs = x_gl;
    const vec4 v = state_at(tm, xs - x_gl, &layer);
    std::copy(v.begin(), v.end(), std::begin(out));
}

void kui_ms1m_fix(int /*sw*/, const tskj& kj, const kui_elm& emb, const tmat& tm, double n, double s, double m,
                  kui_1m_tbl& t, std::optional<double> joint, double& r1, double& r2, double& r3, double& r4, double& r5,
                  kui_dan& dan, int c) {
    double r[5];
    const Pile pl{kj, emb, tm, n, s, m};
    ms1m(true, pl, t, joint, r, &dan, c);
    shear_zeros(pl, t);
    give(r, r1, r2, r3, r4, r5);
}

void kui_ms1m_pin(int /*sw*/, const tskj& kj, const kui_elm& emb, const tmat& tm, double n, double s, double m,
                  kui_1m_tbl& t, std::optional<double> joint, double& r1, double& r2, double& r3, double& r4, double& r5) {
    double r[5];
    ms1m(false, Pile{kj, emb, tm, n, s, m}, t, joint, r, nullptr, 0);
    give(r, r1, r2, r3, r4, r5);
}

void srch_zero(const kui_elm& emb, const tmat& tm, const kui_1m_tbl& t, double target, double& pos) {
    pos = 0.0;
    const double x_gl = emb.l_tsk, tg = std::fabs(target);
    auto xr = [&](int k) { return t.x[static_cast<size_t>(k)]; };
    auto mr = [&](int k) { return t.m[static_cast<size_t>(k)]; };
    auto f = [&](int k) { return std::fabs(mr(k)) - tg; };
    // The moment at a point below the ground.
    auto moment_at = [&](double x) { return state_at(tm, x - x_gl)[2]; };
    // The searched function g(M) at x in the moment's place of a state, for the bisection (0.0
    // without embedded layers).
    auto searched = [&](auto g) {
        return [&, g](double x) {
            Point p;
            p.x = x;
            if (emb.n >= 1 && !tm.along.empty()) p.st[kM] = g(moment_at(x));
            return p;
        };
    };
    constexpr double kTol = 0.0005;  // |M| within this of the target ends the bisection, kN m

    if (gaibu.mom_sw != 0) {
        // One maximum: the first fall of |M| through the target below the table's maximum (row
        // n, at or below the ground), from the maximum itself down, so that a fall inside the
        // metre that holds the maximum is found and one above the maximum never counts. A
        // maximum not above the target has no fall below it. Between two rows whose moments
        // differ in sign |M| passes 0, so the fall lies there even where both rows are above the
        // target: the moment is followed with the sign of the upper row.
        const int n = t.n;
        if (n < 1 || n >= t.room()) return;
        double xa = xr(n), ma = t.m[static_cast<size_t>(n)];
        if (!(std::fabs(ma) > tg)) return;
        for (int k = 0; k < n; ++k) {
            if (xr(k) <= xa) continue;
            const double sign = ma < 0.0 ? -1.0 : 1.0;
            auto g = [sign, tg](double m) { return sign * m - tg; };
            const double gb = g(mr(k));
            if (gb <= 0.0) {
                pos = gb == 0.0 ? xr(k) : bisect(searched(g), xa, xr(k), g(ma), kM, kTol).x;
                return;
            }
            xa = xr(k);
            ma = mr(k);
        }
        return;
    }

    // Maxima apart: from the first shear zero below the ground (or the last row above it).
    int start = 1, last_above = 1;
    bool found = false;
    for (int k = 1; k < t.n; ++k) {
        if (xr(k) < x_gl) last_above = k;
        if (xr(k) > x_gl && t.s[static_cast<size_t>(k - 1)] * t.s[static_cast<size_t>(k)] < 0.0) {
            start = k;
            found = true;
            break;
        }
    }
    if (!found) start = last_above;
    int j = -1;
    for (int k = std::max(start, 1); k < t.n; ++k)
        if (f(k - 1) * f(k) < 0.0) {
            j = k;
            break;
        }
    if (j < 0) return;
    pos = bisect(searched([tg](double m) { return std::fabs(m) - tg; }), xr(j - 1), xr(j), f(j - 1), kM, kTol).x;
}
