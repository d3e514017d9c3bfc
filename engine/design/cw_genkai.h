// The curtain plate by the limit-state method: a strip 100 cm wide cantilevering from a pile
// over half the pile spacing. Design loads for the ultimate state under waves and under an
// earthquake and for the serviceability state; deformed bars are tried in size order until the
// bending, shear, crack-width and serviceability-shear checks (and the chloride check when it is
// switched on) all pass; then the fatigue of the concrete, the bars and the shear capacity over
// the rows of the fatigue wave table. Writes CW_SIYOU.SIK, CW_HIROU.SIK and CW_HIROU.CSV.
#pragma once

#include "cw_kg.h"

// Designs the plate: pw the largest plate pressure of the wave cases (kN/m2), ps that of the
// seismic cases (-1.0e38 when there are none), c the wave case that gave pw. Fills k and the
// computed parts of cw_siyou and cw_hirou. A failing check only moves on to the next bar; when
// no bar passes, k keeps D41 with its failing ratios for the report.
void cw_genkai(cw_kg& k, double pw, double ps, int c);

// The section checks of the bar in hand (k.no, k.phi, k.dc, k.d, k.as set). Each fills its part
// of k and returns 1 when it fails, 0 when it passes; a ratio of exactly 1.0 passes, a crack
// width equal to its limit fails.
int chk_mud(cw_kg& k);     // bending, ultimate wave (and seismic when k.seis is 1)
int chk_vcd(cw_kg& k);     // shear, the same cases
int chk_crack(cw_kg& k);   // crack width, serviceability
int chk_vcd2(cw_kg& k);    // shear, serviceability (0.7 of the capacity)
int chk_enso(cw_kg& k);    // chloride ions; called only when the chloride check is on

// The error function of x by Simpson's rule with about 100 panels per unit (0 below 0.005).
double erf_simp(double x);

// Young's modulus of concrete (kN/mm2) for f'ck (N/mm2): 22 below 18, 38 from 80.
double cw_ec(double fck);

// The fatigue checks of the kept bar over the fatigue rows, into cw_hirou.res.
void cw_hirou_chk(const cw_kg& k);
