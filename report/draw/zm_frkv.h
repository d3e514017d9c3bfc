// The buoyancy drawing of one tide level (ZM_FRKV%1d.PZK): the superstructure outline with the
// boundaries and numbers of its submerged pieces and the water line with its level and mark.
#pragma once

#include "rep_tables.h"

#include <filesystem>

class ListWriter;

// Writes the list line "$0" + 18 blanks + "ZM_FRKV<k>.PZK" and the drawing of frk record k into
// dir. The drawing keeps the scale in r.zm_area (the one the superstructure weight drawing
// set): the extents take in the water level and the origin follows them; nothing changes s.
void zm_frkv(ListWriter& list, Report& r, const std::filesystem::path& dir, int k);
