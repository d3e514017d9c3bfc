// Cohesion along a layer and the N value a cohesive layer stands for.
#include "cal_items.h"
#include "gaibu.h"
#include "pile.h"
#include "winmain.h"

double n_lin(double c0, double k, double depth) { return c0 + k * (depth + gaibu.coh_ref); }

double n_coh(double c) {
    if (gaibu.qu_div < 0.001)
        refuse_item(cal_items.qu_div, "粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、"
                                      "粘着力からＮ値が計算できません");
    return 0.001 * gaibu.qu_div * 2.0 * c;
}
