// p_kuihan: the result file KUIHAN.SIK (pile analysis and pile checks of the stability cases),
// followed by CWALL2.SIK.
#pragma once

#include "files.h"
#include "ka_case.h"
#include "kui_f.h"
#include "kui_hai.h"
#include "kui_kiso.h"
#include "p_ki_case.h"
#include "pile.h"

#include <vector>

// Writes KUIHAN.SIK to f (the gaibu block first) and closes it, then writes cwall2.sik. kc, pk,
// kiso and kf hold the stability cases (kc.cnt of them); out the member design's records.
void p_kuihan(TextWriter& f, const kui_hai& hai, const ka_case& kc, const std::vector<kui_kiso>& kiso,
              const nkr_out& out, const p_ki_case& pk, const std::vector<kui_f>& kf, const star_tbl& st);
