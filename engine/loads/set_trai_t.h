// The equilibrium table of every load case: the forces on the superstructure per metre of
// breakwater with their moments about the origin point of the outline, and their totals per
// metre and per pile spacing (kui_f), which become the case loads of the pile foundation.
#pragma once

#include "c_jijyu.h"
#include "dsiat.h"
#include "kajyu.h"
#include "kui_f.h"
#include "per_case.h"
#include "set_antei.h"
#include "sonota.h"
#include "trai_t.h"
#include "xy.h"
#include "yoatsu.h"

#include <vector>

// Allocates one zero-filled table and kui_f record per load case (case_cnt of them); a refusal
// of memory is fatal naming the record and the case.
void mal_trai_t(std::vector<trai_t>& tt, std::vector<kui_f>& kf);

// Fills tt and kf of every case 0 .. case_cnt - 1 (both allocated for case_cnt cases):
// stability cases from the superstructure's weight w, the buoyancy fb and uplift uy of the
// case's tide level (null where none), the other forces so, the wave pressure kaj of the case
// and the dynamic water pressure ds; pile-design cases by the kind of their kj_ptn row. For a
// wave case with wave pressure, its total force and moment also go to kaj[i].sum[0] and sum[2].
void set_trai_t(const xy& pts, const c_jijyu& w, const per_tide<c_jijyu>& fb, const per_tide<yoatsu>& uy,
                const sonota& so, per_case<kajyu>& kaj, const dsiat& ds, std::vector<trai_t>& tt,
                std::vector<kui_f>& kf);
