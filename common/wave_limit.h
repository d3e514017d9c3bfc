// The steepest wave any sea holds. The front end's input checks and the engine's reader both
// hold a design wave to it, by this one formula, so that they refuse the same waves to the last
// bit and a wave the front end lets through is never refused by the engine.
#pragma once

// The height of the steepest wave on a wavelength: a steepness H / L of 0.142, the breaking limit
// in deep water (in shallower water the limit is lower still). The wavelength is the one given,
// else the deep-water one of the period, g T^2 / 2 pi (g 9.8 m/s2, as the wavelength search).
double steepest_wave_height(bool length_given, double period, double length);
