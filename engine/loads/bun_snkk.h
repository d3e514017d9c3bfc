// Decomposition of a block outline into pieces: rectangles with horizontal and vertical sides
// and triangles, cut from the top of the ring downwards, one region per step.
//
// Rings are clockwise with the elevation upward (left side up, top edge left to right, right
// side down, bottom right to left). Every new point goes into xy through set_xy, so a point
// within 1e-6 of an existing one reuses it.
#pragma once

#include "ring.h"
#include "snkk_skk.h"
#include "xy.h"

// Decomposes the block ring into s (emptied first); the block ring is not changed. A ring given
// counter-clockwise is walked the other way round. Fatal when a step cuts nothing off the ring
// or the block needs more than kPieceRoom pieces.
void bun_snkk(xy& p, const ring& block, snkk_skk& s);

// One cutting step from the ring ws: appends the pieces of its top region to s and writes the
// remaining ring into out. w1, wi and wj are work rings.
void s_bun_snkk(xy& p, const ring& ws, ring& w1, ring& wi, ring& wj, snkk_skk& s, ring& out);

// The ring without its collinear vertices (and without a vertex that repeats its predecessor)
// into w1; returns the position in w1 of the start vertex: the highest (within 0.0001), of
// those the leftmost (within 0.0001), of those the last in ring order.
int get_pi(const xy& p, const ring& r, ring& w1);

// Side test of a step: may the slab at the level of the lower side end be cut (0), or a side
// triangle first (1; 2 or r.n: with a new corner between the side's ends). i1 and i2 are point
// indices of vertices of r; sw 0 tests the right side, otherwise the left; sw2 0 asks only
// whether the outline beside the side stays clear of it.
int snkk_trr(const xy& p, const ring& r, int i1, int i2, int sw, int sw2);

// out := ps, then pe and the vertices that follow it in src up to the one before ps (the
// vertices strictly between ps and pe are dropped). ps and pe are point indices.
void del_poi(int ps, int pe, const ring& src, ring& out);

// Adds (x, y) to p and writes into out that point followed by src from the vertex after the
// point index v round to v itself; returns the new point's index.
int ins_zhy(xy& p, const ring& src, ring& out, double x, double y, int v);

// Appends a triangle (p, q, r) with pm 1 when flag is 0, else 2; or a rectangle (p, q, r, t)
// given bottom-left, top-left, top-right, bottom-right. Fatal beyond kPieceRoom pieces.
void mov_snkk(snkk_skk& s, int p, int q, int r, int flag);
void mov_snkk2(snkk_skk& s, int p, int q, int r, int t);
