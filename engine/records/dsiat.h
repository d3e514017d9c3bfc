// dsiat: the dynamic water pressure of the seismic tide level (Westergaard), on both faces of the
// structure. The one-face pressure at depth s below still water is c sqrt(s).
#pragma once

struct dsiat {
    int kind;       // 2 when still water stands above the superstructure bottom, else 0
    double kh;      // seismic coefficient
    double wl;      // depth of still water below the superstructure bottom when >= 0, else 0; m
    double P;       // resultant on the submerged superstructure face, both faces, kN/m
    double y;       // submerged height of the superstructure face, m
    double h;       // water depth, m
    double arm;     // height of P above the superstructure bottom, m
    double M;       // moment of P about the superstructure bottom, kN m/m
    double c;       // coefficient of the one-face pressure curve, kN/m2 per sqrt(m)
    double y2;      // submerged height of the face (rounded), m
    double yb;      // depth of the curtain-plate bottom below still water, m
    double pb;      // two-face pressure at the curtain-plate bottom, kN/m2
};
