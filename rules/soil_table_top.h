// Where a soil table starts against the seabed of the levels. The calculation holds a pile by
// the soil from its side's first layer down (the protruding length runs to that layer's top and
// the loads on the pile below it are dropped), while it computes the waves with the seabed's
// depth. A first layer above or below both the seabed and the mound top models ground the waves
// do not see, or water the piles are not held in: scour, dredging, a sloping bed under the rear
// pile or a mound taken as the top layer are designs an engineer may mean, so the front end asks
// before a run rather than refuse.
#pragma once

namespace soil_table_top {

// Levels within this (m) of each other are one level.
constexpr double kTolerance = 0.001;

// Whether a first layer's top differs from the seabed and from the mound top (a mound top of 0:
// no mound) by more than the tolerance. Levels as the calculation input holds them.
bool differs(double top, double seabed, double mound_top);

}  // namespace soil_table_top
