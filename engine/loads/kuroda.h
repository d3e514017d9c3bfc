// Wave pressure by the Kuroda/Hiroi method (wave formula 2): standing-wave crest (Sainflou with
// a constant zone), breaking-wave crest (Hiroi) and the trough of either. Each creates the
// case's formula record and its kajyu record and sets gaibu.cw_p of the case.
#pragma once

#include "gyo_nami.h"
#include "kajyu.h"
#include "per_case.h"
#include "sih.h"

// Standing wave when the mound top lies deeper below still water than twice H1/3:
// (mound_d - tide_lv[t]) / 2 > nami_h13[t]. The stability driver and sg_thats use this test.
bool kuroda_standing(int t);

// Standing-wave crest of case i.
void sg_hats(int i, per_case<gyo_nami>& g, per_case<kajyu>& k);

// Breaking-wave crest of case i (the caller has made case_kind[i] 3).
void set_sih(int i, per_case<sih>& s, per_case<kajyu>& k);

// Trough of case i, standing or breaking by the depth test; a breaking trough makes
// case_kind[i] 4.
void sg_thats(int i, per_case<gyo_nami>& g, per_case<kajyu>& k);

// The trough's lower line of tide level t, through pressure p1 at depth dd (D') and p2 at the
// water depth h, at depth s, rounded to 3 decimals. Equal pressures give the constant line
// whatever the depths, so a D' equal to h takes the value of the cases either side. A line
// that changes over no depth has no value: refused naming the tide level and its wave height.
double trough_line(int t, double dd, double p1, double h, double p2, double s);
