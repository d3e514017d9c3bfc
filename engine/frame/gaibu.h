// gaibu: the calculation engine's block of global variables.
//
// The whole design case lives here. The input reader inp_gaib fills most of it once; the driver
// cwall, the stability-load routines and the curtain-plate weight routine set the rest. Every
// engine routine reads it directly. All fields are zero when the run starts; reset_gaibu()
// brings them back to that state (unit tests run several engine passes in one process).
//
// Conventions: depths are m below the reference level kijun_lv (the superstructure bottom),
// positive downward; elevations are m, upward positive. Tide-level arrays: 0 H.H.W.L, 1 H.W.L,
// 2 L.W.L, 3 the arbitrary tide level. Pile arrays: 0 front pile, 1 rear pile.
// The pile-analysis code knows several fields under other names; those names are given in the
// comments ("also: ...") and are not used in code.
#pragma once

#include "fsk_tbl.h"
#include "kj_ptn.h"

#include <string>

// Rooms the engine's tables are built for.
constexpr int kTideRoom = 4;        // H.H.W.L, H.W.L, L.W.L and the arbitrary level
constexpr int kCaseRoom = 10;       // one crest and one trough per tide level, two seismic cases
constexpr int kTideNameRoom = 15;   // bytes of a tide name; the result files were made for 16 with NUL
constexpr int kKjPtnRoom = 40;      // pile-design case rows: 7 kinds x 4 levels plus the sides

// The two limits of the embedment-length files (beta x length) where PROGSW.DAT gives none.
constexpr double kProgswDefault[2] = {3.0, 2.0};

struct Gaibu {
    // ---- constants and switches of the run
    double pai;          // pi to full double precision
    double w0;           // unit weight of sea water, 10.1 kN/m3
    double deg_rad;      // degrees to radians, the literal 0.01745329252 (not pi/180)
    double es_steel;     // Young's modulus of steel, 2.0e8 kN/m2
    int dbg_sw;          // trace switch; never set, tracing stays off
    int kijun_sw;        // design standard: 1 port, 2 fishing port
    int wave_sw;         // wave-pressure formula: 1 Goda, 2 Kuroda/Hiroi
    int hani_sw;         // wave action range: 1 down to the virtual seabed, 2 down to the mound top (also: range_sw)
    int sekkei_sw;       // design method: 0 allowable stress, 1 limit state
    double progsw1;      // first value of PROGSW.DAT (limit of K_NEIRE.SIK), 3.0 without the file (kProgswDefault)
    double progsw2;      // second value of PROGSW.DAT (limit of K_TUGIT.SIK), 2.0 without the file

    // ---- levels and the superstructure
    double kijun_lv;     // elevation of the superstructure bottom, m; reference of all depths
    double jbk_top;      // depth of the superstructure top, m (negative)
    double jbk_btm;      // depth of the superstructure bottom, m (0)
    double jbk_btm_lv;   // elevation of the superstructure bottom as read, m
    double cw_btm;       // depth of the curtain-plate bottom, m
    double mound_d;      // depth of the mound top, m (the seabed's when no mound is given)
    double jiban_d;      // depth of the seabed, m
    double nami_btm;     // depth of the bottom used for the wavelength, m
    int jbk_cnt;         // number of superstructure outline points
    double btm_width;    // width of the superstructure bottom, m
    double coh_ref;      // cohesion reference level of the side being processed minus kijun_lv, m (also: z_off)

    // ---- tide levels and waves
    double tide_lv[kTideRoom];          // depth of each tide level, m
    std::string tide_name[kTideRoom];   // cp932 bytes, at most kTideNameRoom: "H.H.W.L", "H.W.L", "L.W.L", arbitrary
    int kento_sw[kTideRoom];            // study pattern as read: 1 wave, 2 wave and seismic, 3/4 not studied
    int tide_use[kTideRoom];            // kento_sw with 3 and 4 replaced by 0
    int saiha_sw[kTideRoom];            // Goda: 1 when the wave is affected by breaking, else 0
    double nami_h13[kTideRoom];         // Kuroda/Hiroi: significant wave height H1/3, m
    double nami_h[kTideRoom];           // design wave height, m (Goda H1/3 or Hmax; Kuroda/Hiroi HD)
    int namicho_sw[kTideRoom];          // 1 wavelength from the period, 2 wavelength given
    double nami_t[kTideRoom];           // period T, s
    double nami_l[kTideRoom];           // wavelength L, m
    double nami_beta[kTideRoom];        // angle of incidence beta, degrees
    int hikinami_sw[kTideRoom];         // 1 trough studied, 0 not
    int yoatsu_sw[kTideRoom];           // uplift: 1 considered, 2 not (also: uplift_sw)
    double hb_jiban[kTideRoom];         // Goda: depth of the seabed at the breaking depth hb, m
    double hats_lam1;                   // wave-pressure correction factor lambda1
    double hats_lam2;                   // wave-pressure correction factor lambda2

    // ---- load cases
    int nami_cnt;                       // number of wave load cases
    int case_cnt;                       // number of load cases
    int antei_cnt;                      // number of stability load cases
    int case_tide[kCaseRoom];           // tide-level index of each case
    int case_kind[kCaseRoom];           // 1 crest, 2 trough; 3 counts as crest and 4 as trough
    int kui_cnt;                        // number of piles (always 2), pile loop bound of the member design

    // ---- seismic coefficient
    int shindo_sw;                      // 0 coefficient given, 1 product of three factors
    double shindo_f1;                   // first factor, or the given coefficient when shindo_sw is 0
    double shindo_f2;                   // second factor
    double shindo_f3;                   // third factor
    double shindo;                      // design seismic coefficient kh; 0 without seismic cases

    // ---- corrosion
    double fsk_hwl;                     // rate above H.W.L, mm/year
    double fsk_lwl;                     // rate H.W.L to L.W.L-1.0m, mm/year
    double fsk_sea;                     // rate L.W.L-1.0m to the seabed, mm/year
    double fsk_bed;                     // rate seabed to the corrosion-design seabed, mm/year
    double fsk_mud;                     // rate in the seabed mud, mm/year
    double fsk_depth;                   // depth of the corrosion-design seabed, m
    double taiyo_nen;                   // service life, years (also: life_yr)
    int cw_fsk_sw;                      // 1 corrosion inside the curtain wall, 0 none
    fsk_tbl_rec fsk_tbl[2];             // corrosion ranges of the front and the rear pile (also: kui_fsk)

    // ---- curtain plate and concrete
    int cw_type;                        // shape type 1-5
    double cw_gamma;                    // unit weight in air, kN/m3
    double cw_gamma_w;                  // unit weight submerged, kN/m3
    double cw_dim[7];                   // [0] c, [1] a (also: cw_a), [2] b, [3] d, [4] e, [5] pile diameter for the holes, [6] n (f for types 4, 5); m
    double cw_dim6;                     // seventh dimension of the input, m
    double cw_pile_ofs;                 // plate front face to pile centre, m
    double cw_pitch;                    // rebar pitch, mm
    double cw_sa;                       // allowable rebar stress, N/mm2 (also: cw_sigsa)
    double cw_cover;                    // cover, mm
    double cw_fy;                       // rebar tensile yield strength, N/mm2
    double cw_fu;                       // rebar tensile strength, N/mm2
    double cw_w_air;                    // plate weight per unit length in air, kN/m
    double cw_w_sub;                    // plate weight per unit length submerged, kN/m
    double cw_kw;                       // seismic inertia of the plate per unit length, kN/m
    double cw_area;                     // plate cross-section less the pile holes, m2
    double cw_p[kCaseRoom];             // design pressure on the curtain plate per load case, kN/m2 (also: p_cw)
    int cwwt_sw;                        // 1 plate weight in the pile section and bearing checks
    double fck_sup;                     // design concrete strength of the superstructure, N/mm2
    double fck_cw;                      // design concrete strength of the plate, N/mm2
    int hen_kjn_sw;                     // 1 after the concrete strengths are read

    // ---- piles and their installation
    double kui_pitch;                   // pile spacing along the breakwater, m
    double kui_edge[2];                 // [0] x of the front face of the front pile; [1] rear face of the rear pile to the right end of the bottom; m (also: edge_dist)
    int kui_type2[2];                   // steel grade below the joint as typed, echoed in the result
                                        // files' head (the report builds its pile record from it and
                                        // the change switch); no check asks it: a part's steel is
                                        // kui_hai::wall
    int dasetsu_sw;                     // installation: 1 driven, 2 inner excavation (road bridge), 3 inner excavation (fishing port)
    int sentan_sw;                      // pile tip support: 1 free, 2 hinged (also: kui_tip_sw)
    int mom_sw;                         // moment table: 0 head fixed only, 1 fixed and pinned (also: dan_hen_sw)
    int nkbr_sri;                       // tip treatment 1-6 of an inner-excavated pile
    double sentan_n[2];                 // driven: N value at the pile tip
    double heikin_n[2];                 // driven: mean N over four diameters above the tip
    double nkbr_a[2];                   // inner excavation: first value pair of the tip line(s)
    double nkbr_b[2];                   // inner excavation: second value pair
    double shiji_d[2];                  // depth of the top of the bearing layer of each side, m
    double shiji_kobai;                 // slope of the bearing layer, degrees (always 0)
    int shiji_no[2];                    // index of the (last) layer with the bearing-layer code
    int fneg_sw[2];                     // 1 when negative skin friction is checked
    double joint_red;                   // reduction of the allowable stress at joints, %
    int kui_wt_sw[2];                   // pile weight before (0) or after (1) corrosion: [0] push-in, [1] pull-out
    int kui_cut_sw;                     // 1 pile head cut horizontally
    int zakutsu_sw;                     // buckling length method
    double qu_div;                      // divisor X of qu = N / X (also: QuDivisor)
    int kui_strs_sw;                    // pile stress check by section or at the maximum moment
    int h14_fric_sw;                    // maximum skin friction: 0 road-bridge H8, 1 H14
    int bane_sw;                        // axial spring constant: 0 road-bridge H8, 1 H14 (also: kv_sw)
    double kh_alpha[2];                 // factors alpha of the subgrade reaction estimate (0: standard)
    int rsv_sw[2];                      // construction-method line, always 0
    double rsv_val;                     // negative-friction line, always 0.0

    // ---- limit-state factors and durability
    double lsf_gm_c[3];                 // material factors of concrete, three limit states (also: gam_c)
    double lsf_gm_s[3];                 // material factors of steel (also: gam_s)
    double lsf_tbl[5][8];               // load factors of the five load kinds; [0],[1] ultimate, [2] serviceability, [4] fatigue
    double lsf_row6[8];                 // member factors, bending and axial capacity (laid out like lsf_tbl rows)
    double lsf_row7[8];                 // member factors, shear capacity
    double lsf_row8[8];                 // structure factors
    int lsf_eq[5];                      // per load kind: 1 when its two ultimate values agree within 0.0001, else 2
    int joint_sw[4];                    // the four pile-head joint checks: check chosen
    double joint_v[4];                  // the four pile-head joint checks: member factor
    int crack_sw;                       // crack width: 1 concrete standard of 1996, 2 of 2002
    int enso_sw;                        // chloride-ion check: 1 not made, 2 made
    double gam_cl;                      // safety factor gamma_cl of the chloride-ion check
    double enso_v[4];                   // Clim (kg/m3), C0 (kg/m3), Dk (cm2/year), D0 (cm2/year)

    // ---- pile-design cases and the optional pile-load file (filled by cwall)
    int gbkju_sw;                       // 1 when GbKju.kj was read
    double gbkju_lv;                    // last value of GbKju.kj as a depth, m
    int nibai_sw;                       // per case: double the subgrade reaction (also: kh_bai_sw)
    kj_ptn_row kj_ptn[kKjPtnRoom];      // pile-design case table
    int ptn_cnt;                        // rows of kj_ptn in use
    double kj_pf[7][3][2][4][2];        // [kind][component][pile][tide][side]; kinds 2-6 use tide 0
    double kj_max[2][3][2][4][2];       // [time][component][pile][tide][side], time 0 wave, 1 seismic
    int kj_idx[2][3][2][4][2][4];       // factor indices w, A, B, C of the governing combination
    double kj_des[2][2][4];             // [time][pile]: 0 largest N, 1 S, 2 M, 3 smallest N; kN, kN m
    double kj_sekkei[2][2][4];          // copy of kj_des that the member design reads
};

extern Gaibu gaibu;

// All of gaibu back to zero, as at the start of a run.
void reset_gaibu();
