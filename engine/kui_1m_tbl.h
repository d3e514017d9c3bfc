// kui_1m_tbl: the 1 m table of one pile, one case and one head condition (also: ms1m_tbl).
// Rows 0..n-1 at the whole metres, the ground and the tip; rows n..n+3 the found points
// (maximum moment, zero deflection, zero rotation, joint), so n stays below kOneMRoom - 4.
#pragma once

constexpr int kOneMRoom = 100;

struct kui_1m_tbl {
    int n;                      // number of table rows
    int n_top;                  // rows above the ground surface
    double x[kOneMRoom];        // position along the pile from the head, m
    double y[kOneMRoom];        // deflection, m
    double theta[kOneMRoom];    // rotation, rad
    double m[kOneMRoom];        // moment, kN m
    double s[kOneMRoom];        // shear, kN
};
