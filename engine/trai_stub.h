// The equilibrium table of every load case (its routine is still to come; a stand-in below).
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

// Fills trai[i] and kf[i] of every case i < case_cnt (both allocated zero-filled by the caller).
void set_trai_t(const xy& pts, const c_jijyu& jijyu, const per_tide<c_jijyu>& fu_jijyu,
                const per_tide<yoatsu>& uy, const sonota& so, per_case<kajyu>& kaj, const dsiat& ds,
                std::vector<trai_t>& trai, std::vector<kui_f>& kf);
