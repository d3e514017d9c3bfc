// The readers of the engine's result files into the report tables. Each opens its file in dir,
// reads it whole and fills its part of the report; a missing file, a file that ends early or a
// count a table cannot hold ends the run with a message naming the file (exit code 1).
#pragma once

#include "rep_tables.h"

#include <filesystem>

void rd_cwall(Report& r, const std::filesystem::path& dir);     // CWALL.SIK, first of all
void rd_kuihan(Report& r, const std::filesystem::path& dir);    // KUIHAN.SIK, after CWALL.SIK
void rd_kuihan2(Report& r, const std::filesystem::path& dir);   // KUIHAN2.SIK, after KUIHAN.SIK
void rd_cwall2(Report& r, const std::filesystem::path& dir);    // CWALL2.SIK, after CWALL.SIK

// Joins consecutive sections of equal area of one pile row into one (kept by rd_kuihan2; open
// for its tests): lengths add, and per case the section record with the larger moment stands.
void merge_sections(PileSections& k, int cases);
