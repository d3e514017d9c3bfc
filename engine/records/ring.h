// ring: an index ring into a point list (the superstructure outline pxy and the rings of the
// block decomposition). Allocated by mal_poi.
#pragma once

#include <vector>

struct ring {
    int n;                  // number of indices in use
    std::vector<int> poi;   // indices into the point list xy, in ring order
};
