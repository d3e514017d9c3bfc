// The pile-design load cases of the limit-state method and the per-case tables the pile
// analysis reads: the kj_ptn rows and their links to stability cases, the seismic and crest
// flags of p_ki_case, the case resultants of ka_case, the subgrade doubling flag of a case and
// the two values the pile-group stiffness needs.
#pragma once

#include "ka_case.h"
#include "kui_f.h"
#include "kui_hai.h"
#include "p_ki_case.h"
#include "sonota.h"

#include <vector>

// Appends the pile-design case rows (only when gaibu.sekkei_sw is 1) after the antei_cnt
// stability cases: gaibu.kj_ptn[0 .. ptn_cnt - 1], and case_cnt grows by ptn_cnt. Each row is
// linked to the stability case whose loads and water level it takes. Expects nami_cnt,
// antei_cnt, case_cnt, case_kind and case_tide of the stability cases to be set. Fatal when
// the rows would not fit the table or the case tables.
void set_kj_ptn(const sonota& so);

// Seismic and crest flags of every case 0 .. case_cnt - 1; pk.cnt = case_cnt.
void set_p_ki_case(p_ki_case& pk);

// Allocates kc for case_cnt cases and fills the resultants per pile row of every case from its
// kui_f record (values per pile spacing); kc.cnt = case_cnt. The pile-head results stay empty.
void set_ka_case(ka_case& kc, const std::vector<kui_f>& kf, const kui_hai& hai);

// The subgrade doubling flag of case a (gaibu.nibai_sw, the same for both piles): a stability
// case doubles when it is seismic or an uplifted trough; a pile-design case when its row is
// seismic.
int nibai_of_case(const p_ki_case& pk, int a);

// Front-pile length that the pile-group stiffness uses: the effective height for push-in plus
// the head embedment, m.
double kui_len_sum(const kui_hai& hai);

// Young's modulus of the superstructure concrete, kN/m2, from its design strength fck (N/mm2),
// linear between the table points 18 .. 80; 2.2e7 below 18 and 3.8e7 from 80 up.
double ec_sup(double fck);
