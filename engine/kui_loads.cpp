// Loads on the protruding front pile per load case. Positions along the pile are depths divided
// by the cosine of the pile's inclination; the lateral and axial shares of a load on the
// inclined pile are its c and s parts. Intensities of the pile table are per pile spacing.
#include "kui_loads.h"

#include "gaibu.h"
#include "numeric.h"
#include "set_tskj.h"

#include <algorithm>
#include <cmath>

namespace {

struct pile_dir {
    double c, s;    // cosine and sine of the front pile's inclination
    bool inclined() const { return std::fabs(s) > 0.00001; }
};

// The mapper of the wave records of case l, writing both tables; trough chooses the trough
// routine (Goda) where the caller decides it.
void map_wave(double ang, int l, bool goda_trough, const antei_rec& an, tskj& pile, tskj& depth, int& k) {
    k = 0;
    if (gaibu.wave_sw == 1) {
        const aid& r = rec_or_zero(an.aids[l]);
        if (goda_trough)
            set_tskj_gdt(ang, pile, depth, r, l, k);
        else
            set_tskj_gdc(ang, pile, depth, r, l, k);
        return;
    }
    const gyo_nami& g = rec_or_zero(an.gyos[l]);
    if (gaibu.case_kind[l] == 1)
        set_tskj_stc(ang, pile, depth, g, l, k);
    else if (gaibu.case_kind[l] == 3)
        set_tskj_brk(ang, pile, depth, rec_or_zero(an.sihs[l]), l, k);
    else
        set_tskj_stt(ang, pile, depth, g, l, k);
}

// The given loads of one GbKju.kj group (elevations x, intensities q) with the sign sg, from
// depth-table entry d0 on: lateral entries first, then (inclined pile) the axial ones.
void map_given(const tskj& grp, double sg, const pile_dir& dir, tskj& pile, int& k, tskj& depth, int d0) {
    const double pitch = gaibu.kui_pitch, c = dir.c, s = dir.s;
    const int n = std::max(grp.n, 0);
    for (int j = 0; j < n; ++j) {
        const double x0 = to_depth(grp.x[j][0]), x1 = to_depth(grp.x[j][1]);
        const double q0 = sg * grp.q[j][0], q1 = sg * grp.q[j][1];
        put_tskj(pile, k++, 2, x0 / c, x1 / c, q0 * pitch * c * c, q1 * pitch * c * c);
        put_tskj(depth, d0 + j, 2, x0, x1, q0, q1);
    }
    if (!dir.inclined()) return;
    for (int j = 0; j < n; ++j) {
        const double x0 = to_depth(grp.x[j][0]), x1 = to_depth(grp.x[j][1]);
        put_tskj(pile, k++, 1, x0 / c, x1 / c, sg * grp.q[j][0] * pitch * s * c, sg * grp.q[j][1] * pitch * s * c);
    }
}

// The closing entry of a depth table of given loads: from the end of the last entry down to the
// bottom of the wave range with the last intensity.
void close_given(tskj& depth, int n) {
    const double x = n > 0 ? depth.x[n - 1][1] : 0.0;
    const double q = n > 0 ? depth.q[n - 1][1] : 0.0;
    put_tskj(depth, n, 2, x, gaibu.nami_btm, q, q);
}

// Dynamic water pressure down to depth e and the seismic inertia of the plate, with the sign sg
// (-1 towards the sea side, +1 towards the harbour side). The depth table gets entries 0 and 1.
void map_seismic(double sg, double e, const pile_dir& dir, const antei_rec& an, tskj& pile, int& k, tskj& depth) {
    const dsiat& d = rec_or_zero(an.ds);
    const double c = dir.c, s = dir.s, pitch = gaibu.kui_pitch;
    const double h = std::max(0.0, -gaibu.tide_lv[std::clamp(gaibu.case_tide[gaibu.nami_cnt], 0, kTideRoom - 1)]);
    const double q0 = sg * 2.0 * d.c;
    put_tskj(depth, 0, 5, d.wl, e, q0, h);
    put_tskj(pile, k++, 5, d.wl / c, e / c, std::sqrt(c) * pitch * q0 * c * c, h / c);
    if (dir.inclined()) put_tskj(pile, k++, 4, d.wl / c, e / c, std::sqrt(c) * pitch * q0 * c * s, h / c);
    const double kw = sg * gaibu.cw_kw;
    put_tskj(depth, 1, 2, 0.0, gaibu.cw_btm, kw, kw);
    put_tskj(pile, k++, 2, 0.0, gaibu.cw_btm / c, c * kw, c * kw);
    if (dir.inclined()) put_tskj(pile, k++, 1, 0.0, gaibu.cw_btm / c, s * kw, s * kw);
}

}  // namespace

void set_kui_loads(int a, int p, const kui_hai& hai, const antei_rec& an, const std::vector<tskj>& gbkju,
                   tskj& pile, tskj& depth) {
    pile.n = 0;
    if (p != 0) return;
    const double ang = hai.ang[0];
    const pile_dir dir{std::cos(ang * gaibu.deg_rad), std::sin(ang * gaibu.deg_rad)};
    const bool given = gaibu.gbkju_sw == 1 && static_cast<size_t>(a) < gbkju.size();
    int k = 0;
    if (a < gaibu.nami_cnt) {
        if (given) {
            const tskj& grp = gbkju[static_cast<size_t>(a)];
            map_given(grp, -1.0, dir, pile, k, depth, 0);
            depth.n = std::max(grp.n, 0);
            close_given(depth, depth.n);
        } else {
            map_wave(ang, a, gaibu.case_kind[a] == 2, an, pile, depth, k);
        }
        set_jcw(ang, pile, a, k);
    } else if (a < gaibu.antei_cnt) {
        const double sg = a == gaibu.nami_cnt ? -1.0 : 1.0;
        map_seismic(sg, given ? gaibu.gbkju_lv : gaibu.cw_btm, dir, an, pile, k, depth);
        depth.n = 2;
        if (given) {
            const tskj& grp = gbkju[static_cast<size_t>(a)];
            map_given(grp, sg, dir, pile, k, depth, 2);
            depth.n = 2 + std::max(grp.n, 0);
        }
        set_jcw(ang, pile, gaibu.nami_cnt, k);
    } else {
        const kj_ptn_row& row = gaibu.kj_ptn[a - gaibu.antei_cnt];
        depth.n = 0;
        if (row.kind == 0) {
            set_jcw(ang, pile, row.link, k);
        } else if (row.kind == 1) {
            map_wave(ang, row.link, row.side == 1, an, pile, depth, k);
        } else if (row.kind == 4) {
            map_seismic(row.side == 0 ? -1.0 : 1.0, gaibu.cw_btm, dir, an, pile, k, depth);
            depth.n = 2;
        }
    }
    pile.n = k;
}
