// kajyu: the pressure profile of one wave case on the front face of the superstructure, as
// straight segments from the top down, with the force, arm and moment of both triangles of each
// segment about the superstructure bottom. Element n carries the totals. Allocated by mlkajyu.
#pragma once

#include <array>
#include <vector>

struct kajyu {
    int type;                               // always 0
    int n;                                  // number of segments, 0 to 3
    std::vector<std::array<double, 2>> z;   // heights of the upper and lower end above the bottom, m
    std::vector<std::array<double, 2>> p;   // pressures at the two ends, kN/m2, crest + trough -
    std::vector<std::array<double, 2>> f;   // forces of the two triangles, kN/m; f[n][0] total
    std::vector<std::array<double, 2>> y;   // centroid heights of the two triangles, m
    std::vector<std::array<double, 2>> m;   // moments about the bottom, kN m/m; m[n][0] total
    double sum[6];                          // [0] total force, [2] total moment (equilibrium table)
};
