// The head line of a case that several result blocks share: name, level, kind, side, uplift.
#pragma once

#include "rep_tables.h"
#include "result_in.h"

CaseKey rd_key(ResultIn& f);

// The gaibu block that CWALL.SIK, KUIHAN.SIK and CWALL2.SIK open with, read into c.
void rd_gaibu(ResultIn& f, CwallTables& c);

// The same block at the top of KUIHAN.SIK and CWALL2.SIK: the engine writes the one block into
// all three files and the report takes it from CWALL.SIK, so here it is read and checked as there
// (into a scratch record) and dropped.
void skip_gaibu(ResultIn& f);
