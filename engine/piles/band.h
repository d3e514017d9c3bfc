// The banded solver of the protruding-pile frame: band storage, clearing, assembly of the 6 x 6
// element matrices and the elimination without pivoting.
//
// A band matrix of order n with half bandwidths ml (below) and mu (above) is stored as n rows of
// ml + mu + 1 doubles; entry (i, j) with i - ml <= j <= i + mu sits at i (ml + mu) + ml + j.
// Right-hand sides are nrhs vectors of n doubles one after another.
#pragma once

#include <span>

// 1 when (i, j) lies outside the band (idx untouched), else 0 with idx its storage index.
// n is not used; it is kept so that the call reads like the others.
int band_idx(int n, int ml, int mu, int i, int j, int& idx);

// Sets the n (ml + mu + 1) band entries of a and the n nrhs entries of b to 0.
void band_clr(int n, int nrhs, int ml, int mu, std::span<double> a, std::span<double> b);

// Solves a x = b for the nrhs right-hand sides of b by elimination without pivoting after row
// equilibration; the solutions replace b, a is overwritten. Meant for symmetric positive
// definite matrices. Returns 0, or -1 when a pivot is not larger than 10^-t times its row's
// diagonal before the elimination (so a zero or negative pivot too), is not a number, or a row
// is zero throughout.
int dlneq5(int n, int nrhs, std::span<double> a, std::span<double> b, int ml, int mu, int t);

// A pivot of the frame below 10^-13 of its diagonal means a node with (almost) no stiffness: the
// frame's elements differ in stiffness by 10^9 at most (1 mm beside 1 m), and rounding leaves a
// node with none at about 10^-16 of its diagonal.
constexpr int kFramePivotDigits = 13;

// Adds the m element matrices em (6 x 6 each, row-major, 36 per element) into the cleared band
// matrix a of order 3 m (half bandwidths 5 and 5) and solves for the three right-hand sides of
// b. The last element adds only its upper-left 3 x 3 block: its lower node is not part of the
// system. Returns what dlneq5 returns with t = kFramePivotDigits.
int band_solve(int m, std::span<const double> em, std::span<double> a, std::span<double> b);
