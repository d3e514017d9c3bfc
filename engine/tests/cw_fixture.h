// Design cases of the curtain plate by the limit-state method, built in memory for the tests
// of the wave pressures, the plate design and its check files.
#pragma once

#include <initializer_list>

namespace cw_fixture {

// gaibu and the two wave tables back to zero, with the engine's constants (pi, w0, deg_rad).
void constants();

// A plate 60 cm thick, 7 cm cover, bars at 125 mm, piles 4 m apart, f'ck 24, SD345, Goda
// pressures; the plate from +2.0 down to -3.0, ground -10, mound top -7; one studied tide
// level (H.W.L at elevation 0, wave 3 m, wavelength 60 m) in the serviceability table; the
// governing wave case 0 on H.W.L; partial factors of a usual design.
void plate_case();

// Fatigue rows at the study level 0 with the wave heights hd, 100 thousand waves each.
void fatigue_rows(std::initializer_list<double> hd);

}  // namespace cw_fixture
