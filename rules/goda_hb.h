// The ground at Goda's hb against the water the wall stands in. Goda's coefficient
// alpha2 = min{(hb - d) / (3 hb) (Hmax / d)^2, 2 d / Hmax} is written for water at hb (the depth
// five significant wave heights seaward) no shallower than d, the water over the mound top in
// front of the wall (over the seabed where there is no mound). Ground at hb higher than that
// makes alpha2 negative and the crest pressure smaller than on a flat bed, the unsafe side, so
// such a row is refused wherever Goda's formula computes from it: each tide level studied in the
// wave table, the serviceability rows in use and every fatigue rank of the limit states. Ground
// at hb level with the mound top is Goda's flat-bed case (alpha2 0) and runs. The still water
// cancels out of hb - d, so the rule compares levels. The front end's check before a run and
// both readers of the calculation input judge a row by this one rule.
#pragma once

#include <string>

namespace goda_hb {

// Two levels closer than this (m) are one: the levels are typed to the millimetre.
constexpr double kSameLevel = 0.0005;

// The level d is measured to: the mound top, or the seabed where no mound is given (a mound top
// of 0).
double mound_level(double mound_top, double seabed);

// The ground level at hb that the wave table's value stands for: 0 there is the seabed. (The
// serviceability and fatigue tables take their value as a level as typed: 0 is the level 0.)
double wave_table_level(double typed, double seabed);

// Whether ground at hb_level lies above the mound level: water at hb shallower than d.
bool above_mound(double hb_level, double mound_level);

// The refusal of ground at hb_level over the mound top and the seabed as typed (a mound top of 0:
// no mound), UTF-8 without the closing 。 and without the row's name, which each program puts in
// its own words; empty where the row runs. as_level: the table takes hb as a level as typed (the
// serviceability and fatigue tables, where 0 is the level 0.000), which the refusal says.
// level_line: the line of the level d is measured to (the mound top's, or the seabed's where
// there is no mound), named after it; 0 names none.
std::string fault(double hb_level, double mound_top, double seabed, bool as_level, int level_line = 0);

}  // namespace goda_hb
