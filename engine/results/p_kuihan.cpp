// KUIHAN.SIK. The report reads it field by field, so every format is fixed. The pile-head
// results of a case (vhm) are printed by their numbered values: 1+p hn, 4+p hs, 7+p hm,
// 10+p x_half, 13+p m_max, 16+p x_max, 19+p m_max_g, 22+p x_max_g, 28+p m_half (25 to 27 are
// the places of the two table references; m_joint follows at 31+p and is not printed).
#include "p_kuihan.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "p_cwall2.h"
#include "p_gaibu.h"
#include "p_ru_blocks.h"
#include "rec_or_zero.h"
#include "relation.h"
#include "set_kui_elm.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {


int piles_of(const kui_hai& hai) { return std::clamp(hai.n, 0, 2); }

int seismic_flag(int i) { return i >= gaibu.nami_cnt ? 1 : 0; }

bool trough_uplift(int i) {
    return gaibu.yoatsu_sw[tide_of(i)] == 1 && (gaibu.case_kind[i] == 2 || gaibu.case_kind[i] == 4);
}

const vhm& vhm_of(const ka_case& kc, int i) {
    static const std::unique_ptr<vhm> none;
    return rec_or_zero(static_cast<size_t>(i) < kc.vhm.size() ? kc.vhm[static_cast<size_t>(i)] : none);
}

// Rows of the fixed-head table fx that the writers may read beside the pinned-head table pn: n
// table rows and the closing row n.
int rows_of(const kui_1m_tbl& fx, const kui_1m_tbl& pn) {
    return std::clamp(fx.n, 0, std::min(fx.room(), pn.room()) - 2);
}

void case_header(TextWriter& f, int i, int fourth) {
    const int iz = tide_of(i);
    f.printf("%s %f %d %d %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), seismic_flag(i),
             crest_flag(i), fourth);
}

void p_sections(TextWriter& f, const kui_hai& hai, const kui_kiso& k0) {
    for (int m = 0; m < piles_of(hai); ++m) {
        double a1, i1, a2, i2;
        const pile_wall::Pile& w = hai.wall[m];
        set_I(hai.dia[m], w.wall[pile_wall::kAbove], a1, i1);
        set_I(hai.dia[m], pile_wall::written_wall2(w), a2, i2);
        a1 = rnd_dec(a1, 6);
        i1 = rnd_dec(i1, 8);
        a2 = rnd_dec(a2, 6);
        i2 = rnd_dec(i2, 8);
        f.printf("%f %f %f %f %f %f %f %f %f %f %f", hai.dia[m] * 1000.0, w.wall[pile_wall::kAbove] * 1000.0,
                 hai.l_all[m], k0.elm[m].l_tsk, i1 * 1.0e8, a1 * 1.0e4, hai.xg[m], hai.ang[m],
                 pile_wall::written_wall2(w) * 1000.0, i2 * 1.0e8, a2 * 1.0e4);
        if (w.change)
            f.printf(" %f\n", w.pos);
        else
            f.put(" 0.0\n");
    }
}

void p_layers(TextWriter& f, const kui_hai& hai, const kui_kiso& k0) {
    f.put(sj("$各層での杭の諸常数\n"));
    for (int m = 0; m < piles_of(hai); ++m) {
        const kui_elm& e = k0.elm[m];
        f.printf("%s\n", sj(m == 0 ? "$ 前杭" : "$ 後杭").c_str());
        f.printf("%d\n", e.n);
        const double c = std::cos(hai.ang[m] * gaibu.deg_rad);
        const pile_wall::Pile& wall = hai.wall[m];
        // Each level is taken from its cut's place along the axis and rounded once: the element
        // lengths are differences of places rounded to the millimetre, so their sum is the place,
        // and a typed level of a raked pile prints as typed. Adding each vertical length to the
        // level rounded above it would carry the roundings down the pile.
        auto level = [&](double x) { return rnd_dec(to_depth(c * x), 3); };
        double x = 0.0;   // place of the element's top along the axis, m
        for (int k = 0; k < e.n; ++k) {
            const double len = c * e.l[k];
            const double t = wall.wall[pile_wall::section_part(wall, x, x + e.l[k])];
            const double top = level(x);
            x += e.l[k];
            f.printf("%f %f %f %f %f %f %f\n", top, level(x), len, e.d[k] * 1000.0,
                     (e.d[k] - hai.dia[m] + 2.0 * t) * 500.0, e.a[k] * 1.0e4, e.i[k] * 1.0e8);
        }
    }
}

void p_one_m(TextWriter& f, const vhm& v, int m) {
    const kui_1m_tbl& fx = rec_or_zero(v.tab_fix[m]);
    const kui_1m_tbl& pn = rec_or_zero(v.tab_pin[m]);
    const int n = rows_of(fx, pn);
    f.printf("%d %d\n", m + 1, n);
    for (int r = 0; r < n; ++r)
        f.printf("%f %f %f %f %f %f\n", fx.x[r], fx.y[r] * 100.0, fx.m[r], fx.s[r], pn.x[r], pn.m[r]);
    f.printf("%f %f %f %f\n", fx.x[n], fx.m[n], pn.x[n], pn.m[n]);
    f.printf("%f %f %f %f %f %f\n", fx.theta[0], fx.y[0] * 100.0, pn.theta[0], pn.y[0] * 100.0, v.x_half[m],
             v.m_half[m]);
}

void p_case(TextWriter& f, int i, const kui_hai& hai, const ka_case& kc, const kui_kiso& k, const p_kui_strs& strs,
            const kui_f& kf, const star_tbl& st) {
    const size_t u = static_cast<size_t>(i);
    const int iz = tide_of(i);
    f.put(sj("$ka_case.h  杭群中心と合力の偏心距離 \n"));
    f.printf("%s %f %d %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), seismic_flag(i), side_kind(i));
    f.printf("%f %f\n", hai.x[0], hai.x[1]);
    f.printf("%f %f\n", hai.sum, hai.cen);
    f.printf("%f %f %f %f %f %f %f\n", kc.m[u], kf.mh[1], kc.v[u], kc.h[u], kc.arm[u], kc.ecc[u],
             kc.v[u] * kc.ecc[u]);
    f.put(sj("$kui_elm.h  L,Kh,β\n"));
    for (int m = 0; m < piles_of(hai); ++m) {
        f.put(sj("$第 "));
        f.printf("%d", m);
        f.put(sj(" 列の杭\n"));
        const kui_elm& e = k.elm[m];
        f.printf("%d\n", e.n);
        for (int l = 0; l < e.n; ++l) f.printf("%f %f %f\n", e.l[l], e.k[l], e.beta[l]);
    }
    f.put("$K1 K2 K3 K4 Kv\n");
    for (int m = 0; m < piles_of(hai); ++m)
        f.printf("%e %e %e %e %e\n", k.k1234[m][2], k.k1234[m][3], k.k1234[m][0], k.k1234[m][1], k.kv[m]);
    f.put(sj("$  杭反力と杭頭作用力 \n"));
    f.printf("%f %f %f %f %f %f\n", kc.h[u], kc.v[u], kc.v[u] * kc.ecc[u], kc.dx[u] * 100.0, kc.dy[u] * 100.0,
             kc.rot[u]);
    const vhm& v = vhm_of(kc, i);
    for (int m = 0; m < piles_of(hai); ++m) {
        const double a = hai.ang[m] * gaibu.deg_rad;
        const double n = v.hn[m], s = v.hs[m], mo = v.hm[m];
        f.printf("%f %f %f %f %f %f %f %f\n", kc.dx[u] * 100.0, (hai.xg[m] * kc.rot[u] + kc.dy[u]) * 100.0,
                 std::cos(a) * s + std::sin(a) * n, std::cos(a) * n - std::sin(a) * s, mo, s, n, mo);
        f.printf("%f %f %f\n", st.v_star[u][static_cast<size_t>(m)], st.h_star[u][static_cast<size_t>(m)],
                 st.m_star[u][static_cast<size_t>(m)]);
    }
    f.put(sj("$最大モーメントと１ｍおきのＭ，Ｓ \n"));
    f.printf("%d\n", strs.n);
    for (int m = 0; m < piles_of(hai); ++m) p_one_m(f, v, m);
}

// The stress group of one record; last_short prints only value 26 on its last line, place adds
// the place of the record's check (m along the axis from the pile head) and the wall part it was
// checked in (0 above the thickness change or no change, 1 below it) to the last line.
void p_strs(TextWriter& f, const p_kui_strs& r, bool last_short, bool place = false) {
    for (int p = 0; p < std::clamp(r.n, 0, 2); ++p) {
        // The report judges the ratio against 1 and the tension against its allowable as it reads
        // them: each keeps its side of its limit in the digits written (keep_sides).
        const KeptTexts ratio = keep_sides(1.0, {r.ratio[p]});
        const KeptTexts tension = keep_sides(r.sta[p] * 0.001, {r.sdif[p] * 0.001});
        const char* sta = tension.limit.c_str();
        f.printf("%d %f %f %f %f %f %s %f\n", r.kno[p], r.nf[p], r.mf[p], r.lk[p] * 100.0, r.ri[p] * 100.0, r.lr[p],
                 sta, r.sca[p] * 0.001);
        f.printf("%f %f %f %f\n", r.ak[p] * 1.0e4, r.zk[p] * 1.0e6, r.sc[p] * 0.001, r.sb[p] * 0.001);
        f.printf("%s %s %s %f %s\n", ratio.values[0].c_str(), tension.values[0].c_str(), sta, r.ssum[p] * 0.001, sta);
        const int* k = r.kst[p];
        f.printf(" %d %d %d %d %d %d %d %d %d %f\n", k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], r.kcoef[p]);
        if (last_short)
            f.printf("%f\n", r.knum[p]);
        else if (place)
            f.printf("%f %f %f %d\n", r.knum[p], r.w_plate[p], r.x_at[p], r.part[p]);
        else
            f.printf("%f %f\n", r.knum[p], r.w_plate[p]);
    }
}

// Governing case of the negative-friction check of pile m: the largest ratio over the wave cases
// (trough cases with uplift left out), a tie keeping the earlier case. A ratio whose denominator
// is (nearly) 0 does not compete. The check is one of the push-in capacity: the cases that push
// the pile in compete, and only when none does the cases that pull it out, with the push-in
// allowable their records carry; the first case that competes stands in when no ratio is above 0.
int neg_case(const nkr_out& out, int m) {
    auto counted = [&](int i) { return !trough_uplift(i); };
    auto rec = [&](int i) -> const p_neg_f& { return out.neg[static_cast<size_t>(i)][static_cast<size_t>(m)]; };
    const int n = std::min(gaibu.nami_cnt, static_cast<int>(out.neg.size()));
    bool any_push = false;
    for (int i = 0; i < n; ++i)
        if (counted(i) && rec(i).pulled == 0) any_push = true;
    double best = 0.0;
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (counted(i) && (rec(i).pulled == 0) == any_push) at = i;
    if (at < 0) at = 0;
    for (int i = 0; i < n; ++i) {
        if (!counted(i)) continue;
        const p_neg_f& g = rec(i);
        if (any_push && g.pulled != 0) continue;
        const double r1 = g.ra_lim_b >= 0.000001 ? g.ra / g.ra_lim_b : 0.0;
        const double r2 = g.ra_lim_p >= 0.000001 ? g.ra_2 / g.ra_lim_p : 0.0;
        for (double r : {r1, r2}) {
            if (r > best) {
                best = r;
                at = i;
            }
        }
    }
    return at;
}

void p_negative(TextWriter& f, const kui_hai& hai, const nkr_out& out) {
    f.put(sj("$ 負の周辺摩擦の検討\n"));
    const int on = gaibu.fneg_sw[0] | gaibu.fneg_sw[1];
    f.printf("%d\n", on);
    if (on == 0 || out.neg.empty()) return;
    for (int m = 0; m < piles_of(hai); ++m) {
        const int i = neg_case(out, m);
        const size_t u = static_cast<size_t>(i), pm = static_cast<size_t>(m);
        const p_neg_f& g = out.neg[u][pm];
        // The report judges Ra against both limits as it reads them: Ra keeps its side of each
        // in the digits written (a driven pile's Ra is Ru / n unrounded), taking the longer text.
        const KeptTexts by_tip = keep_sides(g.ra_lim_b, {g.ra_2}), by_steel = keep_sides(g.ra_lim_p, {g.ra_2});
        const std::string& ra = by_tip.values[0].size() >= by_steel.values[0].size() ? by_tip.values[0]
                                                                                    : by_steel.values[0];
        // The block's head line says whether the case pulls the pile out, from the bearing record.
        const int pulled = gaibu.dasetsu_sw == 1 ? out.uckm[u][pm].pp : out.nkbr[u][pm].pp;
        if (gaibu.dasetsu_sw == 1) {
            p_uckm_neg(f, out.uckm[u][pm], m, i);
            f.printf("%f %f %s\n", out.uckm[u][pm].rnf, g.rp, ra.c_str());
        } else {
            p_nkbr_neg(f, out.nkbr[u][pm], m, i);
            f.printf("%f %f %s\n", out.nkbr[u][pm].rnf, g.rp, ra.c_str());
        }
        f.printf("%f %f %f %f %f\n", g.sa_n, g.sf_n, g.sf, g.ae, g.di);
        f.printf("%s %s\n", by_tip.limit.c_str(), by_steel.limit.c_str());
        // A case that pulls the pile out is checked with a push-in allowable no bearing page of it
        // derives: its terms follow, for the check's page to derive it.
        if (pulled != 0) {
            const p_neg_f::push_terms& t = g.push;
            f.printf("%f %f %f %f %f %f %f %f\n", t.qd, t.ap, t.u, t.sum, t.ru, t.n, t.w, t.wc);
        }
    }
}

}  // namespace

void p_kuihan(TextWriter& f, const kui_hai& hai, const ka_case& kc, const std::vector<kui_kiso>& kiso,
              const nkr_out& out, const p_ki_case& pk, const std::vector<kui_f>& kf, const star_tbl& st) {
    (void)pk;
    // Every per-case table must cover the cases printed; a shorter one is an error of the caller.
    const int n = std::min({kc.cnt, static_cast<int>(kiso.size()), static_cast<int>(kf.size()),
                            static_cast<int>(out.strs.size()), static_cast<int>(out.strsr.size()),
                            static_cast<int>(out.uckm.size()), static_cast<int>(out.nkbr.size()),
                            static_cast<int>(out.neg.size()), static_cast<int>(st.h_star.size()), kCaseRoom});
    if (n != kc.cnt || kiso.empty()) err_exitf("(p_kuihan) 杭の計算結果がケース数 %d に足りません", kc.cnt);
    p_gaibu(f, hai);
    f.put(sj("$ケース数と杭本数\n"));
    f.printf("%d %d\n", kc.cnt, hai.n);
    f.put(sj("$変形法による杭反力　　　設計条件\n"));
    f.printf("%d %d %d\n", gaibu.sentan_sw, gaibu.dasetsu_sw, dbl_int(gaibu.taiyo_nen, "耐用年数", 0));
    p_sections(f, hai, kiso[0]);
    p_layers(f, hai, kiso[0]);
    f.put(sj("$***********  検討パターン毎の杭反力データ  *******\n"));
    for (int i = 0; i < n; ++i) {
        const size_t u = static_cast<size_t>(i);
        p_case(f, i, hai, kc, kiso[u], out.strs[u], kf[u], st);
    }
    f.put(sj("$ 杭の応力を求める \n"));
    for (int i = 0; i < n; ++i) {
        const size_t u = static_cast<size_t>(i);
        case_header(f, i, trough_uplift(i) ? 1 : 2);
        f.printf("%d\n", out.strs[u].n);
        p_strs(f, out.strs[u], false, true);
        f.printf("%d\n", out.strsr[u].n);
        p_strs(f, out.strsr[u], false);
    }
    f.put(sj("$  支持力に対する検討\n"));
    for (int i = 0; i < n; ++i) {
        const size_t u = static_cast<size_t>(i);
        case_header(f, i, seismic_flag(i) == 0 && trough_uplift(i) ? 1 : 2);
        f.printf("%d\n", out.strs[u].n);
        for (int m = 0; m < piles_of(hai); ++m) {
            if (gaibu.dasetsu_sw == 1)
                p_uckm_ru(1, f, out.uckm[u][static_cast<size_t>(m)], m);
            else
                p_nkbr_ru(1, f, out.nkbr[u][static_cast<size_t>(m)], m);
        }
    }
    p_negative(f, hai, out);
    f.put(sj("$ 杭の応力を求める(継手以降) \n"));
    for (int i = 0; i < n; ++i) {
        const size_t u = static_cast<size_t>(i);
        case_header(f, i, trough_uplift(i) ? 1 : 2);
        f.printf("%d\n", out.strs[u].n);
        p_strs(f, out.strsr[u], true);
    }
    f.close();
    p_cwall2(hai, kc, out.tou, out.kisnk, out.gkui, out.kg);
}
