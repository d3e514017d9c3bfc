// set_antei: every load of the stability cases that does not depend on the piles: wave
// pressure of each wave case, dynamic water pressure of the seismic cases, self weight of the
// superstructure, its buoyancy and the uplift at each tide level, the curtain-plate weight; and
// the number of stability cases.
#pragma once

#include "aid.h"
#include "an_jy.h"
#include "brk_name.h"
#include "c_jijyu.h"
#include "dsiat.h"
#include "gaibu.h"
#include "gyo_nami.h"
#include "j_bnkt.h"
#include "kajyu.h"
#include "kui_hai.h"
#include "per_case.h"
#include "ring.h"
#include "sih.h"
#include "xy.h"
#include "yoatsu.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

// One record per tide level (0 H.H.W.L, 1 H.W.L, 2 L.W.L, 3 arbitrary); null where none.
template <class T>
using per_tide = std::array<std::unique_ptr<T>, kTideRoom>;

// Runs once per engine run, after the input reader. The records of the wave cases go into the
// per-case arrays (aid for Goda, gyo_nami and sih for Kuroda/Hiroi, kajyu for both); jijyu is
// the superstructure's self weight with its division lines bnkt; f_jijyu and f_bnkt the
// buoyancy and its division lines per tide level; f_brk and fpxy the table and rings of the
// submerged parts (reused for every case); uy the uplift per tide level. pxy holds the ring of
// each block of brk (the one block "a"); hai gives the front pile's diameter for the plate.
void set_antei(per_case<aid>& aid, per_case<gyo_nami>& gyo, per_case<sih>& sih, xy& pts,
               std::unique_ptr<dsiat>& dsi, std::unique_ptr<an_jy>& anjy, std::unique_ptr<c_jijyu>& jijyu,
               j_bnkt& bnkt, std::span<const ring> pxy, const brk_name& brk, std::unique_ptr<brk_name>& f_brk,
               std::vector<ring>& fpxy, per_tide<yoatsu>& uy, const kui_hai& hai, per_case<kajyu>& kaj,
               per_tide<c_jijyu>& f_jijyu, per_tide<j_bnkt>& f_bnkt);
