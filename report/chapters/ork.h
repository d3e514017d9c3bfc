// The pile stress pages at the end of each per-case pile list: the stress table of both piles,
// the derivation of each pile's allowable axial compressive stress by slenderness range, and the
// same below the joints. ork_max checks each pile once at its maximum moment; ork_sect checks
// every pile section. Both write into the open list and leave the end mark to the caller.
#pragma once

#include "rep_tables.h"

class ListWriter;

void ork_max(ListWriter& w, const Report& r, int c);
void ork_sect(ListWriter& w, const Report& r, int c);
