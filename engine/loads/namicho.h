// Wavelength of a wave of period T in water of depth h by the linear dispersion relation
// L = (g T^2 / 2 pi) tanh(2 pi h / L), with g 9.8, 2 pi 6.2832 and pi 3.1416.
#pragma once

// Residual L - tanh(6.2832 h / L) 9.8 T^2 / 2 / 3.1416 of the relation at a trial length L.
double namicho_f(double t, double h, double l);

// The wavelength (m, rounded to 3 decimals) for period t (s) and depth h (m). Both must be
// positive: fatal otherwise (the input reader refuses such waves before).
double get_namicho(double t, double h);
