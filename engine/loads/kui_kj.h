// The loads on the protruding part of the piles, case by case: a load table along the pile
// axis for each pile and one depth table per case. Only the front pile, which carries the
// curtain plate, is loaded; the rear pile's table stays empty. The loads come from the wave
// pressure of the case (or the given loads of GbKju.kj), from the dynamic water pressure and
// the plate's seismic inertia, and from the plate's weight.
#pragma once

#include "aid.h"
#include "dsiat.h"
#include "gyo_nami.h"
#include "kui_hai.h"
#include "per_case.h"
#include "sih.h"
#include "tskj.h"

#include <vector>

// The records the loads are taken from.
struct kj_loads {
    const per_case<aid>& ad;        // Goda records per wave case
    const per_case<gyo_nami>& gy;   // standing-wave crests and every Kuroda/Hiroi trough
    const per_case<sih>& si;        // breaking-wave crests
    const dsiat* ds;                // dynamic water pressure of the seismic level (null: none)
    const std::vector<tskj>& gb;    // load groups of GbKju.kj, one per stability case (gbkju_sw 1)
};

// Fills the pile table of pile p in case a, and for the front pile the depth table of the case,
// and sets their counts. Every depth table keeps an allocated entry at index n (its closing
// entry). Fatal when the wave record the case needs is missing.
void set_kui_kj(int a, int p, const kui_hai& hai, tskj& pile, tskj& depth, const kj_loads& src);
