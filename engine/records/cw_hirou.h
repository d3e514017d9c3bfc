// cw_hirou: the fatigue table of the curtain-plate design. The input reader fills the input
// fields; the wave-pressure routines (cw_hap.h) fill the computed fields of the level table,
// and the limit-state design (cw_genkai.h) the result block. The whole record is written to
// CW_HIROU.SIK (cw_files.h), which fixes the rooms below. Elevations in m, pressures in kN/m2.
#pragma once

// Room for fatigue rows: the record's twenty (the binary result file holds twenty rows).
constexpr int kHirouRoom = 20;

// The fatigue stresses and checks. [row][side]: side 0 crest, 1 trough; [row][bar]: bar 0 sea
// side, 1 harbour side. Section lengths in cm, stresses in N/mm2.
struct cw_hirou_res {
    double mf[kHirouRoom][2];       // moment, kN m/m
    double sf[kHirouRoom][2];       // shear force, kN/m
    double l;                       // overhang, m
    double as;                      // steel area per metre, cm2
    double as2;                     // steel area of the other face, cm2
    double d;                       // effective depth, cm
    double dc;                      // face to bar centre, cm
    double b;                       // strip width, 100 cm
    double p;                       // steel ratio
    double pp;                      // steel ratio of the other face
    double n;                       // modular ratio Es/Ec
    double k;                       // neutral-axis ratio
    double sc[kHirouRoom][2];       // concrete stress
    double scf[kHirouRoom][2];      // 0.75 sc
    double ss1[kHirouRoom][2];      // sea-side bar stress
    double ss2[kHirouRoom][2];      // harbour-side bar stress
    double sc_max[2];               // largest scf per side
    double ds_max[2];               // largest stress range per bar
    int sc_imax[2];                 // row of sc_max
    int ds_imax[2];                 // row of ds_max
    double scf2[kHirouRoom][2];     // copy of scf
    double ds[kHirouRoom][2];       // bar stress range [row][bar]
    double gc_f;                    // concrete material factor, fatigue
    double fck;                     // f'ck
    double fcd_f;                   // fatigue design strength of concrete
    double k1f;                     // 0.85
    double kk;                      // 10
    double sp;                      // permanent stress, 0
    double life_c[kHirouRoom][2];   // concrete fatigue life, cycles
    int flag_c[kHirouRoom][2];      // 1 when life_c <= 2,000,000
    double neq_c[kHirouRoom][2];    // equivalent cycles
    double sum_c[2];                // sum of flagged neq_c per side
    double frd[2];                  // concrete fatigue strength per side
    double fc_ratio[2];             // concrete fatigue ratio per side
    double gs_f;                    // steel material factor, fatigue
    double fu;                      // tensile strength of the bars
    double fud;                     // fu / gs_f
    double phi;                     // bar diameter, mm
    double alpha;                   // (0.81 - 0.003 phi) k0
    double k0;                      // 1.0
    double ks;                      // 0.12
    double ssp;                     // 0
    double life_s[kHirouRoom][2];   // bar fatigue life [row][bar]
    int flag_s[kHirouRoom][2];      // 1 when life_s <= 2,000,000
    double neq_s[kHirouRoom][2];    // equivalent cycles [row][bar]
    double sum_s[2];                // sum per bar
    double fsrd[2];                 // bar fatigue strength per bar
    double fs_ratio[2];             // bar fatigue ratio per bar
    double gi_f;                    // structure factor, fatigue
    double gb_f;                    // member factor for bending, fatigue
    double fvcd_f;                  // shear strength of concrete, fatigue
    double bd_f;                    // beta d
    double bp_f;                    // beta p
    double bn_f;                    // beta n, 1.0
    double vcd_f;                   // shear capacity, kN/m
    double gbv_f;                   // member factor for shear, fatigue
    double sa[kHirouRoom][2];       // |sf|
    double sa_max[2];               // largest sa per side
    int sa_imax[2];                 // row of sa_max
    double vpd;                     // permanent shear, 0
    double life_v[kHirouRoom][2];   // shear fatigue life
    int flag_v[kHirouRoom][2];      // 1 when life_v <= 2,000,000
    double neq_v[kHirouRoom][2];    // equivalent cycles
    double sum_v[2];                // sum per side
    double vrcd[2];                 // shear fatigue capacity per side
    double fv_ratio[2];             // shear fatigue ratio per side
};

struct cw_hirou_rec {
    // ---- input (inp_gaib)
    int n_lv;                   // number of fatigue rows
    double swl;                 // fatigue study tide level, elevation, m
    double lam1;                // Goda correction factor lambda1
    double lam2;                // Goda correction factor lambda2
    double hd[kHirouRoom];      // design wave height HD, m
    double h13[kHirouRoom];     // significant wave height H1/3, m
    int brk[kHirouRoom];        // Goda breaking code as read (1 not affected, 2 affected)
    int lmode[kHirouRoom];      // wavelength mode: 1 from the period, 2 given
    double t[kHirouRoom];       // period T, s
    double l[kHirouRoom];       // wavelength L, m (from the period when lmode is 1)
    double beta[kHirouRoom];    // angle of incidence, degrees
    double zhb[kHirouRoom];     // ground elevation at the breaking point, m
    double ni[kHirouRoom];      // number of waves, thousands

    // ---- common values of the wave pressures
    int wave_sw;                // pressure formula: 1 Goda, 2 Kuroda/Hiroi
    int range_sw;               // wave action range: 2 down to the mound top, else the ground
    double z_ground;            // ground elevation
    double z_mound;             // mound-top elevation
    double z_top;               // superstructure-bottom elevation
    double z_btm;               // curtain-plate bottom elevation
    double z_base;              // Kuroda/Hiroi base of the profile
    double d;                   // depth over the mound, m
    double h;                   // water depth, m
    double hp;                  // Goda depth h', m

    // ---- per row
    int kind[kHirouRoom][2];    // profile [crest, trough]: 1 standing wave, 2 breaking / simple; 0 Goda
    double hb[kHirouRoom];      // depth at the breaking point, m
    double hmax[kHirouRoom];    // wave height of the profile, m
    double a1[kHirouRoom];      // Goda alpha1
    double a2[kHirouRoom];      // Goda alpha2
    double a3[kHirouRoom];      // Goda alpha3
    double a2a[kHirouRoom];     // first alpha2 candidate
    double a2b[kHirouRoom];     // second alpha2 candidate 2d/H
    double eta[kHirouRoom];     // Goda crest height, m
    double p1[kHirouRoom];      // pressure at still water
    double p2[kHirouRoom];      // pressure at the base
    double p3[kHirouRoom];      // Goda p3
    double pt[kHirouRoom];      // trough pressure 5.05215 H
    double dt[kHirouRoom];      // Goda trough depth 0.5 H, m
    double w[kHirouRoom][2];    // largest pressure on the plate [crest, trough]; trough 0 or negative
    double eta_kh[kHirouRoom];  // Kuroda/Hiroi crest height, m
    double ph[kHirouRoom];      // Hiroi pressure
    double dt_kh[kHirouRoom];   // Kuroda/Hiroi trough depth, m
    double p1t[kHirouRoom];     // standing-wave trough pressure at depth
    double p2t[kHirouRoom];     // standing-wave trough pressure at the base

    cw_hirou_res res;           // fatigue stresses and checks
};

extern cw_hirou_rec cw_hirou;
