// The wave of a studied tide level as the calculation can take it: coming towards the wall
// (|beta| at most 90 degrees), no steeper than the breaking limit, a height above 0, water over
// the seabed (and over the mound where the pressure acts down to it) and, for Goda's formula, at
// hb, the ground at hb no higher than the mound top, and a period (or a given wavelength) above 0.
// The engine's reader and the check list's reader judge each studied level by these calls at
// the same points of the file: the steepness once the wave lines are read, the water once the
// levels have become depths.
#pragma once

#include <optional>
#include <string>

namespace sea_state {

// The refusal of the pressure's correction factor lambda1 (k 0) or lambda2 (k 1) (UTF-8), empty
// when it may be taken: a negative one would turn the wave's pressure round.
inline std::string lambda_fault(int k, double v) {
    if (!(v < 0.0)) return {};
    return k == 0 ? "波圧の補正係数λ1が負の値です" : "波圧の補正係数λ2が負の値です";
}

// The line of the file a refusal stands at.
enum class Line { height, sig_height, beta, period, length, tide, hb };

struct Fault {
    Line at;
    std::string text;   // UTF-8, after the tide level's name ("の波高が0以下です")
};

// One studied level's wave as typed.
struct Wave {
    bool goda;          // Goda's formula (else the other one, with its H1/3 line)
    bool breaking;      // Goda: the height is typed as affected by breaking (Hmax)
    bool length_given;  // the wavelength is typed (else it comes from the period)
    double h;           // height, m
    double h13;         // H1/3 of the other formula, m
    double t;           // period, s
    double l;           // wavelength, m
    double beta;        // angle of incidence, degrees
};

// The direction and the steepness: |beta| over 90, the height the pressure is computed from over
// the breaking limit, the other formula's H1/3 over it. A period or wavelength of 0 or less is
// left to water_fault.
std::optional<Fault> steepness_fault(const Wave& w);

// One studied level's water, as levels (m, up +) and as the engine turns them into depths below
// datum (the superstructure bottom), so that the judgement is the calculation's to the last bit.
struct Water {
    double datum;       // the superstructure bottom level
    double tide;        // the still water level
    double seabed;      // the seabed level
    double wave_bed;    // the level the pressure acts down to (the mound top or the seabed)
    double mound_top;   // the mound top as typed (0: no mound)
    double hb;          // Goda: the ground at hb as a level (goda_hb::wave_table_level)
    int level_line;     // the line of the level d is measured to (mound top, else seabed), or 0
};

// The first fault of a height of 0 or less, no water, no water at hb, ground at hb over the
// mound (Goda), and a period or given wavelength of 0 or less.
std::optional<Fault> water_fault(const Wave& w, const Water& s);

}  // namespace sea_state
