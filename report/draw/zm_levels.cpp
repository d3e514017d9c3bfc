// Choosing and ordering the labelled levels of a drawing, and drawing their lines and marks.
#include "zm_levels.h"

#include "cfmt.h"
#include "rep_tables.h"
#include "rnd_unit.h"
#include "zm_lvmark.h"

#include <cmath>
#include <utility>

// Collects the levels to label and draws them down one column. A study_sw of 3 leaves its tide
// level out, and the mound is listed only where it differs from the ground by 0.0001 or more.
// zm_levels relies on the descending order: it compares each label just with the one placed before
// it, so an unsorted list would let labels overlap.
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

void zm_levels(Pzk& f, const Report& r, int x, int mode) {
    const ZmArea& a = r.zm_area;
    if (!a.scaled()) return;
    const int ch = r.zm_col.ch;
    const int step = trunc_i(1.6 * ch);
    int p = 0;   // y of the label line above
    for (const LevelEntry& e : zm_level_entries(r.cw, mode)) {
        const int x0 = x, y = a.col_Y(e.level), x1 = x0 - ch / 2, x2 = x1 - ch / 2;
        // p holds the placed line, not the true level, so a shift carries on down the column. With
        // ch 70 the step is 112: levels at 1000, 1050 and 1200 get their labels at 1000, 1112 and
        // 1224.
        const int y2 = y - p < step ? p + step : y;
        const int x3 = e.kind == 1 ? x2 - (ch / 2) * 20 - 150 : x2 - (ch / 2) * 10;
        p = y2;
        if (y2 == y) {
            f.L(x0, y, x3, y, 0, 2);
        } else {
            f.L(x0, y, x1, y, 0, 2);
            f.L(x1, y, x2, y2, 0, 2);
            f.L(x2, y2, x3, y2, 0, 2);
        }
        f.K(x2 - (ch / 2) * 18, y2 - trunc_i(0.2 * ch), ch, ch, 0, KAngle::w5,
            cfmt("%s %+8.3f", e.name.c_str(), e.level));
        if (e.kind == 1) zm_lvmark(f, x3 + ch / 2 + 75, y2, 0);
    }
}
