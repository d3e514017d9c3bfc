// The curtain-plate cross-section of the curtain-wall weight chapter: its outline built from the
// plate dimensions by dimension type, the drawing's scale, and the dimensioned drawing
// ZM_TZNS.PZK.
#pragma once

#include "geo.h"
#include "rep_tables.h"

#include <filesystem>
#include <vector>

class ListWriter;

// The outline in metres: x from the plate's left edge, y up from the lowest point of the figure.
// Vertex 0 is the top left and vertex 1 the top right corner; H is the height of vertex 0 and W
// the x of vertex 1. Type 5 has 16 vertices, 4 has 12, 3 has 4 (the plate alone, the pile below
// it), any other type 8. g is the haunch offset ((d1 - d4) - 2 d5)/2 of the 8- and 12-vertex
// shapes (0 for the others).
struct TznShape {
    int type = 0;
    std::vector<Pt> v;
    double H = 0, W = 0, g = 0;
};
TznShape tzn_outline(const CwallTables& c);

// s = min(2500/W, 2000/H), x0 = 500, y0 = trunc(s·H) + 800 for curtain-wall kind 0, else + 600;
// the extents are the shape's box from (0, 0), so a vertex (x, y) is drawn at
// (x0 + trunc(s·x), y0 - trunc(s·y)). W or H not above 0 leaves no scale (s 0).
void tzn_scale(const TznShape& t, int cw_kind, ZmArea& a);

// Writes the list line "$0" + 18 blanks + "ZM_TZNS.PZK" and the drawing: outline, pile hole with
// its diameter, the overall width, the dimension chains by type. Without a scale it holds the
// name and height lines only.
void zm_tzns(ListWriter& list, const CwallTables& c, const TznShape& t, const ZmArea& a,
             const std::filesystem::path& dir);
