// xy: the point list of the outline geometry. Allocated by mal_zhy; points are appended by
// set_xy, which grows the list when its room is used up.
#pragma once

#include <vector>

struct xy {
    int n;                  // number of points in use
    std::vector<double> x;  // horizontal coordinate of each point, m
    std::vector<double> y;  // elevation of each point, m, upward +
};
