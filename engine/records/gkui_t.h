// gkui_t: the pile-head joint check by the limit-state method, per block (0 wave, 1 seismic)
// and pile. Arrays [5]: the four checks and, in slot 4, the pull-out variant of check 1.
#pragma once

struct gkui_t {
    int sw[5];          // check switches
    double gb[5];       // member factor of each check
    double gi[5];       // structure factor of the block
    double gm;          // material factor of concrete
    int h_dir;          // 1 when the horizontal punching check applies
    double fck;         // f'ck, N/mm2
    double fcd;         // f'cd, N/mm2
    double fpcd;        // f_pcd, kN/m2
    double u;           // perimeter, m
    double d_p;         // pile diameter, m
    double bd[2];       // beta_d (push-in, pull-out)
    double bp[2];       // beta_p
    double br[2];       // beta_r
    double up[2];       // u_p, m
    double d_eff[2];    // effective depth, m
    double vpcd[2];     // V_pcd, kN
    double p_reb[2];    // rebar ratio
    double fbod;        // f_bod, kN/m2
    double l_ax;        // embedment required for the axial force, m
    double fad;         // f'ad, N/mm2
    double l_mom;       // embedment required for the moment, m
    double tau_h;       // horizontal punching shear stress, kN/m2
    double b_edge;      // edge distance, m
    double l_emb;       // embedment length, m
    double ratio[2];    // gamma_i S_d / V_pcd (push-in, pull-out)
    double n_max;       // larger axial design force, kN
    double h_d;         // |H|, kN
    double m_d;         // |M|, kN m
    double n_push;      // S_d push-in, kN
    double n_pull;      // S_d pull-out, kN
    double fpcd_b;      // f_pcd / gamma_b of check 4, kN/m2
};
