// Writing chapter 07, the pile data: conditions, constants, corrosion and allowable stresses.
#include "kui.h"

#include "cfmt.h"
#include "cp932.h"
#include "han.h"
#include "list_writer.h"
#include "pile_wall.h"
#include "steel_grade.h"
#include "zm_fsk.h"

#include <string>

namespace {

bool any_joint(const CwallTables& c) { return c.pile[0].change || c.pile[1].change; }

// The grades below the joints, shown under the grades of the piles: per pile 15 columns,
// blank unless the pile's lower grade differs from its upper one (a pile without a change has
// one steel, whatever its lower steel was typed).
std::string lower_grades(const Report& r) {
    std::string s;
    for (const pile_wall::Pile& w : r.cw.pile) {
        const int below = w.steel[pile_wall::kBelow];
        s += below != w.steel[pile_wall::kAbove] ? cfmt("       (%-6s)", steel_grade::name_of(below))
                                                 : std::string(15, ' ');
    }
    return s;
}

// The twelve constants of pile p before corrosion; the lower part's only when it has a change.
// The walls and the change position are the pile's record (read from CWALL.SIK, the input's
// values): the walls to the thousandth of a millimetre the input holds, so that the areas beside
// them recompute, the change position from the pile head as typed, where the input, the check
// list and the drawings give it. KUIHAN.SIK gives what the record lacks, the areas and the
// inertias; its copies of the walls and the position were refused where they disagree.
void pile_constants(ListWriter& w, const Report& r, int p) {
    const PileConst& k = r.kh.kua[static_cast<size_t>(p)];
    const pile_wall::Pile& pile = r.cw.pile[p];
    const int b = p * 20;
    w.field(b + 1, "%8.1f", k.dia);
    w.field(b + 2, "%8.3f", k.plen);
    w.field(b + 3, "%8.3f", k.prot);
    w.field(b + 4, "%8.3f", k.incl);
    w.field(b + 5, "%8.3f", k.xpos);
    w.field(b + 6, "%8.3f", pile.wall[pile_wall::kAbove] * 1000.0);
    w.field(b + 7, "%8.1f", k.area1);
    w.field(b + 8, "%8.0f", k.inert1);
    if (pile.change) {
        w.field(b + 9, "%8.3f", pile.wall[pile_wall::kBelow] * 1000.0);
        w.field(b + 10, "%8.1f", k.area2);
        w.field(b + 11, "%8.0f", k.inert2);
        w.field(b + 12, "%8.3f", pile_wall::typed_position(pile, r.cw.kui_emb[p]));
    } else {
        for (int f = 9; f <= 12; ++f) w.text(b + f, sj("────"));
    }
}

// The layers of pile p after corrosion, with the rows the viewer keeps together.
void layer_block(ListWriter& w, const Report& r, int p) {
    const PileLayers& l = r.kh.kub[static_cast<size_t>(p)];
    if (p == 0) {
        w.keep(l.n + 6);
        w.page(0, "BLANK00.PFM");
        w.heading(2, sj("各層での杭の諸定数 (腐食後)"));
        w.page(0, "BLANK00.PFM");
        w.page(0, "CW_KSHO2.PFM");
        w.text(0, sj(" 〔前  杭〕"));
    } else {
        w.keep(l.n + 4);
        w.page(0, "CW_KSHO2.PFM");
        w.text(0, sj(" 〔後  杭〕"));
    }
    for (size_t j = 0; j < static_cast<size_t>(l.n); ++j) {
        w.page(0, "CW_KSHO3.PFM");
        w.field(0, sj("%2d層(%+7.3f～%+7.3f)").c_str(), static_cast<int>(j) + 1, l.l_top[j], l.l_btm[j]);
        w.field(3, "%8.3f", l.l_len[j]);
        // Corroded diameter and wall with the decimals of the typed values they come from, so
        // that the area recomputes (a wall of 14.25 mm less 1.125 mm of corrosion is 13.125).
        w.fixed(4, 8, typed_decimals(l.l_dia[j], 2, 3), l.l_dia[j]);
        w.fixed(5, 8, typed_decimals(l.l_thk[j], 2, 3), l.l_thk[j]);
        w.field(6, "%8.1f", l.l_area[j]);
        w.field(7, "%10.0f", l.l_inert[j]);
    }
    w.page(0, "BLANK00.PFM");
}

}  // namespace

void kui_spec(ListWriter& w, const Report& r) {
    const CwallTables& c = r.cw;
    w.heading(0, sj("杭反力の算定"));
    w.page(1, "BLANK00.PFM");
    w.heading(1, sj("鋼管杭の諸元"));
    w.page(0, "BLANK00.PFM");
    w.heading(2, sj("設計条件"));
    w.page(0, "BLANK00.PFM");
    w.page(0, any_joint(c) ? "CW_KSHO6.PFM" : "CW_KSHO0.PFM");
    w.text(0, cfmt(sj(" 前杭 : %-6s  後杭 : %-6s ").c_str(), steel_grade::name_of(c.pile[0].steel[pile_wall::kAbove]),
                   steel_grade::name_of(c.pile[1].steel[pile_wall::kAbove])));
    w.text(2, sj(c.tip_cond == 1 ? " 自  由" : " ヒンジ"));
    w.text(3, sj(c.dasetsu_sw == 1 ? " 打込鋼管" : " 中堀鋼管"));
    w.field(4, " %5.3f x 10$U5$Z         (N/mm$U2$Z)  ", r.es_fac);
    if (any_joint(c)) w.text(1, lower_grades(r));
    w.page(0, "BLANK00.PFM");
    w.heading(2, sj("杭の諸定数 (腐食前)"));
    w.page(0, "BLANK00.PFM");
    w.page(0, any_joint(c) ? "CW_KSHO7.PFM" : "CW_KSHO5.PFM");
    for (int p = 0; p < r.kh.kui_cnt; ++p) pile_constants(w, r, p);
    for (int p = 0; p < r.kh.kui_cnt; ++p) layer_block(w, r, p);
}

void wr_kui(Report& r, const std::filesystem::path& dir) {
    {
        ListWriter w(dir, "CW_07KUI.PDT", sj("杭の諸元"), r);
        kui_spec(w, r);
        w.caption(3, sj("腐食速度図"));
        w.drawing(1, "ZM_FSK.PZK");
        zm_fsk(r, dir);
        w.heading(1, sj("杭反力の算定"));
        w.page(1, "CW_KSHO1.PFM");
        w.page(0, "CW_KSHO4.PFM");
        w.page(0, "CW_KSHO8.PFM");
        w.end();
    }
    wr_han(r, dir);
}
