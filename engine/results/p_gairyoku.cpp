// The external-force part of CWALL.SIK. Heights of the pressure records (above the
// superstructure bottom) and depths are printed as elevations.
#include "p_cwall.h"

#include "case_flags.h"
#include "cp932.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>

namespace {


// Kinds 3 and 4 share the breaking-wave block, but p_formula takes them from different records.
bool breaking(int i) { return gaibu.case_kind[i] == 3 || gaibu.case_kind[i] == 4; }

// An index outside the vector yields two zeros, so a record whose n exceeds its arrays still
// prints every line its count announced.
std::array<double, 2> pair_at(const std::vector<std::array<double, 2>>& v, int j) {
    return j >= 0 && static_cast<size_t>(j) < v.size() ? v[static_cast<size_t>(j)] : std::array<double, 2>{};
}

// A negative n counts as no segments, which keeps the announced count and the loop in p_wave_case
// equal.
int segs(const kajyu& k) { return std::max(k.n, 0); }

void p_axial(TextWriter& f) {
    f.put(sj("$軸方向の外力の算定\n"));
    f.printf("%d\n", gaibu.nami_cnt);
    for (int i = 0; i < gaibu.nami_cnt; ++i) f.printf("%s\n", gaibu.tide_name[tide_of(i)].c_str());
    // Cases from nami_cnt onward are not wave cases; they get one shared entry, named after the
    // tide of the first of them.
    if (gaibu.nami_cnt < gaibu.case_cnt)
        f.printf("1\n%s\n", gaibu.tide_name[tide_of(gaibu.nami_cnt)].c_str());
    else
        f.put("0\n");
}

void p_formula(TextWriter& f, const antei_rec& an, int i) {
    const int iz = tide_of(i);
    // The period is printed only where the tide level's namicho_sw is 1, otherwise 0.0 fills the
    // field.
    const double t = gaibu.namicho_sw[iz] == 1 ? gaibu.nami_t[iz] : 0.0;
    // wave_sw 1 selects this block whatever the case kind; for other values the kind decides
    // between the two blocks below.
    if (gaibu.wave_sw == 1) {
        const aid& a = rec_or_zero(an.aids[i]);
        f.put(sj("$aid.h   合田式\n"));
        p_tide_line(f, iz);
        f.printf("%d %f %f %f %f %f %d\n", gaibu.case_kind[i], a.L, a.H, a.hmax, a.eta, t, gaibu.saiha_sw[iz]);
        f.printf("%f %f %f %f %f\n", a.p1, a.p2, a.p3, a.h, a.hb);
        f.printf("%f %f %f %f %f\n", a.a1, a.a2a, a.a2b, a.a2, a.a3);
        // The last two fields carry the two pressure-correction factors of the formula.
        f.printf("%f %f %f %f %f\n", a.d, a.hd, a.beta, gaibu.hats_lam1, gaibu.hats_lam2);
    } else if (!breaking(i)) {
        const gyo_nami& g = rec_or_zero(an.gyos[i]);
        f.put(sj("$gyo_nami.h   重複波\n"));
        f.printf("%s\n", gaibu.tide_name[iz].c_str());
        f.printf("%d %f %f %f %f %f\n", gaibu.case_kind[i], g.H, g.L, g.pb, g.p1, gaibu.nami_h13[iz]);
        f.printf("%f %f %f %f %f %f\n", g.p2, g.delta, g.cw, g.h, t, gaibu.nami_beta[iz]);
    } else {
        f.put(sj("$sih.h   砕波\n"));
        f.printf("%s\n", gaibu.tide_name[iz].c_str());
        // Either branch writes five fields without a newline; the shared wave height after them
        // ends the line, so both kinds give six fields.
        if (gaibu.case_kind[i] == 3) {
            const sih& s = rec_or_zero(an.sihs[i]);
            f.printf("%f %f %f %f %f", s.eta, s.p, s.h, s.H, s.beta);
        } else {
            const gyo_nami& g = rec_or_zero(an.gyos[i]);
            f.printf("%f %f %f %f %f", g.delta, g.p1, g.h, g.H, 0.0);
        }
        f.printf(" %f\n", gaibu.nami_h13[iz]);
    }
}

void p_wave_case(TextWriter& f, const antei_rec& an, const std::vector<tskj>& ckuikjz, int i) {
    const int iz = tide_of(i);
    const kajyu& k = rec_or_zero(an.kajyus[i]);
    static const tskj kNoTskj{};
    // A case beyond the end of ckuikjz uses an empty table, which still prints its closing row.
    const tskj& t = static_cast<size_t>(i) < ckuikjz.size() ? ckuikjz[static_cast<size_t>(i)] : kNoTskj;
    const int tn = std::max(t.n, 0);
    f.put(sj("$ケース番号  "));
    f.printf("%d\n", i);
    // The extra 1 matches the inclusive loop over the table below: 3 segments and tn = 2 announce
    // 6 lines, 3 from the wave record and 3 from the table.
    f.printf("%d", segs(k) + tn + 1);
    f.printf(" %s %f %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), side_kind(i));
    for (int j = 0; j < segs(k); ++j) {
        // Heights are measured upward from the superstructure bottom, so they are negated into
        // depths before to_depth; pressures lose their sign.
        const auto z = pair_at(k.z, j), p = pair_at(k.p, j);
        f.printf("%f %f %f %f\n", to_depth(-z[0]), std::fabs(p[0]), to_depth(-z[1]), std::fabs(p[1]));
    }
    // The x values of this table are already depths and go to to_depth without a sign change.
    for (int j = 0; j <= tn; ++j) {
        const auto x = pair_at(t.x, j), q = pair_at(t.q, j);
        f.printf("%f %f %f %f\n", to_depth(x[0]), std::fabs(q[0]), to_depth(x[1]), std::fabs(q[1]));
    }
    // Tells the reader which formula block follows: wave_sw 2 with a breaking kind becomes 3,
    // while wave_sw 1 stays 1 even for kinds 3 and 4.
    f.printf("%d\n", gaibu.wave_sw == 2 && breaking(i) ? 3 : gaibu.wave_sw);
    p_formula(f, an, i);
}

void p_uplift(TextWriter& f, const antei_rec& an) {
    f.put(sj("$揚圧力パターン数\n"));
    // Counts the tide levels that hold a record, the same ones the loop below prints, since it
    // skips the empty ones.
    f.printf("%d\n", static_cast<int>(std::count_if(an.yoatsus.begin(), an.yoatsus.end(), [](auto& y) { return !!y; })));
    for (int iz = 0; iz < kTideRoom; ++iz) {
        if (!an.yoatsus[iz]) continue;
        const yoatsu& y = *an.yoatsus[iz];
        p_tide_line(f, iz);
        f.printf("%f %f\n", y.pu, y.H);
        f.printf("%f %f %f %f\n", y.B, y.Pu, y.x, y.Mu);
    }
}

void p_dynamic(TextWriter& f, const antei_rec& an) {
    const dsiat& d = rec_or_zero(an.ds);
    f.put(sj("$dsiat.h     動水圧\n"));
    // nami_cnt is the index of the first case after the wave cases, so this is valid only when
    // such a case exists; p_gairyoku checks that before calling.
    p_tide_line(f, tide_of(gaibu.nami_cnt));
    f.printf("%d  %f  %f  %f  %f  %f\n", d.kind, d.kh, d.wl, d.P, d.y, d.h);
    f.printf("%f  %f  %f  %f  %f  %f\n", d.arm, d.M, d.c, d.y2, d.yb, d.pb);
    f.put(sj("$各レベルでの動水圧（強度）＊＊＊追加＊＊＊\n"));
    // The clamp keeps a negative y2 from reaching the square root. With c = 1.5 and y2 = 4 the
    // strength is 2 × 1.5 × 2 = 6.
    f.printf("%f %f\n", rnd_dec(2.0 * d.c * std::sqrt(std::max(d.y2, 0.0)), 3), d.pb);
}

}  // namespace

void p_tide_line(TextWriter& f, int iz) {
    f.printf("%s %f\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]));
}

// The leading 1 or 0 of each printed line follows from the pressures of the segment, not from sw,
// which is only checked.
void pkajyu(TextWriter& f, const kajyu& rec, int sw, const char* name) {
    if (sw != 0 && sw != 1) err_exitf("(pkajyu)  sw=%d が０でも１でない", sw);
    f.put(sj("$kajyu.h  "));
    f.put(sj(name));
    f.put("\n");
    if (rec.n <= 0) {
        f.put("0\n0.0  0.0\n");
        return;
    }
    // A segment is a rectangle only if both end pressures are exactly equal and non-zero; a
    // segment without pressure prints nothing.
    auto uniform = [&rec](int j) {
        const auto p = pair_at(rec.p, j);
        return p[0] == p[1] && p[0] != 0.0;
    };
    int lines = 0;
    for (int j = 0; j < rec.n; ++j) {
        const auto p = pair_at(rec.p, j);
        // Must count just what the loop below prints. Segments with end pressures 3-3, 3-5, 0-5
        // and 0-0 give 1 + 2 + 1 + 0 = 4 lines.
        lines += uniform(j) ? 1 : (p[0] != 0.0) + (p[1] != 0.0);
    }
    f.printf("%d\n", lines);
    for (int j = 0; j < rec.n; ++j) {
        const auto z = pair_at(rec.z, j), p = pair_at(rec.p, j), fo = pair_at(rec.f, j), y = pair_at(rec.y, j),
                   m = pair_at(rec.m, j);
        const double h = to_depth(-z[0]) - to_depth(-z[1]);
        if (uniform(j)) {
            // The record stores each segment as two triangles, one per end. Equal pressures make
            // their forces equal, so the plain mean of the arms is right: 6 at 1.0 and 6 at 2.0
            // become 12 at 1.5.
            f.printf("1 %f %f %f %f %f\n", h, p[0], fo[0] + fo[1], (y[0] + y[1]) / 2.0, m[0] + m[1]);
            continue;
        }
        // A trapezoid becomes two triangles, each with the pressure, force, arm and moment of its
        // own end; an end without pressure is left out.
        for (int e = 0; e < 2; ++e)
            if (p[e] != 0.0) f.printf("0 %f %f %f %f %f\n", h, p[e], fo[e], y[e], m[e]);
    }
    f.printf("%f %f\n", rec.sum[0], rec.sum[2]);
}

void p_gairyoku(TextWriter& f, const antei_rec& an, const std::vector<tskj>& ckuikjz) {
    p_axial(f);
    f.put(sj("$波力の計算  今回は未使用だそうです\n"));
    f.printf("%d\n", gaibu.nami_cnt);
    f.printf("%f  %f  %f %f\n", to_depth(gaibu.jbk_top), to_depth(gaibu.jbk_btm), to_depth(gaibu.cw_btm),
             to_depth(gaibu.jiban_d));
    for (int i = 0; i < gaibu.nami_cnt; ++i) p_wave_case(f, an, ckuikjz, i);
    f.put(sj("$kajyu.h  躯体底面に関する回転モーメント\n"));
    // A second pass over the same wave cases, because the moment blocks come after all the
    // pressure blocks. A case without a pressure record still gets its heading and the empty form
    // of pkajyu.
    for (int i = 0; i < gaibu.nami_cnt; ++i) {
        const int iz = tide_of(i);
        f.put(sj("$ケース番号  "));
        f.printf("%d\n", i);
        f.printf("%s %f %d\n", gaibu.tide_name[iz].c_str(), to_depth(gaibu.tide_lv[iz]), gaibu.case_kind[i]);
        pkajyu(f, rec_or_zero(an.kajyus[i]), 1, "波圧による水平力とモーメント");
    }
    p_uplift(f, an);
    if (gaibu.nami_cnt < gaibu.case_cnt) p_dynamic(f, an);
}
