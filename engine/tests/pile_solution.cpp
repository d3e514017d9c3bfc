// The pile solved independently of the engine: Taylor-series pieces in one banded system.
#include "pile_solution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pile_solution {

namespace {

using mat = std::array<double, 16>;  // 4 x 4, row-major

// exp(A h) of y' = -theta, theta' = M / EI, M' = S, S' = 4 EI beta^4 y by its Taylor series; A^4
// is -4 beta^4 times the identity, so for beta h <= 0.25 forty terms leave nothing.
mat piece(double beta, double ei, double h) {
    const mat a{0, -1, 0, 0, 0, 0, 1 / ei, 0, 0, 0, 0, 1, 4 * ei * std::pow(beta, 4), 0, 0, 0};
    mat sum{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, term = sum;
    for (int k = 1; k < 40; ++k) {
        mat next{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int q = 0; q < 4; ++q) next[i * 4 + j] += term[i * 4 + q] * a[q * 4 + j] * h / k;
        term = next;
        for (int i = 0; i < 16; ++i) sum[i] += term[i];
    }
    return sum;
}

State apply(const mat& t, const State& z) {
    State r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r[i] += t[i * 4 + j] * z[j];
    return r;
}

struct Piece {
    double top, h, beta, ei;
    mat t;
    // The end forces (M, S) from the end displacements (y, theta) of the piece:
    // top = ft * (d_top, d_bottom), bottom = fb * (d_top, d_bottom); 2 x 4 each.
    std::array<double, 8> ft, fb;
};

void forces(Piece& p) {
    const mat& t = p.t;
    // d_b = T11 d_a + T12 f_a, f_b = T21 d_a + T22 f_a, with 2 x 2 blocks of T.
    auto blk = [&](int r, int c) { return std::array<double, 4>{t[r * 8 + c * 2], t[r * 8 + c * 2 + 1], t[r * 8 + 4 + c * 2], t[r * 8 + 4 + c * 2 + 1]}; };
    const auto t11 = blk(0, 0), t12 = blk(0, 1), t21 = blk(1, 0), t22 = blk(1, 1);
    const double det = t12[0] * t12[3] - t12[1] * t12[2];
    const std::array<double, 4> ti{t12[3] / det, -t12[1] / det, -t12[2] / det, t12[0] / det};
    auto mm = [](const std::array<double, 4>& x, const std::array<double, 4>& y) {
        return std::array<double, 4>{x[0] * y[0] + x[1] * y[2], x[0] * y[1] + x[1] * y[3], x[2] * y[0] + x[3] * y[2],
                                     x[2] * y[1] + x[3] * y[3]};
    };
    const auto a = mm(ti, t11);  // f_a = -a d_a + ti d_b
    const auto b = mm(t22, a), c = mm(t22, ti);
    for (int r = 0; r < 2; ++r) {
        for (int q = 0; q < 2; ++q) {
            p.ft[r * 4 + q] = -a[r * 2 + q];
            p.ft[r * 4 + 2 + q] = ti[r * 2 + q];
            p.fb[r * 4 + q] = t21[r * 2 + q] - b[r * 2 + q];
            p.fb[r * 4 + 2 + q] = c[r * 2 + q];
        }
    }
}

}  // namespace

std::vector<State> solve(const std::vector<Layer>& layers, int tip, double m, double s, const std::vector<double>& xs) {
    std::vector<Piece> ps;
    double top = 0.0;
    for (const Layer& l : layers) {
        const double b = l.beta > 0.0 ? l.beta : 0.5;
        const int n = std::max(1, static_cast<int>(std::ceil(b * l.len / 0.25)));
        for (int j = 0; j < n; ++j) {
            Piece p{top + j * (l.len / n), l.len / n, l.beta, l.ei, piece(l.beta, l.ei, l.len / n), {}, {}};
            forces(p);
            ps.push_back(p);
        }
        top += l.len;
    }
    // Unknowns: (y, theta) of every node; two equations a node: the forces at the head, the
    // balance of the two pieces at an inner node, the tip's support.
    const int nn = static_cast<int>(ps.size()) + 1, n = 2 * nn;
    // Only the band is stored: a row's entries lie from 6 columns left of its diagonal (5 rows
    // below a pivot may be swapped up) to 12 right of it (the fill of those swaps).
    constexpr int kLeft = 6, kWidth = kLeft + 13;
    std::vector<double> a(static_cast<size_t>(n) * kWidth, 0.0), rhs(static_cast<size_t>(n), 0.0);
    auto at = [&](int r, int c) -> double& {
        if (c - r < -kLeft || c - r >= kWidth - kLeft) throw std::logic_error("outside the band");
        return a[static_cast<size_t>(r) * kWidth + static_cast<size_t>(c - r + kLeft)];
    };
    auto add = [&](int row, int node, const std::array<double, 8>& f, int fr, double sign) {
        for (int q = 0; q < 4; ++q) at(row, 2 * node + q) += sign * f[fr * 4 + q];
    };
    for (int r = 0; r < 2; ++r) add(r, 0, ps[0].ft, r, 1.0);
    rhs[0] = m;
    rhs[1] = s;
    for (int k = 1; k + 1 < nn; ++k)
        for (int r = 0; r < 2; ++r) {
            add(2 * k + r, k - 1, ps[static_cast<size_t>(k - 1)].fb, r, 1.0);
            add(2 * k + r, k, ps[static_cast<size_t>(k)].ft, r, -1.0);
        }
    const int e = 2 * (nn - 1);
    const Piece& last = ps.back();
    if (tip == 1) {
        for (int r = 0; r < 2; ++r) add(e + r, nn - 2, last.fb, r, 1.0);
    } else if (tip == 2) {
        at(e, e) = 1.0;
        add(e + 1, nn - 2, last.fb, 0, 1.0);
    } else {
        at(e, e) = 1.0;
        at(e + 1, e + 1) = 1.0;
    }
    // Gaussian elimination with partial pivoting inside the band (5 below, 7 above at most).
    for (int c = 0; c < n; ++c) {
        const int lo = std::min(n, c + 6);
        int p = c;
        for (int r = c + 1; r < lo; ++r)
            if (std::fabs(at(r, c)) > std::fabs(at(p, c))) p = r;
        if (at(p, c) == 0.0) throw std::runtime_error("singular pile");
        if (p != c) {
            for (int q = c; q < n && q < c + 12; ++q) std::swap(at(p, q), at(c, q));
            std::swap(rhs[static_cast<size_t>(p)], rhs[static_cast<size_t>(c)]);
        }
        for (int r = c + 1; r < lo; ++r) {
            const double f = at(r, c) / at(c, c);
            if (f == 0.0) continue;
            for (int q = c; q < n && q < c + 12; ++q) at(r, q) -= f * at(c, q);
            rhs[static_cast<size_t>(r)] -= f * rhs[static_cast<size_t>(c)];
        }
    }
    std::vector<double> d(static_cast<size_t>(n));
    for (int r = n - 1; r >= 0; --r) {
        double v = rhs[static_cast<size_t>(r)];
        for (int q = r + 1; q < n && q < r + 12; ++q) v -= at(r, q) * d[static_cast<size_t>(q)];
        d[static_cast<size_t>(r)] = v / at(r, r);
    }
    std::vector<State> out;
    for (double x : xs) {
        size_t k = 0;
        while (k + 1 < ps.size() && ps[k + 1].top <= x) ++k;
        const Piece& p = ps[k];
        const double y = d[2 * k], th = d[2 * k + 1], y2 = d[2 * k + 2], th2 = d[2 * k + 3];
        const State z{y, th, p.ft[0] * y + p.ft[1] * th + p.ft[2] * y2 + p.ft[3] * th2,
                      p.ft[4] * y + p.ft[5] * th + p.ft[6] * y2 + p.ft[7] * th2};
        out.push_back(apply(piece(p.beta, p.ei, x - p.top), z));
    }
    return out;
}

}  // namespace pile_solution
