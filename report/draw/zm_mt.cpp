// Drawing a pile's displacement and moment along its depth, with the axes shared by the case.
#include "zm_mt.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "pzk.h"
#include "rnd_unit.h"
#include "zm_hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

size_t uz(int i) { return static_cast<size_t>(i); }

constexpr double kNegligible = 0.01;   // a moment or displacement below 1 % of the case's largest
constexpr double kMargin = 1.5;        // the axis reaches half as deep again as they act
constexpr double kReadable = 4;        // the axis is cut when they act over less than a quarter of it
constexpr int kLabelH = 60;            // height of a depth label (drawing units)
constexpr int kAxisEnd = 5950;         // y of the depth axis's end
constexpr double kSameMoment = 1e-5;   // moments of the result file this close are one (kN m)

double lagrange(const std::vector<double>& z, const std::vector<double>& v, size_t from, size_t count, double at) {
    double sum = 0;
    for (size_t j = from; j < from + count; ++j) {
        double term = v[j];
        for (size_t k = from; k < from + count; ++k)
            if (k != j) term *= (at - z[k]) / (z[j] - z[k]);
        sum += term;
    }
    return sum;
}

// The grid of the drawing: value axes and depth scale, shared by both piles of the case.
struct Grid {
    MtAxis dsp, mom;
    double D = 0, sd = 0;   // the depth the axis reaches (m) and its scale (units a metre)
    double step = 10;       // m between depth labels
    bool cut = false;       // the axis stops above the tip, at a break
    double lo(const MtAxis& a) const { return -a.n * a.u; }
    double sv(const MtAxis& a) const { return 3600 / (2 * a.n * a.u); }
    int X(const MtAxis& a, double v) const { return 250 + trunc_i((v - lo(a)) * sv(a)); }
    int Y(double z) const { return 1250 + trunc_i(z * sd); }
};

// The axis over all points of all piles of the case: the displacements, or the moments with a
// fixed head and, when the tables have them, with a pinned head.
MtAxis axis_over(const Report& r, int c, bool moment) {
    double lo = 999.9, hi = -999.9;
    auto take = [&](const std::vector<double>& v, int n) {
        for (size_t i = 0; i < uz(n); ++i) {
            if (v[i] < lo) lo = v[i];
            if (v[i] > hi) hi = v[i];
        }
    };
    for (const MomentTable& m : r.kh.kms[uz(c)]) {
        if (!moment) {
            take(m.dlt, m.n);
            continue;
        }
        take(m.mom, m.n);
        if (r.cw.mt_mode != 0) take(m.momp, m.n);
    }
    return mt_axis(std::max(std::fabs(lo), std::fabs(hi)));
}

// The depth down to which the case's moments and displacements act: the deepest point of any
// pile of the case where one of them reaches kNegligible of the largest of its kind in the case,
// the depths of the extreme moments and the ground of every pile (so that the ground line and the
// Max labels stay on the axis).
double acting_depth(const Report& r, int c) {
    const bool pin = r.cw.mt_mode != 0;
    double dmax = 0, mmax = 0, pmax = 0;
    for (const MomentTable& m : r.kh.kms[uz(c)])
        for (size_t i = 0; i < uz(m.n); ++i) {
            dmax = std::max(dmax, std::fabs(m.dlt[i]));
            mmax = std::max(mmax, std::fabs(m.mom[i]));
            if (pin) pmax = std::max(pmax, std::fabs(m.momp[i]));
        }
    double z = 0;
    for (const MomentTable& m : r.kh.kms[uz(c)]) {
        for (size_t i = 0; i < uz(m.n); ++i)
            if (std::fabs(m.dlt[i]) > kNegligible * dmax || std::fabs(m.mom[i]) > kNegligible * mmax ||
                (pin && std::fabs(m.momp[i]) > kNegligible * pmax))
                z = std::max(z, m.pit[i]);
        z = std::max(z, m.xf);
        if (pin) z = std::max(z, m.xp);
    }
    for (int p = 0; p < std::clamp(r.kh.kui_cnt, 0, 2); ++p) {
        z = std::max(z, r.kh.kua[uz(p)].prot);
        if (uz(p) < r.kh.kms[uz(c)].size()) z = std::max(z, mt_peak(r.kh.kms[uz(c)][uz(p)], r.kh.kua[uz(p)].prot).x);
    }
    return z;
}

Grid grid_of(const Report& r, int c) {
    Grid g;
    g.dsp = axis_over(r, c, false);
    g.mom = axis_over(r, c, true);
    double D = 0;
    for (const MomentTable& m : r.kh.kms[uz(c)])
        if (m.n > 0) D = std::max(D, m.pit[uz(m.n - 1)]);
    g.D = (std::trunc(D / 10) + 1) * 10;
    // A long pile whose moments and displacements die out near its head would have them in a
    // sliver at the top of an axis drawn to its tip: the axis then stops, a margin below where
    // they act, at a break, and the tip is named below it.
    const double shown = (std::trunc(kMargin * acting_depth(r, c) / 10) + 1) * 10;
    if (shown * kReadable < g.D) {
        g.D = shown;
        g.cut = true;
    }
    g.sd = 4700 / g.D;
    // Depth labels stand at least two label heights apart.
    for (const double s : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (s * g.sd >= 2 * kLabelH || s == 1000.0) {
            g.step = s;
            break;
        }
    return g;
}

void frame(Pzk& f, const Report& r, int c, int pile) {
    f.L(100, 300, 4000, 300, 0, 3);
    f.L(4000, 300, 4000, 6200, 0, 3);
    f.L(4000, 6200, 100, 6200, 0, 3);
    f.L(100, 6200, 100, 300, 0, 3);
    f.L(100, 500, 4000, 500, 0, 3);
    const CaseHead& h = r.kh.kuh[uz(c)];
    const char* act = h.kind == 0 ? (h.side == 1 ? "波の山が作用" : "波の谷が作用")
                                  : (h.side == 1 ? "港外側から作用" : "港内側から作用");
    f.K(200, 460, 120, 120, 0, KAngle::w5,
        cfmt(sj("〔%s〕 %s  %s(%+7.3fm)  %s").c_str(), sj(pile == 0 ? "前 杭" : "後 杭").c_str(),
             sj(h.kind == 0 ? "波圧時" : "地震時").c_str(), h.name.c_str(), h.level, sj(act).c_str()));
    f.L(250, 850, 3850, 850, 0, 3);
    f.L(250, 1250, 3850, 1250, 0, 3);
    f.L(2050, 850, 2050, kAxisEnd, 1, 3);
}

// A legend entry: its text, a sample line and the box around both.
void legend(Pzk& f, int tx, int ty, const char* text, int sx, int sy, int st, int sp, int bx1, int bx2, int bx3,
            int by1, int by2) {
    f.K(tx, ty, 70, 70, 0, KAngle::w5, sj(text));
    f.L(sx, sy, sx + 400, sy, st, sp);
    f.L(bx1, by1, bx3, by1, 0, 2);
    f.L(bx1, by2, bx3, by2, 0, 2);
    f.L(bx1, by1, bx1, by2, 0, 2);
    f.L(bx2, by1, bx2, by2, 0, 2);
    f.L(bx3, by1, bx3, by2, 0, 2);
}

void legends(Pzk& f, bool pin) {
    if (!pin) {
        legend(f, 500, 700, "モーメント M (kN・m)", 1300, 670, 0, 6, 450, 1250, 1750, 610, 720);
    } else {
        legend(f, 400, 700, "杭頭固定モーメント M (kN・m)", 1480, 670, 0, 6, 350, 1430, 1930, 610, 720);
        legend(f, 2170, 700, "杭頭ピンモーメント M (kN・m)", 3250, 670, 0, 2, 2120, 3200, 3700, 610, 720);
    }
    legend(f, 500, 1100, "変  位     δ   (cm)", 1300, 1070, 1, 2, 450, 1250, 1750, 1010, 1120);
}

void labels(Pzk& f, const Grid& g) {
    for (const auto& [a, y0] : {std::pair{g.dsp, 1250}, std::pair{g.mom, 850}}) {
        for (int j = 0; j <= 2 * a.n; ++j) {
            const double v = g.lo(a) + j * a.u;
            const int X = g.X(a, v);
            f.L(X, y0, X, y0 - 20, 0, 2);
            const std::string t = cfmt("%1.2f", v);
            f.K(X - static_cast<int>(t.size()) * 15, y0 - 32, 60, 60, 0, KAngle::w5, t);
        }
    }
    for (int k = 1; k * g.step <= g.D; ++k) {
        const std::string t = cfmt("%1.0f", k * g.step);
        f.K(2050 - static_cast<int>(t.size()) * 15, g.Y(k * g.step), kLabelH, kLabelH, 0, KAngle::w5, t);
    }
}

// Below the end of a cut depth axis: the break across it, the tip's depth under the break, and
// what the part left out holds.
void tip_below_break(Pzk& f, double tip) {
    f.L(1990, kAxisEnd + 55, 2110, kAxisEnd + 25, 0, 2);
    f.L(1990, kAxisEnd + 85, 2110, kAxisEnd + 55, 0, 2);
    f.L(2050, kAxisEnd + 70, 2050, kAxisEnd + 115, 0, 3);
    f.L(2020, kAxisEnd + 115, 2080, kAxisEnd + 115, 0, 2);
    const std::string t = cfmt(sj("%1.3f (杭先端)").c_str(), tip);
    f.K(2050 - static_cast<int>(t.size()) * 15, kAxisEnd + 200, kLabelH, kLabelH, 0, KAngle::w5, t);
    f.K(2600, kAxisEnd + 200, 50, 50, 0, KAngle::w5,
        cfmt(sj("破断線以深の M, δ は最大値の %1.0f%% 未満").c_str(), kNegligible * 100));
}

// One curve: every step h from the first depth, joined by lines; a broken curve writes every
// other piece. A pile with fewer than two points has no curve.
void curve(Pzk& f, const Grid& g, const MtAxis& a, const MomentTable& m, const std::vector<double>& v, double h,
           int pen, bool broken) {
    if (m.n < 2) return;
    const std::vector<double> z(m.pit.begin(), m.pit.begin() + m.n);
    const std::vector<double> val(v.begin(), v.begin() + m.n);
    const int N = trunc_i(rnd_unit(std::min(z.back(), g.D) / h, 1, 0));
    int px = g.X(a, val[0]), py = 1250 + trunc_i(g.sd * z[0]);
    for (int s = 1; s < N; ++s) {
        const double at = z[0] + s * h;
        const int nx = g.X(a, mt_interp(z, val, at)), ny = g.Y(at);
        if (!broken || s % 2 == 1) f.L(px, py, nx, ny, 0, pen);
        px = nx;
        py = ny;
    }
}

void extreme(Pzk& f, const Grid& g, double mmax, double zmax) {
    const int X = g.X(g.mom, mmax), Y = g.Y(zmax);
    const std::string t = cfmt(sj("Max=%+8.3f(kN・m)").c_str(), mmax);
    if (mmax < 0) {
        f.L(X, Y, X + 630, Y, 0, 2);
        f.K(X + 60, Y - 12, 60, 60, 0, KAngle::w5, t);
    } else {
        f.L(X, Y, X - 630, Y, 0, 2);
        f.K(X - 600, Y - 12, 60, 60, 0, KAngle::w5, t);
    }
}

}  // namespace

MtAxis mt_axis(double R) {
    constexpr int g[4] = {10, 20, 25, 50};
    for (double f = 0.01;; f *= 10) {
        for (int k : g) {
            const double u = k * f;
            const double r = (std::trunc(R / u) + 1) * u;
            for (int n = 3; n <= 5; ++n)
                if (r <= n * u) return {n, u};
        }
        if (!std::isfinite(f)) return {5, 1};   // R not finite: no unit reaches it
    }
}

MtPeak mt_peak(const MomentTable& m, double ground) {
    const size_t n = std::min({uz(std::max(m.n, 0)), m.pit.size(), m.mom.size()});
    // The table's found maximum first, so that a tie keeps its place.
    MtPeak top{m.mf, m.xf};
    auto take = [&](double v, double x) {
        if (std::fabs(v) > std::fabs(top.m)) top = {v, x};
    };
    for (size_t i = 0; i < n; ++i) take(m.mom[i], m.pit[i]);
    // Twice the halved moment is the maximum below the ground (or the one maximum): the file
    // gives no place, so it stands where the drawn curve of its sign is farthest out below the
    // ground, found to the millimetre between the table rows around the row farthest out.
    // With one maximum the halved moment is the found one's (or the head's) half: both come
    // with six decimals, so twice it counts only where it is larger beyond their rounding.
    const double mg = 2 * m.mh;
    if (n < 2 || !(std::fabs(mg) > std::fabs(top.m) + kSameMoment)) return top;
    size_t k = n;
    for (size_t i = 0; i < n; ++i)
        if (m.pit[i] >= ground && m.mom[i] * mg > 0 && (k == n || std::fabs(m.mom[i]) > std::fabs(m.mom[k]))) k = i;
    if (k == n) return top;
    const std::vector<double> z(m.pit.begin(), m.pit.begin() + static_cast<long>(n));
    const std::vector<double> v(m.mom.begin(), m.mom.begin() + static_cast<long>(n));
    const double from = std::max(ground, z[k > 0 ? k - 1 : 0]), to = z[std::min(k + 1, n - 1)];
    double at = z[k], far = std::fabs(v[k]);
    for (double x = from; x <= to; x += 0.001) {
        const double a = std::fabs(mt_interp(z, v, x));
        if (a > far) {
            far = a;
            at = x;
        }
    }
    return {mg, at};
}

double mt_interp(const std::vector<double>& z, const std::vector<double>& v, double at) {
    const size_t n = z.size();
    if (n <= 3) return lagrange(z, v, 0, n, at);
    size_t i = 0;
    if (at > z[n - 1]) i = n - 2;
    else
        for (; i + 2 < n; ++i)
            if (z[i] <= at && at <= z[i + 1]) break;
    const size_t w = i == 0 ? 0 : i == n - 2 ? i - 2 : i - 1;
    return lagrange(z, v, w, 4, at);
}

void zm_mt(ListWriter& w, const Report& r, const std::filesystem::path& dir, int c, int pile) {
    const std::string name = cfmt("ZM_MT%02d%1d.PZK", c, pile);
    w.drawing(1, name);
    const bool pin = r.cw.mt_mode != 0;
    const MomentTable& m = r.kh.kms[uz(c)][uz(pile)];
    const Grid g = grid_of(r, c);
    Pzk f(dir, name);
    f.name_line(name, sj("モーメント図"));
    f.height(64);
    frame(f, r, c, pile);
    legends(f, pin);
    labels(f, g);
    f.comment(sj("  変 位 δ"));
    curve(f, g, g.dsp, m, m.dlt, 10 / g.sd, 2, true);
    f.comment(sj("  杭頭固定モーメント M"));
    curve(f, g, g.mom, m, m.mom, 0.05, 6, false);
    if (pin) {
        f.comment(sj("  杭頭ピンモーメント M"));
        curve(f, g, g.mom, m, m.momp, 0.05, 2, false);
    }
    const MtPeak top = mt_peak(m, r.kh.kua[uz(pile)].prot);
    extreme(f, g, top.m, top.x);
    if (pin) extreme(f, g, m.mp, m.xp);
    const int yg = 1250 + trunc_i(g.sd * r.kh.kua[uz(pile)].prot);
    f.L(250, yg, 3850, yg, 0, 2);
    zm_hatch(f, 3570, yg, -std::numbers::pi / 2);
    if (g.cut && m.n > 0 && m.pit[uz(m.n - 1)] > g.D) tip_below_break(f, m.pit[uz(m.n - 1)]);
    f.close();
}
