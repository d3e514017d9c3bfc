// vhm: the pile-head results of one load case (room for three piles), filled by the pile
// analysis and read by the member design and the result writers.
#pragma once

#include "kui_1m_tbl.h"

#include <memory>

struct vhm {
    double hn[3];       // axial force at the pile head, kN
    double hs[3];       // shear at the pile head, kN
    double hm[3];       // moment at the pile head, kN m
    double x_half[3];   // position where the moment falls to m_half, m (0 none)
    double m_max[3];    // maximum moment of the fixed-head analysis, kN m
    double x_max[3];    // its position along the pile, m
    double m_max_g[3];  // maximum moment below the ground (fixed head), kN m
    double x_max_g[3];  // its position, m
    std::unique_ptr<kui_1m_tbl> tab_fix[3];  // 1 m table of the fixed-head analysis
    std::unique_ptr<kui_1m_tbl> tab_pin[3];  // 1 m table of the pinned-head analysis
    double m_half[3];   // the moment whose position is sought, kN m
    double m_joint[3];  // moment of the fixed-head analysis where the check at the thickness change
                        // takes its forces (pile_wall::joint_forces_at: the head for a change at or
                        // inside the embedment), kN m; not read for a pile without a change
};
