// yoatsu: the uplift of one tide level, a uniform pressure pu = 4 w0 H over the whole bottom of
// the superstructure.
#pragma once

struct yoatsu {
    double H;    // incident wave height, m, 3 decimals
    double pu;   // uplift intensity 4 w0 H, kN/m2, 3 decimals
    double B;    // width of the superstructure bottom, m
    double Pu;   // resultant B pu, kN/m, 3 decimals
    double x;    // lever arm of Pu from point 0, B / 2, m (not rounded)
    double Mu;   // moment Pu x, kN m/m, 3 decimals
};
