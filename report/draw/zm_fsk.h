// The corrosion-rate drawing ZM_FSK.PZK of the pile chapter: the cross-section with full-length
// piles, the tide levels, the soil boundaries and the pile table, between the corrosion ranges of
// the front pile (left) and of the rear pile (right).
#pragma once

#include "rep_tables.h"

#include <filesystem>

// Writes ZM_FSK.PZK into dir, setting the report's drawing area and column layout.
void zm_fsk(Report& r, const std::filesystem::path& dir);
