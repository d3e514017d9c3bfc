// trai_t: the equilibrium table of one load case: one row per force acting on the
// superstructure, per metre of breakwater, with the moments about the origin point of the
// outline (point 0 of xy), and the column totals. Allocated zero-filled per case by the driver
// and filled once by set_trai_t.
#pragma once

#include <string>

constexpr int kTraiRoom = 20;       // rows of the table; the rules produce at most seven
constexpr int kTraiNameRoom = 19;   // bytes of a row name (20 with the NUL of the result files)

struct trai_t {
    int n;                          // number of rows in use
    std::string name[kTraiRoom];    // row names, cp932 bytes, at most kTraiNameRoom; may be empty
    double v[kTraiRoom];            // vertical force, kN/m, downward + (buoyancy, uplift -)
    double h[kTraiRoom];            // horizontal force, kN/m
    double mv[kTraiRoom];           // moment of v about the origin point, kN m/m
    double mh[kTraiRoom];           // moment of h about the origin point, kN m/m
    double sum_v;                   // total of v over rows 0 to n - 1, kN/m
    double sum_h;                   // total of h, kN/m
    double sum_mv;                  // total of mv, kN m/m
    double sum_mh;                  // total of mh, kN m/m
    double c5[kTraiRoom];           // spare column; no row fills it (stays 0)
    double c6[kTraiRoom];           // spare column, stays 0
    double c7[kTraiRoom];           // spare column, stays 0
    double sum_c5;                  // total of c5
    double sum_c6;                  // total of c6
    double sum_c7;                  // total of c7
};
