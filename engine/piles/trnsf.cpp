// Transfer matrices of the pile elements, the pile-head stiffness and the states along the pile.
//
// The head stiffness: the elements' matrices are chained from the pile head to the tip,
// state(tip) = P state(head). Two rows of P vanish under the tip condition; they tie the head's
// (M, S) to its (y, theta) through a 2 x 2 head matrix. P grows as e^(beta L), but both sides of
// that tie grow alike, so the springs stay right at any length once P is kept within the range of
// a double by powers of two. A head matrix that cannot be inverted stops the run: its springs
// would otherwise be garbage that flows into every later result.
//
// The states along the pile are not carried down from the head: the rounding of the head's state
// would grow as e^(beta x) with depth. The tip leaves two unknowns free; the states they allow
// are carried up from the tip as two columns, made orthonormal again after every piece of
// beta h <= 1, so that neither column is lost in the other. At the head the moment and shear fix
// the columns' two coefficients, and the walk back down divides them by the triangular factors
// of the orthonormalisations, which only shrink what they carry.
#include "cp932.h"
#include "gaibu.h"
#include "gj_inv.h"
#include "pile.h"
#include "tmat.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using mat2 = std::array<double, 4>;   // 2 x 2, row-major

constexpr int kPivotExp = 6;  // pivot tolerance 1e-6 of the equilibrated 2 x 2 matrices

mat4 mul(const mat4& a, const mat4& b) {
    mat4 c{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
            c[i * 4 + j] = s;
        }
    return c;
}

vec4 mul(const mat4& a, const vec4& z) {
    vec4 r{};
    for (int i = 0; i < 4; ++i) r[i] = a[i * 4] * z[0] + a[i * 4 + 1] * z[1] + a[i * 4 + 2] * z[2] + a[i * 4 + 3] * z[3];
    return r;
}

// The inverse of m; fatal (naming the caller's routine) when it has none.
mat2 inverse2(mat2 m) {
    double scale[2];
    int row[2], col[2];
    if (gj_inv(2, m, scale, row, col, kPivotExp) != 0)
        err_exit(sj("杭頭の行列の逆行列が求められません"));
    return m;
}

// The rows of the state vector that vanish at the tip.
std::array<int, 2> tip_rows(int tip) {
    switch (tip) {
    case 1: return {2, 3};  // free: M = S = 0
    case 2: return {0, 2};  // hinged: y = M = 0
    case 3: return {0, 1};  // fixed: y = theta = 0
    default: err_exitf("杭先端条件がおかしい  sw=%d (set_vmat)", tip);
    }
}

}  // namespace

void mk_fldmat(double beta, double l, double ei, mat4& out) {
    if (beta == 0.0) {
        out = {1.0, -l, -l * l / (2.0 * ei), -l * l * l / (6.0 * ei),
               0.0, 1.0, l / ei, l * l / (2.0 * ei),
               0.0, 0.0, 1.0, l,
               0.0, 0.0, 0.0, 1.0};
        return;
    }
    const double f = beta * l;
    const double cc = std::cos(f) * std::cosh(f);
    const double r = (std::sinh(f) * std::cos(f) + std::sin(f) * std::cosh(f)) / 2.0;
    const double u = std::sin(f) * std::sinh(f) / 2.0;
    const double w = (std::sin(f) * std::cosh(f) - std::sinh(f) * std::cos(f)) / 4.0;
    const double b2 = beta * beta, b3 = b2 * beta;
    out = {cc, -r / beta, -u / (ei * b2), -w / (ei * b3),
           4.0 * beta * w, cc, r / (ei * beta), u / (ei * b2),
           4.0 * ei * b2 * u, -4.0 * ei * beta * w, cc, r / beta,
           4.0 * ei * b3 * r, -4.0 * ei * b2 * u, -4.0 * beta * w, cc};
}

void make_trnsf(const kui_elm& elm, tmat& tm) {
    tm.n = elm.n;
    tm.tip = elm.tip;
    tm.x_gl = elm.l_tsk;
    tm.l_all = elm.l_all;
    tm.t.assign(static_cast<size_t>(elm.n), mat4{});
    tm.beta.assign(static_cast<size_t>(elm.n), 0.0);
    tm.l = tm.ei = tm.beta;
    tm.along.clear();
    for (size_t i = 0; i < tm.t.size(); ++i) {
        tm.beta[i] = elm.beta[i];
        tm.l[i] = elm.l[i];
        tm.ei[i] = elm.e[i] * elm.i[i];
        mk_fldmat(tm.beta[i], tm.l[i], tm.ei[i], tm.t[i]);
    }
}

namespace {

// Entries of P past 2^kScaleExp are scaled back by a power of two, which changes no digit of the
// head matrix: both of its factors carry the same scale.
constexpr int kScaleExp = 600;

constexpr double kMaxPieces = 1.0e5;

// The product P of the elements' matrices, scaled by a power of two.
mat4 chained(const tmat& tm) {
    mat4 p{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const mat4& t : tm.t) {
        p = mul(t, p);  // each element multiplies from the left
        double big = 0.0;
        for (double v : p) big = std::max(big, std::fabs(v));
        if (big > std::ldexp(1.0, kScaleExp))
            for (double& v : p) v = std::ldexp(v, -kScaleExp);
    }
    return p;
}

using basis = std::array<double, 8>;  // 4 x 2, row-major: two states side by side

// b = q r with q orthonormal (in place of b) and r upper triangular (r[2] is 0); Gram-Schmidt
// done twice keeps the columns orthogonal to rounding. False when a column vanishes.
bool orthonormal(basis& b, mat2& r) {
    auto dot = [&](int i, int j) { return b[i] * b[j] + b[i + 2] * b[j + 2] + b[i + 4] * b[j + 4] + b[i + 6] * b[j + 6]; };
    const double n0 = std::sqrt(dot(0, 0));
    if (!(n0 > 0.0) || !std::isfinite(n0)) return false;
    for (int k = 0; k < 4; ++k) b[2 * k] /= n0;
    double r01 = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double d = dot(0, 1);
        for (int k = 0; k < 4; ++k) b[2 * k + 1] -= d * b[2 * k];
        r01 += d;
    }
    const double n1 = std::sqrt(dot(1, 1));
    if (!(n1 > 0.0) || !std::isfinite(n1)) return false;
    for (int k = 0; k < 4; ++k) b[2 * k + 1] /= n1;
    r = {n0, r01, 0.0, n1};
    return true;
}

// The states along the pile under the head moment m and shear s, into tm.along.
void states(double m, double s, tmat& tm) {
    const auto [a, b] = tip_rows(tm.tip);
    // The states are scaled to numbers of one order (y, theta / b0, M / (EI b0^2), S / (EI b0^3))
    // by the stiffest soil's beta and the head element's EI; a pile without soil takes 1 / L.
    double b0 = 0.0, len = 0.0;
    for (size_t i = 0; i < tm.t.size(); ++i) {
        b0 = std::max(b0, tm.beta[i]);
        len += tm.l[i];
    }
    if (!(b0 > 0.0)) b0 = len > 0.0 ? 1.0 / len : 1.0;
    const double ei0 = tm.t.empty() ? 1.0 : tm.ei[0];
    const vec4 unit{1.0, 1.0 / b0, 1.0 / (ei0 * b0 * b0), 1.0 / (ei0 * b0 * b0 * b0)};

    // The pieces, from the head down.
    tm.along.clear();
    double top = 0.0;
    for (size_t i = 0; i < tm.t.size(); ++i) {
        const double beta = tm.beta[i] > 0.0 ? tm.beta[i] : b0;
        // At most kMaxPieces an element (beta 100 / m over 1000 m): beyond any soil and pile.
        const double span = std::ceil(beta * tm.l[i]);
        const int np = span > 1.0 ? static_cast<int>(std::min(span, kMaxPieces)) : 1;
        const double h = tm.l[i] / np;
        for (int j = 0; j < np; ++j)
            tm.along.push_back({top + j * h, tm.beta[i], tm.ei[i], static_cast<int>(i), vec4{}});
        top += tm.l[i];
    }
    const size_t np = tm.along.size();

    // Up from the tip: q[k] spans the states at the top of piece k that meet the tip condition.
    std::vector<basis> q(np + 1);
    std::vector<mat2> r(np);
    basis& tip = q[np];
    tip = {};
    int c = 0;
    for (int k = 0; k < 4; ++k)
        if (k != a && k != b) tip[2 * k + c++] = 1.0;
    auto singular = [] { err_exit(sj("杭頭の行列の逆行列が求められません")); };
    for (size_t k = np; k-- > 0;) {
        const tpiece& pc = tm.along[k];
        const double h = (k + 1 < np ? tm.along[k + 1].top : top) - pc.top;
        mat4 up;
        mk_fldmat(pc.beta, -h, pc.ei, up);  // the piece's matrix backwards: its inverse
        basis nb{};
        for (int col = 0; col < 2; ++col) {
            vec4 z;
            for (int i = 0; i < 4; ++i) z[i] = q[k + 1][2 * i + col] / unit[i];
            z = mul(up, z);
            for (int i = 0; i < 4; ++i) nb[2 * i + col] = z[i] * unit[i];
        }
        if (!orthonormal(nb, r[k])) singular();
        q[k] = nb;
    }
    if (np == 0) return;

    // At the head the moment and the shear fix the two coefficients.
    const basis& h0 = q[0];
    const double mm = m * unit[2], ss = s * unit[3];
    const double det = h0[4] * h0[7] - h0[5] * h0[6];
    double c0 = (mm * h0[7] - h0[5] * ss) / det, c1 = (h0[4] * ss - mm * h0[6]) / det;
    if (!(det != 0.0) || !std::isfinite(c0) || !std::isfinite(c1)) singular();

    // Down again through the triangular factors.
    for (size_t k = 0; k < np; ++k) {
        if (k > 0) {
            const mat2& f = r[k - 1];
            c1 = c1 / f[3];
            c0 = (c0 - f[1] * c1) / f[0];
        }
        vec4& z = tm.along[k].z;
        for (int i = 0; i < 4; ++i) z[i] = (q[k][2 * i] * c0 + q[k][2 * i + 1] * c1) / unit[i];
    }
    tm.along[0].z[2] = m;  // the head's own forces, not their rounding
    tm.along[0].z[3] = s;
}

}  // namespace

void set_vamt(int sw, double m, double s, tmat& tm, double (&out)[4]) {
    const mat4 p = chained(tm);
    const auto [a, b] = tip_rows(tm.tip);
    const mat2 ci = inverse2({p[a * 4 + 2], p[a * 4 + 3], p[b * 4 + 2], p[b * 4 + 3]});
    const mat2 bm{p[a * 4 + 0], p[a * 4 + 1], p[b * 4 + 0], p[b * 4 + 1]};
    const mat2 q{ci[0] * bm[0] + ci[1] * bm[2], ci[0] * bm[1] + ci[1] * bm[3],
                 ci[2] * bm[0] + ci[3] * bm[2], ci[2] * bm[1] + ci[3] * bm[3]};
    for (double v : q)
        if (!std::isfinite(v)) err_exit(sj("杭頭の行列の逆行列が求められません"));
    if (sw != 1) {
        out[0] = 0.0 - q[0];  // 0.0 - v: a spring of 0 is +0, never -0
        out[1] = q[1];
        out[2] = q[2];
        out[3] = 0.0 - q[3];
        return;
    }
    for (int k = 0; k < 4; ++k) out[k] = q[k];
    inverse2(q);  // a head without stiffness has no state under head forces
    states(m, s, tm);
}

vec4 state_at(const tmat& tm, double d, int* elem) {
    if (elem) *elem = 0;
    if (tm.along.empty()) return vec4{};
    auto it = std::upper_bound(tm.along.begin(), tm.along.end(), d, [](double x, const tpiece& p) { return x < p.top; });
    const tpiece& pc = it == tm.along.begin() ? *it : *(it - 1);
    if (elem) *elem = pc.elem;
    mat4 f;
    mk_fldmat(pc.beta, d - pc.top, pc.ei, f);
    return mul(f, pc.z);
}

void set_k124(kui_kiso& kiso) {
    tmat tm{};
    for (int i = 0; i < kiso.fix->n; ++i) {
        make_trnsf(kiso.elm[i], tm);
        set_vamt(0, 0.0, 0.0, tm, kiso.k1234[i]);
    }
}
