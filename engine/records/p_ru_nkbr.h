// p_ru_nkbr: the bearing capacity of an inner-excavated pile (installation methods 2 and 3),
// one record per case and pile. Fields named as in p_ru_uckm have the same meaning.
#pragma once

#include "p_ru_uckm.h"

struct p_ru_nkbr {
    int nl;                     // number of layers along the pile
    int ib;                     // index of the first bearing-stratum layer
    int pp;                     // 0 push-in, 1 pull-out
    int tip_m;                  // tip-treatment method (nkbr_sri)
    int tip_n;                  // 1 for tip methods 1, 2, 3 (tip from N values)
    double tip_in1;             // first tip input
    double tip_in2;             // second tip input
    double lp;                  // pile length below the reference level
    double w_use, w_nom, w_cor; // pile weights
    double tip_val;             // tip value shown
    double qd_m;                // tip resistance intensity shown
    double ls[kRuLayers], ns[kRuLayers], fs_s[kRuLayers], ng_s[kRuLayers];
    double cs[kRuLayers], cs2[kRuLayers], fs_c[kRuLayers], ng_c[kRuLayers];
    int code[kRuLayers];        // skin-friction code per layer
    double d_tip;               // outer diameter at the tip layer
    double ap;                  // tip area (push-in only)
    double d_tip_2;             // copy
    double u_2;                 // copy of u
    double sum_ng_s, sum_ng_c;  // negative sums
    double u;                   // perimeter
    double rnf;                 // Rnf,max
    double qd;                  // tip resistance intensity (push-in only)
    double ap_2;                // copy of ap
    double sum_fs_s, sum_fs_c;  // positive friction sums
    double u_3;                 // copy of u
    double ru_push;             // Ru (push-in only)
    double ru;                  // Ru (push-in) or Pu (pull-out)
    double n_sf_2;              // copy of n_sf
    double ra;                  // Ra (push-in) or Pa (pull-out)
    double n_head;              // pile-head axial force of the case
    double qd_all;              // tip resistance intensity of the case, pushed in or pulled out:
                                // the qd of Rp, which the negative-friction block prints
    double ap_3;                // tip area of Rp, which the negative-friction block prints
    double rp;                  // Rp
    double sum_b_s, sum_b_c;    // bearing-stratum sums
    double n_sf;                // safety factor
    double cw_area, cw_gamma, cw_h, cw_w0, cw_sub, w_plate;   // curtain plate, as in p_ru_uckm
    double g_steel, g_w;                                      // pile weight, as in p_ru_uckm
    double a1, len1, sub1, w1, a2, len2, sub2, w2, w12;
    int joint;                  // 1 when the pile has a thickness change
    int w_opt;                  // pile-weight option used (0 before, 1 after corrosion)
    int slip_any;               // 1 when any layer is a slip layer
    int slip[kRuLayers];        // slip-layer flag per layer
};
