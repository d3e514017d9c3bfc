// kui_kiso: the pile foundation record of one load case: the shared pile arrangement, the
// layer models of the piles and the springs and group matrix the pile analysis derives.
#pragma once

#include "kui_elm.h"
#include "kui_hai.h"

constexpr int kKuiRoom = 3;   // pile slots of the record; the arrangement has 2 piles

struct kui_kiso {
    const kui_hai* fix;         // the pile arrangement, shared by all cases (also: kui_fix)
    kui_elm elm[kKuiRoom];      // layer model of pile p (slot p)
    kui_elm emb[kKuiRoom];      // layers in the ground of pile p (also: emb_elm)
    double k1234[kKuiRoom][4];  // pile-head spring constants, stored K3, K4, K1, K2
    double kv[kKuiRoom];        // axial spring constant Kv, kN/m
    double kv_g[kKuiRoom];      // axial spring constant used for the group, kN/m
    double mat[9];              // 3 x 3 pile-group matrix, row-major (its inverse after solving)
};
