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
