// Chapter 05, the weight of the curtain wall: the cross-section area by dimension type with the
// dimensioned drawing ZM_TZNS.PZK, the weight above and below the water at each tide level, and
// the seismic horizontal force when there are seismic cases (list CW_05TZN.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes the list and the drawing; sets r.zm_area to the drawing's scale. The area and the
// horizontal force are those of the first curtain-wall weight record (the reader refuses a
// file without one).
void wr_tzn(Report& r, const std::filesystem::path& dir);
