// gyo_nami: the standing-wave crest (Sainflou with a constant zone around still water) or the
// trough of one wave case of the Kuroda/Hiroi method.
#pragma once

struct gyo_nami {
    int kind;       // 1 standing-wave crest, 2 standing-wave trough, 4 breaking-wave trough
    double H;       // design wave height HD, m
    double L;       // wavelength, m
    double pb;      // crest: intensity of the constant zone, kN/m2; trough 0
    double p1;      // crest: pressure at still water; trough: full trough pressure p1'; kN/m2
    double p2;      // crest: pressure at the seabed; trough: p2' at depth h; kN/m2
    double delta;   // crest: rise delta0 of the mean level; standing trough: delta; breaking trough H/2; m
    double cw;      // depth of the curtain-plate bottom below still water, m
    double h;       // water depth, m
};
