// Wave pressures on the curtain plate for the limit-state checks: for every fatigue row (all at
// the one fatigue study tide level) and every studied tide level of the serviceability table,
// the pressure profile over the wall height under the crest and under the trough, by the Goda
// formula (wave_sw 1) or by the Kuroda/Hiroi rules (Hiroi breaking pressure over a shallow
// mound, otherwise a standing-wave profile). The profile is cut at the superstructure bottom
// and at the plate bottom, and the largest pressure acting on the plate is kept: w[.][0] under
// the crest (0 or more), w[.][1] under the trough (0 or less). Every formula value is rounded
// to 3 decimals before it is stored or used further.
#pragma once

// A pressure profile from the top down: segment k runs from elevation zt[k] (pressure pt[k])
// down to zb[k] (pb[k]), linear in between; consecutive segments share their boundary level.
struct hap_profile {
    static constexpr int kRoom = 5;   // 3 segments as built, one more per cut
    int n = 0;
    double zt[kRoom] = {}, zb[kRoom] = {}, pt[kRoom] = {}, pb[kRoom] = {};
    void add(double z_top, double p_top, double z_bot, double p_bot);
};

// Cuts the profile at elevation z: the segment that holds z strictly inside is split there, the
// pressure interpolated and rounded to 3 decimals. Nothing changes when z equals a segment end
// exactly or lies outside the profile. Returns 0.
int ins_hap_pnt(hap_profile& pr, double z);

// The largest pressure (start 0) over the segment ends that act on a plate from z_top down to
// z_btm, after cutting the profile at both levels.
double hap_on_plate(hap_profile pr, double z_top, double z_btm);

// Fatigue table: the common values, then every row 0 .. n_lv - 1.
void hirou_hap();
void hirou_hap_goda(int r);
void hirou_hap_kh(int r);

// Serviceability table: the common values, then every tide level whose use is 1.
void siyou_hap();
void siyou_hap_goda(int t);
void siyou_hap_kh(int t);
