// Curtain-plate weight: cross-section area less the pile holes, weight per unit length in air
// and submerged, and seismic inertia per unit length.
#pragma once

// d: outer diameter of the front pile, m. Sets gaibu.cw_dim[5], cw_area, cw_w_air, cw_w_sub
// and cw_kw.
void k_cw_oms(double d);
