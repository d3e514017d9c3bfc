// set_kui_elm: the layer model of one pile in one load case.
//
// The pile is cut along its axis wherever a property changes: at the top of every corrosion
// range of its side, the top of every soil layer, the wall-thickness change and the tip. Each
// cut is placed along the axis and rounded to the millimetre (the change at its typed place); an
// element runs from one cut to the next and takes the corrosion rate, the soil layer and the
// wall of the side of the change its middle lies in. Cuts a millimetre or less apart are one
// cut, so that no element is a sliver of the rounding. Element lengths are the differences of
// the rounded places, so the rounding never accumulates and the sum of the lengths above a cut
// is its place.
#include "set_kui_elm.h"

#include "alloc.h"
#include "cal_items.h"
#include "cfmt.h"
#include "cnvnek.h"
#include "corrosion_ranges.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "pile_rules.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSame = 0.0001;      // m: two depths closer than this are the same level

// What a cut is, by the precedence with which it keeps its place when a cut within a millimetre
// is merged into it: the head and the tip never move, the change stays where it is typed, the
// seabed bounds the protruding length; corrosion and soil tops give way.
enum CutKind { kPlainCut = 0, kSeabedCut = 1, kChangeCut = 2, kEndCut = 3 };

// One cut of the division list.
struct Cut {
    double z;               // vertical depth below the superstructure bottom, m
    int kind = kPlainCut;
    double x = 0.0;         // place along the axis below the superstructure bottom, m (whole mm)
    bool seabed = false;    // the seabed lies at (or was merged into) this cut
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
void insert_between(std::vector<Cut>& cut, Cut z) {
    for (size_t k = 0; k + 1 < cut.size(); ++k)
        if (cut[k].z < z.z && z.z < cut[k + 1].z) {
            cut.insert(cut.begin() + static_cast<long>(k) + 1, z);
            return;
        }
}

// Neighbouring cuts that pile_wall::one_boundary makes one are merged: the one of the higher
// kind keeps its place (the upper one of equal kinds) and takes the seabed mark of the other.
void merge_close(std::vector<Cut>& cut) {
    for (size_t k = 0; k + 1 < cut.size();) {
        Cut& a = cut[k];
        Cut& b = cut[k + 1];
        // The head and the tip bound the pile, and a change typed a millimetre from the head
        // is a length of the upper wall that the input gives, not a sliver of the rounding.
        const bool typed = a.kind == kEndCut && b.kind >= kChangeCut;
        if (!pile_wall::one_boundary(a.x, b.x) || typed) {
            ++k;
            continue;
        }
        const bool keep_a = a.kind >= b.kind;
        Cut& kept = keep_a ? a : b;
        kept.seabed = a.seabed || b.seabed;
        cut.erase(cut.begin() + static_cast<long>(keep_a ? k + 1 : k));
    }
}

// The division list of pile p (ascending) with each cut's place along the axis (c: the cosine of
// the pile's inclination).
std::vector<Cut> division_list(int p, const kui_hai& hai, const pile_wall::Pile& wall, const dositu& soil, double c) {
    const fsk_tbl_rec& f = gaibu.fsk_tbl[p];
    // The list starts at the first corrosion top, which must be the pile head: otherwise the
    // model would leave out the top of the pile or reach into the superstructure.
    // A side without a range is refused at its count.
    if (const std::string fault = corrosion_ranges::start_fault(p, f.n, gaibu.kijun_lv, f.upper[0]); !fault.empty())
        refuse_item(f.n < 1 ? cal_items.fsk_count[p] : cal_items.fsk[p][0], fault);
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
    for (int r = 0; r < fsk_ranges_on_pile(p, tip); ++r) cut.push_back(Cut{to_depth(f.upper[r])});
    cut.push_back(Cut{tip, kEndCut});
    for (int j = 0; j < soil.n; ++j) insert_between(cut, Cut{soil.z[j], j == 0 ? kSeabedCut : kPlainCut});
    if (wall.change) insert_between(cut, Cut{pile_rules::axis_depth(wall.pos, hai.ang[p]), kChangeCut});
    // The seabed may coincide with a corrosion top, which then holds it.
    for (Cut& k : cut) {
        if (std::fabs(k.z - soil.z[0]) < kSame) k.seabed = true;
        k.x = rnd_dec(k.z / c, 3);
        if (k.kind == kChangeCut) k.x = wall.pos;
    }
    cut.front().kind = kEndCut;
    cut.front().x = 0.0;
    cut.back().x = hai.l_all[p];
    merge_close(cut);
    return cut;
}

// The corrosion range (its index, or -1 for none) and the soil layer (-1 above the ground) that
// the vertical depth z lies in.
int range_at(int p, double z) {
    const fsk_tbl_rec& f = gaibu.fsk_tbl[p];
    int range = -1;
    for (int r = 0; r < std::clamp(f.n, 0, kFskRoom); ++r)
        if (within(z, to_depth(f.upper[r]), to_depth(f.lower[r]))) range = r;
    return range;
}

int layer_at(const dositu& soil, double z) {
    int layer = -1;
    for (int j = 0; j < soil.n; ++j)
        if (within(z, soil.z[j], soil.z[j] + soil.t[j])) layer = j;
    return layer;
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
    for (auto& slot : dan.node) slot.assign(n + 1, sect_node{});
    for (auto& m : dan.mark) std::fill(std::begin(m), std::end(m), 0.0);
}

}  // namespace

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
    const pile_wall::Pile& wall = hai.wall[p];
    const std::vector<Cut> cut = division_list(p, hai, wall, soil, c);
    const int n = static_cast<int>(cut.size()) - 1;
    const double ang = crest == 1 ? -hai.ang[p] : hai.ang[p];

    mlkuielm(elm, std::max(soil.n + 8, n));
    elm.tip = gaibu.sentan_sw;
    elm.l_tsk = rnd_dec(soil.z[0] / c, 3);
    for (const Cut& k : cut)
        if (k.seabed) elm.l_tsk = k.x;
    double amin = 1e38;
    double x = elm.l_tsk;
    bool in_ground = false;
    std::vector<double> l_v(static_cast<size_t>(std::max(n, 0)));
    std::vector<int> part(static_cast<size_t>(std::max(n, 0)));
    for (int q = 0; q < n; ++q) {
        const size_t u = static_cast<size_t>(q);
        const double x0 = cut[u].x, x1 = cut[u + 1].x;
        // What the element lies in is read at its middle: a cut merged into another a millimetre
        // away never gives the element the property of the other side.
        const double mid = 0.5 * (x0 + x1) * c;
        const int range = range_at(p, mid);
        const int layer = layer_at(soil, mid);
        const double rate = range < 0 ? 0.0 : gaibu.fsk_tbl[p].rate[range];
        const double loss = gaibu.taiyo_nen * rate * 0.001;
        part[u] = pile_wall::section_part(wall, x0, x1);
        const double t = wall.wall[part[u]];
        l_v[u] = rnd_dec(c * (x1 - x0), 3);
        if (!(loss < t))
            refuse_item(cal_items.fsk[p][std::max(range, 0)],
                        cfmt("腐食速度(%s)の%d番目の範囲の腐食速度と耐用年数では腐食後の杭の厚みが 0 以下になります（肉厚 %.1fmm  "
                             "腐食代 %.1fmm）",
                             kSide[p], std::max(range, 0) + 1, t * 1000.0, loss * 1000.0));
        amin = otsk_rout(p, q, elm, hai, amin, t, loss, x0, x1);
        if (layer < 0) {
            clr_pair(q, elm);
            continue;
        }
        if (!in_ground) {
            elm.gl = q;
            in_ground = true;
        }
        x = set_k_bet(q, layer, ang, x, elm, soil);
    }
    elm.l_all = hai.l_all[p];
    elm.pile = p;
    elm.len = hai.len[p];
    elm.a_min = amin;
    elm.n = n;
    fill_kui_dan(p, hai, elm, l_v, wall, part, dan);
    p_kui_elm2(p, elm);
}
