// The level list of the study-conditions and corrosion drawings: which levels are labelled, in
// what order, and their lines, labels and water-level marks.
#pragma once

#include "pzk.h"

#include <string>
#include <vector>

struct CwallTables;
struct Report;

struct LevelEntry {
    double level = 0;
    std::string name;   // cp932, eight columns
    int kind = 0;       // 1 tide level (with the water-level mark), 2 structure level
};

// The studied tide levels, then in mode 0 the structure levels; sorted highest first, equal
// levels in the reverse of their collection order.
std::vector<LevelEntry> zm_level_entries(const CwallTables& c, int mode);

// Draws the entries of the mode with the column form of the report's drawing area and the
// character size ch of its column layout; x is the right end of the label column. A label that
// would crowd the one above moves down to trunc(1.6 ch) below it, on a three-part leader.
// Writes nothing when the area has no scale.
void zm_levels(Pzk& f, const Report& r, int x, int mode);
