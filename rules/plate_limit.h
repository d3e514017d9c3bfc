// The typed values of the curtain plate's limit-state checks: the rebar's strengths, the waves of
// the fatigue and the serviceability tables, the fatigue pressure's factors and the chloride
// check. The engine's reader, the check list's reader and the front end's check before a run
// hold the values to these rules where the limit-state method reads them, so that a plate the
// checks cannot compute is refused at the value's line, never after the piles are designed.
// Each rule returns its fault (UTF-8) or nothing.
#pragma once

#include "cal_ranges.h"

#include <string>

namespace plate_limit {

// The still-water level of the fatigue check is a level as the tide levels are.
constexpr cal_range::Quantity kFatigueTide = cal_range::named("疲労照査の検討潮位", cal_range::kLevels);

// The fatigue check's still-water level swl over the ground the fatigue waves act to, where
// fatigue waves are given: above the seabed, and (Goda's formula, or the other one acting down
// to the mound top, range 2) above the mound top. btm: the superstructure bottom level the
// depths are measured from; bed and mound: the seabed and the mound top as levels (a mound of
// none at the seabed). The water the pressure routines compute is the level less the ground
// turned into a depth and back, as they compute it.
std::string fatigue_depth_fault(bool goda, int range, double swl, double btm, double bed, double mound);

// The rebar's tensile yield strength fy and tensile strength fu (N/mm2) of the limit-state
// method: the section checks divide by fy, and the yield comes before the rupture.
std::string rebar_fault(double fy, double fu);

// One wave of the fatigue or the serviceability table as typed.
struct Wave {
    double hd;            // the design wave height
    bool breaking;        // affected by breaking (the breaking switch 2)
    bool length_given;    // the wavelength is given (switch 2), else computed from the period
    double t, l, beta;    // period, wavelength, angle of incidence (degrees)
};

// A wave the pressure routines take: a period or a wavelength to compute with, no steeper than
// any sea holds, coming towards the wall. goda: Goda's formula (which takes 1.8 H of a wave not
// affected by breaking).
std::string wave_fault(const Wave& w, bool goda);

// The height of the wave of row (from 1) of table ("疲労限界の波", "使用限界の波"), from which
// the pressure is computed: "波圧を計算できません：<table> <row> の波高が 0 以下です".
std::string height_fault(const char* table, int row, double hd);

// The fatigue pressure's correction factors lambda1 and lambda2 (k 0 or 1): a negative one
// turns the pressure around.
std::string fatigue_lambda_fault(int k, double lambda);

// The values of the chloride check, where it is made: the safety factor and the critical
// concentration divide, the surface concentration, the diffusion coefficient and the crack
// constant are not negative. k: 0 the critical concentration, 1 the surface concentration, 2
// the diffusion coefficient, 3 the crack constant.
std::string chloride_safety_fault(double gamma);
std::string chloride_fault(int k, double v);

}  // namespace plate_limit
