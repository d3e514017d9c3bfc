// Writing chapter 02, the uplift on the superstructure under each trough pattern.
#include "yat.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"

void wr_yat(const Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, "CW_02YAT.PDT", sj("揚圧力の算定"), r);
    w.heading(1, sj("揚圧力の算定"));
    w.page(1, "CW_YAT00.PFM");
    for (const Uplift& y : r.cw.yat) {
        // This heading carries its level without a unit.
        w.heading(2, cfmt(sj("%s時 (%+6.3f) 波の谷が作用").c_str(), y.name.c_str(), y.level));
        w.page(0, "BLANK00.PFM");
        w.heading(3, sj("揚圧力強度"));
        w.page(0, "CW_YAT01.PFM");
        w.field(2, "%6.3f", r.w0);
        w.field(3, "%6.3f", y.wave_h);
        w.field(4, "%7.3f", y.pu);
        w.heading(3, sj("揚圧力及びモーメント"));
        w.page(0, "CW_YAT02.PFM");
        w.field(0, "%6.3f x %7.3f", y.width, y.pu);
        w.field(1, "%10.3f", y.force);
        w.field(2, "%8.3f", y.arm);
        w.field(3, "%12.3f", y.moment);
    }
    w.end();
}
