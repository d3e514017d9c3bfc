// Creation of the load records of the wave and seismic cases, the filling of a kajyu record
// segment by segment, and the guard of the formulas' denominators.
#pragma once

#include "cp932.h"
#include "kajyu.h"
#include "per_case.h"
#include "winmain.h"

#include <memory>
#include <string>
#include <new>

struct hap_profile;

// A cleared record of type T; a refusal of memory ends the run with the record's message.
template <class T>
std::unique_ptr<T> new_rec(const char* utf8_message) {
    try {
        return std::make_unique<T>();
    } catch (const std::bad_alloc&) {
        err_exit(sj(utf8_message));
    }
}

// The cleared kajyu record of case i with room for `room` segments (totals included).
kajyu& new_kajyu(per_case<kajyu>& k, int i, int room, const char* utf8_message);

// Segment j of the record: from (za, pa) at the upper end to (zb, pb) at the lower end
// (heights above the superstructure bottom, m; pressures kN/m2).
void put_seg(kajyu& k, int j, double za, double pa, double zb, double pb);

// Cuts segments 0 to n - 1 to the superstructure face (bottom to top: what a row puts outside
// the face, or with a negative length, is no load on it), then sets the segment count and, for
// a count above 0, the forces, arms, moments and totals (sum_hats).
void fin_kajyu(kajyu& k, int n);

// Raises the curtain-plate pressure cw_p of wave case i to the largest pressure of the case's
// whole profile (heights above the superstructure bottom, pressures as magnitudes) that acts on
// the plate from the superstructure bottom down to the plate bottom, by the same cut as the
// limit-state plate pressures; a larger value already set stays, a profile that does not reach
// the plate adds nothing.
void raise_plate_p(int i, const hap_profile& whole);

// The straight line through (x1, y1) and (x2, y2) at x, rounded to 3 decimals; fatal as
// lin_intp when the two abscissae coincide.
double r3_line(double x1, double y1, double x2, double y2, double x);

// A denominator of a wave or seismic formula that the input made zero or negative: ends the run
// naming the input item that made it (item, UTF-8, and its TZN_WIN.CAL line) and then the
// quantity (what: UTF-8) rather than letting inf or NaN into the records. An empty item: the
// quantity alone, for a value no input item alone decides.
void chk_den(double v, const char* what, const std::string& item = "", int line = 0);
