// GbKju.kj: the optional file of given loads on the front pile, one load group per stability
// case (the wave cases, then the seismic cases), each a list of linearly varying loads between
// two elevations, and a final elevation that ends the loaded range. When the file is in the
// working folder the piles take these loads in place of the computed wave pressure.
#pragma once

#include "tskj.h"

#include <vector>

// Reads GbKju.kj from the working folder when it is there: gaibu.gbkju_sw = 1, the groups into
// grp (kind 0; x the two elevations, m; q the two intensities, kN/m2) and the final level as a
// depth into gaibu.gbkju_lv. Without the file gbkju_sw = 0 and grp is empty.
// Data lines are those not starting with "$"; only the first word of each counts, and "-"
// reads as 0. A group count below n_cases, a count of groups or of a group's loads that the
// lines after it do not fill where another would (at the count's line), a missing or blank line,
// a data line after the final level, a real outside the calculation input's number rule, a line
// (a comment too) that breaks the text rule, and an entry of that name that is no regular
// readable file are fatal, naming the file.
void inp_gbkju(std::vector<tskj>& grp, int n_cases);
