// The loads on the protruding piles by the kind of the load case: wave cases, seismic cases and
// the pile-design cases of the limit-state method.
#include "kui_kj.h"

#include "alloc.h"
#include "gaibu.h"
#include "numeric.h"
#include "set_tskj.h"
#include "winmain.h"

#include <cmath>

namespace {

struct Pile {
    double ang, s, c;   // front-pile angle (degrees), its sine and cosine
};

template <class T>
const T& rec(const per_case<T>& recs, int a) {
    if (a < 0 || a >= kCaseRoom || !recs[a]) err_exitf("荷重ケース%dの波圧がありません", a);
    return *recs[a];
}

// The wave pressure of stability case L mapped onto the pile; the Goda formula takes the trough
// routine when asked, the Kuroda/Hiroi method follows the kind of L. Returns the entry count.
int map_wave(const Pile& f, tskj& pile, tskj& depth, const kj_loads& src, int L, bool goda_trough) {
    int k = 0;
    if (gaibu.wave_sw == 1) {
        if (goda_trough)
            set_tskj_gdt(f.ang, pile, depth, rec(src.ad, L), L, k);
        else
            set_tskj_gdc(f.ang, pile, depth, rec(src.ad, L), L, k);
    } else if (gaibu.case_kind[L] == 1) {
        set_tskj_stc(f.ang, pile, depth, rec(src.gy, L), L, k);
    } else if (gaibu.case_kind[L] == 3) {
        set_tskj_brk(f.ang, pile, depth, rec(src.si, L), L, k);
    } else {
        set_tskj_stt(f.ang, pile, depth, rec(src.gy, L), L, k);
    }
    return k;
}

// The loads of GbKju.kj group g with the sign sg (crest -1, second seismic case +1) from depth
// entry d0 on: lateral entries first, then their axial twins for an inclined pile.
void given_loads(const Pile& f, tskj& pile, tskj& depth, const tskj& g, double sg, int d0, int& k) {
    const double P = gaibu.kui_pitch;
    for (int j = 0; j < g.n; ++j) {
        const double x0 = to_depth(g.x[j][0]), x1 = to_depth(g.x[j][1]);
        const double q0 = sg * g.q[j][0], q1 = sg * g.q[j][1];
        put_tskj(pile, k++, 2, x0 / f.c, x1 / f.c, q0 * P * f.c * f.c, q1 * P * f.c * f.c);
        put_tskj(depth, d0 + j, 2, x0, x1, q0, q1);
    }
    if (std::fabs(f.s) <= 0.00001) return;
    for (int j = 0; j < g.n; ++j) {
        const double x0 = to_depth(g.x[j][0]), x1 = to_depth(g.x[j][1]);
        const double q0 = sg * g.q[j][0], q1 = sg * g.q[j][1];
        put_tskj(pile, k++, 1, x0 / f.c, x1 / f.c, q0 * P * f.s * f.c, q1 * P * f.s * f.c);
    }
}

// A wave case with GbKju.kj: the group of the case in place of the computed pressure. The depth
// table closes like the mapped ones: from the end of the last entry down to nami_btm with its
// end intensity (an empty group closes from the superstructure bottom with 0).
void wave_given(const Pile& f, tskj& pile, tskj& depth, const tskj& g, int& k) {
    const int n = g.n;
    mal_tskj(depth, n < 1 ? 1 : n);
    mal_tskj(pile, 2 * n);
    given_loads(f, pile, depth, g, -1.0, 0, k);
    depth.n = n;
    const double end_d = n > 0 ? depth.x[n - 1][1] : 0.0, end_q = n > 0 ? depth.q[n - 1][1] : 0.0;
    put_tskj(depth, n, 2, end_d, gaibu.nami_btm, end_q, end_q);
}

// Dynamic water pressure down to depth e and the plate's seismic inertia, with the sign sg of
// the seismic direction: depth entries 0 and 1, and their pile entries.
void seismic_loads(const Pile& f, tskj& pile, tskj& depth, const dsiat& ds, double sg, double e, int& k) {
    const double P = gaibu.kui_pitch, b = gaibu.cw_btm, kw = sg * gaibu.cw_kw;
    const double h = ds.y;   // still water above the superstructure bottom, 0 when not
    put_tskj(depth, 0, 5, ds.wl, e, sg * 2 * ds.c, h);
    const double q0 = depth.q[0][0];
    put_tskj(pile, k++, 5, ds.wl / f.c, e / f.c, std::sqrt(f.c) * P * q0 * f.c * f.c, h / f.c);
    if (std::fabs(f.s) > 0.00001)
        put_tskj(pile, k++, 4, ds.wl / f.c, e / f.c, std::sqrt(f.c) * P * q0 * f.c * f.s, h / f.c);
    put_tskj(depth, 1, 2, 0.0, b, kw, kw);
    put_tskj(pile, k++, 2, 0.0, b / f.c, f.c * kw, f.c * kw);
    if (std::fabs(f.s) > 0.00001) put_tskj(pile, k++, 1, 0.0, b / f.c, f.s * kw, f.s * kw);
}

void front_pile(int a, const Pile& f, tskj& pile, tskj& depth, const kj_loads& src) {
    static const dsiat kNone{};
    const dsiat& ds = src.ds ? *src.ds : kNone;
    const bool given = gaibu.gbkju_sw == 1 && a < gaibu.antei_cnt;
    if (given && a >= static_cast<int>(src.gb.size()))
        err_exitf("ファイル[GbKju.kj]に荷重ケース%dの荷重グループがありません", a);
    int k = 0;
    if (a < gaibu.nami_cnt) {
        if (given)
            wave_given(f, pile, depth, src.gb[a], k);
        else
            k = map_wave(f, pile, depth, src, a, gaibu.case_kind[a] == 2);
        set_jcw(f.ang, pile, a, k);
    } else if (a < gaibu.antei_cnt) {
        const tskj* g = given ? &src.gb[a] : nullptr;  // the file's loads with the seismic sign
        const int n = g ? g->n : 0;
        mal_tskj(depth, 2 + n);
        mal_tskj(pile, 4 + 2 * n);
        const double sg = a == gaibu.nami_cnt ? -1.0 : 1.0;
        seismic_loads(f, pile, depth, ds, sg, given ? gaibu.gbkju_lv : gaibu.cw_btm, k);
        if (g) given_loads(f, pile, depth, *g, sg, 2, k);
        depth.n = 2 + n;
        // Both seismic cases hang the plate at the water level of the seismic tide level.
        set_jcw(f.ang, pile, gaibu.nami_cnt, k);
    } else {
        const kj_ptn_row& r = gaibu.kj_ptn[a - gaibu.antei_cnt];
        switch (r.kind) {
        case 0:
            mal_tskj(depth, 1);
            depth.n = 0;
            set_jcw(f.ang, pile, r.link, k);
            break;
        case 1:
            k = map_wave(f, pile, depth, src, r.link, r.side == 1);
            break;
        case 4:
            mal_tskj(depth, 2);
            mal_tskj(pile, 4);
            seismic_loads(f, pile, depth, ds, r.side == 0 ? -1.0 : 1.0, gaibu.cw_btm, k);
            depth.n = 2;
            break;
        default:  // the other force acts on the superstructure only
            mal_tskj(depth, 1);
            depth.n = 0;
            break;
        }
    }
    pile.n = k;
}

}  // namespace

void set_kui_kj(int a, int p, const kui_hai& hai, tskj& pile, tskj& depth, const kj_loads& src) {
    pile.n = 0;
    if (p != 0) return;
    const double rad = hai.ang[0] * gaibu.deg_rad;
    front_pile(a, {hai.ang[0], std::sin(rad), std::cos(rad)}, pile, depth, src);
}
