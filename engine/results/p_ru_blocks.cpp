// Bearing-capacity and negative-skin-friction blocks. The numbered values are those of ru_map.h.
//
// The head line of a negative-friction block gives the number of layer lines that follow it and
// how many of them are shaft lines (with a slip flag); those counts are the lines written, so a
// reader that takes the counts stays in step even where a driven pile's shaft loop stops early.
#include "p_ru_blocks.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "ru_map.h"

#include <algorithm>

namespace {

const char* const kUckmLabel = "$ 打ち込み鋼管杭 \n";
const char* const kNkbrLabel = "$   中堀杭\n";

template <class R>
int layers(const R& r) { return std::clamp(r.nl, 0, kRuLayers); }

template <class R>
int limit(const R& r) { return std::clamp(r.ib, 0, layers(r)); }

// Layer lines of the bearing block: values 1, 2, 3, 5, 7 and the slip flag; a layer of soil kind
// 3 or more prints 0 for values 2 and 5.
template <class R>
void p_ru_layers(TextWriter& f, const R& r) {
    for (int i = 0; i < layers(r); ++i) {
        const bool none = r.code[i] >= 3;
        f.printf("%f %f %f %f %f %d\n", layer_val(r, 1, i), none ? 0.0 : layer_val(r, 2, i), layer_val(r, 3, i),
                 none ? 0.0 : layer_val(r, 5, i), layer_val(r, 7, i), r.slip[i]);
    }
}

// Five result lines from value `from` on: the weight-in-two-parts flag and six values, then five,
// three, six and six values.
template <class R, class V>
void p_ru_results(TextWriter& f, const R& r, V val, int from) {
    const int v = from;
    f.printf("%d %f %f %f %f %f %f\n", r.joint, val(r, v), val(r, v + 1), val(r, v + 2), val(r, v + 3),
             val(r, v + 4), val(r, v + 5));
    f.printf("%f %f %f %f %f\n", val(r, v + 6), val(r, v + 7), val(r, v + 8), val(r, v + 9), val(r, v + 10));
    f.printf("%f %f %f\n", val(r, v + 11), val(r, v + 12), val(r, v + 13));
    f.printf("%f %f %f %f %f %f\n", val(r, v + 14), val(r, v + 15), val(r, v + 16), val(r, v + 17), val(r, v + 18),
             val(r, v + 19));
    f.printf("%f %f %f %f %f %f\n", val(r, v + 20), val(r, v + 21), val(r, v + 22), val(r, v + 23), val(r, v + 24),
             val(r, v + 25));
}

// The case part of a negative-friction head line, after its five counts. The value before the
// pile number is 1 when the governing case pulls the pile out (the check then takes the push-in
// allowable, as no counted case pushes the pile in), else 0.
void p_neg_case(TextWriter& f, int m, int i, int pulled) {
    const int iz = std::clamp(gaibu.case_tide[i], 0, kTideRoom - 1);
    f.printf("%s %f %d %d %d %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), 0, crest_flag(i),
             pulled != 0 ? 1 : 0, m + 1);
}

// Bearing-stratum lines of a negative-friction block: values 1, 2, 4, 6, 8 from the layer limit on.
template <class R>
void p_neg_bearing(TextWriter& f, const R& r) {
    for (int i = limit(r); i < layers(r); ++i)
        f.printf("%f %f %f %f %f\n", layer_val(r, 1, i), layer_val(r, 2, i), layer_val(r, 4, i), layer_val(r, 6, i),
                 layer_val(r, 8, i));
}

}  // namespace

void p_uckm_ru(int first, TextWriter& f, const p_ru_uckm& r, int m) {
    if (first == 1) f.put(sj(kUckmLabel));
    f.printf("%d %d %d %d %d %d\n", r.pp, r.tip_clay, layers(r), m, r.w_opt, r.slip_any);
    p_ru_layers(f, r);
    f.printf("%f  %f\n", uckm_val(r, 1), uckm_val(r, 2));
    f.printf("%f %f %f %f %f\n", gaibu.sentan_n[m], gaibu.heikin_n[m], uckm_val(r, 3), uckm_val(r, 4),
             uckm_val(r, 5));
    p_ru_results(f, r, uckm_val, 6);
}

void p_nkbr_ru(int first, TextWriter& f, const p_ru_nkbr& r, int m) {
    if (first == 1) f.put(sj(kNkbrLabel));
    f.printf("%d %d %d %d %d %d\n", r.pp, r.tip_m, layers(r), m, r.w_opt, r.slip_any);
    p_ru_layers(f, r);
    f.printf("%f  %f\n", nkbr_val(r, 1), nkbr_val(r, 2));
    auto v = [&r](int k) { return nkbr_val(r, k); };
    if (gaibu.dasetsu_sw == 3) {
        f.printf("%f %f %f\n", v(6), v(5), v(3));
    } else if (r.tip_m == 1) {
        f.printf("%f %f %f %f\n", v(3), v(4), v(5), v(6));
    } else if (r.tip_m == 2 || r.tip_m == 3) {
        f.printf("%f %f %f\n", v(3), v(4), v(6));
    } else if (r.tip_m == 5) {
        f.printf("%f %f %f\n", v(3), v(7), v(8));
    } else {
        f.printf("%f %f\n", v(3), v(4));
    }
    p_ru_results(f, r, nkbr_val, 9);
}

void p_uckm_neg(TextWriter& f, const p_ru_uckm& r, int m, int i) {
    // The shaft loop ends at the first bearing-stratum layer (soil kind 2).
    int shaft = 0;
    while (shaft < limit(r) && r.code[shaft] != 2) ++shaft;
    f.put(sj(kUckmLabel));
    f.printf("%d %d %d %d %d ", r.tip_clay, 0, shaft + layers(r) - limit(r), shaft, m);
    p_neg_case(f, m, i, r.pp);
    for (int k = 0; k < shaft; ++k) {
        const bool none = r.code[k] == 0 || r.code[k] == 3;
        const double cs2 = layer_val(r, 6, k) * (r.slip[k] == 0 ? 2.0 : 1.0);
        f.printf("%f %f %f %f %f %d\n", layer_val(r, 1, k), none ? 0.0 : layer_val(r, 2, k), layer_val(r, 4, k),
                 none ? 0.0 : cs2, layer_val(r, 8, k), r.slip[k]);
    }
    p_neg_bearing(f, r);
    f.printf("%f  %f\n", uckm_val(r, 32), uckm_val(r, 33));
    f.printf("%f  %f\n", uckm_val(r, 34), uckm_val(r, 35));
    f.printf("%f  %f  %f\n", uckm_val(r, 20), uckm_val(r, 21), r.ap_3);
    f.printf("%f %f %f %f\n", gaibu.sentan_n[m], gaibu.heikin_n[m], (gaibu.sentan_n[m] + gaibu.heikin_n[m]) / 2.0,
             uckm_val(r, 5));
}

void p_nkbr_neg(TextWriter& f, const p_ru_nkbr& r, int m, int i) {
    // 1 when the last layer has no N value (cohesive tip), else 0.
    const int last = layers(r) - 1;
    const int tip_flag = last >= 0 && layer_val(r, 2, last) < 0.0001 ? 1 : 0;
    f.put(sj(kNkbrLabel));
    f.printf("%d %d %d %d %d ", tip_flag, r.tip_m, layers(r), limit(r), m);
    p_neg_case(f, m, i, r.pp);
    for (int k = 0; k < limit(r); ++k) {
        const bool none = r.code[k] == 0 || r.code[k] == 2 || r.code[k] == 3;
        f.printf("%f %f %f %f %f %d\n", layer_val(r, 1, k), none ? 0.0 : layer_val(r, 2, k), layer_val(r, 4, k),
                 none ? 0.0 : layer_val(r, 5, k), layer_val(r, 8, k), r.slip[k]);
    }
    p_neg_bearing(f, r);
    auto v = [&r](int k) { return nkbr_val(r, k); };
    f.printf("%f  %f\n", v(35), v(36));
    f.printf("%f  %f\n", v(37), v(38));
    // Ap and qd are the ones Rp was computed with (ap_3, qd_all), not the bearing record's ap and
    // qd, which a case that pulls the pile out leaves at 0.
    f.printf("%f %f %f\n", v(23), v(24), r.ap_3);
    if (gaibu.dasetsu_sw == 3) {
        f.printf("%f %f\n", v(6), v(5));
    } else if (r.tip_m == 1) {
        f.printf("%f %f %f\n", r.qd_all, v(5), v(6));
    } else if (r.tip_m == 2 || r.tip_m == 3) {
        f.printf("%f %f\n", r.qd_all, v(6));
    } else if (r.tip_m == 5) {
        f.printf("%f %f\n", r.qd_all, v(8));
    } else {
        f.printf("%f\n", r.qd_all);
    }
}
