// Comb sort of an index array by the keys it points at.
#pragma once

// Reorders order[0..count-1] so that keys[order[i]] ascend; equal keys keep no particular order.
void comb_sort(const double* keys, int* order, int count);
