// Allowable stresses of concrete by its design strength f'ck: the bending compressive stress
// and the punching (or plain) shear stress, linear between the table points 18, 24, 30 and 40
// N/mm2 and held at the last point above 40. The pile-head joint and the curtain plate by the
// allowable-stress method read the same table.
#pragma once

// sca and taua (N/mm2) for fck (N/mm2). Fatal "コンクリート基準強度が 18(N/mm2) よりも小さい"
// below 18.
void conc_allow(double fck, double& sca, double& taua);
