// Transfer matrices of the pile elements and the pile-head stiffness.
//
// The elements' matrices are chained from the pile head to the tip: state(tip) = P state(head).
// Two rows of P vanish under the tip condition; they tie the head's (M, S) to its (y, theta)
// through a 2 x 2 head matrix. A head matrix that cannot be inverted stops the run: its springs
// would otherwise be garbage that flows into every later result.
#include "cp932.h"
#include "gaibu.h"
#include "gj_inv.h"
#include "pile.h"
#include "tmat.h"
#include "winmain.h"

#include <cmath>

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
    tm.vmat.assign(static_cast<size_t>(elm.n) + 1, vec4{});
    for (size_t i = 0; i < tm.t.size(); ++i) mk_fldmat(elm.beta[i], elm.l[i], elm.e[i] * elm.i[i], tm.t[i]);
}

void set_vamt(int sw, double m, double s, tmat& tm, double (&out)[4]) {
    const double m1 = -m, s1 = -s;
    mat4 p{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const mat4& t : tm.t) p = mul(t, p);  // each element multiplies from the left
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
    const mat2 r = inverse2(q);
    vec4 z{r[0] * m1 + r[1] * s1, r[2] * m1 + r[3] * s1, m, s};
    tm.vmat.assign(tm.t.size() + 1, vec4{});
    tm.vmat[0] = z;
    for (size_t i = 0; i < tm.t.size(); ++i) {
        z = mul(tm.t[i], z);
        tm.vmat[i + 1] = z;
    }
}

void set_k124(kui_kiso& kiso) {
    tmat tm{};
    for (int i = 0; i < kiso.fix->n; ++i) {
        make_trnsf(kiso.elm[i], tm);
        set_vamt(0, 0.0, 0.0, tm, kiso.k1234[i]);
    }
}
