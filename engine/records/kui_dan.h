// kui_dan: the stress-section table of one pile (also: kui_sect), built with the pile's layer
// model and filled per stability case by the section-force analysis and the design checks.
#pragma once

#include "kui_elm.h"
#include "pile_wall.h"
#include "sect_node.h"

#include <vector>

constexpr int kDanCaseRoom = 50;   // per-case slots; more stability cases are refused by the driver

struct kui_dan {
    int n;                          // number of sections (elements of the layer model)
    int case_cnt;                   // number of stability load cases (set by the driver)
    int kno;                        // pile number (set by the design checks)
    std::vector<double> l_v;        // vertical length of each section, m
    std::vector<double> a;          // corroded area of each section, m2
    std::vector<double> z;          // section modulus of each section, m3
    std::vector<double> lk;         // buckling length of each section, m
    std::vector<double> ri;         // radius of gyration sqrt(I/A) of each section, m
    std::vector<double> lr;         // slenderness of each section
    double dia;                     // nominal outer diameter, m
    pile_wall::Pile wall;           // the pile's walls and steels (kui_hai::wall), which every check asks
    std::vector<int> part;          // wall part of each section (pile_wall::kAbove, kBelow)
    kui_elm elm;                    // own copy of the case's layer model
    std::vector<sect_node> node[kDanCaseRoom];  // per case: n + 1 section nodes
    double mark[4][kDanCaseRoom];   // per case: two marked points of the fixed-head analysis:
                                    // [0] position (m) and [1] moment (kN m) of the maximum,
                                    // [2], [3] those of the maximum below the ground
};
