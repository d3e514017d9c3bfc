#include "zm_levels.h"

#include "cfmt.h"

#include <cmath>
#include <utility>

std::vector<LevelEntry> zm_level_entries(const CwallTables& c, int mode) {
    static const char* const fixed[] = {"H.H.W.L.", "H.W.L.  ", "L.W.L.  "};
    std::vector<LevelEntry> e;
    for (int t = 0; t < 4; ++t) {
        if (c.study_sw[t] == 3) continue;
        e.push_back({c.tide_lv[t], t < 3 ? std::string(fixed[t]) : cfmt("%-8s", c.tide_name.c_str()), 1});
    }
    if (mode == 0) {
        const std::string blank(8, ' ');
        for (double v : {c.sup_top, c.sup_btm, c.cw_btm_lv, c.ground_lv}) e.push_back({v, blank, 2});
        if (std::fabs(c.mound_lv - c.ground_lv) >= 0.0001) e.push_back({c.mound_lv, blank, 2});
    }
    // Exchange sort; equal levels change places too, as the drawings have always shown them.
    for (size_t i = 0; i + 1 < e.size(); ++i)
        for (size_t j = i + 1; j < e.size(); ++j)
            if (e[i].level <= e[j].level) std::swap(e[i], e[j]);
    return e;
}
