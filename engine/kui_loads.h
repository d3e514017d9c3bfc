// The loads on the protruding part of a pile for one load case: the pile table along the pile
// axis and, for the front pile, the same loads by depth. Only the front pile (the one carrying
// the curtain plate) is loaded; the rear pile's table stays empty.
#pragma once

#include "antei_rec.h"
#include "kui_hai.h"
#include "tskj.h"

#include <vector>

// Fills pile (the table of pile p in case a) and, for the front pile, depth (the case's table
// by depth) from the wave-pressure records, the given loads of GbKju.kj (gbkju, one group per
// stability case, used when gaibu.gbkju_sw is 1), or the dynamic water pressure, and appends
// the curtain-plate weight where the case carries it.
void set_kui_loads(int a, int p, const kui_hai& hai, const antei_rec& an, const std::vector<tskj>& gbkju,
                   tskj& pile, tskj& depth);
