// Writing chapter 03, the dynamic water pressure, with a pressure shown only where it acts.
#include "dsa.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "rnd_unit.h"
#include "zm_hat.h"

namespace {

// A pressure is shown only when it is still above 0 at a thousandth; the page prints it as read.
bool shown(double p) { return rnd_unit(p, 0.001, 0) > 0; }

}  // namespace

// The page order is fixed: formulas, the superstructure resultant, the pressures per level, then
// both drawings, with w.end() last. The two choices are separate: the resultant page goes by
// comparing levels, the pressure blocks by the size of each pressure.
void wr_dsa(Report& r, const std::filesystem::path& dir) {
    const DynPressure& d = r.cw.dsa;
    ListWriter w(dir, "CW_03DSA.PDT", sj("動水圧の算定"), r);
    w.heading(1, sj("動水圧の算定"));
    w.page(1, "BLANK00.PFM");
    w.heading(2, cfmt(sj("%s時 (%+6.3fm)").c_str(), d.name.c_str(), d.level));
    w.page(0, "BLANK00.PFM");

    w.heading(3, sj("動水圧・動水圧の合力及び作用点"));
    w.page(0, "BLANK00.PFM");
    w.page_with_drawing(0, "CW_DSA00.PFM", "CW_DSA00.PZK");
    w.field(1, "%6.3f", d.kh);
    w.field(2, "%6.3f", r.w0);
    w.field(3, "%6.3f", d.depth_h);

    // A still-water level at the superstructure bottom already presses on it.
    if (d.level >= r.cw.sup_btm) {
        w.heading(3, sj("上部工に作用する動水圧の合力及びモーメント"));
        w.page(0, "BLANK00.PFM");
        w.page_with_drawing(0, "CW_DSA01.PFM", "CW_DSA01.PZK");
        w.field(0, "%6.3f", d.kh);
        w.field(1, "%6.3f", r.w0);
        w.field(2, "%6.3f", d.depth_h);
        w.field(3, "%6.3f", d.depth_y);
        w.field(4, "%7.3f", d.force);
        w.field(5, "%7.3f", d.arm);
        w.field(6, "%8.3f", d.moment);
    } else {
        w.heading(3, sj("上部工に作用する動水圧"));
        w.page(0, "BLANK00.PFM");
        w.page(0, "CW_DSA02.PFM");
    }

    // Both flags are settled before anything of this section is written, because their count m
    // selects the page and sizes the keep below.
    const bool at_sup = shown(d.p_sup), at_cwb = shown(d.p_cwb);
    const int m = (at_sup ? 1 : 0) + (at_cwb ? 1 : 0);
    if (m == 0) {
        w.raw("$R  5");
        w.heading(3, sj("各レベルでの動水圧"));
        w.page(0, "BLANK00.PFM");
        w.page(0, "CW_DSA05.PFM");
    } else {
        // The amount grows by 5 for each level shown: 7 for one, 12 for two. It relies on m
        // counting the same flags that the loop tests.
        w.keep(5 * m + 2);
        w.heading(3, sj("各レベルでの動水圧"));
        w.page(0, "BLANK00.PFM");
        // Each caption is itself the format string of field 0 and takes exactly one double, the
        // level; a changed caption must keep that one conversion.
        const struct {
            bool on;
            const char* caption;
            double level, p;
        } levels[] = {{at_sup, "上部工下端 (%+6.3fm)", r.cw.sup_btm, d.p_sup},
                      {at_cwb, "カーテンウォール下端 (%+6.3fm)", r.cw.cw_btm_lv, d.p_cwb}};
        for (const auto& l : levels) {
            if (!l.on) continue;
            w.page_with_drawing(0, "CW_DSA04.PFM", "CW_DSA04.PZK");
            w.field(0, sj(l.caption).c_str(), l.level);
            w.field(1, "%6.3f", d.kh);
            w.field(2, "%6.3f", r.w0);
            w.field(3, "%6.3f", d.depth_h);
            // The height of the still water above this level, taken from the two levels: water at
            // +1.500 and an end at -0.500 print 2.000.
            w.field(4, "%6.3f", d.level - l.level);
            w.field(5, "%7.3f", l.p);
        }
    }

    zm_hat(w, r, dir, 0, kDynOnSuperstructure, 0);
    zm_hat(w, r, dir, 1, kDynOnSuperstructure, 1);
    w.end();
}
