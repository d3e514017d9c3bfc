// Self weight and buoyancy of block groups: the blocks' outlines cut into pieces, each piece
// weighed with its lever arms about the group's origin point.
#pragma once

#include "an_jy.h"
#include "brk_name.h"
#include "c_jijyu.h"
#include "j_bnkt.h"
#include "ring.h"
#include "snkk_skk.h"
#include "xy.h"

#include <span>
#include <vector>

// Fills cj (and the division lines jb) for group a of g. rings[i] is the outline of block i of
// tbl. Mode 0, the superstructure: a name missing from tbl is fatal, and JIJYU.DAT of the
// current folder may give the unit weights of the pieces. Mode 1, buoyancy: a missing name is
// passed over. Fatal for an empty table, an outline that does not decompose, more pieces than
// the record holds, and (mode 0) a superstructure without pieces.
void get_jijyu(xy& p, const an_jy& g, int a, const brk_name& tbl, std::span<const ring> rings, c_jijyu& cj,
               int mode, j_bnkt& jb);

// Appends the pieces of s to cj with unit weight gam, their sizes and lever arms about point
// no of p; cj.n becomes the count after them.
void set_whm(int no, const xy& p, double gam, const snkk_skk& s, c_jijyu& cj);

// The parts of the blocks of group j below the water level (given as the engine stores tide
// levels, a depth): their rings into fpxy and their table into sub, one entry per block with
// a submerged part, unit weight = in air minus submerged (the water displaced). The count of
// sub is 0 when the water lies at or below every vertex.
void get_furyoku(xy& p, std::span<const ring> rings, const an_jy& g, int j, const brk_name& tbl,
                 double tide_depth, std::vector<ring>& fpxy, brk_name& sub);
