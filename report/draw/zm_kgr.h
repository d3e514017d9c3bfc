// The figure ZM_KGR%02d.PZK of one pile-analysis case: the superstructure outline with the
// distances of the resultant and of the two piles from the origin, and the resultant with its
// vertical and horizontal components.
#pragma once

#include "rep_tables.h"

#include <filesystem>

class ListWriter;
class Pzk;

// Writes the figure's line into the list, then the figure into dir: the superstructure outline
// scaled as the superstructure drawings scale it, then its own records. Sets the drawing area; a
// figure whose outline cannot be scaled keeps its name and height lines only.
void zm_kgr(ListWriter& w, Report& r, const std::filesystem::path& dir, int c);
// The dimension lines, the origin mark and the force arrows, on the area zm_kgr set. The
// distances are measured from outline point 0, the left end of the superstructure bottom.
void kgr_dims(Pzk& f, const Report& r, int c);
