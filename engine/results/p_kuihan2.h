// p_kuihan2: the result file KUIHAN2.SIK, the stress check of every pile section per stability
// case. It has no gaibu head block.
#pragma once

#include "kui_dan.h"

#include <array>
#include <vector>

// Per stability case and pile, the beta of each layer of that case's layer model. The section
// table keeps the layer model of one case only; the driver keeps every case's betas here so that
// each case prints its own.
using dan_beta_t = std::vector<std::array<std::vector<double>, 2>>;

// Writes kuihan2.sik from the section tables of the two piles (the case count is that of the
// front pile's table) for pile_cnt piles. Fatal naming the file when it cannot be created.
void p_kuihan2(const kui_dan (&dan)[2], int pile_cnt, const dan_beta_t& beta);
