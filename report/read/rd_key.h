// The head line of a case that several result blocks share: name, level, kind, side, uplift.
#pragma once

#include "rep_tables.h"
#include "result_in.h"

#include <string>

CaseKey rd_key(ResultIn& f);

// The gaibu block that KUIHAN.SIK and CWALL2.SIK open with, as CWALL.SIK holds it: the report
// takes it from CWALL.SIK, but its numbers must read whole here too.
void skip_gaibu(ResultIn& f);

// The name of the arbitrary tide level, the last field of the gaibu block's second line, by the
// study switch of that level.
std::string tide_name(ResultIn& f, int study_sw);
