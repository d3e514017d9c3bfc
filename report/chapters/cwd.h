// The curtain-wall chapter CW_nnCWD.PDT (n = case count + 12): the allowable-stress page of
// the governing case (wr_cwd_allow), or the limit-state checks (wr_cwd_limit): design
// conditions, design forces, ultimate and serviceability checks, chloride, and the fatigue
// checks from the two binary check files CW_SIYOU.SIK and CW_HIROU.SIK (read before the list is
// created, so that a missing or malformed file leaves no half-written list).
#pragma once

#include "rep_tables.h"

#include <filesystem>

void wr_cwd_allow(const Report& r, const std::filesystem::path& dir);
void wr_cwd_limit(const Report& r, const std::filesystem::path& dir);

// A count of cycles as mantissa x 10^exponent: the exponent is log10(n) truncated, the mantissa
// n / 10^exponent, renormalised when three decimals would round it to 10.000; a count of 0 or
// below is 0 x 10^0.
struct CycleCount {
    double mantissa = 0;
    int exponent = 0;
};
CycleCount cycle_count(double n);
