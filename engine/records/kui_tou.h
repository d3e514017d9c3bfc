// kui_tou: the pile-head joint check by the allowable-stress method, one per case and pile.
#pragma once

struct kui_tou {
    int blk;        // 0 wave case, 1 seismic case
    int dir;        // 1 push-in (V >= 0), 2 pull-out
    int h_chk;      // 1 when the horizontal punching check applies
    double l_emb;   // embedment length, mm
    double h_eff;   // effective thickness of the footing, mm
    double b_edge;  // edge distance, mm (0 without the horizontal check)
    double d_p;     // pile diameter, mm
    double sca;     // allowable bearing stress of the concrete, N/mm2
    double taua;    // allowable punching shear stress, N/mm2
    double v_abs;   // |V|, kN
    double sig_v;   // vertical bearing stress, N/mm2
    double tau_v;   // vertical punching (or pull-out) shear stress, N/mm2
    double sig_h;   // horizontal bearing stress, N/mm2
    double tau_h;   // horizontal punching shear stress at the footing edge, N/mm2
    double m_abs;   // |M|, kN m
    double h_abs;   // |H|, kN
    double k_ah;    // 3.0 normal, 2.0 increased-allowance case
    double v_in;    // V, kN
    double h_in;    // H, kN
    double m_in;    // M, kN m
};
