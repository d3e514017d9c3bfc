// cw_kg: the curtain-plate section design by the limit-state method, one per run. Triples:
// ultimate wave, ultimate seismic, serviceability; pairs as each line says.
#pragma once

#include <string>

struct cw_kg {
    std::string name;   // tide-level name of the governing wave case, cp932
    double zt;          // elevation of that tide level, m
    int tide;           // tide-level index
    int kind;           // case_kind - 1 of that case
    int seis;           // 1 when ps >= 0.0001
    double pw, ps;      // the wave and seismic pressures passed in, kN/m2
    double pin;         // inertia pressure of the plate, kN/m2
    double psv;         // serviceability pressure, kN/m2
    double h;           // plate thickness, cm
    double l;           // overhang, m
    double gam;         // plate unit weight in air, kN/m3
    double kh;          // seismic coefficient
    double gf[3];       // load factors
    double q[3];        // design pressure, kN/m2
    double m[3];        // design moment, kN m/m
    double s[3];        // design shear force, kN/m
    double b;           // strip width, cm
    double c;           // cover, cm
    double dc;          // face to bar centre, cm
    double d;           // effective depth, cm
    int no;             // bar size number
    double phi;         // bar diameter, mm
    int nb;             // bars per metre
    double pitch;       // bar pitch, mm
    double as;          // steel area per metre, cm2
    double p;           // steel ratio
    double gbm[3];      // member factors for bending
    double gbv[3];      // member factors for shear
    double fck;         // f'ck, N/mm2
    double fy;          // bar yield strength, N/mm2
    double fcd[2];      // design concrete strength (ultimate, serviceability)
    double fyd[2];      // design steel strength (ultimate, serviceability)
    double gc[2];       // concrete material factors used
    double gs[2];       // steel material factors used
    double mud[2];      // bending capacity (ultimate wave, seismic), kN m/m
    double gi[3];       // structure factors
    double mr[2];       // bending ratio
    double bd, bp, bn;  // shear coefficients
    double fvcd[2];     // shear strength of concrete
    double vcd[3];      // shear capacity, kN/m
    double vr[2];       // shear ratio
    double k1, k2, k3;  // crack-width coefficients
    double kc, jc;      // neutral-axis and lever-arm ratios, serviceability
    double sse;         // steel stress under the serviceability moment, N/mm2
    double eps;         // shrinkage and creep strain term (0)
    double wk;          // crack width, cm
    double wc;          // 0.0035
    double wa;          // allowable crack width, cm
    double es, ec;      // Young's moduli of steel and concrete, kN/mm2
    double nmod;        // their ratio
    double vcd07;       // 0.7 x serviceability shear capacity
    double vr2;         // serviceability shear ratio
    double wl;          // crack width to crack spacing ratio of the chloride check
    double dd, cd;      // design diffusion coefficient and chloride concentration
};
