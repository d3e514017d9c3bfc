// Chapter 04, the weight of the wall body: the vertical force and moment of each division of
// the superstructure with the division drawing ZM_BLKV.PZK, the seismic horizontal forces when
// there are seismic cases, and the buoyancy of each tide level with its drawing ZM_FRKV%1d.PZK
// where a piece is submerged (list CW_04BLK.PDT).
#pragma once

#include "rep_tables.h"

#include <filesystem>

class ListWriter;

// Writes the list and the drawings; leaves r.zm_area with the scale of ZM_BLKV.PZK and the
// extents of the last drawing.
void wr_blk(Report& r, const std::filesystem::path& dir);

// The list line "$0" + 18 blanks + "ZM_BLKV.PZK" and the drawing: the outline with the division
// lines and numbers of r.cw.blk, at the scale and origin already set in r.zm_area.
void zm_blkv(ListWriter& list, const Report& r, const std::filesystem::path& dir);
