// The study-conditions drawing ZM_KNT.PZK: the cross-section with full-length piles, the levels,
// the soil columns of both pile sides and the pile table; and its pieces, which the
// corrosion-rate drawing draws with its own columns and mode.
#pragma once

#include "pzk.h"
#include "rep_tables.h"

#include <filesystem>

// Writes ZM_KNT.PZK into dir, setting the report's drawing area and column layout.
void zm_knt(Report& r, const std::filesystem::path& dir);

// Frame and title band of a full-page drawing, with its title.
void knt_frame(Pzk& f, std::string_view title);
// The column layout and the scale of the drawing, from the extents outline_box(0) left; a
// layout with no width or no height gets no scale (frame, captions and table only).
void knt_layout(Report& r);
// The scale that fits the structure into a column width wide and a height high, the structure
// centred in that height (ymin lowered); returns the column's width, the smallest multiple of
// 10 above the drawn width. No width or no height: no scale.
int fit_to_column(ZmArea& a, int width, int height);
// The pile table at the top right, in the character size ch2.
void zm_kuitbl(Pzk& f, const Report& r);
// The soil columns; x is the left edge of the front side's labels. Mode 0 writes the soil labels
// and measures the pile middle in column 2, mode 1 writes no labels and measures it in column 4.
void zm_soil(Pzk& f, const Report& r, int x, int mode);
// The inclination mark of each inclined pile; c is the left edge of the cross-section column.
void zm_kui(Pzk& f, const Report& r, int c);
// The label of each thickness-change mark.
void zm_joint(Pzk& f, const Report& r, int c);
// The tip level of each pile.
void zm_joint2(Pzk& f, const Report& r, int c);
