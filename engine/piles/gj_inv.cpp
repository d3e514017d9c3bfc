// gj_inv: Gauss-Jordan inverse with full pivoting, in place.
//
// The rows are equilibrated first so that the pivot tolerance is relative to each row. The
// inverse is built in the storage of the matrix itself: the diagonal cell that the elimination
// frees takes the row's scale factor instead of 1, which undoes the equilibration on the way.
// The row and column exchanges of the pivoting are recorded and undone at the end: a row
// exchange swaps columns of the inverse, a column exchange swaps its rows.
#include "gj_inv.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace {

struct Dense {
    std::span<double> a;
    int n;
    double& at(int i, int j) { return a[static_cast<size_t>(i * n + j)]; }
    void swap_rows(int i, int k) {
        for (int j = 0; j < n; ++j) std::swap(at(i, j), at(k, j));
    }
    void swap_cols(int i, int k) {
        for (int r = 0; r < n; ++r) std::swap(at(r, i), at(r, k));
    }
};

// Bubble-sorts order ascending; every exchange of neighbours k, k+1 is repeated on the matrix
// by swap(k, k+1). Stops after a pass without exchange.
template <class Swap>
void restore(std::span<int> order, int n, Swap swap) {
    for (int end = n - 1; end > 0; --end) {
        bool moved = false;
        for (int k = 0; k < end; ++k) {
            if (order[k] <= order[k + 1]) continue;
            std::swap(order[k], order[k + 1]);
            swap(k, k + 1);
            moved = true;
        }
        if (!moved) break;
    }
}

}  // namespace

int gj_inv(int n, std::span<double> a, std::span<double> scale, std::span<int> row, std::span<int> col, int t) {
    assert(n > 0 && a.size() >= static_cast<size_t>(n * n));
    assert(scale.size() >= static_cast<size_t>(n) && row.size() >= static_cast<size_t>(n));
    assert(col.size() >= static_cast<size_t>(n));
    Dense m{a, n};
    const double eps = std::pow(10.0, -t);
    for (int i = 0; i < n; ++i) {
        row[i] = i;
        col[i] = i;
        double s = std::fabs(m.at(i, 0));
        for (int j = 1; j < n; ++j)
            if (std::fabs(m.at(i, j)) > s) s = std::fabs(m.at(i, j));
        if (!(s > 0.0) || !std::isfinite(s)) return 1;  // a zero row (or overflow) is singular
        for (int j = 0; j < n; ++j) m.at(i, j) /= s;
        scale[i] = 1.0 / s;
    }
    for (int i = 0; i < n; ++i) {
        int pr = i, pc = i;
        double c = -1.0;
        for (int r = i; r < n; ++r)
            for (int k = i; k < n; ++k)
                if (std::fabs(m.at(r, k)) > c) {
                    c = std::fabs(m.at(r, k));
                    pr = r;
                    pc = k;
                }
        if (!(c >= eps)) return 1;  // also when every candidate is not a number
        if (pr != i) {
            m.swap_rows(i, pr);
            std::swap(scale[i], scale[pr]);
            std::swap(row[i], row[pr]);
        }
        if (pc != i) {
            m.swap_cols(i, pc);
            std::swap(col[i], col[pc]);
        }
        const double p = m.at(i, i);
        m.at(i, i) = scale[i];
        for (int j = 0; j < n; ++j) m.at(i, j) /= p;
        for (int r = 0; r < n; ++r) {
            if (r == i) continue;
            const double e = m.at(r, i);
            m.at(r, i) = 0.0;
            if (e == 0.0) continue;
            for (int j = 0; j < n; ++j) m.at(r, j) -= e * m.at(i, j);
        }
    }
    restore(row, n, [&](int k, int l) { m.swap_cols(k, l); });
    restore(col, n, [&](int k, int l) { m.swap_rows(k, l); });
    return 0;
}
