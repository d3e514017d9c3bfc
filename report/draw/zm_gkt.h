// The fixed figure of the pile heads in the footing with the design sections of the punching
// checks and their dimension names (GKT_ZU.PZK), which the limit-state joint chapter places.
#pragma once

#include <filesystem>

void zm_gkt(const std::filesystem::path& dir);
