// The limit on a layer value that the bearing routines apply before they use it for friction.
#include "bearing.h"
#include "gaibu.h"

#include <algorithm>

void lim_n(int i, double v[]) {
    if (gaibu.kijun_sw != 1 && gaibu.dasetsu_sw == 3)
        v[i] = std::clamp(v[i], 0.5, 4.0);
    else
        v[i] = std::min(v[i], 100.0);
}
