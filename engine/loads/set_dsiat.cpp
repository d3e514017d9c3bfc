// Dynamic water pressure by Westergaard's formula: p = 7/8 kh w0 sqrt(h s) at depth s below
// still water, on both faces of the structure (the one-face value doubled throughout). The
// resultant on the submerged superstructure face, 7/12 kh w0 sqrt(h) y^1.5 per face, acts 3/5 of
// y below still water, that is 2 y / 5 above the superstructure bottom.
#include "set_dsiat.h"

#include "gaibu.h"
#include "load_rec.h"
#include "numeric.h"
#include "cp932.h"
#include "winmain.h"

#include <cmath>

namespace {

double r3(double x) { return rnd_dec(x, 3); }

// The record of case i for water bottom b and plate bottom c (depths, m). below_msg: why the
// run stops when the plate bottom stands above still water (UTF-8).
void dsiat_at(int i, std::unique_ptr<dsiat>& dr, double b, double c, const char* below_msg) {
    dr = new_rec<dsiat>("動水圧のエリアを確保できません");
    dsiat& d = *dr;
    const double kh = gaibu.shindo;
    if (kh == 0.0) {
        gaibu.cw_p[i] = 0.0;
        return;
    }
    const double wl = gaibu.tide_lv[gaibu.case_tide[i]];
    // Tested first: above still water there is no dynamic pressure to take the square root of.
    if (c - wl < 0.0) err_exit(sj(below_msg));
    if (b - wl < 0.0) err_exitf("（動水圧）水底が静水面より上にあります");
    d.kh = kh;
    d.h = r3(b - wl);
    d.c = 0.875 * kh * gaibu.w0 * std::sqrt(d.h);
    d.yb = r3(c - wl);
    d.pb = r3(2.0 * d.c * std::sqrt(c - wl));
    if (wl < 0.0) {
        d.kind = 2;
        d.y = -wl;
        d.P = r3(std::sqrt(ipow(d.y, 3) * d.h) * (7.0 / 6.0) * kh * gaibu.w0);
        d.arm = r3(d.kind * d.y / 5.0);
        d.M = r3(d.P * d.arm);
        d.y2 = r3(-wl);
    } else {
        d.wl = r3(wl);
    }
    gaibu.cw_p[i] = r3(2.0 * d.c * std::sqrt(c - wl));
}

}  // namespace

void set_dsiat(int i, std::unique_ptr<dsiat>& d) {
    dsiat_at(i, d, gaibu.nami_btm, gaibu.cw_btm, "（動水圧）カーテン版下端が静水面より上にあります");
}

void set_dsiat2(int i, std::unique_ptr<dsiat>& d) {
    dsiat_at(i, d, gaibu.gbkju_lv, gaibu.gbkju_lv, "（動水圧）GbKju.kj最終行のレベルが静水面より上にあります");
}
