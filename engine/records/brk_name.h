// brk_name: the block table of the superstructure (only block 0, the whole superstructure "a").
#pragma once

#include <string>

constexpr int kBrkRoom = 20;

struct brk_name {
    int n;                        // number of blocks (1)
    std::string name[kBrkRoom];   // block names, at most 10 bytes each; block 0 is "a"
    double gam[kBrkRoom];         // unit weight in air, kN/m3
    double gam_w[kBrkRoom];       // unit weight submerged, kN/m3
};
