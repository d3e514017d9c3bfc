// The curtain plate by the allowable-stress method (see cw_dkei.h). Strip width b = 1000 mm,
// modular ratio n = 15; no value is rounded.
#include "cw_dkei.h"

#include "conc_allow.h"
#include "cfmt.h"
#include "deformed_bar.h"
#include "cal_items.h"
#include "curtain_design.h"
#include "gaibu.h"
#include "numeric.h"
#include "winmain.h"

#include <cmath>
#include <iterator>
#include <string>

// The thickness goes to centimetres and back as the limit-state plate has always taken it (in cm
// on its page), so that both designs get the same last digit.
double cw_inertia() { return rnd_dec(gaibu.cw_dim[1] * 100.0 / 100.0 * gaibu.cw_gamma * gaibu.shindo, 3); }

double cw_allow_pressure(int c) {
    const double p = gaibu.cw_p[c];
    if (c < gaibu.nami_cnt) return p;
    return p < 0.0 ? p - cw_inertia() : p + cw_inertia();
}

int bar_area(int no, double& area) {
    for (const deformed_bar& b : kDeformedBars) {
        if (b.no == no) {
            area = b.area;
            return 0;
        }
    }
    return -1;
}

namespace {

// The plate's stress in case c is too large for its section: in a seismic case with GbKju.kj the
// dynamic water pressure on the plate reaches down to that file's final level, which is then the
// value named; else the plate's height in the calculation input.
[[noreturn]] void refuse_plate(int c, const std::string& utf8_text) {
    if (gaibu.gbkju_sw == 1 && cal_items.gbkju_lv > 0 && c >= gaibu.nami_cnt && c < gaibu.antei_cnt)
        refuse_opt_item("GbKju.kj", cal_items.gbkju_lv,
                        utf8_text + "（地震時の動水圧は最終行のレベルまで作用します。最終行のレベルとカーテン版の寸法ａを確認してください）");
    refuse_item(cal_items.cw_height, utf8_text);
}

}  // namespace

void cw_dkei(const p_ki_case& pk, cw_kisnk& k, int c, double w) {
    k.name = gaibu.tide_name[gaibu.case_tide[c]];
    k.case_no = c;
    k.seismic = pk.eq[c];
    k.kind = gaibu.case_kind[c];
    k.w = w;
    k.l = gaibu.kui_pitch / 2.0;
    k.mmax = (k.l * k.l) * w / 2.0;
    k.smax = w * k.l;
    k.h = gaibu.cw_dim[1] * 1000.0;
    k.d = k.h - gaibu.cw_cover;

    double sca = 0.0, taua = 0.0;
    conc_allow(gaibu.fck_cw, sca, taua);
    // The reader refuses a section with no depth, no bars or no allowance; a record built
    // another way is held to the same rule.
    if (const auto f = curtain_design::allowable_fault(gaibu.cw_dim[1], gaibu.cw_cover, gaibu.cw_pitch, gaibu.cw_sa,
                                                       cal_items.cw_rebar))
        refuse_item(f->at == curtain_design::Line::height ? cal_items.cw_height : cal_items.cw_rebar, f->text);

    const double ssa = gaibu.cw_sa;
    const double d = k.d;
    bool ok = false;
    for (int i = kFirstDesignBar; i < static_cast<int>(std::size(kDeformedBars)) && !ok; ++i) {
        double area = 0.0;
        bar_area(kDeformedBars[i].no, area);
        k.dia = kDeformedBars[i].no;
        k.ab = area * 100.0;
        k.pitch = gaibu.cw_pitch;
        k.as = k.ab * 1000.0 / gaibu.cw_pitch;
        k.p = k.as / 1000.0 / d;
        const double np = 15.0 * k.p;
        k.k = std::sqrt(np * np + 30.0 * k.p) - np;
        k.j = 1.0 - k.k / 3.0;
        k.sc = 2.0 * k.mmax * 1.0e6 / k.k / k.j / 1000.0 / d / d;
        k.ss = k.mmax * 1.0e6 / k.as / k.j / d;
        ok = k.sc < sca && k.ss < ssa;
    }
    if (!ok)
        refuse_plate(c, cfmt("カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（σc=%.1f  σca=%.1f  σs=%.1f  "
                             "σsa=%.1f N/mm2）",
                             k.sc, sca, k.ss, ssa));

    k.sca = sca;
    k.ssa = ssa;
    k.tau = k.smax * 1000.0 / 1000.0 / k.j / d;
    k.taua = taua;
    if (k.tau > taua)
        refuse_plate(c, cfmt("カーテン版の寸法ａではせん断応力が入りません（τ=%.2f  τa=%.2f N/mm2）", k.tau, taua));
}
