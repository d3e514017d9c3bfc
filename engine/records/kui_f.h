// kui_f: the loads acting on the pile foundation in one load case: the totals of the case's
// equilibrium table per metre of breakwater ([0]) and per pile spacing ([1] = kui_pitch x [0]).
#pragma once

struct kui_f {
    double pitch;    // kui_pitch, pile spacing along the breakwater, m
    double v[2];     // vertical load: [0] kN/m, [1] kN, downward +
    double h[2];     // horizontal load: [0] kN/m, [1] kN
    double mv[2];    // moment of the vertical loads about the origin point: [0] kN m/m, [1] kN m
    double mh[2];    // moment of the horizontal loads: [0] kN m/m, [1] kN m
    double c5[2];    // totals of the spare columns (always 0)
    double c6[2];
    double c7[2];
};
