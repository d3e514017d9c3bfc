// The banded solver: storage index, clearing, element assembly and elimination.
//
// The elimination does not pivot: the frame's stiffness matrix is symmetric and positive
// definite once its supports are in. Each pivot of such a matrix is positive and at most its
// row's diagonal before elimination, and it drops far below that diagonal only where the frame
// has (almost) no stiffness left to hold the node: the pivot is judged against that diagonal.
// A pivot judged against the row's largest entry instead would also be tiny beside a short,
// stiff element (an element of 1 mm is 10^9 times as stiff in bending as its 1 m neighbours),
// where the frame is sound and its solution accurate. The row equilibration scales a pivot and
// its diagonal alike, so the ratio is read in the equilibrated rows.
#include "band.h"

#include <cassert>
#include <cmath>
#include <vector>

namespace {

struct Band {
    std::span<double> a;
    int n, ml, mu;
    bool in(int i, int j) const { return j >= i - ml && j <= i + mu; }
    double& at(int i, int j) { return a[static_cast<size_t>(i * (ml + mu) + ml + j)]; }
};

}  // namespace

int band_idx(int /*n*/, int ml, int mu, int i, int j, int& idx) {
    if (j < i - ml || j > i + mu) return 1;
    idx = i * (ml + mu) + ml + j;
    return 0;
}

void band_clr(int n, int nrhs, int ml, int mu, std::span<double> a, std::span<double> b) {
    const size_t na = static_cast<size_t>(n) * static_cast<size_t>(ml + mu + 1);
    const size_t nb = static_cast<size_t>(n) * static_cast<size_t>(nrhs);
    assert(a.size() >= na && b.size() >= nb);
    for (size_t k = 0; k < na; ++k) a[k] = 0.0;
    for (size_t k = 0; k < nb; ++k) b[k] = 0.0;
}

int dlneq5(int n, int nrhs, std::span<double> a, std::span<double> b, int ml, int mu, int t) {
    const int w = ml + mu + 1;
    assert(a.size() >= static_cast<size_t>(n * w) && b.size() >= static_cast<size_t>(n * nrhs));
    Band m{a, n, ml, mu};
    auto rhs = [&](int k, int i) -> double& { return b[static_cast<size_t>(k * n + i)]; };
    const double tol = std::pow(10.0, -t);
    std::vector<double> diag(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double* r = &a[static_cast<size_t>(i * w)];
        double s = std::fabs(r[0]);
        for (int j = 1; j < w; ++j)
            if (std::fabs(r[j]) > s) s = std::fabs(r[j]);
        if (!(s > 0.0) || !std::isfinite(s)) return -1;  // a zero row has no pivot
        for (int j = 0; j < w; ++j) r[j] /= s;
        for (int k = 0; k < nrhs; ++k) rhs(k, i) /= s;
        diag[static_cast<size_t>(i)] = m.at(i, i);
    }
    for (int q = 0; q < n; ++q) {
        const double p = m.at(q, q);
        if (!(p > 0.0 && p > tol * diag[static_cast<size_t>(q)]) || !std::isfinite(p)) return -1;
        for (int r = q + 1; r < n && m.in(q, r); ++r) m.at(q, r) /= p;
        for (int k = 0; k < nrhs; ++k) rhs(k, q) /= p;
        for (int i = q + 1; i <= q + ml && i < n; ++i) {
            const double s = m.at(i, q);
            if (s == 0.0) continue;
            for (int r = q + 1; r < n && m.in(q, r); ++r) m.at(i, r) -= s * m.at(q, r);
            for (int k = 0; k < nrhs; ++k) rhs(k, i) -= s * rhs(k, q);
        }
    }
    for (int i = n - 2; i >= 0; --i)
        for (int k = 0; k < nrhs; ++k)
            for (int r = i + 1; r < n && m.in(i, r); ++r) rhs(k, i) -= m.at(i, r) * rhs(k, r);
    return 0;
}

int band_solve(int m, std::span<const double> em, std::span<double> a, std::span<double> b) {
    assert(m > 0 && em.size() >= static_cast<size_t>(36 * m));
    const int n = 3 * m;
    Band band{a, n, 5, 5};
    for (int e = 0; e < m; ++e) {
        const int last = e == m - 1 ? 3 : 6;
        for (int i = 0; i < last; ++i)
            for (int j = 0; j < last; ++j) band.at(3 * e + i, 3 * e + j) += em[static_cast<size_t>(36 * e + 6 * i + j)];
    }
    return dlneq5(n, 3, a, b, 5, 5, kFramePivotDigits);
}
