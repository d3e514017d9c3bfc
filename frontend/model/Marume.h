// Rounding to a multiple of a unit, as the conversion of old project files and the drawings use it.
#pragma once

namespace qpx::Marume {

// x rounded to a multiple of unit.
//  mode 0: nearest; a fraction within (0.4999, 0.5001) of a unit counts as an exact half and
//          goes to the even neighbour; otherwise a tiny addend fifteen decades below the value
//          absorbs representation error. Symmetric about 0.
//  mode 1: down (a value within 0.001 below the next multiple counts as it);
//  mode 2: up (a value within 0.001 above a multiple stays at it);
//  mode 3, 4: by the first decimal digit, a 5 going to the even neighbour;
//  mode 9: x unchanged; any other mode gives 0.
// A unit of 0 returns x unchanged (nothing to round to). 64-bit arithmetic throughout, so large
// values do not overflow.
double RoundTo(double x, double unit, int mode);

// a - floor(a / b) * b; 0 when b is 0.
double ModDouble(double a, double b);

// Base-10 logarithm; 0 for x <= 0.
double Log10(double x);

}  // namespace qpx::Marume
