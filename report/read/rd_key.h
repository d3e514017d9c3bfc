// The head line of a case that several result blocks share: name, level, kind, side, uplift.
#pragma once

#include "rep_tables.h"
#include "result_in.h"

CaseKey rd_key(ResultIn& f);
