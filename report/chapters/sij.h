// The bearing-capacity chapter (list CW_nnSIJ.PDT, nn = ki_case_cnt + 9): per load case and pile
// row the soil layers of the skin friction, the ultimate and allowable axial capacity by the
// rules of the installation method (dasetsu_sw 1 driven, 2 inner excavation by the road-bridge
// rules, any other value by the fishing-port rules), the pile and curtain-plate weights and the
// verdict. The values come computed from KUIHAN.SIK; the chapter only sums and compares.
#pragma once

#include "rep_tables.h"

#include <filesystem>

void wr_sij(const Report& r, const std::filesystem::path& dir);
