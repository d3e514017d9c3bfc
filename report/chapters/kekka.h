// The results summary CW_KEKKA.DAT that the front end shows in its result window: per
// pile-analysis case the stress check and the bearing capacity of each pile and the
// horizontal displacement of the pile heads.
#pragma once

#include "rep_tables.h"

#include <filesystem>

// The acting axial force F and the ratio R = Ru / acting force of one pile's bearing check.
struct BearingRatio {
    double f = 0, r = 0;
};
BearingRatio bearing_ratio(const Bearing& b, int dasetsu_sw, int cwwt_sw);

void wr_kekka(const Report& r, const std::filesystem::path& dir);
