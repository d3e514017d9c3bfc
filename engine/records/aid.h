// aid: the parameters and pressures of the Goda formula for one wave case (crest or trough).
#pragma once

struct aid {
    int kind;       // 1 crest, 2 trough
    double L;       // wavelength, m (trough 0)
    double H;       // wave height as input, m (trough: rounded to 3 decimals)
    double hmax;    // design maximum wave height Hmax, m
    double eta;     // crest: eta*, height above still water where the pressure is 0;
                    // trough: 0.5 Hmax, depth below still water of the full trough pressure; m
    double p1;      // pressure at the still-water level, kN/m2 (trough 0)
    double p2;      // pressure at the seabed, kN/m2 (trough 0)
    double p3;      // crest: pressure at the mound top; trough: uniform trough pressure pn; kN/m2
    double h;       // water depth, m (trough 0)
    double hb;      // water depth at the point hb, m (trough 0)
    double hd;      // depth h' of the mound top below still water, m (trough 0)
    double d;       // the same value as hd, m (trough 0)
    double beta;    // angle of incidence, degrees (trough 0)
    double a1;      // alpha1
    double a2;      // alpha2, the smaller of a2a and a2b
    double a2a;     // first candidate of alpha2
    double a2b;     // second candidate of alpha2
    double a3;      // alpha3
};
