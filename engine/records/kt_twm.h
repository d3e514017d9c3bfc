// kt_twm: the deflection work record of one pile in one load case: the stations of the
// protruding frame and its three solution vectors. Allocated by mlkttwm; written to and read
// back from the scratch file katamo.dat.
#pragma once

#include <vector>

struct kt_twm {
    int n;                      // elements of the protruding frame; node 0 is the pile head (also: ne)
    int np;                     // number of stations (also: nn)
    std::vector<int> poi;       // node of each station
    std::vector<double> x;      // position of each station, from the ground surface up the pile, m
    std::vector<double> hen;    // three solution vectors of 3n values (loads, unit lateral force,
                                // unit moment at the head); node k: axial, lateral displacement and
                                // rotation at 3k, 3k+1, 3k+2 (m, rad)
};
