// The numbered values of the bearing-capacity records as the result file KUIHAN.SIK prints them.
// The file's layout counts the values of a record 1..36 (driven pile) or 1..39 (inner-excavated
// pile) and the values of a layer 1..8; these tables give the field behind each number. The
// numbers follow the report reader's names of the same file positions.
#pragma once

#include "p_ru_nkbr.h"
#include "p_ru_uckm.h"

// Layer values 1..8 (both records): ls, ns, fs_s, ng_s, cs, cs2, fs_c, ng_c. The soil kind of a
// layer is its skin-friction code `code`, its layer code the slip-layer flag `slip`.
template <class R>
double layer_val(const R& r, int v, int layer) {
    using arr = const double (R::*)[kRuLayers];
    static constexpr arr kLayer[9] = {nullptr, &R::ls, &R::ns, &R::fs_s, &R::ng_s, &R::cs, &R::cs2, &R::fs_c, &R::ng_c};
    return layer >= 0 && layer < kRuLayers ? (r.*kLayer[v])[layer] : 0.0;
}

// Driven pile, values 1..36:
//    1- 2 sum_fs_s sum_fs_c (layer totals)   3- 5 ap v_tip c_tip (tip: Ap, N, Cp)
//    6-11 g_steel g_w a1 len1 sub1 w1        12-16 a2 len2 sub2 w2 w12
//   17-19 w_nom w_cor w_use                  20-25 d_tip u n_sf ru ra n_head
//   26-31 cw_area cw_gamma cw_h cw_w0 cw_sub w_plate
//   32-35 sum_b_s sum_b_c sum_ng_s sum_ng_c  36 rnf
inline double uckm_val(const p_ru_uckm& r, int v) {
    using R = p_ru_uckm;
    static constexpr double R::*kVal[37] = {
        nullptr,     &R::sum_fs_s, &R::sum_fs_c, &R::ap,       &R::v_tip,  &R::c_tip,   &R::g_steel, &R::g_w,
        &R::a1,      &R::len1,     &R::sub1,     &R::w1,       &R::a2,     &R::len2,    &R::sub2,    &R::w2,
        &R::w12,     &R::w_nom,    &R::w_cor,    &R::w_use,    &R::d_tip,  &R::u,       &R::n_sf,    &R::ru,
        &R::ra,      &R::n_head,   &R::cw_area,  &R::cw_gamma, &R::cw_h,   &R::cw_w0,   &R::cw_sub,  &R::w_plate,
        &R::sum_b_s, &R::sum_b_c,  &R::sum_ng_s, &R::sum_ng_c, &R::rnf};
    return r.*kVal[v];
}

// Inner-excavated pile, values 1..39:
//    1- 2 sum_fs_s sum_fs_c                  3- 8 ap qd tip_in2 tip_in1 qd_m tip_val (tip)
//    9-14 g_steel g_w a1 len1 sub1 w1        15-19 a2 len2 sub2 w2 w12
//   20-22 w_nom w_cor w_use                  23-28 d_tip u n_sf ru ra n_head
//   29-34 cw_area cw_gamma cw_h cw_w0 cw_sub w_plate
//   35-38 sum_b_s sum_b_c sum_ng_s sum_ng_c  39 rnf
inline double nkbr_val(const p_ru_nkbr& r, int v) {
    using R = p_ru_nkbr;
    static constexpr double R::*kVal[40] = {
        nullptr,      &R::sum_fs_s, &R::sum_fs_c, &R::ap,       &R::qd,       &R::tip_in2, &R::tip_in1,
        &R::qd_m,     &R::tip_val,  &R::g_steel,  &R::g_w,      &R::a1,       &R::len1,    &R::sub1,
        &R::w1,       &R::a2,       &R::len2,     &R::sub2,     &R::w2,       &R::w12,     &R::w_nom,
        &R::w_cor,    &R::w_use,    &R::d_tip,    &R::u,        &R::n_sf,     &R::ru,      &R::ra,
        &R::n_head,   &R::cw_area,  &R::cw_gamma, &R::cw_h,     &R::cw_w0,    &R::cw_sub,  &R::w_plate,
        &R::sum_b_s,  &R::sum_b_c,  &R::sum_ng_s, &R::sum_ng_c, &R::rnf};
    return r.*kVal[v];
}
