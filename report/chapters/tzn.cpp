// Writing chapter 05, the weight of the curtain wall: its area, weights and horizontal force.
#include "tzn.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "winmain.h"
#include "zm_tzns.h"

namespace {

void tzn_weight(ListWriter& w, const CwallTables& c) {
    // Index 6 of cw_dim is not used here. The area comes from the first weight record, so c.tzn
    // must not be empty.
    const double d1 = c.cw_dim[0], d2 = c.cw_dim[1], d3 = c.cw_dim[2], d4 = c.cw_dim[3], d5 = c.cw_dim[4],
                 D = c.cw_dim[5], f = c.cw_dim[7], e = c.cw_dim[8], area = c.tzn[0].area;
    struct F {
        int nn;
        double v;
    };
    auto page = [&](const char* name, std::initializer_list<F> fs) {
        w.page(0, name);
        for (const F& x : fs) w.field(x.nn, "%6.3f", x.v);
    };
    // The field numbers belong to the chosen page and differ between types: d5 is field 8 for type
    // 4 but field 4 for type 5. Any type other than 3, 4 and 5 takes the default page.
    switch (c.cw_type) {
    case 5:
        page("CW_TZN08.PFM", {{1, d2}, {2, d4}, {3, d3}, {4, d5}, {5, d1}, {6, 2 * f + d5}, {7, e}, {8, D}, {9, area}});
        break;
    case 4:
        page("CW_TZN07.PFM", {{1, d1}, {2, d2}, {3, 2 * d5 + d4}, {4, d3}, {5, f}, {8, d5}, {6, D}, {7, area}});
        break;
    case 3: page("CW_TZN06.PFM", {{1, d1}, {2, d2}, {3, area}}); break;
    default:
        page("CW_TZN00.PFM", {{1, d1}, {2, d2}, {3, d4}, {4, 2 * d5 + d4}, {5, d3}, {6, D}, {7, area}});
        break;
    }
}

void tzn_vert(ListWriter& w, const CwallTables& c) {
    for (size_t i = 0; i < c.tzn.size(); ++i) {
        const CwWeight& t = c.tzn[i];
        if (i == 0) {
            w.heading(2, sj("カーテンウォール鉛直力"));
            w.page(0, "BLANK00.PFM");
        }
        // Counts the heading, the blank page and each weight page that follows, at most 4. Its
        // conditions must match the two ifs below.
        w.keep(2 + (t.w_air > 0 ? 1 : 0) + (t.w_sub > 0 ? 1 : 0));
        w.heading(3, cfmt(sj("%s時 (%+6.3fm)").c_str(), t.name.c_str(), t.level));
        w.page(0, "BLANK00.PFM");
        // Water exactly at the plate bottom or the superstructure bottom does not cut the plate.
        const bool cuts = t.level > c.cw_btm_lv && t.level < c.sup_btm;
        // With the plate from +2.0 down to -3.0 and water at +0.5, the air part runs from +2.0 to
        // +0.5 and the submerged part from +0.5 to -3.0. Uncut, a part shows the full height.
        if (t.w_air > 0) {
            w.page(0, "CW_TZN03.PFM");
            w.field(0, "%+6.3f", c.sup_btm);
            w.field(1, "%+6.3f", cuts ? t.level : c.cw_btm_lv);
            w.field(2, "%6.3f", t.area);
            w.field(3, "%6.3f", t.gamma);
            w.field(4, "%7.3f", t.w_air);
        }
        if (t.w_sub > 0) {
            w.page(0, "CW_TZN04.PFM");
            w.field(0, "%+6.3f", cuts ? t.level : c.sup_btm);
            w.field(1, "%+6.3f", c.cw_btm_lv);
            w.field(2, "%6.3f", t.area);
            w.field(3, "%6.3f", t.gamma_sub);
            w.field(4, "%7.3f", t.w_sub);
        }
        w.page(0, "BLANK00.PFM");
    }
}

void tzn_horz(ListWriter& w, const CwWeight& t) {
    w.heading(2, sj("カーテンウォール水平力"));
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_TZN05.PFM");
    w.field(1, "%6.3f", t.area);
    w.field(2, "%6.3f", t.gamma);
    w.field(3, "%5.3f", t.kh);
    w.field(4, "%7.3f", t.hforce);
}

}  // namespace

void wr_tzn(Report& r, const std::filesystem::path& dir) {
    // Checked first because tzn_weight and tzn_horz read record 0 without a test.
    if (r.cw.tzn.empty()) err_exitf("(wr_tzn) no curtain-wall weight record");
    ListWriter w(dir, "CW_05TZN.PDT", sj("ｶｰﾃﾝｳｫｰﾙ重量の算定"), r);
    w.heading(1, sj("カーテンウォール重量の算定"));
    const TznShape shape = tzn_outline(r.cw);
    tzn_weight(w, r.cw);
    // r.zm_area goes through tzn_scale before zm_tzns receives it with the same outline; keep this
    // order.
    tzn_scale(shape, r.cw.cw_kind, r.zm_area);
    zm_tzns(w, r.cw, shape, r.zm_area, dir);
    tzn_vert(w, r.cw);
    // The horizontal force is printed once, from the first record, and only with a seismic study.
    if (r.cw.jisin_sw > 0) tzn_horz(w, r.cw.tzn[0]);
    w.end();
}
