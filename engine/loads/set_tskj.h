// Wave pressure on the protruding front pile. For a wave case one of five routines describes
// the horizontal wave pressure on the curtain plate as a piecewise-linear distribution by depth
// (the depth table of the case, crest pressures negative, trough pressures positive) and turns
// it into distributed loads along the axis of the inclined front pile for one pile spacing (the
// pile table). The depth table ends with a closing entry at index n (not counted in n) that
// continues the distribution down to nami_btm. Positions along the pile are depths / cos(angle).
#pragma once

#include "aid.h"
#include "gyo_nami.h"
#include "sih.h"
#include "tskj.h"

// Writes entry k of t (kind sw, positions x0 x1, intensities q0 q1), growing the table when
// k is beyond its room.
void put_tskj(tskj& t, int k, int sw, double x0, double x1, double q0, double q1);

// wl = depth of the still-water level of case a (tide_lv of its tide level). Returns 2 when the
// level lies below the superstructure bottom (wl > 0.0001), else 1.
int get_wl_sw(int a, double& wl);

// The five routines: angle of the front pile (degrees), its pile table, the depth table of the
// case, the pressure record of case a; each allocates and fills both tables, sets the depth
// table's n and returns the number of pile entries written in k (the pile table's n is the
// caller's, who appends the curtain-plate weight first).
void set_tskj_gdc(double ang, tskj& pile, tskj& depth, const aid& r, int a, int& k);       // Goda crest
void set_tskj_gdt(double ang, tskj& pile, tskj& depth, const aid& r, int a, int& k);       // Goda trough
void set_tskj_stc(double ang, tskj& pile, tskj& depth, const gyo_nami& r, int a, int& k);  // standing crest
void set_tskj_stt(double ang, tskj& pile, tskj& depth, const gyo_nami& r, int a, int& k);  // standing trough
void set_tskj_brk(double ang, tskj& pile, tskj& depth, const sih& r, int a, int& k);       // breaking wave

// Appends the curtain-plate weight to the pile table of the front pile from entry k on: in air
// above the water level of case a (cw_w_air), submerged below it (cw_w_sub), each as an axial
// entry and, for an inclined pile, a lateral one. k returns the index after the last entry.
// A water level below the plate bottom leaves the whole plate in air.
void set_jcw(double ang, tskj& pile, int a, int& k);
