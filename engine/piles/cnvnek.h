// Horizontal subgrade reaction coefficient K of a soil layer for a pile element, and its
// correction for the pile's inclination.
#pragma once

#include "dositu.h"

// K (kN/m3) of layer j of the soil table for a pile element of outer diameter d (m), Young's
// modulus e (kN/m2) and second moment of area i (m4), by the layer's K method (kmeth 0..5):
// 0 the given Kh; 1 and 5 1500 N; 2 the logarithmic line through (N 1, K 2000) and
// (N 50, K 100000); 3 and 4 the road-bridge formula with E0 = 2800 N or the given E0, doubled
// when gaibu.nibai_sw is 1. Reads gaibu.kh_alpha and gaibu.nibai_sw.
// Fatal "(cnvnek) K_swの値がおかしい   K_sw=%d" for another method code.
double cnvnek(int j, const dositu& soil, double d, double e, double i);

// K corrected for a pile inclined ang degrees from the vertical (negative: the soil side leans
// under the pile and gives more). Fatal above 30 degrees either way.
double set_kh(double ang, double k);
