// The level list of the study-conditions drawings: which levels are labelled and in what order.
// The drawing of the list into a .PZK file joins this when those drawings are built.
#pragma once

#include "rep_tables.h"

#include <string>
#include <vector>

struct LevelEntry {
    double level = 0;
    std::string name;   // cp932, eight columns
    int kind = 0;       // 1 tide level (with the water-level mark), 2 structure level
};

// The studied tide levels, then in mode 0 the structure levels; sorted highest first, equal
// levels in the reverse of their collection order.
std::vector<LevelEntry> zm_level_entries(const CwallTables& c, int mode);
