// cw_kisnk: the curtain-plate section design by the allowable-stress method, one per run.
#pragma once

#include <string>

struct cw_kisnk {
    std::string name;   // tide-level name of the design case, cp932, at most 15 bytes
    int case_no;        // index of the design load case
    int seismic;        // seismic flag of that case
    int kind;           // case_kind of that case
    double w;           // design pressure, kN/m2
    double l;           // overhang length kui_pitch / 2, m
    double mmax;        // bending moment w l^2 / 2, kN m/m
    double smax;        // shear force w l, kN/m
    double h;           // section depth, mm
    double d;           // effective depth, mm
    int dia;            // size number of the chosen bar
    double ab;          // area of one bar, mm2
    double pitch;       // bar pitch, mm
    double as;          // steel area per metre, mm2/m
    double p;           // steel ratio
    double k;           // neutral-axis ratio
    double j;           // lever-arm ratio
    double sc;          // concrete compressive stress, N/mm2
    double ss;          // steel tensile stress, N/mm2
    double tau;         // shear stress, N/mm2
    double sca;         // allowable concrete compressive stress, N/mm2
    double ssa;         // allowable steel tensile stress, N/mm2
    double taua;        // allowable shear stress, N/mm2
};
