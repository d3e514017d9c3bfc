// comb_sort: gaps shrink by 1.3 (9 and 10 jump to 11, which sorts faster), ending with plain
// bubble passes at gap 1 until one pass swaps nothing.
#include "comb_sort.h"

#include "numeric.h"

#include <utility>

void comb_sort(const double* keys, int* order, int count) {
    int gap = count;
    int swaps;
    do {
        gap = dbl_int(gap / 1.3, "並べ替え", 0);
        if (gap == 0) gap = 1;
        if (gap == 9 || gap == 10) gap = 11;
        swaps = 0;
        for (int i = 0; i + gap < count; ++i) {
            if (keys[order[i]] > keys[order[i + gap]]) {
                std::swap(order[i], order[i + gap]);
                ++swaps;
            }
        }
    } while (swaps != 0 || gap > 1);
}
