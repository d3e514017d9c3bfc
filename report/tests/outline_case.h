// A small structure for the outline and drawing tests.
#pragma once

#include "rep_tables.h"

// A box superstructure 4 m wide, 2 m high, bottom at 0; two vertical piles 1 m in from each end.
inline CwallTables small_case() {
    CwallTables c;
    c.sup_n = 4;
    c.sup_x = {0, 4, 4, 0};
    c.sup_y = {0, 0, 2, 2};
    c.sup_top = 2;
    c.sup_btm = 0;
    c.cw_btm_lv = -3;
    c.ground_lv = -8;
    c.mound_lv = -8;
    c.cw_kind = 1;
    c.cw_dim[0] = 0.5;   // c; the plate dimensions stand in the order c, a, b
    c.cw_dim[1] = 0.3;   // a, the thickness of the plate in front of the pile
    for (int k = 0; k < 2; ++k) {
        c.kui_pos[k] = 1 + 2 * k;
        c.kui_emb[k] = 1;
        c.kui_len[k] = 20;
        c.kui_dia[k] = 0.8;
        c.pile[k] = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 1);
    }
    c.study_sw[0] = c.study_sw[3] = 3;
    c.tide_lv[1] = 1.0;
    c.tide_lv[2] = 0.6;   // 4 mm below H.W.L. at 1:100, closer than trunc(1.6 V) = 5 mm
    for (auto& d : c.dst) {
        d.n = 1;
        d.lvl = {-8};
        d.c0 = {0};
        d.k = {0};
        d.nval = {10};
    }
    return c;
}

