// Cohesion along a layer and the N value a cohesive layer stands for.
#include "gaibu.h"
#include "pile.h"
#include "winmain.h"

double n_lin(double c0, double k, double depth) { return c0 + k * (depth + gaibu.coh_ref); }

double n_coh(double c) {
    if (gaibu.qu_div < 0.001) err_exitf("(ERROR) qu=N/X の分母値が0.0のため粘着力からＮ値が計算できません。");
    return 0.001 * gaibu.qu_div * 2.0 * c;
}
