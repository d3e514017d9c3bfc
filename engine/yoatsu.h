// yoatsu: the uplift of one tide level, a uniform pressure over the whole superstructure bottom.
#pragma once

struct yoatsu {
    double H;       // incident wave height, m (3 decimals)
    double pu;      // uplift intensity 4 w0 H, kN/m2 (3 decimals)
    double B;       // width of the superstructure bottom, m
    double Pu;      // uplift force B pu, kN/m (3 decimals)
    double x;       // lever arm of Pu, B / 2, m
    double Mu;      // moment Pu x, kN m/m (3 decimals)
};
