// cw_hirou: the fatigue wave table of the curtain-plate design. The input reader fills the input
// fields below; the curtain-plate design adds its computed fields (depths, pressures, fatigue
// results) to this record and writes it to CW_HIROU.SIK.
#pragma once

// Room for fatigue rows: the record's twenty (the binary result file holds twenty rows).
constexpr int kHirouRoom = 20;

struct cw_hirou_rec {
    int n_lv;                   // number of fatigue rows
    double swl;                 // fatigue study tide level, elevation, m
    double lam1;                // Goda correction factor lambda1
    double lam2;                // Goda correction factor lambda2
    double hd[kHirouRoom];      // design wave height HD, m
    double h13[kHirouRoom];     // significant wave height H1/3, m
    int brk[kHirouRoom];        // Goda breaking code as read (1 not affected, 2 affected)
    int lmode[kHirouRoom];      // wavelength mode: 1 from the period, 2 given
    double t[kHirouRoom];       // period T, s
    double l[kHirouRoom];       // wavelength L, m
    double beta[kHirouRoom];    // angle of incidence, degrees
    double zhb[kHirouRoom];     // ground elevation at the breaking point, m
    double ni[kHirouRoom];      // number of waves, thousands
};

extern cw_hirou_rec cw_hirou;
