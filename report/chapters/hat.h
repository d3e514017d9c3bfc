// Chapter 01, the wave pressures: per wave case its heading, the wavelength and design wave
// height pages, the pages of the formula the engine used, the resultant on the superstructure
// and the wave-pressure drawing (list CW_01HAT.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes the list; the standing- and breaking-wave cases keep d recomputed from the mound level.
void wr_hat(Report& r, const std::filesystem::path& dir);
