// p_ru_uckm: the bearing capacity of a driven steel-pipe pile, one record per case and pile.
// Forces kN, lengths m, intensities kN/m2, friction terms kN/m; 16 layers along the pile.
#pragma once

constexpr int kRuLayers = 16;

struct p_ru_uckm {
    int pp;                     // 0 push-in, 1 pull-out
    int tip_clay;               // 1 when the bearing stratum is cohesive
    int nl;                     // number of layers along the pile
    int ib;                     // index of the first bearing-stratum layer
    int tip_k;                  // tip-formula code: 30 sandy push-in, 8 cohesive push-in, 0 pull-out
    double n_4d;                // mean N over 4 diameters above the tip
    double n_tip;               // N at the pile tip
    double c_tip;               // cohesion of the bearing stratum
    double lp;                  // pile length below the reference level along the axis
    double w_use;               // pile weight used for pull-out
    double w_nom;               // pile weight from the nominal wall thicknesses
    double w_cor;               // pile weight from the corroded sections
    double ls[kRuLayers];       // layer length along the pile
    double ns[kRuLayers];       // layer N value (0 for cohesive layers)
    double fs_s[kRuLayers];     // positive skin friction of a sandy layer x length
    double ng_s[kRuLayers];     // negative or bearing-stratum sandy term
    double cs[kRuLayers];       // layer cohesion
    double cs2[kRuLayers];      // cs before its limit
    double fs_c[kRuLayers];     // positive skin friction of a cohesive layer x length
    double ng_c[kRuLayers];     // negative or bearing-stratum cohesive term
    int code[kRuLayers];        // skin-friction code of the layer
    double d_tip;               // outer diameter at the tip layer
    double ap;                  // tip area
    double d_tip_2;             // copy of d_tip
    double u;                   // perimeter
    double sum_ng_s, sum_ng_c;  // negative sums
    double u_2;                 // copy of u
    double rnf;                 // Rnf,max
    double qd;                  // tip resistance intensity (push-in)
    double ap_2;                // copy of ap
    double sum_fs_s, sum_fs_c;  // positive friction sums
    double u_3;                 // copy of u
    double ru;                  // Ru (push-in) or Pu (pull-out)
    double ru_push;             // Ru (push-in only)
    double n_sf_2;              // copy of n_sf
    double ra;                  // Ra (push-in) or Pa (pull-out)
    double n_head;              // pile-head axial force of the case
    double k_tip;               // tip coefficient 300 (sand) or 8 (clay)
    double v_tip;               // neutral-point tip value
    double ap_3;                // copy of ap
    double v_b;                 // bearing stratum value
    double l_b;                 // length of the (last) bearing-stratum layer
    double u_4;                 // copy of u
    double rp;                  // Rp
    double sum_b_s, sum_b_c;    // bearing-stratum sums
    double n_sf;                // safety factor
    double cw_area;             // curtain-plate cross-section area, m2
    double cw_gamma;            // curtain-plate unit weight in air, kN/m3
    double cw_h;                // plate height
    double cw_w0;               // w0
    double cw_sub;              // submerged plate height
    double w_plate;             // curtain-plate weight along the pile
    double g_steel;             // 77.0 kN/m3
    double g_w;                 // w0
    double a1, len1, sub1, w1;  // upper part: steel area, length, submerged length, weight
    double a2, len2, sub2, w2;  // part below the thickness change: the same
    double w12;                 // w1 + w2
    int joint;                  // 1 when the pile has a thickness change
    int w_opt;                  // pile-weight option used (0 before, 1 after corrosion)
    int slip_any;               // 1 when any layer is a slip layer
    int slip[kRuLayers];        // slip-layer flag per layer
};
