// Dynamic water pressure of the seismic cases (Westergaard, both faces of the structure).
#pragma once

#include "dsiat.h"

#include <memory>

// Creates the dsiat record of the seismic tide level (case_tide[i]) with the water bottom
// nami_btm and the curtain-plate bottom cw_btm, and sets cw_p[i] to the two-face pressure at
// the plate bottom. With kh = 0 the record stays cleared and cw_p[i] is 0. Fatal when kh is not
// 0 and the plate bottom lies above still water.
void set_dsiat(int i, std::unique_ptr<dsiat>& d);

// The same with the level of the last line of GbKju.kj (gbkju_lv) as both the water bottom and
// the curtain-plate bottom.
void set_dsiat2(int i, std::unique_ptr<dsiat>& d);
