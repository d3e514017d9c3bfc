// inp_gaib: the calculation input reader. Reads TZN_WIN.CAL from the current folder, checks it,
// turns levels into depths, builds the wave and seismic load cases, fills gaibu and the input
// records, creates the empty trace file chwrite and reads the optional PROGSW.DAT.
#pragma once

#include "brk_name.h"
#include "dositu.h"
#include "kui_hai.h"
#include "ring.h"
#include "sonota.h"
#include "xy.h"

// Reads the whole input; returns only when it was accepted (every refusal is fatal, naming the
// file and the item). The records are cleared first.
void inp_gaib(sonota& so, ring& pxy, xy& pts, brk_name& brk, dositu (&soil)[2], kui_hai& hai);

// The six input records together, as the driver holds them for the run.
struct inp_rec {
    sonota so{};
    ring pxy{};
    xy pts{};
    brk_name brk{};
    dositu soil[2]{};
    kui_hai hai{};
};

void inp_gaib(inp_rec& r);

// Moves point i of the first n points of pts to index (n + i - a) mod n, so point a becomes 0.
void rot_poly(int n, int a, xy& pts);

// Derived dimensions of a curtain plate of type 1 from b (cw_dim[2]) and the slope n
// (cw_dim[3]): d into cw_dim[3], e = b / n into cw_dim[4]. Fatal when n is 0.
void kei_cw_sun(double (&cw_dim)[7]);
