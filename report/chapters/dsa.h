// Chapter 03, the dynamic water pressure in an earthquake at the seismic tide level: the
// formulas, the resultant on the superstructure (or the page saying none acts), the pressure at
// the superstructure bottom and the curtain-plate bottom where one acts, and the two pressure
// drawings (list CW_03DSA.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes the list and the drawings ZM_DSAJ0.PZK (harbour-outside) and ZM_DSAJ1.PZK
// (harbour-inside); the driver calls it only when there are seismic cases.
void wr_dsa(Report& r, const std::filesystem::path& dir);
