// The pile-footing joint chapter by the allowable-stress method (list CW_nnKFK.PDT, n the case
// count plus 11): the design conditions of every joint case, then per case and pile the bearing
// and punching checks of the footing concrete, from the joint records of CWALL2.SIK.
#pragma once

#include "list_writer.h"
#include "rep_tables.h"

#include <filesystem>
#include <string>

void wr_kfk_allow(const Report& r, const std::filesystem::path& dir);
// The design conditions: the pile-head forces of every record, the pile dimensions and the
// allowable stresses of the footing concrete.
void kfk_cond(ListWriter& w, const Report& r);
// The checks of record rec.
void kfk_case(ListWriter& w, const Report& r, int rec);

// The case text of the forces table: "<name> (<level>m)" followed by blanks up to 18 bytes, or,
// for a longer text, by as many blanks as it is longer (the rule of a negative printf width).
std::string kfk_tide_text(const std::string& name, double level);
