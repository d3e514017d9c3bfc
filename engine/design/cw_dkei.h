// The curtain plate by the allowable-stress method: a strip 1000 mm wide that cantilevers from
// a pile over half the pile spacing under a uniform pressure. The smallest deformed bar of the
// table that keeps both the concrete and the steel stress strictly below their allowables is
// chosen; then the shear stress is checked against its allowable (equal passes).
#pragma once

#include "cw_kisnk.h"
#include "p_ki_case.h"

// Designs the plate for load case c under the design pressure w (kN/m2, the case's plate
// pressure already divided by its allowance factor). Fills k; stops the run when fck_cw is
// below 18 N/mm2, when even D41 does not satisfy the stresses, when the shear stress exceeds
// its allowable, or when the section or the bar pitch leaves nothing to design (k keeps what
// was filled before the stop).
void cw_dkei(const p_ki_case& pk, cw_kisnk& k, int c, double w);

// The plate's own inertia in an earthquake (kN/m2): thickness a times its unit weight times the
// design seismic coefficient, to 3 decimals; both plate designs add it to the seismic pressure.
double cw_inertia();

// The pressure the allowable-stress design takes for case c before its allowance factor: the
// case's plate pressure, in a seismic case with the plate's own inertia added in the direction
// of that pressure.
double cw_allow_pressure(int c);

// Nominal area (cm2) of one deformed bar of size number no (6 for D6 ... 41 for D41): returns 0
// and sets area; -1 for a size the table does not hold, area untouched.
int bar_area(int no, double& area);
