// Chapter 06, the summary of the external forces: per load case the forces on the
// superstructure with their totals per 1 m and per the design width, the curtain wall's
// weights at the case's tide level, the horizontal force note and the case's pressure drawing
// (list CW_06GAI.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes the list and one drawing per case: ZM_HATC<i>.PZK for wave case i, ZM_DSAC<s>.PZK for
// the s-th seismic case (0 harbour-outside, 1 harbour-inside; the reader allows two).
void wr_gai(Report& r, const std::filesystem::path& dir);
