// set_kui_elm: the layer model of one pile in one load case.
//
// The pile is cut along its axis wherever a property changes: at the top of every corrosion
// range of its side, the top of every soil layer, the wall-thickness change and the tip. Each
// cut is a vertical depth; an element runs from one cut to the next and takes the corrosion
// rate and the soil layer of its upper cut, and the wall of the side of the change its middle
// lies on. Element lengths are rounded to millimetres, and the last element ends exactly at the
// tip, so the rounding never accumulates.
#include "set_kui_elm.h"

#include "alloc.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cnvnek.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "pile_rules.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSame = 0.0001;      // m: two depths closer than this are the same level
constexpr double kTipRate = 999.0;    // placeholder rate of the tip cut (it starts no element)

// One cut of the division list.
struct Cut {
    double z;         // vertical depth below the superstructure bottom, m
    double rate = 0;  // corrosion rate of the range the cut lies in, mm/year
    int layer = -1;   // soil layer the cut lies in; -1 above the ground
    int range = 0;    // corrosion range the cut lies in
};

const char* const kSide[2] = {"前杭側", "後杭側"};

bool within(double z, double top, double bottom) { return std::fabs(z - top) < kSame || (top < z && z < bottom); }

}  // namespace

int fsk_ranges_on_pile(int p, double tip) {
    const fsk_tbl_rec& f = gaibu.fsk_tbl[p];
    int n = 0;
    while (n < std::clamp(f.n, 0, kFskRoom) && !(to_depth(f.upper[n]) > tip + kSame)) ++n;
    return n;
}

namespace {

// Inserts z between the first pair of neighbouring cuts that holds it strictly; a depth equal
// to a cut or outside the list adds nothing.
void insert_between(std::vector<Cut>& cut, double z) {
    for (size_t k = 0; k + 1 < cut.size(); ++k)
        if (cut[k].z < z && z < cut[k + 1].z) {
            cut.insert(cut.begin() + static_cast<long>(k) + 1, Cut{z});
            return;
        }
}

// The division list of pile p (vertical depths, ascending) with what each cut lies in.
std::vector<Cut> division_list(int p, const kui_hai& hai, const pile_wall::Pile& wall, const dositu& soil) {
    const fsk_tbl_rec& f = gaibu.fsk_tbl[p];
    // The list starts at the first corrosion top, which must be the pile head: otherwise the
    // model would leave out the top of the pile or reach into the superstructure.
    if (f.n < 1 || !(std::fabs(to_depth(f.upper[0])) < kSame))
        refuse_item(cal_items.fsk[p][0], cfmt("腐食速度の開始位置(%s)が上部工下面高と一致しません", kSide[p]));
    // The ranges run down from the pile head: a range above the one before it would give the
    // pile an element of negative length. An equal level is a range without height.
    for (int r = 1; r < f.n; ++r)
        if (f.upper[r] > f.upper[r - 1])
            refuse_item(cal_items.fsk[p][r],
                        cfmt("腐食速度(%s)の%d番目の範囲上限が%d番目の範囲上限より高くなっています", kSide[p], r + 1, r));
    // A range that starts below the tip (a table written for longer piles) has no part of this
    // pile: it adds no cut, or the list would run back up from it to the tip.
    const double tip = pile_rules::axis_depth(hai.l_all[p], hai.ang[p]);
    std::vector<Cut> cut;
    for (int r = 0; r < fsk_ranges_on_pile(p, tip); ++r) cut.push_back(Cut{to_depth(f.upper[r]), f.rate[r]});
    cut.push_back(Cut{tip, kTipRate});
    for (int j = 0; j < soil.n; ++j) insert_between(cut, soil.z[j]);
    if (wall.change) insert_between(cut, pile_rules::axis_depth(wall.pos, hai.ang[p]));

    for (Cut& k : cut) {
        for (int r = 0; r < f.n; ++r)
            if (within(k.z, to_depth(f.upper[r]), to_depth(f.lower[r]))) {
                k.rate = f.rate[r];
                k.range = r;
            }
        for (int j = 0; j < soil.n; ++j)
            if (within(k.z, soil.z[j], soil.z[j] + soil.t[j])) k.layer = j;
    }
    return cut;
}

// The stress-section table of the pile from its layer model, its walls and each element's wall
// part.
void fill_kui_dan(int p, const kui_hai& hai, const kui_elm& elm, const std::vector<double>& l_v,
                  const pile_wall::Pile& wall, const std::vector<int>& part, kui_dan& dan) {
    const size_t n = static_cast<size_t>(elm.n);
    dan.n = elm.n;
    dan.elm = elm;
    for (auto* v : {&dan.l_v, &dan.a, &dan.z, &dan.lk, &dan.ri, &dan.lr}) v->assign(n, 0.0);
    dan.wall = wall;
    dan.part = part;
    for (size_t q = 0; q < n; ++q) {
        const double t = dan.wall.wall[part[q]];
        const double d = elm.d[q];
        const double di = hai.dia[p] - 2.0 * t;  // corrosion thins the wall from outside only
        dan.l_v[q] = l_v[q];
        dan.a[q] = elm.a[q];
        dan.z[q] = gaibu.pai * (ipow(d, 4) - ipow(di, 4)) / (32.0 * d);
        dan.ri[q] = std::sqrt(elm.i[q] / elm.a[q]);
    }
    dan.dia = hai.dia[p];
    dan.t1 = hai.t1[p];
    dan.t2 = hai.t2[p];
    dan.t_pos = hai.t_pos[p];
    for (auto& slot : dan.node) slot.assign(n + 1, sect_node{});
    for (auto& m : dan.mark) std::fill(std::begin(m), std::end(m), 0.0);
}

}  // namespace

pile_wall::Pile wall_of(int p, const kui_hai& hai) {
    return pile_wall::pile_with(gaibu.henka_sw[p] == 1, hai.t_pos[p], hai.t1[p], hai.t2[p], gaibu.kui_type[p],
                                gaibu.kui_type2[p]);
}

double otsk_rout(int p, int q, kui_elm& elm, const kui_hai& hai, double amin, double t, double loss, double x0,
                 double x1) {
    elm.e[q] = gaibu.es_steel;
    elm.l[q] = rnd_dec(x1 - x0, 3);
    if (elm.l[q] < 0.0)
        refuse_item(cal_items.fsk[p][0], cfmt("腐食速度(%s)の範囲上限から求めた杭の区間長が 0.0 より小さい", kSide[p]));
    // A corrosion loss that eats the whole wall leaves no section: every later division by the
    // area or the stiffness would be meaningless.
    if (!(loss < t)) err_exitf("腐食代が杭の肉厚以上です（肉厚 %.1fmm  腐食代 %.1fmm）", t * 1000.0, loss * 1000.0);
    elm.d[q] = hai.dia[p] - 2.0 * loss;
    set_I(elm.d[q], t - loss, elm.a[q], elm.i[q]);
    return std::min(amin, elm.a[q]);
}

double set_k_bet(int q, int j, double ang, double x, kui_elm& elm, const dositu& soil) {
    const double d = elm.d[q], e = elm.e[q], i = elm.i[q];
    const double k = set_kh(ang, cnvnek(j, soil, d, e, i));
    const double v = k * d / e / i / 4.0;
    if (!(v >= 0.0) || !std::isfinite(v))
        refuse_item(soil.line[j], cfmt("土質常数の第%d層の地盤反力係数 Kh（K値）が負の値です（K=%.1f）", j + 1, k));
    elm.k[q] = k;
    elm.beta[q] = std::pow(v, 0.25);
    return x + elm.l[q];
}

void clr_pair(int q, kui_elm& elm) {
    elm.k[q] = 0.0;
    elm.beta[q] = 0.0;
}

void set_kui_elm(int p, int crest, const kui_hai& hai, kui_elm& elm, const dositu& soil, kui_dan& dan) {
    const double c = std::cos(hai.ang[p] * gaibu.deg_rad);
    const pile_wall::Pile wall = wall_of(p, hai);
    const std::vector<Cut> cut = division_list(p, hai, wall, soil);
    const int n = static_cast<int>(cut.size()) - 1;
    const double ang = crest == 1 ? -hai.ang[p] : hai.ang[p];

    mlkuielm(elm, std::max(soil.n + 8, n));
    elm.tip = gaibu.sentan_sw;
    elm.l_tsk = rnd_dec(soil.z[0] / c, 3);
    double amin = 1e38;
    double x = elm.l_tsk;
    bool in_ground = false;
    std::vector<double> l_v(static_cast<size_t>(std::max(n, 0)));
    std::vector<int> part(static_cast<size_t>(std::max(n, 0)));
    for (int q = 0; q < n; ++q) {
        const Cut& k = cut[static_cast<size_t>(q)];
        const double loss = gaibu.taiyo_nen * k.rate * 0.001;
        double x0 = k.z / c, x1 = cut[static_cast<size_t>(q) + 1].z / c;
        if (q == n - 1) {
            x0 = x;
            x1 = hai.l_all[p];
        }
        part[static_cast<size_t>(q)] = pile_wall::section_part(wall, k.z / c, cut[static_cast<size_t>(q) + 1].z / c);
        const double t = wall.wall[part[static_cast<size_t>(q)]];
        l_v[static_cast<size_t>(q)] = rnd_dec(c * (x1 - x0), 3);
        if (!(loss < t))
            refuse_item(cal_items.fsk[p][k.range],
                        cfmt("腐食速度(%s)の%d番目の範囲の腐食速度と耐用年数では腐食後の杭の厚みが 0 以下になります（肉厚 %.1fmm  "
                             "腐食代 %.1fmm）",
                             kSide[p], k.range + 1, t * 1000.0, loss * 1000.0));
        amin = otsk_rout(p, q, elm, hai, amin, t, loss, x0, x1);
        if (k.layer < 0) {
            clr_pair(q, elm);
            continue;
        }
        if (!in_ground) {
            elm.gl = q;
            in_ground = true;
        }
        x = set_k_bet(q, k.layer, ang, x, elm, soil);
    }
    elm.l_all = hai.l_all[p];
    elm.pile = p;
    elm.len = hai.len[p];
    elm.a_min = amin;
    elm.n = n;
    fill_kui_dan(p, hai, elm, l_v, wall, part, dan);
    p_kui_elm2(p, elm);
}
