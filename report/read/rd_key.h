// The head line of a case that several result blocks share: name, level, kind, side, uplift.
#pragma once

#include "rep_tables.h"
#include "result_in.h"

CaseKey rd_key(ResultIn& f);

// The gaibu block that KUIHAN.SIK and CWALL2.SIK open with, as CWALL.SIK holds it: the report
// takes it from CWALL.SIK, but its numbers must read whole here too.
void skip_gaibu(ResultIn& f);
