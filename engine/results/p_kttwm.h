// p_kttwm: one record of the deflection scratch file katamo.dat, written by the first pass of
// the pile analysis per case and pile and read back in the same order by the second pass.
#pragma once

#include "files.h"
#include "kt_twm.h"

// Appends the record of one pile: its three head results (in the order given), the element and
// station counts, the six frame values, the stations and the 9 n solution values. The second
// pass continues with the values as printed ("%f" six decimals, "%e" seven digits).
void p_kttwm(TextWriter& f, const double (&frm)[6], double r1, double r2, double r3, const kt_twm& t);
