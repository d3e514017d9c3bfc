// The structure outline model: nodes and segments of the cross-section in metres, built once
// per run from the geometry of CWALL.SIK and read by the drawings and the plot file.
#pragma once

#include "geo.h"
#include "pzk.h"
#include "zm_area.h"

#include <vector>

struct CwallTables;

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

// Builds the model. A pile whose axis has no downward part (an inclination of 90 degrees or
// more either way), or a front pile with no length below the superstructure while the curtain
// plate encloses it, has no geometry: the run ends with the malformed-file message of
// CWALL.SIK at the pile's line.
Outline mk_outline(const CwallTables& c);

// Extents of the segments drawn in a mode: 0 all kinds but 3, 1 kinds 0 and 2.
void outline_box(const Outline& o, int mode, ZmArea& a);

// One line record per segment in the column form with column edge c: mode 0 full-length piles
// (kind 2 left out), mode 1 piles cut below the ground (kind 1 left out). Writes nothing when
// the area has no scale.
void zm_outline(Pzk& f, const Outline& o, const ZmArea& a, int mode, int c);
