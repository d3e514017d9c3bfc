// Required embedment length of a pile in one stability case: the depth along the axis at which
// the sum of beta x length over the soil layers from the ground surface passes a limit
// (gaibu.progsw1 for K_NEIRE.SIK, gaibu.progsw2 for K_TUGIT.SIK). One block per case and pile.
#include "cal_input.h"
#include "cal_items.h"
#include "chk_twm.h"
#include "cfmt.h"
#include "cnvnek.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "pile.h"
#include "pile_wall.h"
#include "set_kui_elm.h"
#include "winmain.h"

#include <cmath>
#include <string>

namespace {

// The soil table of the pile's side with thicknesses along the axis (top depths stay vertical),
// split at the wall-thickness change, and per layer the values of the embedment walk.
struct neire_work {
    dositu s;                  // working copy of the soil table; room for the split layer
    int layer[kDosoRoom];      // the soil table's layer (0-based) each slot comes from
    double t[kDosoRoom];       // nominal wall thickness, m
    double ii[kDosoRoom];      // second moment of area, m4
    double kh[kDosoRoom];      // K corrected for the inclination, kN/m3
    double beta[kDosoRoom];    // 1/m
    double cum[kDosoRoom];     // cumulative beta x length
};

// Every slot from i on one place down; layer i is cut at pos (m along the axis) into two.
void split_at(neire_work& w, int i, double pos, double c) {
    if (w.s.n + 1 >= kDosoRoom) err_exitf("土層数が多すぎます  n=%d (kjn_neire)", w.s.n);
    dositu& s = w.s;
    for (int k = s.n; k >= i; --k) {
        s.z[k + 1] = s.z[k];
        s.t[k + 1] = s.t[k];
        s.c0[k + 1] = s.c0[k];
        s.k[k + 1] = s.k[k];
        s.fric[k + 1] = s.fric[k];
        s.kmeth[k + 1] = s.kmeth[k];
        s.n_in[k + 1] = s.n_in[k];
        s.n_use[k + 1] = s.n_use[k];
        s.kh[k + 1] = s.kh[k];
        s.line[k + 1] = s.line[k];
        w.layer[k + 1] = w.layer[k];
    }
    const double upper = pos - s.z[i] / c;
    s.z[i + 1] = pos * c;
    s.t[i + 1] = s.t[i] - upper;
    s.t[i] = upper;
    s.n += 1;
}

// The layers of the walk in the pile's walls as the layer model has them: a layer that the
// change cuts is split at it, a layer top within a millimetre of the change is moved onto it (as
// the layer model merges the two), and each layer takes the wall of the side its middle lies on.
void build(neire_work& w, const dositu& soil, const kui_hai& hai, int p, double c) {
    w.s = soil;
    for (int i = 0; i <= w.s.n && i < kDosoRoom; ++i) {
        w.s.t[i] = soil.t[i] / c;
        w.layer[i] = i;
    }
    const pile_wall::Pile& wall = hai.wall[p];
    if (wall.change) {
        const double pos = wall.pos;
        for (int i = 0; i < w.s.n; ++i) {
            const double top = w.s.z[i] / c, bottom = top + w.s.t[i];
            if (pile_wall::one_boundary(top, pos)) {
                const double d = pos - top;
                if (i > 0) w.s.t[i - 1] += d;
                w.s.t[i] -= d;
                w.s.z[i] = pos * c;
                break;
            }
            if (top < pos && pos < bottom && !pile_wall::one_boundary(pos, bottom)) {
                split_at(w, i, pos, c);
                break;
            }
        }
    }
    for (int i = 0; i < w.s.n; ++i) {
        const double top = w.s.z[i] / c;
        w.t[i] = wall.wall[pile_wall::section_part(wall, top, top + w.s.t[i])];
    }
}

void layer_values(neire_work& w, const kui_elm& elm, const kui_hai& hai, int p, double ang_k) {
    if (elm.n < 1 || elm.d.empty() || elm.e.empty()) err_exitf("杭常数がありません  杭=%d (kjn_neire)", p);
    const double d0 = hai.dia[p];
    const double e = gaibu.es_steel;
    for (int i = 0; i < w.s.n; ++i) {
        double a = 0.0;
        set_I(d0, w.t[i], a, w.ii[i]);
        w.kh[i] = set_kh(ang_k, cnvnek(i, w.s, elm.d[0], elm.e[0], w.ii[i]));
        // A zero wall or modulus would give an infinite beta; it stops like a negative value.
        const double q = (e * w.ii[i] > 0.0) ? d0 * w.kh[i] / e / w.ii[i] : -1.0;
        if (q < 0.0)
            refuse_item(w.s.line[i], cfmt("土質常数の第%d層の地盤反力係数 Kh（K値）が負の値です（K=%.1f）", w.layer[i] + 1, w.kh[i]));
        w.beta[i] = std::pow(q / 4.0, 0.25);
    }
}

struct walk_result {
    int m;         // layer lines written
    double lreq;   // required embedment length along the axis, m
};

// The run stops when the sum never passes the limit: the lowest layer runs to the bottom of the
// model, so only its K of 0 leaves the sum short, and the report has no verdict that would show
// an embedment length taken as the pile's own.
[[noreturn]] void short_of_limit(const neire_work& w, int a, int p, double lim, int lim_sel, double s) {
    const char* pile = p == 0 ? "前杭" : "後杭";
    const std::string case_text = to_utf8_lossy(case_words(a));
    const int low = w.s.n - 1;
    // A limit given in PROGSW.DAT is the value at fault only where the default would have been
    // reached; where the default is not reached either, the soil is what must change, as
    // without the file.
    if (const int line = cal_items.progsw[lim_sel]; line > 0 && s > kProgswDefault[lim_sel])
        cal_refuse("PROGSW.DAT", line,
                   sj(cfmt("βLの限界値 %.3f に土質常数の最下層（第%d層）まででは達せず、%sの根入れ長が求まりません（%s、"
                           "βLの合計 %.3f）",
                           lim, low >= 0 ? w.layer[low] + 1 : 0, pile, case_text.c_str(), s)));
    if (low >= 0 && w.kh[low] == 0.0)
        refuse_item(w.s.line[low], cfmt("土質常数の最下層（第%d層）のK値が 0 のため、%sの根入れ長が求まりません（%s、"
                                        "βLの合計 %.3f が %.3f に達しません）",
                                        w.layer[low] + 1, pile, case_text.c_str(), s, lim));
    refuse_item(low >= 0 ? w.s.line[low] : 0,
                cfmt("土質常数の最下層（第%d層）までで%sの根入れ長が求まりません（%s、βLの合計 %.3f が %.3f に達しません）",
                     low >= 0 ? w.layer[low] + 1 : 0, pile, case_text.c_str(), s, lim));
}

// Layers are taken whole while the sum stays at or below lim; the layer that passes it is cut
// to the needed part. A sum that never passes lim has no embedment length.
walk_result walk(neire_work& w, double lim, int lim_sel, int a, int p) {
    double s = 0.0;
    double len = 0.0;
    for (int i = 0; i < w.s.n; ++i) {
        const double b = rnd_dec(w.beta[i] * w.s.t[i], 6);
        if (s + b > lim) {
            const double l = rnd_dec((lim + 0.001 - s) / w.beta[i], 3);
            w.s.t[i] = l;
            w.cum[i] = rnd_dec(l * w.beta[i], 6) + s;
            return {i + 1, len + l};
        }
        s += b;
        len += w.s.t[i];
        w.cum[i] = s;
    }
    short_of_limit(w, a, p, lim, lim_sel, s);
}

}  // namespace

void kjn_neire(TextWriter& f, int a, int eq, int p, int crest, const kui_elm& elm, const dositu& soil,
               const kui_hai& hai, int lim_sel) {
    const double c = std::cos(hai.ang[p] * gaibu.deg_rad);
    const double ang_k = crest == 1 ? -hai.ang[p] : hai.ang[p];
    // The seabed of the layer model, which a change within a millimetre of it holds.
    const double x_gl = elm.l_tsk;
    neire_work w{};
    build(w, soil, hai, p, c);
    layer_values(w, elm, hai, p, ang_k);
    const double lim = lim_sel == 0 ? gaibu.progsw1 : gaibu.progsw2;
    // A limit of 0 or below (an unreadable or negative switch value) would give a length of a
    // millimetre or a negative one, which reads like a result.
    if (!(lim > 0.0))
        err_exitf("ファイル[PROGSW.DAT]の%d番目の値（βLの限界値）が 0 以下です  限界値=%f (kjn_neire)", lim_sel + 1, lim);
    const walk_result r = walk(w, lim, lim_sel, a, p);

    const int t = gaibu.case_tide[a];
    f.printf("%s\n", gaibu.tide_name[t].c_str());
    f.printf("%d %d %d %f\n", eq, 1 - crest, p, to_depth(gaibu.tide_lv[t]));
    f.printf("%d %f %f %f %f %f\n", r.m, x_gl, r.lreq, hai.dia[p], lim, gaibu.es_steel);
    for (int i = 0; i < r.m; ++i)
        f.printf("%f %f %1.10f %1.8f %1.8f\n", w.s.t[i], w.kh[i], w.ii[i], w.beta[i], w.cum[i]);
}
