// gj_inv: the in-place inverse of a small dense matrix (the 2 x 2 pile-head matrices and the
// 3 x 3 pile-group matrix).
#pragma once

#include <span>

// Inverts the n x n row-major matrix a in place by Gauss-Jordan elimination with full pivoting
// after row equilibration. scale (n doubles), row and col (n ints each) are work arrays.
// Returns 0 when a holds the inverse of the matrix passed in, 1 when a pivot of the equilibrated
// matrix fell below 10^-t (or was not a number, or a row was zero); a is then left partly
// transformed and must not be used.
int gj_inv(int n, std::span<double> a, std::span<double> scale, std::span<int> row, std::span<int> col, int t);
