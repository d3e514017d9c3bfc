// CWALL.SIK: the gaibu block, the structure, the soil, the wave pressures, uplift, dynamic water
// pressure, weights, the external-force summary and the corrosion ranges.
#include "cfmt.h"
#include "cp932.h"
#include "rd_files.h"
#include "rd_key.h"
#include "result_in.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// What a table of the file may hold: the rooms the chapters' pages index (16 soil layers, 10
// summary rows) and otherwise the engine's own, so that every file it writes reads. The pressure
// segments have no room of their own; the bound only keeps a corrupt count from a huge table.
constexpr int kOutlineMax = 50, kLayerMax = 16, kCaseMax = 10, kSegMax = 200, kPieceMax = 100, kDivMax = 100,
              kRowMax = 10, kFskMax = 8, kTideMax = 4;

// The name of the arbitrary tide level, the last field of the gaibu block's second line, by the
// study switch of that level.
std::string tide_name(ResultIn& f, int study_sw) {
    // The engine needs the name of the arbitrary level where that level is studied (switch 1 or
    // 2); elsewhere an input without it leaves the field out.
    return study_sw == 1 || study_sw == 2 ? f.s() : f.s_opt();
}

}  // namespace

void rd_gaibu(ResultIn& f, CwallTables& c, GaibuPiles& piles) {
    f.next();
    c.kijun_sw = f.sw({1, 2});
    for (double& v : c.seis_fac) v = f.d();
    c.shindo = f.d();
    c.seis_mode = f.sw({0, 1});   // 0 kh given, 1 the product of the three factors
    c.pile_rows = f.sw({2});
    f.next();
    for (double& v : c.tide_lv) v = f.m();
    for (int& v : c.study_sw) v = f.sw({1, 2, 3, 4});
    c.tide_name = tide_name(f, c.study_sw[3]);
    f.next();
    c.sup_top = f.m();
    c.sup_btm = f.m();
    f.skip(3);
    f.next();
    f.skip();
    c.cw_btm_lv = f.m();
    c.mound_lv = f.m();
    f.skip();
    c.ground_lv = f.m();
    f.next();
    c.service_life = f.d();
    f.skip(7);
    f.next();
    f.skip(3);
    f.next();
    c.cw_type = f.sw({1, 2, 3, 4, 5});
    c.cw_gamma = f.d();
    f.skip();
    for (int k = 0; k < 5; ++k) c.cw_dim[k] = f.m();
    c.cw_dim[7] = f.m();
    c.cw_pile_off = f.m();
    c.cw_dim[8] = f.m();
    f.next();
    c.fck_sup = f.d();
    c.fck_cw = f.d();
    f.skip(3);
    c.joint_red = f.d();
    f.next();
    piles.steel1[0] = f.sw({1, 2});
    piles.steel1[1] = f.sw({1, 2});
    c.dasetsu_sw = f.sw({1, 2, 3});
    c.tip_cond = f.sw({1, 2});
    c.kui_pitch = f.d();
    f.skip(4);
    piles.steel2[0] = f.sw({1, 2});
    piles.steel2[1] = f.sw({1, 2});
    piles.change[0] = f.sw({0, 1});
    piles.change[1] = f.sw({0, 1});
    f.next();
    f.skip(6);
    c.tip_cond = f.sw({1, 2});
    f.skip();
    // Negative skin friction is studied when either pile has it (front, then rear pile).
    const int neg_front = f.sw({0, 1});
    const int neg_rear = f.sw({0, 1});
    c.neg_sw = neg_front | neg_rear;
    c.hcut_sw = f.sw({0, 1});
    f.next();
    c.mt_mode = f.sw({0, 1});
    c.cwwt_sw = f.sw({0, 1});
    c.p_lambda[0] = f.d();
    c.p_lambda[1] = f.d();
    c.sekkei_sw = f.sw({0, 1});
    c.cons_sw[0] = f.sw({0, 1});
    c.cons_sw[1] = f.sw({0, 1});
    f.skip();
}

namespace {

// The record of pile p from the gaibu block's switch and steels and the walls (mm) and change
// position (from the pile head, m) of the pile's line. The engine writes a pile without a change
// with a lower wall and a position of 0, and one with a change with its lower wall (a wall is
// more than 0) at a position on the pile above its tip; fields that say otherwise contradict
// each other, and the file is refused at the pile's line rather than read as one of the two.
pile_wall::Pile pile_of_line(ResultIn& f, const CwallTables& c, const GaibuPiles& g, int p, double wall1,
                             double wall2, double typed) {
    const std::string name = p == 0 ? "前杭" : "後杭";
    const bool change = g.change[p] == 1;
    if (change && !(wall2 > 0.0)) f.bad(sj(name + "は杭厚が変化する杭ですが，変化位置より下の杭厚が 0 です"));
    if (!change && (wall2 != 0.0 || typed != 0.0))
        f.bad(sj(name + "は杭厚が変化しない杭ですが，変化位置より下の杭厚か変化位置が書かれています"));
    if (change && !(typed >= 0.0 && typed < c.kui_len[p]))
        f.bad(sj(name + "の杭厚変化位置が杭頭から杭先端までの間にありません"));
    return pile_wall::pile_with(change, change ? pile_wall::change_position(typed, c.kui_emb[p]) : 0.0,
                                wall1 * 0.001, wall2 * 0.001, g.steel1[p], g.steel2[p]);
}

void rd_structure(ResultIn& f, CwallTables& c, const GaibuPiles& g) {
    f.next();
    c.cw_kind = f.sw({0, 1});
    f.next();
    c.sup_n = f.count(kOutlineMax);
    c.sup_x.resize(static_cast<size_t>(c.sup_n));
    c.sup_y.resize(static_cast<size_t>(c.sup_n));
    for (int k = 0; k < c.sup_n; ++k) {
        f.next();
        c.sup_x[static_cast<size_t>(k)] = f.m();
        c.sup_y[static_cast<size_t>(k)] = f.m();
    }
    for (int p = 0; p < 2; ++p) {
        f.next();
        c.kui_pos[p] = f.m();
        c.kui_emb[p] = f.m();
        c.kui_len[p] = f.m();
        c.kui_dia[p] = f.d() / 1000.0;
        const double wall1 = f.d();
        const double wall2 = f.d();
        const double typed = f.m();
        c.kui_ang[p] = f.d();
        c.kui_line[p] = f.line_no();
        c.pile[p] = pile_of_line(f, c, g, p, wall1, wall2, typed);
    }
    for (SoilSide& s : c.dst) {
        f.next();
        s.n = f.count(kLayerMax);
        alloc_table("dst", [&] {
            for (auto* v : {&s.lvl, &s.c0, &s.k, &s.nval, &s.khe0}) v->resize(static_cast<size_t>(s.n));
            s.fric.resize(static_cast<size_t>(s.n));
            s.kmeth.resize(static_cast<size_t>(s.n));
        });
        for (size_t k = 0; k < static_cast<size_t>(s.n); ++k) {
            f.next();
            s.lvl[k] = f.m();
            s.c0[k] = f.d();
            s.k[k] = f.d();
            s.fric[k] = f.sw({0, 1, 2, 3, 4});       // the input's codes 1 to 5, less one
            s.kmeth[k] = f.sw({0, 1, 2, 3, 4, 5});   // the input's methods 1 to 6, less one
            s.nval[k] = f.d();
            s.khe0[k] = f.d();
        }
    }
}

void rd_formula(ResultIn& f, FormulaParams& g, int formula, const double (&lam)[2]) {
    if (formula < 1 || formula > 3) return;
    g.formula = formula;
    f.next();  // the case's tide level: its name, and its elevation with the Goda formula
    f.s();
    if (formula == 1) f.skip();
    f.next();
    if (formula == 1) {
        f.skip();
        g.wave_len = f.d();
        g.h13 = f.d();
        g.hd = f.d();
        g.eta = f.d();
        g.period = f.d();
        g.hd_mode = f.sw({0, 1});
        f.next();
        g.p1 = f.d();
        g.p2 = f.d();
        g.p3 = f.d();
        g.depth_h = f.d();
        g.depth_hb = f.d();
        f.next();
        g.alpha1 = f.d();
        g.alpha2a = f.d();
        g.alpha2b = f.d();
        g.alpha2 = f.d();
        g.alpha3 = f.d();
        f.next();
        g.depth_d = f.d();
        g.depth_h2 = f.d();
        g.beta = f.d();
        f.skip(2);   // the two pressure-correction factors, as the gaibu block holds them
        g.lambda1 = lam[0];
        g.lambda2 = lam[1];
    } else if (formula == 2) {
        f.skip();
        g.hd = f.d();
        g.wave_len = f.d();
        g.p3 = f.d();
        g.p1 = f.d();
        g.h13 = f.d();
        f.next();
        g.p2 = f.d();
        g.eta = f.d();
        g.depth_d = f.d();
        g.depth_h = f.d();
        g.period = f.d();
        g.beta = f.d();
    } else {
        g.eta = f.d();
        g.p3 = f.d();
        g.depth_h = f.d();
        g.hd = f.d();
        g.beta = f.d();
        g.h13 = f.d();
    }
}

// The wave cases stand level by level as the study switches call for them: every level studied
// for waves (switch 1 or 2) has its crest case and, where its trough is studied, its trough case
// after it, at the level's elevation, the arbitrary level under its name; no other level has one.
// The joint-check files hold a crest cell for every such level and a trough cell for each trough
// case, so a trough case without its crest would have them read short: a case out of that order,
// a studied level without a case and a case left over mean the switches or the cases were
// damaged, and are malformed here at the first case out of step (at the count line when cases
// are missing), never in the joint-check file that the cases decide how to read.
void check_wave_cases(const CwallTables& c, const std::vector<int>& head_line, int count_line) {
    size_t w = 0;
    auto at_level = [&](int t, int side) {
        if (w >= c.ha.size()) return false;
        const WaveHead& h = c.ha[w];
        return h.side == side && h.level == c.tide_lv[t] && (t < 3 || h.name == c.tide_name);
    };
    for (int t = 0; t < 4; ++t) {
        if (c.study_sw[t] != 1 && c.study_sw[t] != 2) continue;
        if (!at_level(t, 1)) {
            if (at_level(t, 2))
                malformed("CWALL.SIK", head_line[w],
                          sj(cfmt("この波のケースは検討する潮位%dの谷の側のものですが，その前に山の側のケースがありません", t + 1)));
            if (w < c.ha.size())
                malformed("CWALL.SIK", head_line[w],
                          sj(cfmt("この波のケースは検討する潮位%dの山の側のものでも谷の側のものでもありません", t + 1)));
            malformed("CWALL.SIK", count_line, sj(cfmt("検討する潮位%dの波のケースがありません", t + 1)));
        }
        ++w;
        if (at_level(t, 2)) ++w;
    }
    if (w < c.ha.size()) malformed("CWALL.SIK", head_line[w], sj("この波のケースは検討しない潮位のものです"));
}

void rd_waves(ResultIn& f, CwallTables& c) {
    f.next();
    const int count_line = f.line_no();
    c.nami_cnt = f.count(kCaseMax);
    const size_t n = static_cast<size_t>(c.nami_cnt);
    alloc_table("ha", [&] { c.ha.assign(n, {}); });
    alloc_table("hp", [&] { c.hp.assign(n, {}); });
    alloc_table("hg", [&] { c.hg.assign(n, {}); });
    alloc_table("hgm", [&] { c.hgm.assign(n, {}); });
    for (WaveHead& h : c.ha) {
        f.next();
        h.name = f.whole();
    }
    f.next();
    c.jisin_sw = f.count(1);
    f.skip_lines(c.jisin_sw);   // the seismic case's name
    f.next();
    // The wave-case count once more.
    if (f.i() != c.nami_cnt) f.refuse_value(f.last_field(), cfmt("値[%%s]が波のケースの数%dと違います", c.nami_cnt).c_str());
    f.next();
    f.skip(4);                      // four levels
    std::vector<int> head_line(n);
    for (size_t i = 0; i < n; ++i) {
        PressureDiagram& p = c.hp[i];
        f.next();
        head_line[i] = f.line_no();
        p.n = f.count(kSegMax);
        c.ha[i].name = f.s();
        c.ha[i].level = f.m();
        c.ha[i].side = f.sw({1, 2});
        for (auto* v : {&p.seg_y1, &p.seg_y2, &p.seg_p1, &p.seg_p2}) v->resize(static_cast<size_t>(p.n));
        p.uni.resize(static_cast<size_t>(p.n));
        for (size_t q = 0; q < static_cast<size_t>(p.n); ++q) {
            f.next();
            p.seg_y1[q] = f.m();
            p.seg_p1[q] = f.d();
            p.seg_y2[q] = f.m();
            p.seg_p2[q] = f.d();
            p.uni[q] = std::fabs(p.seg_p1[q] - p.seg_p2[q]) < 0.0001 ? 1 : 0;
        }
        f.next();
        c.ha[i].formula = f.sw({1, 2, 3});
        rd_formula(f, c.hg[i], c.ha[i].formula, c.p_lambda);
    }
    check_wave_cases(c, head_line, count_line);
    for (WaveForces& w : c.hgm) {
        f.next();  // the case: tide level name and elevation, and its kind
        f.s();
        f.skip();
        f.i();
        f.next();
        // The engine writes -1 for a case without pieces; it counts as none.
        w.n = f.count(kPieceMax, -1);
        w.n = std::max(w.n, 0);
        w.shape.resize(static_cast<size_t>(w.n));
        for (auto* v : {&w.height, &w.inten, &w.force, &w.arm, &w.moment}) v->resize(static_cast<size_t>(w.n));
        for (size_t k = 0; k < static_cast<size_t>(w.n); ++k) {
            f.next();
            w.shape[k] = f.sw({0, 1});
            w.height[k] = f.d();
            w.inten[k] = f.d();
            w.force[k] = f.d();
            w.arm[k] = f.d();
            w.moment[k] = f.d();
        }
        f.next();
        if (w.n >= 1) {
            w.sum_force = f.d();
            w.sum_moment = f.d();
        } else {
            f.skip(2);   // the zero totals of a case without pieces
        }
    }
}

void rd_uplift_dyn(ResultIn& f, CwallTables& c) {
    f.next();
    c.yat_cnt = f.count(kTideMax);
    alloc_table("yat", [&] { c.yat.assign(static_cast<size_t>(c.yat_cnt), {}); });
    for (Uplift& y : c.yat) {
        f.next();
        y.name = f.s();
        y.level = f.m();
        f.next();
        y.pu = f.d();
        y.wave_h = f.d();
        f.next();
        y.width = f.m();
        y.force = f.d();
        y.arm = f.d();
        y.moment = f.d();
    }
    DynPressure& d = c.dsa;
    for (int k = 0; k < c.jisin_sw; ++k) {
        f.next();
        d.name = f.s();
        d.level = f.m();
        f.next();
        f.skip();
        d.kh = f.d();
        f.skip();
        d.force = f.d();
        d.depth_y = f.m();
        d.depth_h = f.m();
        f.next();
        d.arm = f.d();
        d.moment = f.d();
        d.kd = f.d();
        f.skip(3);
        f.next();
        d.p_sup = f.d();
        d.p_cwb = f.d();
    }
}

// A weight record: pieces of two lines each, their totals (written only when there are
// pieces), then the division lines of the drawing.
// The engine writes no record without pieces (and no totals line for one), so a count of 0
// would leave every later line one off: it is malformed.
void rd_weight(ResultIn& f, WeightRec& w) {
    f.next();
    w.n = f.count(kPieceMax, 1);
    w.kh = f.d();
    const size_t n = static_cast<size_t>(w.n);
    w.pm.resize(n);
    w.tri.resize(n);
    for (auto* v : {&w.base, &w.pc_height, &w.unit_wt, &w.weight, &w.arm_x, &w.mom_x, &w.hforce, &w.arm_y,
                    &w.mom_y})
        v->resize(n);
    for (size_t k = 0; k < n; ++k) {
        f.next();
        w.pm[k] = f.sw({1, 2});    // 1 added, 2 taken off
        w.tri[k] = f.sw({1, 2});   // 1 triangle, 2 rectangle
        w.base[k] = f.d();
        w.pc_height[k] = f.d();
        w.unit_wt[k] = f.d();
        w.weight[k] = f.d();
        f.next();
        w.arm_x[k] = f.m();
        w.mom_x[k] = f.d();
        w.arm_y[k] = f.m();
        w.mom_y[k] = f.d();
        w.hforce[k] = f.d();
    }
    f.next();
    w.sum_w = f.d();
    w.sum_h = f.d();
    w.sum_wx = f.d();
    w.sum_hy = f.d();
    f.next();
    w.ndiv = f.count(kDivMax);
    for (auto* v : {&w.sx, &w.sy, &w.ex, &w.ey}) v->resize(static_cast<size_t>(w.ndiv));
    for (size_t k = 0; k < static_cast<size_t>(w.ndiv); ++k) {
        f.next();
        w.sx[k] = f.m();
        w.sy[k] = f.m();
        w.ex[k] = f.m();
        w.ey[k] = f.m();
    }
}

void rd_weights(ResultIn& f, CwallTables& c) {
    rd_weight(f, c.blk);
    f.next();
    c.frk_cnt = f.count(kCaseMax);
    alloc_table("frk", [&] { c.frk.assign(static_cast<size_t>(c.frk_cnt), {}); });
    for (Buoyancy& b : c.frk) {
        f.next();
        b.name = f.s();
        b.level = f.m();
        rd_weight(f, b.w);
    }
    f.next();
    for (int k = 0; k < 6; ++k) c.cw_dim[k] = f.m();
    f.next();
    // The area and the horizontal force of the curtain wall are those of the first record.
    c.tzn_cnt = f.count(kCaseMax, 1);
    alloc_table("tzn", [&] { c.tzn.assign(static_cast<size_t>(c.tzn_cnt), {}); });
    for (CwWeight& t : c.tzn) {
        f.next();
        t.name = f.s();
        t.level = f.m();
        f.next();
        t.area = f.d();
        f.skip(3);
        t.gamma = f.d();
        t.gamma_sub = f.d();
        f.next();
        f.skip();
        t.w_air = f.d();
        t.w_sub = f.d();
        f.skip();
        t.hforce = f.d();
        t.kh = f.d();
        f.next();
        f.skip(5);
    }
}

void rd_summary(ResultIn& f, CwallTables& c) {
    f.next();
    c.gai_cnt = f.count(kCaseMax);
    c.gai_width = f.d();
    alloc_table("zgai", [&] { c.zgai.assign(static_cast<size_t>(c.gai_cnt), {}); });
    int seismic = 0;
    for (ForceSummary& z : c.zgai) {
        f.next();
        z.n = f.count(kRowMax);
        z.name = f.s();
        z.kind = f.sw({0, 1});
        z.side = f.sw({1, 2});
        // The dynamic pressure has a harbour-outside and a harbour-inside drawing, no third.
        if (z.kind == 1) f.check(++seismic <= 2, "地震時の外力の記録が3つ目です");
        // A wave case's pressure drawing is that of the wave case of the same index.
        if (z.kind == 0)
            f.check(&z - c.zgai.data() < c.nami_cnt,
                    cfmt("波の外力の記録が波のケースの数%dを超えています", c.nami_cnt).c_str());
        z.level = f.m();
        const size_t n = static_cast<size_t>(z.n);
        z.rname.resize(n);
        for (auto* v : {&z.rv, &z.rh, &z.rvx, &z.rhy}) v->resize(n);
        for (size_t k = 0; k < n; ++k) {
            f.next();
            // A row without a name starts with the blank before its first value.
            if (!f.starts_blank()) z.rname[k] = f.s();
            z.rv[k] = f.d();
            z.rh[k] = f.d();
            z.rvx[k] = f.d();
            z.rhy[k] = f.d();
        }
        for (auto& t : z.tot) {
            f.next();
            for (double& v : t) v = f.d();
        }
    }
}

void rd_tail(ResultIn& f, CwallTables& c) {
    f.next();  // the corrosion range line
    f.skip(4);
    for (CorrosionSide& s : c.fsk) {
        f.next();  // length and inclination of the pile
        f.skip(2);
        f.next();
        s.n = f.count(kFskMax);
        for (auto* v : {&s.z_top, &s.z_btm, &s.c_rate}) v->resize(static_cast<size_t>(s.n));
        for (size_t k = 0; k < static_cast<size_t>(s.n); ++k) {
            f.next();
            s.z_top[k] = f.m();
            s.z_btm[k] = f.m();
            s.c_rate[k] = f.d();
        }
    }
    f.next();
    c.h14_sw = f.sw({0, 1});
    f.next();
    c.crack_sw = f.sw({1, 2});
    c.chlor_sw = f.sw({1, 2});   // 2: CWALL2.SIK carries the chloride line
    c.chlor_line = f.line_no();
    c.chlor_tok = f.last_field();
    f.next();
    c.chlor_sf = f.d();
    f.next();
    f.sw({0, 1});   // the axial-spring method, the file's last line
    f.finish();
}

}  // namespace

void rd_cwall(Report& r, const std::filesystem::path& dir) {
    ResultIn f(dir, "CWALL.SIK");
    CwallTables& c = r.cw;
    c = {};
    GaibuPiles piles;
    rd_gaibu(f, c, piles);
    rd_structure(f, c, piles);
    rd_waves(f, c);
    rd_uplift_dyn(f, c);
    rd_weights(f, c);
    rd_summary(f, c);
    rd_tail(f, c);
}
