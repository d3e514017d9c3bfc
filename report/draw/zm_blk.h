// Pieces of the superstructure drawings: the wall-weight drawing ZM_BLKV.PZK, the buoyancy
// drawings ZM_FRKV%1d.PZK and the pile-layout drawings. All of them use the drawing area in the
// origin form (X = x0 + trunc((x - xmin)·s), Y = y0 - trunc((y - ymin)·s)); a superstructure is
// scaled to fit 2500 units wide and 1000 high, centred in a width of 3500, its top at y 300.
//
// Order of use: zm_blk_extent(c, a, 0, 0), zm_blk_scale(a, 0), the name and height lines
// (height zm_blk_height(a)), then zm_blk_outline and, for the weight drawing, zm_blk_divline and
// zm_blk_divnum with the divisions of c.blk. The buoyancy drawings keep the scale: extent mode 1
// and scale mode 1.
//
// When the scale cannot be formed (the outline has no width or no height, or there is no
// outline) s is 0: the origin and the height are still set, the pieces that draw write nothing.
#pragma once

#include "pzk.h"
#include "rep_tables.h"

// Resets the extents of a and widens them by every outline point of c (sup_x, sup_y). In mode 1
// the y extent is widened by the water level of c.frk[k] too (k must name a record).
void zm_blk_extent(const CwallTables& c, ZmArea& a, int mode, int k);

// Mode 0 chooses the scale, s = min(2500/w, 1000/h) with w and h the extents of a, or 0 when
// either is not above 0; any other mode keeps a.s. Every mode sets the origin:
// x0 = (3500 - trunc(w·s))/2, y0 = trunc(h·s) + 300.
void zm_blk_scale(ZmArea& a, int mode);

// The height of the drawing in text lines: (trunc((ymax - ymin)·s) + 600)/100.
int zm_blk_height(const ZmArea& a);

// The closed outline: a solid line (type 0, pen 2) from each outline point to the next, the
// last back to the first.
void zm_blk_outline(Pzk& f, const CwallTables& c, const ZmArea& a);

// The division lines of w (w.ndiv of them), each a broken line (type 1, pen 2) from its start
// to its end point.
void zm_blk_divline(Pzk& f, const WeightRec& w, const ZmArea& a);

// The numbers 1, 2, ... of the divisions of w, text size 50, each one text record and its line,
// centred on the division's lever arms. The arms are measured from outline point 0 of c, so the
// centre is X = x0 + trunc((x of point 0 - xmin + arm x)·s), Y = y0 - trunc((y of point 0 -
// ymin + arm y)·s); the text of n characters stands at (X - ((n·50)/2)/2, Y + 25).
void zm_blk_divnum(Pzk& f, const CwallTables& c, const WeightRec& w, const ZmArea& a);
