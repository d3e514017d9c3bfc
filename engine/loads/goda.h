// Wave pressure by the Goda formula (wave formula 1): the crest and trough routines of a wave
// case. Each creates the case's aid and kajyu records and sets gaibu.cw_p of the case.
#pragma once

#include "aid.h"
#include "kajyu.h"
#include "per_case.h"

// Crest of case i. Makes case_kind[i] 3 when the wave of its level is affected by breaking.
// cw_p[i] is at least the largest pressure of the profile on the plate (raise_plate_p).
void set_hats(int i, per_case<aid>& a, per_case<kajyu>& k);

// Trough of case i; case_kind[i] stays 2; cw_p[i] the full trough pressure.
void set_thats(int i, per_case<aid>& a, per_case<kajyu>& k);
