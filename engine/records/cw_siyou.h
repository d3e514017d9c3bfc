// cw_siyou: the serviceability wave table of the curtain-plate design, one row per tide level
// (0 H.H.W.L, 1 H.W.L, 2 L.W.L, 3 the arbitrary level). The input reader fills the input
// fields; the wave-pressure routines (cw_hap.h) fill the computed fields, and the record is
// written to CW_SIYOU.SIK (cw_files.h). Elevations in m, pressures in kN/m2.
#pragma once

#include <string>

constexpr int kSiyouNameRoom = 15;   // bytes of a name (a 20-byte NUL-terminated field on file)

struct cw_siyou_rec {
    // ---- input (inp_gaib)
    int use[4];                 // 1 when the tide level's study pattern is 1 or 2, else 0
    std::string name[4];        // tide-level names, cp932, at most kSiyouNameRoom bytes
    double swl[4];              // elevation of each tide level, m
    double hd[4];               // design wave height HD, m
    double h13[4];              // significant wave height H1/3, m
    int brk[4];                 // Goda breaking code as read
    int lmode[4];               // wavelength mode: 1 from the period, 2 given
    double t[4];                // period T, s
    double l[4];                // wavelength L, m (from the period when lmode is 1)
    double beta[4];             // angle of incidence, degrees
    double zhb[4];              // ground elevation at the breaking point, m

    // ---- common values of the wave pressures
    int wave_sw;                // pressure formula: 1 Goda, 2 Kuroda/Hiroi
    int range_sw;               // wave action range: 2 down to the mound top, else the ground
    double z_ground;            // ground elevation
    double z_mound;             // mound-top elevation
    double z_top;               // superstructure-bottom elevation
    double z_btm;               // curtain-plate bottom elevation
    double z_base;              // Kuroda/Hiroi base of the profile
    double lam1;                // Goda factor lambda1 (the pressure-correction factor)
    double lam2;                // Goda factor lambda2

    // ---- per tide level
    int kind[4][2];             // profile [crest, trough]: 1 standing wave, 2 breaking / simple; 0 Goda
    double d[4];                // depth over the mound, m
    double h[4];                // water depth, m
    double hp[4];               // Goda depth h', m
    double hb[4];               // depth at the breaking point, m
    double hmax[4];             // wave height of the profile, m
    double a1[4];               // Goda alpha1
    double a2[4];               // Goda alpha2
    double a3[4];               // Goda alpha3
    double a2a[4];              // first alpha2 candidate
    double a2b[4];              // second alpha2 candidate 2d/H
    double eta[4];              // Goda crest height, m
    double p1[4];               // pressure at still water
    double p2[4];               // pressure at the base
    double p3[4];               // Goda p3
    double pt[4];               // trough pressure 5.05215 H
    double dt[4];               // Goda trough depth 0.5 H, m
    double w[4][2];             // largest pressure on the plate [crest, trough]; trough 0 or negative
    double eta_kh[4];           // Kuroda/Hiroi crest height, m
    double ph[4];               // Hiroi pressure
    double dt_kh[4];            // Kuroda/Hiroi trough depth, m
    double p1t[4];              // standing-wave trough pressure at depth
    double p2t[4];              // standing-wave trough pressure at the base
};

extern cw_siyou_rec cw_siyou;
