// Design cases of the curtain plate by the limit-state method (see cw_fixture.h).
#include "cw_fixture.h"

#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"

#include <numbers>

namespace cw_fixture {

// Shared setup for the tests: both wave tables and gaibu are cleared here first, so anything a
// test sets beforehand is lost. plate_case calls this itself, while fatigue_rows clears nothing
// and has to come after it.
void constants() {
    reset_gaibu();
    cw_hirou = cw_hirou_rec{};
    cw_siyou = cw_siyou_rec{};
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    // Slightly above pi/180, so cos 60 degrees falls just under 0.5 and a pressure of 11.3625
    // rounds to 11.362.
    gaibu.deg_rad = 0.01745329252;
}

void plate_case() {
    constants();
    gaibu.sekkei_sw = 1;
    gaibu.wave_sw = 1;
    gaibu.kijun_sw = 1;
    gaibu.hani_sw = 1;
    gaibu.hats_lam1 = gaibu.hats_lam2 = 1.0;
    gaibu.kijun_lv = 2.0;
    // Measured downward from kijun_lv, like the two depths below: 2.0 - 5.0 puts the plate bottom
    // at -3.0.
    gaibu.cw_btm = 5.0;
    gaibu.jiban_d = 12.0;
    gaibu.mound_d = 9.0;
    gaibu.tide_lv[1] = 2.0;
    gaibu.tide_name[1] = "H.W.L";
    gaibu.case_tide[0] = 1;
    gaibu.case_kind[0] = 1;
    gaibu.cw_dim[1] = 0.6;
    gaibu.cw_gamma = 24.5;
    gaibu.shindo = 0.1;
    gaibu.cw_cover = 70.0;
    gaibu.cw_pitch = 125.0;
    gaibu.kui_pitch = 4.0;
    gaibu.fck_cw = 24.0;
    gaibu.cw_fy = 345.0;
    gaibu.cw_fu = 490.0;
    gaibu.crack_sw = 1;
    gaibu.enso_sw = 1;
    gaibu.taiyo_nen = 50.0;
    const double gc[3] = {1.3, 1.0, 1.3}, gs[3] = {1.0, 1.0, 1.05};
    for (int u = 0; u < 3; ++u) {
        gaibu.lsf_gm_c[u] = gc[u];
        gaibu.lsf_gm_s[u] = gs[u];
    }
    // Column 3 is skipped and keeps its reset value.
    for (int col : {0, 1, 2, 4}) {
        gaibu.lsf_tbl[1][col] = 1.0;
        gaibu.lsf_tbl[2][col] = 1.0;
        gaibu.lsf_row6[col] = col == 2 ? 1.0 : 1.1;
        gaibu.lsf_row7[col] = col == 2 ? 1.0 : 1.3;
        gaibu.lsf_row8[col] = 1.0;
    }
    cw_siyou.use[1] = 1;
    cw_siyou.name[1] = "H.W.L";
    cw_siyou.swl[1] = 0.0;
    cw_siyou.hd[1] = 3.0;
    cw_siyou.h13[1] = 2.0;
    // 2 takes hd itself as the design height; 1 would use 1.8 hd.
    cw_siyou.brk[1] = 2;
    cw_siyou.lmode[1] = 2;
    cw_siyou.l[1] = 60.0;
    cw_siyou.zhb[1] = -12.0;
}

void fatigue_rows(std::initializer_list<double> hd) {
    cw_hirou.swl = 0.0;
    cw_hirou.lam1 = cw_hirou.lam2 = 1.0;
    int r = 0;
    for (double h : hd) {
        cw_hirou.hd[r] = h;
        cw_hirou.h13[r] = 0.6 * h;
        cw_hirou.brk[r] = 2;
        cw_hirou.lmode[r] = 2;
        cw_hirou.l[r] = 60.0;
        cw_hirou.zhb[r] = -12.0;
        // In thousands of waves.
        cw_hirou.ni[r] = 100.0;
        ++r;
    }
    // An empty list gives 0, so no row is counted.
    cw_hirou.n_lv = r;
}

}  // namespace cw_fixture
