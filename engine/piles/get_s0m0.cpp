// get_s0m0: the protruding-pile frame and its equivalent pile-head forces.
//
// The frame is cut at every whole metre below the head (the stations of the deflection check)
// and at every layer boundary. Its distributed loads enter as fixed-end forces; the ground node
// is clamped. The head displacement (Y, T) that the loads give the whole pile is the frame's own
// head displacement plus the rigid-body motion of the ground section under the frame's ground
// reactions; the equivalent head forces are the forces that produce the same (Y, T) at the head
// of the whole pile: (M0, S0) = -Q (Y, T), Q being the pile's head matrix.
#include "get_s0m0.h"

#include "alloc.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "band.h"
#include "gaibu.h"
#include "numeric.h"
#include "tmat.h"
#include "tstb_elm.h"
#include "winmain.h"
#include "zitnrbun.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kMarkMerge = 0.0001;   // a node this close to a whole metre takes its station
constexpr double kTailMin = 0.00001;    // shorter layer ends add no element
constexpr double kLoadEnd = 0.00001;    // a load ending this close to an element top leaves it
constexpr double kOffsetMin = -0.1;     // smallest offset of the square-root shape

// One piece of load on one element, positions from the element's upper end.
struct Piece {
    int sw;
    double a0, a1;   // start and end, m
    double q0, q1;   // values at start and end, or coefficient and offset (shapes 4, 5)
};

// Appends an element with the section of layer q and the length len.
void add_elem(tstb_elm& t, const kui_elm& elm, int q, double len) {
    const size_t e = static_cast<size_t>(t.n);
    if (t.l.size() <= e)
        for (auto* v : {&t.e, &t.a, &t.i, &t.l}) v->resize(e + 1, 0.0);
    t.e[e] = elm.e[static_cast<size_t>(q)];
    t.a[e] = elm.a[static_cast<size_t>(q)];
    t.i[e] = elm.i[static_cast<size_t>(q)];
    t.l[e] = len;
    ++t.n;
}

void add_station(kt_twm& tw, int node, double x) {
    const size_t k = static_cast<size_t>(tw.np);
    if (tw.poi.size() <= k) tw.poi.resize(k + 1, 0);
    if (tw.x.size() <= k) tw.x.resize(k + 1, 0.0);
    tw.poi[k] = node;
    tw.x[k] = x;
    ++tw.np;
}

// The frame's elements and stations: cut at every whole metre below the head and at every end
// of a protruding layer.
void make_mesh(const kui_elm& elm, tstb_elm& t, kt_twm& tw) {
    const int cap = mltstbel(t, elm.gl, elm.l_tsk);
    mlkttwm(tw, 3 * (cap + 5));
    t.n = 0;
    tw.np = 0;
    add_station(tw, 0, elm.l_tsk);
    double cum = 0.0, last = 0.0, mark = 1.0;
    for (int q = 0; q < elm.gl; ++q) {
        const double len = elm.l[static_cast<size_t>(q)];
        while (cum + len > mark) {
            if (std::fabs(mark - last) > kMarkMerge) {
                add_elem(t, elm, q, mark - last);
                last = mark;
            }
            add_station(tw, t.n, elm.l_tsk - mark);
            mark += 1.0;
        }
        if ((cum + len) - last > kTailMin) {
            add_elem(t, elm, q, (cum + len) - last);
            last = cum + len;
        }
        cum += len;
    }
    // The ground node is clamped and no station: a whole metre that the layer lengths pass by a
    // rounding error, or by a tail too short for an element, must not make it one (its values
    // would be read from outside the frame's solution).
    while (tw.np > 1 && tw.poi[static_cast<size_t>(tw.np - 1)] >= t.n) --tw.np;
    tw.n = t.n;
}

double interp(double x0, double q0, double x1, double q1, double x) {
    double y;
    lin_intp(x0, q0, x1, q1, x, y);
    return y;
}

// The pieces of the loads on each element.
std::vector<std::vector<Piece>> split_loads(const tskj& o, const tstb_elm& t) {
    std::vector<std::vector<Piece>> out(static_cast<size_t>(t.n));
    for (int k = 0; k < o.n; ++k) {
        const size_t u = static_cast<size_t>(k);
        const int sw = o.sw[u];
        const double x0 = o.x[u][0], x1 = o.x[u][1], q0 = o.q[u][0], q1 = o.q[u][1];
        // A zone boundary exactly at the plate bottom leaves an entry without length: no load.
        if (std::fabs(x1 - x0) < kLoadEnd) continue;
        // The loads run down the pile from the superstructure bottom to the plate bottom.
        if (x1 < x0)
            refuse_item(cal_items.cw_btm, "カーテン版下端高が上部工下面高より高くなっています");
        double s0 = 0.0;
        for (int e = 0; e < t.n; ++e) {
            const double s = s0 + t.l[static_cast<size_t>(e)];
            if (s0 > x1 || std::fabs(s0 - x1) < kLoadEnd) break;
            if (s >= x0) {
                std::vector<Piece>& pcs = out[static_cast<size_t>(e)];
                Piece p{sw, 0.0, 0.0, q0, q1};
                if (sw < 4) {
                    p.a0 = std::max(x0, s0) - s0;
                    p.a1 = std::min(x1, s) - s0;
                    p.q0 = s0 < x0 ? q0 : interp(x0, q0, x1, q1, s0);
                    p.q1 = s > x1 ? q1 : interp(x0, q0, x1, q1, s);
                } else {
                    // The square-root shape keeps its origin: a piece starting below the entry's
                    // start carries the distance from that origin as its offset.
                    p.a0 = s0 <= x0 ? x0 - s0 : 0.0;
                    if (s0 > x0) p.q1 = s0 - x0 + q1;
                    p.a1 = (s > x1 ? x1 : s) - s0;
                    if (p.q1 < kOffsetMin)
                        err_exitf("動水圧処理 tsbkj[%d]->q[%d][1]=%f\n", e, static_cast<int>(pcs.size()), p.q1);
                }
                pcs.push_back(p);
            }
            s0 = s;
        }
    }
    return out;
}

// Fixed-end forces of every element (6 per element, in its degree-of-freedom order).
std::vector<double> fixed_end_forces(const tstb_elm& t, const std::vector<std::vector<Piece>>& pieces) {
    std::vector<double> kt(static_cast<size_t>(6 * t.n), 0.0);
    for (int e = 0; e < t.n; ++e) {
        const double len = t.l[static_cast<size_t>(e)];
        double* f = &kt[static_cast<size_t>(6 * e)];
        for (const Piece& p : pieces[static_cast<size_t>(e)]) {
            double r1, r2, r3, r4;
            zitnrbun(p.sw, p.a0, p.a1 - p.a0, len - p.a1, p.q0, p.q1, r1, r2, r3, r4);
            if (p.sw == 1 || p.sw == 4) {
                f[0] += r1;
                f[3] += r2;
            } else {
                f[1] += r1;
                f[2] += r3;
                f[4] += r2;
                f[5] += r4;
            }
        }
    }
    return kt;
}

// Copies the embedded layers of elm into emb.
void embedded_copy(const kui_elm& elm, kui_elm& emb) {
    mlkuielm(emb, std::max(elm.n, 1));
    double len = 0.0;
    for (int q = elm.gl; q < elm.n; ++q) {
        const size_t s = static_cast<size_t>(q), d = static_cast<size_t>(emb.n);
        emb.e[d] = elm.e[s];
        emb.d[d] = elm.d[s];
        emb.a[d] = elm.a[s];
        emb.i[d] = elm.i[s];
        emb.l[d] = elm.l[s];
        emb.k[d] = elm.k[s];
        emb.beta[d] = elm.beta[s];
        len += elm.l[s];
        ++emb.n;
    }
    emb.tip = gaibu.sentan_sw;
    emb.l_tsk = elm.l_tsk;
    emb.l_all = elm.l_tsk + len;
    emb.pile = elm.pile;
    emb.len = elm.len;
}

}  // namespace

void bstfnmat(double e, double a, double i, double l, std::span<double> k) {
    if (l < 0.0) err_exitf("(bstfnmat)  部材長がマイナスです l=%f", l);
    const double ea = e * a / l, ei = e * i;
    const double k1 = 12.0 * ei / (l * l * l), k2 = 6.0 * ei / (l * l), k3 = 4.0 * ei / l, k4 = 2.0 * ei / l;
    const double m[36] = {ea,  0.0, 0.0, -ea, 0.0, 0.0,  //
                          0.0, k1,  k2,  0.0, -k1, k2,   //
                          0.0, k2,  k3,  0.0, -k2, k4,   //
                          -ea, 0.0, 0.0, ea,  0.0, 0.0,  //
                          0.0, -k1, -k2, 0.0, k1,  -k2,  //
                          0.0, k2,  k4,  0.0, -k2, k3};
    std::copy(std::begin(m), std::end(m), k.begin());
}

void elem_force(int ne, std::span<const double> t_mat, std::span<const double> hen, std::span<const double> ktitnr,
                double (&f)[6]) {
    std::fill(std::begin(f), std::end(f), 0.0);
    for (int e = 0; e < ne; ++e) {
        double d[6];
        for (int k = 0; k < 6; ++k)
            d[k] = (e == ne - 1 && k >= 3) ? 0.0 : hen[static_cast<size_t>(3 * e + k)];
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += t_mat[static_cast<size_t>(36 * e + 6 * j + k)] * d[k];
            f[j] = s + ktitnr[static_cast<size_t>(6 * e + j)];
        }
    }
}

bool ktmytht(int ne, std::span<const double> t_mat, std::span<const double> ktitnr, std::span<double> hen,
             double (&f)[6]) {
    std::fill(std::begin(f), std::end(f), 0.0);
    if (ne < 1) return true;  // no frame: the head is the ground node
    const int n = 3 * ne;
    std::vector<double> trai(static_cast<size_t>(n) * 11);
    band_clr(n, 3, 5, 5, trai, hen);
    for (int e = 0; e < ne; ++e)
        for (int j = 0; j < (e == ne - 1 ? 3 : 6); ++j)
            hen[static_cast<size_t>(3 * e + j)] -= ktitnr[static_cast<size_t>(6 * e + j)];
    hen[static_cast<size_t>(n + 1)] = -1.0;
    hen[static_cast<size_t>(2 * n + 2)] = 1.0;
    if (band_solve(ne, t_mat, trai, hen) != 0) return false;
    elem_force(ne, t_mat, hen, ktitnr, f);
    return true;
}

void get_s0m0(int pile, double kv, double kv_g, const tskj& o_kajyu, kt_twm& tw, const kui_elm& elm, kui_elm& emb,
              double (&tsk_frm)[6], double& m0, double& s0, double& n0) {
    embedded_copy(elm, emb);
    tstb_elm t{};
    make_mesh(elm, t, tw);
    const int ne = t.n;
    std::vector<double> t_mat(static_cast<size_t>(36 * ne));
    for (int e = 0; e < ne; ++e) {
        const size_t u = static_cast<size_t>(e);
        bstfnmat(t.e[u], t.a[u], t.i[u], t.l[u], std::span<double>(t_mat).subspan(36 * u, 36));
    }
    const std::vector<double> kt = fixed_end_forces(t, split_loads(o_kajyu, t));
    double f[6];
    // A pile section of no stiffness is all that leaves a clamped frame unsupported; the reader
    // refuses such sections, so this guards the solution, not an input that gets through.
    if (!ktmytht(ne, t_mat, kt, tw.hen, f))
        err_exitf("%sの突出部（上部工下面から地盤面まで）に曲げ剛性か軸剛性のほとんどない区間があり、杭の変形が求まりません。"
                  "杭径、杭厚さ、腐食速度と耐用年数を確認してください",
                  sj(pile == 0 ? "前杭" : "後杭").c_str());
    m0 = s0 = n0 = 0.0;
    std::fill(std::begin(tsk_frm), std::end(tsk_frm), 0.0);
    if (ne == 0 || o_kajyu.n < 1) return;
    const std::vector<double>& h = tw.hen;
    const double frm[6] = {h[0], h[1], -h[2], -f[3], -f[4], f[5]};
    std::copy(std::begin(frm), std::end(frm), std::begin(tsk_frm));
    tmat tm2{};
    make_trnsf(emb, tm2);
    double q[4];
    set_vamt(1, -tsk_frm[5], -tsk_frm[4], tm2, q);
    const vec4 ground = state_at(tm2, 0.0);
    const double y_g = ground[0], th_g = ground[1];
    const double y = th_g * elm.l_tsk + tsk_frm[1] + y_g;
    const double th = tsk_frm[2] + th_g;
    tmat tm{};
    make_trnsf(elm, tm);
    set_vamt(1, 0.0, 0.0, tm, q);
    m0 = -(q[0] * y + q[1] * th);
    s0 = -(q[2] * y + q[3] * th);
    if (!(kv_g > 0.0)) err_exit(sj("地中部の杭の軸方向バネ定数が正でありません"));
    n0 = -(tsk_frm[3] / kv_g + tsk_frm[0]) * kv;
}
