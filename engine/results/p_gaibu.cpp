// p_gaibu: the head block of the result files. The report generator reads it field by field,
// so the formats are fixed; the fields no routine sets print as literal zeros.
#include "p_gaibu.h"

#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"

// Writes the label and then the data lines in one fixed sequence, mixing the global settings in
// gaibu with the pile data of hai. Since readers take fields by position, a format string and its
// argument list must change together, and a value without a source still needs its placeholder.
void p_gaibu(TextWriter& f, const kui_hai& hai) {
    const Gaibu& g = gaibu;
    const pile_wall::Pile(&w)[2] = hai.wall;
    f.put(sj("$gaibu.h    外部変数の印刷\n"));
    f.flush();
    f.printf("%d %f %f %f %f %d %d\n", g.kijun_sw, g.shindo_f1, g.shindo_f2, g.shindo_f3, g.shindo, g.shindo_sw,
             g.kui_cnt);
    f.flush();
    // Of the four tide names only the last is printed here, while all four levels and check
    // switches are.
    f.printf("%f %f %f %f %d %d %d %d %s\n", to_depth(g.tide_lv[0]), to_depth(g.tide_lv[1]), to_depth(g.tide_lv[2]),
             to_depth(g.tide_lv[3]), g.kento_sw[0], g.kento_sw[1], g.kento_sw[2], g.kento_sw[3],
             g.tide_name[3].c_str());
    f.flush();
    // The last three values are differences from kijun_lv, so the fourth is always 0.0 and merely
    // holds its place.
    f.printf("%f %f %f %f %f\n", to_depth(g.jbk_top), to_depth(g.jbk_btm), g.kijun_lv - g.jbk_btm_lv,
             g.kijun_lv - g.kijun_lv, g.kijun_lv - g.coh_ref);
    f.flush();
    // The fourth field is the elevation of a level that no routine sets (0): kijun_lv.
    f.printf("%f %f %f %f %f\n", g.btm_width, to_depth(g.cw_btm), to_depth(g.mound_d), to_depth(0.0),
             to_depth(g.jiban_d));
    f.flush();
    // The last field is recoded: a non-zero cw_fsk_sw prints 1 and zero prints 2.
    f.printf("%f %f %f %f %f %f %f %d\n", g.taiyo_nen, g.fsk_hwl, g.fsk_lwl, g.fsk_sea, g.fsk_bed, g.fsk_mud,
             g.fsk_depth, g.cw_fsk_sw != 0 ? 1 : 2);
    f.flush();
    f.printf("%d %f %f\n", g.wave_sw, 0.0, 0.0);
    f.flush();
    // cw_dim[5] is skipped, so cw_dim[6] follows cw_dim[4]; cw_dim6 is a separate member and
    // closes the line.
    f.printf("%d %f %f %f %f %f %f %f %f %f %f\n", g.cw_type, g.cw_gamma, g.cw_gamma_w, g.cw_dim[0], g.cw_dim[1],
             g.cw_dim[2], g.cw_dim[3], g.cw_dim[4], g.cw_dim[6], g.cw_pile_ofs, g.cw_dim6);
    f.flush();
    f.printf("%f %f %d %f %f %f\n", g.fck_sup, g.fck_cw, g.hen_kjn_sw, 0.0, 0.0, g.joint_red);
    f.flush();
    // Only the upper steel comes from the walls.
    f.printf("%d %d %d %d %f %f %f %f %f %d %d %d %d\n", w[0].steel[pile_wall::kAbove], w[1].steel[pile_wall::kAbove],
             g.dasetsu_sw, g.sentan_sw, g.kui_pitch, g.sentan_n[0], g.sentan_n[1], g.heikin_n[0], g.heikin_n[1],
             g.kui_type2[0], g.kui_type2[1], w[0].change ? 1 : 0, w[1].change ? 1 : 0);
    f.flush();
    f.printf("%d %f %f %f %f %f %d %d %d %d %d\n", g.nkbr_sri, g.nkbr_a[0], g.nkbr_a[1], g.nkbr_b[0], g.nkbr_b[1],
             0.0, g.sentan_sw, 0, g.fneg_sw[0], g.fneg_sw[1], g.kui_cut_sw);
    f.flush();
    f.printf("%d %d %f %f %d %d %d %f\n", g.mom_sw, g.cwwt_sw, g.hats_lam1, g.hats_lam2, g.sekkei_sw, g.rsv_sw[0],
             g.rsv_sw[1], g.rsv_val);
    f.flush();
}
