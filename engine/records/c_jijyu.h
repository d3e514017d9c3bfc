// c_jijyu: the self-weight record of one block group: per piece its size, unit weight, weight,
// lever arms about the origin point and seismic force, and the totals. One record for the
// superstructure, one per tide level for the buoyancy of its submerged part.
#pragma once

#include "snkk_skk.h"

// Pieces of one record: the room of the result file's reader.
constexpr int kJijyuRoom = kPieceRoom;

struct c_jijyu {
    int n;                     // number of pieces
    int pm[kJijyuRoom];        // 1 the weight counts positive, any other value negative
    int type[kJijyuRoom];      // 1 triangle, 2 rectangle
    double kh;                 // seismic coefficient (gaibu.shindo)
    double a[kJijyuRoom];      // base of the piece, m, 3 decimals
    double b[kJijyuRoom];      // height of the piece, m, 3 decimals
    double gam[kJijyuRoom];    // unit weight, kN/m3
    double w[kJijyuRoom];      // weight, kN/m, signed by pm, 3 decimals
    double x[kJijyuRoom];      // centroid to the right of the origin point, m (not rounded)
    double wx[kJijyuRoom];     // moment w x, kN m/m, 3 decimals
    double hw[kJijyuRoom];     // seismic force kh w, kN/m, 3 decimals
    double y[kJijyuRoom];      // centroid above the origin point, m (not rounded)
    double hwy[kJijyuRoom];    // moment hw y, kN m/m, 3 decimals
    double sum_w;              // sum of w, kN/m
    double sum_hw;             // sum of hw, kN/m
    double sum_wx;             // sum of wx, kN m/m
    double sum_hwy;            // sum of hwy, kN m/m
};
