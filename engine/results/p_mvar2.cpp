// m_var_2.qqq.
#include "p_mvar.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "p_cwall.h"
#include "result_file.h"

#include <algorithm>

namespace {

// Writes rows only; the callers print the count b.n ahead of them. Each row holds the two end
// points of one line, x and y of end 0 and then of end 1.
void p_lines(TextWriter& f, const j_bnkt& b) {
    for (int k = 0; k < std::clamp(b.n, 0, kBnktRoom); ++k)
        f.printf("%f %f %f %f\n", b.x[k][0], b.y[k][0], b.x[k][1], b.y[k][1]);
}

// The lines come in a fixed order and number except for the tide names, which take one line per
// wave case.
void p_inputs(TextWriter& f, const kui_hai& hai) {
    const Gaibu& g = gaibu;
    f.printf("%f %f %f %f\n", g.fck_cw, g.cw_cover, g.cw_pitch, g.cw_sa);
    f.printf("%f %f %f %f %f %f\n", g.cw_dim[0], g.cw_dim[1], g.cw_dim[2], g.cw_dim[3], g.cw_dim[4], g.cw_dim[5]);
    f.printf("%f %f %f %f %f %f %f\n", g.nkbr_a[0], g.nkbr_a[1], g.nkbr_b[0], g.nkbr_b[1], g.kijun_lv, to_depth(0.0),
             g.jbk_top);
    f.printf("%f %f %f %f %f %f %f %f\n", g.heikin_n[0], g.heikin_n[1], g.kui_edge[0], g.kui_edge[1], g.shindo_f2,
             g.fck_sup, g.shindo_f3, g.shindo_f1);
    // The two leading zeros are constants that hold their fields, so shiji_no starts at the third
    // position.
    f.printf("%f %f %d %d %d %d %d\n", 0.0, 0.0, g.shiji_no[0], g.shiji_no[1], g.fneg_sw[0], g.fneg_sw[1],
             g.nkbr_sri);
    f.printf("%f %f %f\n", g.sentan_n[0], g.sentan_n[1], g.shiji_kobai);
    f.printf("%f %f %f\n", g.shiji_d[0], g.shiji_d[1], 0.0);
    f.printf("%d %d %d\n", hai.wall[0].steel[pile_wall::kAbove], hai.wall[1].steel[pile_wall::kAbove],
             g.kijun_sw);
    f.printf("%d %d %d %d\n", g.yoatsu_sw[0], g.yoatsu_sw[1], g.yoatsu_sw[2], g.yoatsu_sw[3]);
    f.printf("%d %d %d %d %s\n", g.kento_sw[0], g.kento_sw[1], g.kento_sw[2], g.kento_sw[3], g.tide_name[3].c_str());
    f.printf("%f %f %f %f\n", g.nami_beta[0], g.nami_beta[1], g.nami_beta[2], g.nami_beta[3]);
    const double* p = g.cw_p;
    f.printf("%f %f %f %f %f %f %f %f %f %f\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
    // The stored tide index is printed as it is, but the name is looked up through tide_of, as in
    // the uplift and buoyancy parts.
    for (int i = 0; i < g.nami_cnt; ++i) f.printf("%d %s\n", g.case_tide[i], g.tide_name[tide_of(i)].c_str());
    f.printf("%d %d %d %d\n", g.saiha_sw[0], g.saiha_sw[1], g.saiha_sw[2], g.saiha_sw[3]);
    f.printf("%d %d %d %d\n", g.namicho_sw[0], g.namicho_sw[1], g.namicho_sw[2], g.namicho_sw[3]);
    f.printf("%f %f %f %f\n", g.nami_t[0], g.nami_t[1], g.nami_t[2], g.nami_t[3]);
    f.printf("%f %f %f %f\n", g.nami_h13[0], g.nami_h13[1], g.nami_h13[2], g.nami_h13[3]);
}

// A null table counts as one with n = 0: it leaves just the head line, so each wave case still has
// its block.
void p_pressure(TextWriter& f, const kajyu* k) {
    const int n = k ? k->n : 0;
    f.printf("%d", n);
    f.put(sj("           波によるモーメント\n"));
    if (n <= 0) return;
    // The loop includes index n, so n intervals give n + 1 levels with two rows each: n = 3 gives
    // 8 rows, followed by the line of sums. Only the size of z is tested, so p, f, y and m must be
    // at least as long.
    for (int j = 0; j <= n && static_cast<size_t>(j) < k->z.size(); ++j)
        for (int e = 0; e < 2; ++e)
            f.printf("%f %f %f %f %f\n", k->z[j][e], k->p[j][e], k->f[j][e], k->y[j][e], k->m[j][e]);
    const double* s = k->sum;
    f.printf("%f %f %f %f %f %f\n", s[0], s[1], s[2], s[3], s[4], s[5]);
}

void p_uplift(TextWriter& f, const antei_rec& an) {
    // One test serves both the count and the rows, which keeps them in step, and its null check is
    // what allows the dereference below. Wave cases at the same tide level share a record, which
    // is then counted and printed once for each of them.
    auto has = [&an](int i) { return gaibu.case_kind[i] != 2 && an.yoatsus[tide_of(i)] != nullptr; };
    int k = 0;
    for (int i = 0; i < gaibu.nami_cnt; ++i) k += has(i);
    f.printf("%d %d %d %d %d\n", k, an.yoatsus[0] ? 1 : 0, an.yoatsus[1] ? 1 : 0, an.yoatsus[2] ? 1 : 0,
             an.yoatsus[3] ? 1 : 0);
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        if (!has(i)) continue;
        const yoatsu& y = *an.yoatsus[tide_of(i)];
        f.printf("%f %f %f %f %f %f\n", y.H, y.pu, y.B, y.Pu, y.x, y.Mu);
    }
}

}  // namespace

void p_mvar2(const inp_rec& in, const antei_rec& an, const std::vector<trai_t>& trai) {
    TextWriter f;
    open_result(f, "m_var_2.qqq", "ファイル[m_var_2.qqq]をオープンできません");
    p_inputs(f, in.hai);
    const sonota& so = in.so;
    f.printf("%d\n", so.flag);
    if (so.flag != 0)
        for (int t = 0; t < 2; ++t) f.printf("%f %f %f %f\n", so.v[t], so.h[t], so.x[t], so.y[t]);
    f.printf("%d %d\n", in.pts.n, gaibu.jbk_cnt);
    for (int k = 0; k < in.pts.n && static_cast<size_t>(k) < in.pts.x.size(); ++k)
        f.printf("%f %f\n", in.pts.x[static_cast<size_t>(k)], in.pts.y[static_cast<size_t>(k)]);
    // The dividing lines of the body are printed only together with the self weight; without it
    // one placeholder line takes the place of both.
    if (an.jijyu) {
        f.printf("%d %f\n", an.jijyu->n, an.jijyu->kh);
        p_jijyu_pieces(f, *an.jijyu);
        f.printf("%d", an.bnkt.n);
        f.put(sj("           躯体分割線\n"));
        p_lines(f, an.bnkt);
    } else {
        f.put("0  0.0\n");
    }
    // The table may be null here; p_pressure handles that.
    for (int i = 0; i < gaibu.nami_cnt; ++i) p_pressure(f, an.kajyus[i].get());
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        // A case of kind 2 leaves no line at all, whereas another case without a buoyancy record
        // leaves the placeholder. A reader therefore needs the case kinds, which m_var_1.qqq
        // holds, to match blocks to cases.
        if (gaibu.case_kind[i] == 2) continue;
        const int iz = tide_of(i);
        if (!an.fu_jijyu[iz]) {
            f.put("0  0.0\n");
            continue;
        }
        const c_jijyu& c = *an.fu_jijyu[iz];
        f.printf("%d %f", c.n, c.kh);
        f.put(sj("     浮力\n"));
        p_jijyu_pieces(f, c);
        // The dividing lines are a separate record from the buoyancy and may be absent on their
        // own; the count is then 0 and no rows follow.
        const int nb = an.fu_bnkt[iz] ? an.fu_bnkt[iz]->n : 0;
        f.printf("%d", nb);
        f.put(sj("   浮力分割線\n"));
        if (an.fu_bnkt[iz]) p_lines(f, *an.fu_bnkt[iz]);
    }
    // Runs over all cases up to case_cnt, not just the wave cases as the loops above do.
    for (int i = 0; i < std::min(gaibu.case_cnt, static_cast<int>(trai.size())); ++i) {
        const trai_t& t = trai[static_cast<size_t>(i)];
        f.printf("%d", t.n);
        f.put(sj("     外力の個数\n"));
        for (int r = 0; r < std::clamp(t.n, 0, kTraiRoom); ++r)
            f.printf("%s %f %f %f %f\n", t.name[r].c_str(), t.v[r], t.h[r], t.mv[r], t.mh[r]);
    }
    p_uplift(f, an);
    f.close();
}
