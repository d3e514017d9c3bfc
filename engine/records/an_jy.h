// an_jy: the block groups of the stability loads, one per wave case. Group 0 serves the self
// weight of the superstructure, group j the buoyancy of wave case j. Every group holds the one
// block "a" (the whole superstructure) with the lever arms taken about point 0.
#pragma once

#include <string>

constexpr int kGroupRoom = 20;       // groups (wave cases are at most 8)
constexpr int kGroupBlockRoom = 20;  // block names per group

struct an_jy {
    int n;                                        // number of groups
    int no[kGroupRoom];                           // index in xy of the origin point of the lever arms
    int b_n[kGroupRoom];                          // number of block names of each group
    std::string name[kGroupRoom][kGroupBlockRoom];  // block names, at most 9 bytes
};
