// p_cwall2: the result file CWALL2.SIK, the pile-head joint check and the curtain-plate design
// of the stability cases, by the design method of the run.
#pragma once

#include "cw_kg.h"
#include "cw_kisnk.h"
#include "gkui_t.h"
#include "ka_case.h"
#include "kui_hai.h"
#include "kui_tou.h"

#include <array>
#include <vector>

// Writes cwall2.sik: the gaibu head block, the two pile lines, then the allowable-stress blocks
// (tou per case and pile, kisnk) or the limit-state blocks (gkui per block and pile, kg).
// Fatal "ファイル[cwall2.sik]がオープンできません" when it cannot be created.
void p_cwall2(const kui_hai& hai, const ka_case& kc, const std::vector<std::array<kui_tou, 2>>& tou,
              const cw_kisnk& kisnk, const gkui_t (&gkui)[2][2], const cw_kg& kg);
