// Rounding of a value to a whole multiple of a unit, for printed and drawn report values that
// must agree with what a reader of the report computes by hand; and to decimals as the
// calculation rounds, for the front end's checks that judge as the calculation does.
#pragma once

// Rounds value to a multiple of unit (unit > 0) on its magnitude; the sign is put back after.
//  mode 9: value unchanged;
//  mode 0: nearest, a quotient within 0.4999..0.5001 of a half goes to the even neighbour;
//  mode 1: down (toward zero), mode 2: up (away from zero), each with a tolerance of 0.001 unit;
//  mode 3: half to even on the first decimal of the quotient, half up when it has more digits;
//  any other mode: half to even on the first decimal only.
// A value / unit that is not finite (a unit of 0, an overflow) returns value unchanged.
double rnd_unit(double value, double unit, int mode);

// A real number truncated toward zero to an int, as drawings convert every coordinate they
// compute. Never undefined: NaN gives 0, and a value beyond +-1e9 gives +-1e9, which lies far
// outside any page yet leaves room to add offsets without overflowing an int.
int trunc_i(double value);

// x rounded to n decimals. The magnitude is rounded and the sign put back (so a tiny negative
// value gives -0.0). A fraction strictly between 0.4999 and 0.5001 of the last place counts as a
// half and goes to the even neighbour (2.50009 -> 2, 12.5 -> 12); otherwise to the nearest.
// A bias of one unit in the sixteenth significant digit absorbs binary representation error.
double rnd_dec(double x, int n);

// x to the integer power n by repeated squaring; 1 / x^|n| for negative n; 1.0 for n = 0.
double ipow(double x, int n);
