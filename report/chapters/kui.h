// Chapter 07, the pile data: the design conditions of the steel-pipe piles, the
// constants of both piles before corrosion and per soil layer after it, the corrosion-rate
// figure and the allowable stresses (list CW_07KUI.PDT); then the per-case pile lists.
#pragma once

#include "rep_tables.h"

#include <filesystem>

class ListWriter;

// Writes CW_07KUI.PDT with ZM_FSK.PZK, then the per-case lists (wr_han).
void wr_kui(Report& r, const std::filesystem::path& dir);
// The pile-constant part of the list: from the chapter's first heading to the layer blocks.
void kui_spec(ListWriter& w, const Report& r);
