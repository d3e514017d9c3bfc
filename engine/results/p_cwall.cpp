// CWALL.SIK after its gaibu head block. The report reads it field by field; label lines ("$")
// are skipped by every reader, so the data lines and their value counts are the format.
#include "p_cwall.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile_rules.h"
#include "set_kui_elm.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

// Kinds other than 2 and 4 count as crest here, so a kind outside 1 to 4 is taken in, whereas
// crest_flag gives 2 for it.
bool crest_case(int i) { return gaibu.case_kind[i] != 2 && gaibu.case_kind[i] != 4; }

void p_outline(TextWriter& f, const xy& pts) {
    f.put(sj("$上部工の点数\n"));
    f.printf("%d\n", gaibu.jbk_cnt);
    f.put(sj("$上部工の座標\n"));
    // The test against pts.x keeps the index inside the point list when jbk_cnt is larger than the
    // list.
    for (int k = 0; k < gaibu.jbk_cnt && static_cast<size_t>(k) < pts.x.size(); ++k)
        f.printf("%f %f\n", pts.x[static_cast<size_t>(k)], pts.y[static_cast<size_t>(k)]);
}

void p_piles(TextWriter& f, const kui_hai& h) {
    f.put(sj("$杭の寸法\n"));
    for (int p = 0; p < 2; ++p) {
        // The thickness-change position as input: from the pile head, the embedment included; 0
        // for a pile without a change.
        const pile_wall::Pile& w = h.wall[p];
        const double pos = pile_wall::typed_position(w, h.ume[p]);
        // Diameter and both wall thicknesses are written at 1000 times their stored value, so a
        // stored 0.8 appears as 800.000000; the lengths and the angle go out as stored.
        f.printf("%f %f %f %f %f %f %f %f\n", h.x[p], h.ume[p], h.len[p], h.dia[p] * 1000.0,
                 w.wall[pile_wall::kAbove] * 1000.0, pile_wall::written_wall2(w) * 1000.0, pos, h.ang[p]);
    }
}

// side chooses the label only; the caller must pass the soil record that belongs to it.
void p_soil(TextWriter& f, const dositu& s, int side) {
    f.put(sj(side == 0 ? "$土質常数(前杭側)　　層の数\n" : "$土質常数(後杭側)　　層の数\n"));
    f.printf("%d\n", s.n);
    f.put(sj("$土質常数　　杭の支持層の標高\n"));
    // The clamp keeps the reads inside the kDosoRoom entries of the soil arrays; the count line
    // above carries s.n as it stands.
    for (int k = 0; k < std::clamp(s.n, 0, kDosoRoom); ++k)
        f.printf("%f %f %f %d %d %d %f\n", to_depth(s.z[k]), s.c0[k], s.k[k], s.fric[k], s.kmeth[k],
                 dbl_int(s.n_use[k], "Ｎ値", 0), s.kh[k]);
}

// Division lines of a block group after their label; the count is tested against the room.
void p_bnkt(TextWriter& f, const j_bnkt& b) {
    f.printf("%d\n", b.n);
    // A group without divisions consists of its count line alone, with neither the coordinate
    // label nor any data after it.
    if (b.n <= 0) return;
    f.put(sj("$分割線座標  sx,sy,ex,ey\n"));
    for (int k = 0; k < b.n; ++k) f.printf("%f %f %f %f\n", b.x[k][0], b.y[k][0], b.x[k][1], b.y[k][1]);
}

// The pointer is tested first, so a tide level that has no buoyancy record counts as having no
// pieces.
bool has_pieces(const antei_rec& an, int iz) { return an.fu_jijyu[iz] && an.fu_jijyu[iz]->n >= 1; }

void p_buoyancy(TextWriter& f, const antei_rec& an) {
    f.put(sj("$浮力パターン数\n"));
    int cnt = 0;
    // Counts cases, not tide levels: with kinds 1, 2, 3 all on one level that has pieces, the
    // count is 2 and that level's block is written twice. The loop below must skip by the same two
    // tests, or the count would not match the blocks that follow.
    for (int i = 0; i < gaibu.nami_cnt; ++i) cnt += crest_case(i) && has_pieces(an, tide_of(i));
    f.printf("%d\n", cnt);
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        const int iz = tide_of(i);
        if (!crest_case(i) || !has_pieces(an, iz)) continue;
        p_tide_line(f, iz);
        p_jijyu(f, an.fu_jijyu[iz].get(), "浮力");
        f.put(sj("$分割線\n"));
        // Stands in for a level without a division record, so that p_bnkt still writes a count
        // line for it.
        static const j_bnkt kNone{};
        const j_bnkt& b = an.fu_bnkt[iz] ? *an.fu_bnkt[iz] : kNone;
        // Must come before p_bnkt, which loops up to b.n with no bound of its own.
        if (b.n < 0 || b.n > kBnktRoom)
            err_exitf("(p_cwall) 浮力部分の分割線数が大きすぎます  [%d]  jz=%d  i=%d  iz=%d", b.n, 0, i, iz);
        p_bnkt(f, b);
    }
}

void p_cw_weights(TextWriter& f) {
    const Gaibu& g = gaibu;
    f.put(sj("$cw_jijyu.h  カーテンウオールの寸法\n"));
    f.printf("%f %f %f %f %f %f\n", g.cw_dim[0], g.cw_dim[1], g.cw_dim[2], g.cw_dim[3], g.cw_dim[4], g.cw_dim[5]);
    f.put(sj("$カーテンウオール重量パターン数\n"));
    int cnt = 0;
    // Pieces play no part here, unlike in p_buoyancy, so this count can be larger than the
    // buoyancy one.
    for (int i = 0; i < g.nami_cnt; ++i) cnt += crest_case(i);
    f.printf("%d\n", cnt);
    for (int i = 0; i < g.nami_cnt; ++i) {
        if (!crest_case(i)) continue;
        const int iz = tide_of(i);
        f.put(sj("$cw_jijyu.h  カーテンウオールの重量\n"));
        p_tide_line(f, iz);
        // The literal zeros hold places in the line: each block has 6, 6 and 5 values after its
        // tide line, and dropping one would shift the fields behind it.
        f.printf("%f %f %f %f %f %f\n", g.cw_area, 0.0, 0.0, 0.0, g.cw_gamma, g.cw_gamma_w);
        // The weight in air is written as 0 when the tide level is at or below 0.
        f.printf("%f %f %f %f %f %f\n", 0.0, g.tide_lv[iz] <= 0.0 ? 0.0 : g.cw_w_air, g.cw_w_sub, 0.0, g.cw_kw,
                 g.shindo);
        f.printf("%f %f %f %f %f\n", 0.0, 0.0, 0.0, 0.0, 0.0);
    }
}

void p_totals(TextWriter& f, const p_ki_case& pk, const ka_case& kc, const std::vector<trai_t>& trai,
              const std::vector<kui_f>& kf) {
    f.put(sj("$syrkn_gki.h  kui_mov_vh.h  外力の集計\n"));
    // The shortest of the three sizes decides: with 4 cases, 4 tables and 3 pile-force records n
    // is 3 and the run is refused. Longer vectors are accepted and their surplus is ignored.
    const int n = std::min({kc.cnt, static_cast<int>(trai.size()), static_cast<int>(kf.size())});
    if (n != kc.cnt) err_exitf("(p_cwall) 外力の集計がケース数 %d に足りません", kc.cnt);
    // One pitch, that of the first record, is written for the whole table; the gaibu value serves
    // when there is no record, which passes the test above only without cases.
    f.printf("%d %f\n", kc.cnt, kf.empty() ? gaibu.kui_pitch : kf[0].pitch);
    for (int i = 0; i < n; ++i) {
        const trai_t& t = trai[static_cast<size_t>(i)];
        const kui_f& k = kf[static_cast<size_t>(i)];
        const int iz = tide_of(i);
        // The clamped number is both printed and used as the loop bound, so the row count agrees
        // with the rows written.
        const int rows = std::clamp(t.n, 0, kTraiRoom);
        f.printf("%d %s %d %d %f\n", rows, gaibu.tide_name[iz].c_str(), pk.eq[i],
                 crest_flag(i), to_depth(gaibu.tide_lv[iz]));
        for (int r = 0; r < rows; ++r)
            f.printf("%s %f %f %f %f\n", t.name[r].c_str(), t.v[r], t.h[r], t.mv[r], t.mh[r]);
        f.printf("%f %f %f %f\n", k.v[0], k.h[0], k.mv[0], k.mh[0]);
        f.printf("%f %f %f %f\n", k.v[1], k.h[1], k.mv[1], k.mh[1]);
    }
}

// Corrosion ranges of pile p, the ones the calculation used: as many range lines as the count
// says; the last one ends at the pile tip. A range below the tip (a table written for longer
// piles) is left out, as the layer model leaves it out.
void p_corrosion(TextWriter& f, const kui_hai& h, int p) {
    f.put(sj(p == 0 ? "$海側の杭の処理\n" : "$陸側の杭の処理\n"));
    f.printf("%f %f\n", h.l_all[p], h.ang[p]);
    const fsk_tbl_rec& t = gaibu.fsk_tbl[p];
    const double tip = pile_rules::axis_depth(h.l_all[p], h.ang[p]);
    const int n = fsk_ranges_on_pile(p, tip);
    f.printf("%d\n", n);
    // The last range is left to the line below, which keeps its upper end and rate but puts the
    // pile tip in place of its lower end. With n 3, rows 0 and 1 are written as stored and row 2
    // is cut at the tip; with n 0 the count line stands alone.
    for (int k = 0; k < n - 1; ++k) f.printf("%f %f %f\n", t.upper[k], t.lower[k], t.rate[k]);
    if (n >= 1) f.printf("%f %f %f\n", t.upper[n - 1], to_depth(tip), t.rate[n - 1]);
}

}  // namespace

// Writes two lines per piece and then one line of totals, which is left out when the record has no
// pieces. The count is not written here, so the caller has to put it out first, as p_jijyu does.
void p_jijyu_pieces(TextWriter& f, const c_jijyu& r) {
    for (int i = 0; i < std::clamp(r.n, 0, kJijyuRoom); ++i) {
        f.printf("%d %d %f %f %f %f\n", r.pm[i], r.type[i], r.a[i], r.b[i], r.gam[i], r.w[i]);
        f.printf("%f %f %f %f %f\n", r.x[i], r.wx[i], r.y[i], r.hwy[i], r.hw[i]);
    }
    if (r.n > 0) f.printf("%f %f %f %f\n", r.sum_w, r.sum_hw, r.sum_wx, r.sum_hwy);
}

void p_jijyu(TextWriter& f, const c_jijyu* rec, const char* name) {
    f.put(sj("$jijyu.h   "));
    f.put(sj(name));
    f.put("\n");
    if (rec == nullptr) {
        // A missing record gives the same two-value line, count and kh, as an existing one, so the
        // layout holds.
        f.put("0  0.0\n");
        return;
    }
    f.printf("%d  %f\n", rec->n, rec->kh);
    p_jijyu_pieces(f, *rec);
}

// The order of the calls is the order of the blocks in the file, so moving one changes the format.
void p_cwall(TextWriter& f, const inp_rec& in, const antei_rec& an, const std::vector<tskj>& ckuikjz,
             const p_ki_case& pk, const ka_case& kc, const std::vector<trai_t>& trai, const std::vector<kui_f>& kf) {
    f.put(sj("$カーテンウオールタイプ\n"));
    f.put(gaibu.cw_dim[2] == 0.0 ? "1\n" : "0\n");
    p_outline(f, in.pts);
    p_piles(f, in.hai);
    p_soil(f, in.soil[0], 0);
    p_soil(f, in.soil[1], 1);
    p_gairyoku(f, an, ckuikjz);
    p_jijyu(f, an.jijyu.get(), "自重");
    f.put(sj("$分割線\n"));
    // Tested before the call because p_bnkt indexes the division arrays up to this count.
    if (an.bnkt.n < 0 || an.bnkt.n > kBnktRoom) err_exitf("(p_cwall) 上部工分割数が大すぎます  [%d]", an.bnkt.n);
    p_bnkt(f, an.bnkt);
    p_buoyancy(f, an);
    p_cw_weights(f);
    p_totals(f, pk, kc, trai, kf);
    f.put(sj("$腐食率の影響範囲\n"));
    f.printf("%f  %f  %f  %f\n", gaibu.jbk_btm_lv, to_depth(gaibu.cw_btm), to_depth(gaibu.jiban_d), in.hai.xg[1]);
    p_corrosion(f, in.hai, 0);
    p_corrosion(f, in.hai, 1);
    f.printf("%d\n", gaibu.h14_fric_sw);
    f.printf("%d %d\n", gaibu.crack_sw, gaibu.enso_sw);
    f.printf("%f\n", gaibu.gam_cl);
    f.printf("%d\n", gaibu.bane_sw);
}
