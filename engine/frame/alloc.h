// Allocators of the engine's work records. Each sizes the record's arrays for n entries (room as
// stated per allocator), clears them and the record's counters, and ends the run with the
// record's own message when the memory is not available.
#pragma once

#include "ka_case.h"
#include "kajyu.h"
#include "kt_twm.h"
#include "kui_elm.h"
#include "ring.h"
#include "tskj.h"
#include "tstb_elm.h"
#include "xy.h"

#include <vector>

// Index ring with room for n indices, all 0; r.n = 0. Returns the index array.
std::vector<int>& mal_poi(ring& r, int n);

// Point list with room for n points, all 0; p.n = 0.
void mal_zhy(xy& p, int n);

// Load table with room for n + 5 entries, all 0, for n >= 1; nothing at all for n < 1. The
// count t.n is the caller's. The x and q block is held to the clearing limit of zero_clr, so
// more than 2026 entries end the run.
void mal_tskj(tskj& t, int n);

// Case table for n cases: the nine double arrays and the case-index array zeroed, no pile-head
// results yet (null); c.cnt = 0.
ka_case& mlkacase(ka_case& c, int n);

// Pressure record with room for n segments (n - 1 segments and the totals), all 0; type, n and
// the six totals 0.
kajyu& mlkajyu(kajyu& k, int n);

// Layer model with room for n layers, all 0; counts and lengths 0.
void mlkuielm(kui_elm& e, int n);

// Deflection work record: poi n ints, x n + 2 doubles, hen 3n + 6 doubles (zeroed here too).
void mlkttwm(kt_twm& t, int n);

// Element table of a protruding part: N = m + (length truncated) + 1; room for N + 1 elements.
// Returns N.
int mltstbel(tstb_elm& t, int m, double length);
