// Chapter 02, the uplift on the superstructure under a wave trough: the formula page once, then
// per uplift pattern its heading, the intensity and the force table (list CW_02YAT.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes the list; the driver calls it only when there are uplift patterns.
void wr_yat(const Report& r, const std::filesystem::path& dir);
