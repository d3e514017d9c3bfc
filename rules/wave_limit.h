// The steepest wave any sea holds. The front end's input checks and the engine's reader both
// hold a design wave to it, by this one formula, so that they refuse the same waves to the last
// bit and a wave the front end lets through is never refused by the engine.
#pragma once

// The height of the steepest wave on a wavelength: a steepness H / L of 0.142, the breaking limit
// in deep water (in shallower water the limit is lower still). The wavelength is the one given,
// else the deep-water one of the period, g T^2 / 2 pi, with the g and pi of the engine's
// wavelength search (9.8 m/s2, 3.1416), so that the limit is the one of the wave it computes.
double steepest_wave_height(bool length_given, double period, double length);

// The height of the wave the pressure is computed from: Goda's formula takes a height typed as
// not affected by breaking as H1/3 and forms Hmax = 1.8 H1/3 from it at every depth; a height
// affected by breaking, and any height of the other formula, is used as typed.
double wave_height_used(bool goda, bool breaking_affected, double typed);

// The largest angle of incidence a wave can have against the wall (degrees): beyond it the wave
// moves away from the wall.
constexpr double kMaxIncidentAngle = 90.0;
