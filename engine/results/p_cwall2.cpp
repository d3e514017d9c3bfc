// CWALL2.SIK. The report reads it field by field; the record fields go to these positions:
//
//   kui_tou (per case and pile)      line                         fields
//     dir, h_chk                     "%d %d"                      joint type, end flag
//     sig_v, sig_h, sca              "%f %f %f"                   bearing stresses, allowable
//     a tau_v  b tau_h  c taua       type 1 "a 0.0 b c c", type 2 "0.0 a b c c"
//     d v_abs  e h_abs  f m_abs      type 1 "d 0.0 e f g h k", type 2 "0.0 d e f g h k"
//     g v_in   h h_in   k m_in
//     p l_emb  q d_p  r h_eff  s b_edge   type 1 "p q r s 0.0", type 2 "p q 0.0 s r"
//   gkui_t (per block and pile), eleven lines: sw[0..4]; gb[0..4]; gi[0..4]; 0, h_dir, gm;
//     n_max, h_d, m_d, n_push, n_pull; fck, fcd, fpcd, fbod, fad; d_p, u; up[0..1], d_eff[0..1],
//     p_reb[0..1]; bd[0..1], bp[0..1], br[0..1], vpcd[0..1]; l_ax, l_mom; tau_h, b_edge, l_emb,
//     ratio[0..1], fpcd_b.
#include "p_cwall2.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "p_gaibu.h"
#include "relation.h"
#include "result_file.h"

#include <algorithm>

// The report judges the stresses, ratios and lengths of this file against their limits as it
// reads them: each is written with "%f", and with the decimals more that keep it on the side of
// its limit that the computed value lies on (keep_sides): a pulled joint's τvt of 0.90000019
// against 0.90 is written 0.9000002, not 0.900000, which would pass.

namespace {

const char* txt(const std::string& s) { return s.c_str(); }

void p_tou(TextWriter& f, const kui_tou& t) {
    const KeptTexts sig = keep_sides(t.sca, {t.sig_v, t.sig_h});
    const KeptTexts tau = keep_sides(t.taua, {t.tau_v, t.tau_h});
    f.printf("%d %d\n", t.dir, t.h_chk);
    f.printf("%s %s %s\n", txt(sig.values[0]), txt(sig.values[1]), txt(sig.limit));
    if (t.dir == 1) {
        f.printf("%s 0.0 %s %s %s\n", txt(tau.values[0]), txt(tau.values[1]), txt(tau.limit), txt(tau.limit));
        f.printf("%f 0.0 %f %f %f %f %f\n", t.v_abs, t.h_abs, t.m_abs, t.v_in, t.h_in, t.m_in);
        f.printf("%f %f %f %f 0.0\n", t.l_emb, t.d_p, t.h_eff, t.b_edge);
    } else if (t.dir == 2) {
        f.printf("0.0 %s %s %s %s\n", txt(tau.values[0]), txt(tau.values[1]), txt(tau.limit), txt(tau.limit));
        f.printf("0.0 %f %f %f %f %f %f\n", t.v_abs, t.h_abs, t.m_abs, t.v_in, t.h_in, t.m_in);
        f.printf("%f %f 0.0 %f %f\n", t.l_emb, t.d_p, t.b_edge, t.h_eff);
    } else {
        f.put("0.0 0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0.0 0.0 0.0 0.0 0.0\n");
    }
}

void p_osnk(TextWriter& f, const ka_case& kc, const std::vector<std::array<kui_tou, 2>>& tou, int piles) {
    f.put(sj("$osnk.h  杭頭部結合計算(許容応力度法)\n"));
    f.printf("%d\n", kc.cnt);
    const kui_tou none{};
    for (int i = 0; i < kc.cnt; ++i) {
        const bool have = static_cast<size_t>(i) < tou.size();
        const int iz = tide_of(i);
        const int blk = have ? tou[static_cast<size_t>(i)][0].blk : 0;
        const int crest = crest_flag(i);
        f.put(sj("$ケース番号  "));
        f.printf("%d\n", i);
        f.printf("%s %f %d %d %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), blk, crest,
                 blk == 0 && gaibu.yoatsu_sw[iz] == 1 && crest == 2 ? 1 : 2);
        for (int p = 0; p < piles; ++p) p_tou(f, have ? tou[static_cast<size_t>(i)][static_cast<size_t>(p)] : none);
    }
}

void p_cwdk(TextWriter& f, const cw_kisnk& k) {
    f.put(sj("$cwdk.h   カーテンウオールの断面計算：許容応力度法\n"));
    const int c = std::clamp(k.case_no, 0, kCaseRoom - 1);
    const int iz = tide_of(c);
    // A record without a name (no design case) still gets a word there, or the line would shift.
    const std::string& name = k.name.empty() ? gaibu.tide_name[iz] : k.name;
    f.printf("%s %f %d %d %f %f %f %f %d\n", name.c_str(), to_depth(gaibu.tide_lv[iz]), k.seismic, crest_flag(c),
             k.w, k.l, k.mmax, k.smax, gaibu.yoatsu_sw[iz]);
    f.printf("%f %f %d %f %f\n", k.h, k.d, k.dia, k.ab, k.pitch);
    const KeptTexts sc = keep_sides(k.sca, {k.sc}), ss = keep_sides(k.ssa, {k.ss}), tau = keep_sides(k.taua, {k.tau});
    f.printf("%f %f %f %f %s\n", k.as, k.p, k.k, k.j, txt(sc.values[0]));
    f.printf("%s %s %s %s %s\n", txt(ss.values[0]), txt(tau.values[0]), txt(sc.limit), txt(ss.limit), txt(tau.limit));
}

void p_gkui(TextWriter& f, const gkui_t& g) {
    f.printf("%d %d %d %d %d\n", g.sw[0], g.sw[1], g.sw[2], g.sw[3], g.sw[4]);
    f.printf("%f %f %f %f %f\n", g.gb[0], g.gb[1], g.gb[2], g.gb[3], g.gb[4]);
    f.printf("%f %f %f %f %f\n", g.gi[0], g.gi[1], g.gi[2], g.gi[3], g.gi[4]);
    f.printf("%d %d %f\n", 0, g.h_dir, g.gm);
    f.printf("%f %f %f %f %f\n", g.n_max, g.h_d, g.m_d, g.n_push, g.n_pull);
    f.printf("%f %f %f %f %f\n", g.fck, g.fcd, g.fpcd, g.fbod, g.fad);
    f.printf("%f %f\n", g.d_p, g.u);
    f.printf("%f %f %f %f %f %f\n", g.up[0], g.up[1], g.d_eff[0], g.d_eff[1], g.p_reb[0], g.p_reb[1]);
    f.printf("%f %f %f %f %f %f %f %f\n", g.bd[0], g.bd[1], g.bp[0], g.bp[1], g.br[0], g.br[1], g.vpcd[0],
             g.vpcd[1]);
    const KeptTexts l = keep_sides(g.l_emb, {g.l_ax, g.l_mom}), ratio = keep_sides(1.0, {g.ratio[0], g.ratio[1]}),
                    tau = keep_sides(g.fpcd_b, {g.tau_h});
    f.printf("%s %s\n", txt(l.values[0]), txt(l.values[1]));
    f.printf("%s %f %s %s %s %s\n", txt(tau.values[0]), g.b_edge, txt(l.limit), txt(ratio.values[0]), txt(ratio.values[1]),
             txt(tau.limit));
}

void p_cwdk_g(TextWriter& f, const cw_kg& k) {
    f.put(sj("$cwdk_g.h  カーテンウオールの断面計算：限界状態設計法\n"));
    f.printf("%s\n", k.name.c_str());
    f.printf("%d %d %d %f\n", k.tide, k.kind, k.seis, k.zt);
    f.printf("%f %f %f %f\n", k.pw, k.ps, k.pin, k.psv);
    f.printf("%f %f %f %f\n", k.h, k.l, k.gam, k.kh);
    f.printf("%f %f %f %f %f %f\n", k.gf[0], k.gf[1], k.gf[2], k.gi[0], k.gi[1], k.gi[2]);
    f.printf("%f %f %f %f %f %f\n", k.gbm[0], k.gbm[1], k.gbm[2], k.gbv[0], k.gbv[1], k.gbv[2]);
    f.printf("%f %f %f %f %f\n", k.fck, k.fcd[0], k.fcd[1], k.gc[0], k.gc[1]);
    f.printf("%f %f %f %f %f\n", k.fy, k.fyd[0], k.fyd[1], k.gs[0], k.gs[1]);
    f.printf("%f %f %f\n", k.q[0], k.q[1], k.q[2]);
    f.printf("%f %f %f\n", k.m[0], k.m[1], k.m[2]);
    f.printf("%f %f %f\n", k.s[0], k.s[1], k.s[2]);
    f.printf("%f %f %f %f\n", k.b, k.c, k.dc, k.d);
    f.printf("%d %f %d %f %f %1.7f\n", k.no, k.phi, k.nb, k.pitch, k.as, k.p);
    const KeptTexts ratio = keep_sides(1.0, {k.mr[0], k.mr[1], k.vr[0], k.vr[1], k.vr2}), w = keep_sides(k.wa, {k.wk});
    const std::vector<std::string>& r = ratio.values;
    f.printf("%f %f %s %s\n", k.mud[0], k.mud[1], txt(r[0]), txt(r[1]));
    f.printf("%f %f %f %f %f\n", k.bd, k.bp, k.bn, k.fvcd[0], k.fvcd[1]);
    f.printf("%f %f %f %s %s\n", k.vcd[0], k.vcd[1], k.vcd[2], txt(r[2]), txt(r[3]));
    f.printf("%f %f %f %f %f %f %f %s\n", k.k1, k.k2, k.k3, k.kc, k.jc, k.sse, k.eps, txt(w.values[0]));
    f.printf("%f %s %f %f %f\n", k.wc, txt(w.limit), k.es, k.ec, k.nmod);
    f.printf("%f %s\n", k.vcd07, txt(r[4]));
    if (gaibu.enso_sw == 2)
        f.printf("%f %f %f %f %f %f %f %f\n", gaibu.enso_v[0], gaibu.enso_v[1], gaibu.enso_v[2], gaibu.enso_v[3],
                 k.dd, k.cd, gaibu.lsf_row8[2], k.wl);
}

}  // namespace

void p_cwall2(const kui_hai& hai, const ka_case& kc, const std::vector<std::array<kui_tou, 2>>& tou,
              const cw_kisnk& kisnk, const gkui_t (&gkui)[2][2], const cw_kg& kg) {
    TextWriter f;
    open_result(f, "cwall2.sik", "ファイル[cwall2.sik]がオープンできません");
    p_gaibu(f, hai);
    for (int p = 0; p < 2; ++p)
        f.printf("%f %f %f %f %f %f %f\n", hai.h_push[p], hai.h_pull[p], hai.p_push[p], hai.p_pull[p], hai.dia[p],
                 hai.ume_v[p], hai.edge[p]);
    const int piles = std::clamp(hai.n, 0, 2);
    if (gaibu.sekkei_sw == 0) {
        p_osnk(f, kc, tou, piles);
        p_cwdk(f, kisnk);
        f.put(sj("$軸直角方向の外力の算定\n0\n"));
    } else {
        f.put(sj("$gkui_t.h  杭頭部結合計算(限界状態設計法)\n"));
        for (int s = 0; s < 2; ++s) {
            for (int p = 0; p < piles; ++p) {
                f.printf("%d %d    ", s, p);
                f.put(sj("#ケース番号\n"));
                p_gkui(f, gkui[s][p]);
            }
        }
        p_cwdk_g(f, kg);
    }
    f.close();
}
