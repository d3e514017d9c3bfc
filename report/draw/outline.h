// The structure outline model: nodes and segments of the cross-section in metres, built once
// per run from the geometry of CWALL.SIK and read by the drawings and the plot file.
#pragma once

#include "geo.h"
#include "rep_tables.h"
#include "zm_area.h"

#include <vector>

struct OutlineSeg {
    int from = 0, to = 0;
    int type = 0;   // 0 solid, 1 hidden, 3 centre line
    int kind = 0;   // 0 structure, 1 pile to its tip, 2 pile cut below the ground, 3 thickness mark
};

struct Outline {
    std::vector<Pt> node;
    std::vector<OutlineSeg> seg;
    int tip[2] = {};
};

Outline mk_outline(const CwallTables& c);

// Extents of the segments drawn in a mode: 0 all kinds but 3, 1 kinds 0 and 2.
void outline_box(const Outline& o, int mode, ZmArea& a);
