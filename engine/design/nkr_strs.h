// The stress checks of the member design, per stability case: the pile body at the maximum
// moment and below the wall-thickness change, and every section of the section tables down to
// the tip, the severest check of a pile standing in the record at the maximum; and the
// helpers the rest of the member design shares with them.
#pragma once

#include "pile.h"

// The case has the larger allowances: seismic, or a trough case at a tide level whose uplift
// is considered.
bool increased_of(const p_ki_case& pk, int c);

// The pile-head results of case c; fatal when the pile analysis left none.
const vhm& vhm_of(const ka_case& kc, int c);

// Fills out.strs[c] and out.strsr[c] (allocated by the caller), the buckling lengths and
// slendernesses of both section tables and the checks of case c in them.
void nkr_strs(int c, const p_ki_case& pk, std::vector<kui_kiso>& kiso, const kui_hai& hai, ka_case& kc,
              nkr_out& out, kui_dan (&dan)[2]);
