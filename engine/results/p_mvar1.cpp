// m_var_1.qqq, m_var_1y.qqq and m_var_1z.qqq.
#include "p_mvar.h"

#include "gaibu.h"
#include "numeric.h"
#include "result_file.h"

#include <algorithm>

namespace {

// Writes ten entries on one line whatever the number of cases in use, so the line keeps its field
// count; kCaseRoom must be at least 10 for the fixed indexes to stay inside the array.
void p_ints10(TextWriter& f, const int (&v)[kCaseRoom]) {
    f.printf("%d %d %d %d %d %d %d %d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

}  // namespace

void p_mvar1() {
    TextWriter f;
    open_result(f, "m_var_1.qqq", "ファイル[m_var_1.qqq]がオープンできません");
    const Gaibu& g = gaibu;
    f.printf("%f %d %d\n", g.pai, g.dbg_sw, g.hen_kjn_sw);
    f.printf("%d %d %d\n", g.wave_sw, g.nami_cnt, g.case_cnt);
    f.printf("%f %f %f %f\n", g.tide_lv[0], g.tide_lv[1], g.tide_lv[2], g.tide_lv[3]);
    p_ints10(f, g.case_kind);
    p_ints10(f, g.case_tide);
    f.printf("%d %f %f %f %f %f %f\n", g.cw_fsk_sw, g.cw_btm, g.fsk_lwl, g.fsk_sea, g.cw_gamma, g.cw_gamma_w,
             g.es_steel);
    f.printf("%f %f %f %f %f %f\n", g.fsk_mud, g.taiyo_nen, g.deg_rad, g.jiban_d, g.fsk_depth, g.kui_pitch);
    f.printf("%f %d %d\n", g.mound_d, g.sentan_sw, g.dasetsu_sw);
    f.printf("%f %f %f %f\n", g.shindo, g.fsk_hwl, g.fsk_bed, g.nami_btm);
    f.printf("%f %f %f %f\n", g.cw_area, g.cw_w_air, g.cw_w_sub, g.cw_kw);
    f.printf("%d %d\n", g.mom_sw, g.cwwt_sw);
    f.printf("%f %f %f\n", g.hats_lam1, g.hats_lam2, g.w0);
    f.printf("%f %f \n", g.fck_sup, g.fck_cw);
    f.close();
}

// One head count with its soil rows, then one line per wave case, then a single closing line for
// the dynamic water pressure. The number of wave lines is not written here; it is the second field
// of the second line of m_var_1.qqq.
void p_mvar1y(const dositu& s, const antei_rec& an) {
    TextWriter f;
    open_result(f, "m_var_1y.qqq", "ファイル[m_var_1y.qqq]がオープンできません");
    f.printf("%d\n", s.n);
    // The head line holds s.n as it stands, while the rows are limited to the array room, so a
    // negative count gives no rows.
    for (int k = 0; k < std::clamp(s.n, 0, kDosoRoom); ++k)
        f.printf("%f %f %f %f %d %d %f %f %f\n", s.z[k], s.t[k], s.c0[k], s.k[k], s.fric[k], s.kmeth[k], s.n_use[k],
                 s.n_in[k], s.kh[k]);
    // The record type is chosen per case, and wave_sw is tested first: with wave_sw 1 even a case
    // of kind 3 prints from an.aids. The lines differ in length: 18 fields from aids, 5 from sihs,
    // 9 from gyos.
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        if (gaibu.wave_sw == 1) {
            const aid& a = rec_or_zero(an.aids[i]);
            // This call and the next end in a blank instead of a newline, so the three calls
            // together form one line.
            f.printf("%d ", a.kind);
            f.printf("%f %f %f %f %f %f %f %f %f %f %f ", a.L, a.H, a.hmax, a.eta, a.p1, a.p2, a.p3, a.h, a.hb, a.hd,
                     a.d);
            f.printf("%f %f %f %f %f %f\n", a.beta, a.a1, a.a2, a.a2a, a.a2b, a.a3);
        } else if (gaibu.case_kind[i] == 3) {
            const sih& h = rec_or_zero(an.sihs[i]);
            f.printf("%f %f %f %f %f\n", h.eta, h.p, h.h, h.H, h.beta);
        } else {
            const gyo_nami& w = rec_or_zero(an.gyos[i]);
            f.printf("%d %f %f %f %f %f %f %f %f\n", w.kind, w.H, w.L, w.pb, w.p1, w.p2, w.delta, w.cw, w.h);
        }
    }
    const dsiat& d = rec_or_zero(an.ds);
    f.printf("%d %f %f %f %f %f %f %f %f %f %f %f\n", d.kind, d.kh, d.wl, d.P, d.y, d.h, d.arm, d.M, d.c, d.y2, d.yb,
             d.pb);
    f.close();
}

void p_mvar1z(const kui_hai& h, const std::vector<kui_f>& kf) {
    TextWriter f;
    open_result(f, "m_var_1z.qqq", "ファイル[m_var_1z.qqq]がオープンできません");
    f.printf("%d %f %f\n", h.n, h.sum, h.cen);
    // Both pile slots are written, also when h.n is 1; the count on the head line tells how many
    // are in use.
    for (int p = 0; p < 2; ++p) {
        // The change position is 1e38 for a pile without one, its lower wall 0.
        const pile_wall::Pile& w = h.wall[p];
        // The change position is printed with %e because %f would spell 1e38 out as a 39-digit
        // number.
        f.printf("%f %f %f %f %f %e %f %f %d\n", h.xg[p], h.y[p], h.l_all[p], h.dia[p], w.wall[pile_wall::kAbove],
                 w.change ? w.pos : 1.0e38, pile_wall::written_wall2(w), h.ang[p], dbl_int(h.spare, "杭配置", 0));
        f.printf("%f %f %f %f %f\n", h.x[p], h.len[p], h.ume[p], h.h_push[p], h.h_pull[p]);
    }
    // The pitch comes from the first case's record only, and is 0 when there are no load records.
    f.printf("%f\n", kf.empty() ? 0.0 : kf[0].pitch);
    // Stops at the shorter of the case count and the load table. With case_cnt 6 and 4 records, 4
    // cases of two pile lines each are written, 8 lines in all.
    for (int i = 0; i < std::min(gaibu.case_cnt, static_cast<int>(kf.size())); ++i) {
        const kui_f& k = kf[static_cast<size_t>(i)];
        for (int j = 0; j < 2; ++j)
            f.printf("%f %f %f %f %f %f %f\n", k.v[j], k.h[j], k.mv[j], k.mh[j], k.c5[j], k.c6[j], k.c7[j]);
    }
    f.close();
}
