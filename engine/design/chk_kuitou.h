// The pile-head joint: the steel-pipe pile embedded in the footing concrete, checked for each
// pile by the allowable-stress method (chk_kuitou, one record per stability case) or by the
// limit-state method (chk_punch_lsd, one record per design block: 0 wave, 1 seismic). The
// routines fill the record with stresses, capacities and required lengths; the report forms
// the verdicts. Pile values come from kui_hai: diameter, wall thickness, effective footing
// heights, rebar ratios, the vertical embedment, and the edge distances, which the member
// design has already turned into cm.
#pragma once

#include "gkui_t.h"
#include "kui_hai.h"
#include "kui_tou.h"

// Whether horizontal force h pushes pile p towards its own footing edge, which the horizontal
// punching checks: the front pile's lies seaward (h > 0), the rear pile's harbourward (h < 0);
// no force pushes a pile anywhere. Every joint check and the choice of its design force ask it.
bool kj_towards_edge(int p, double h);

// Allowable-stress joint check of pile p in stability case c. v and h are the vertical and
// horizontal components of the pile-head forces (kN), m the pile-head moment (kN m). Fills t
// (lengths mm, stresses N/mm2). Fatal when the embedment or the effective footing height is
// not positive, or when fck_sup lies outside 18..40 N/mm2.
void chk_kuitou(int c, int p, double v, double h, double m, const kui_hai& hai, kui_tou& t);

// Limit-state joint check of pile p in design block i (0 wave, 1 seismic). f1 and f4 are the
// two axial extremes (compression +, kN), f2 the horizontal force (kN), f3 the moment (kN m),
// as the design pile forces hold them. Fills g (lengths m, strengths kN/m2 unless its field
// says otherwise). Never stops the run.
void chk_punch_lsd(int i, int p, double f1, double f4, double f2, double f3, const kui_hai& hai, gkui_t& g);
