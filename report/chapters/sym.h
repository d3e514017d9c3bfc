// The negative-skin-friction chapter (list CW_nnSYM.PDT, nn = ki_case_cnt + 10), written only
// when the calculation checked negative skin friction on either pile: the method page, then per
// pile row the layers of the friction zone, the bearing layer, Rnf,max, the tip resistance Rp and
// the stability check. The rows are those KUIHAN.SIK holds; the chapter only compares.
#pragma once

#include "rep_tables.h"

#include <filesystem>

void wr_sym(const Report& r, const std::filesystem::path& dir);

// The three shaft terms of Rnf,max of a pile row: the sandy and the cohesive sums of its layers
// that are no slip layers, and Στi・Li of its slip layers (kN/m). Without slip layers the sums
// are the table's two and tau is 0.
struct ShaftTerms {
    double sand, clay, tau;
};
ShaftTerms shaft_terms(const NegFriction& g, bool slip);
