// Dynamic water pressure by Westergaard's formula: p = 7/8 kh w0 sqrt(h s) at depth s below
// still water, on both faces of the structure (the one-face value doubled throughout). The
// resultant on the submerged superstructure face, 7/12 kh w0 sqrt(h) y^1.5 per face, acts 3/5 of
// y below still water, that is 2 y / 5 above the superstructure bottom.
#include "set_dsiat.h"

#include "cal_items.h"
#include "cfmt.h"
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
// below_msg is a format of the level's name (it may leave it out); plate_line: the line of the
// input item that set c (0: none, the message names its file); plate_file: the optional input
// that holds that line, or nullptr for the calculation input (named before the words when the
// line is not known).
void dsiat_at(int i, std::unique_ptr<dsiat>& dr, double b, double c, const char* below_msg, int plate_line,
              const char* plate_file = nullptr) {
    dr = new_rec<dsiat>("動水圧のエリアを確保できません");
    dsiat& d = *dr;
    const double kh = gaibu.shindo;
    if (kh == 0.0) {
        gaibu.cw_p[i] = 0.0;
        return;
    }
    const double wl = gaibu.tide_lv[gaibu.case_tide[i]];
    // Tested first: above still water there is no dynamic pressure to take the square root of.
    const std::string tide = to_utf8_lossy(gaibu.tide_name[gaibu.case_tide[i]]);
    if (c - wl < 0.0) {
        if (plate_file && plate_line > 0) refuse_opt_item(plate_file, plate_line, cfmt(below_msg, tide.c_str()));
        refuse_item(plate_file ? 0 : plate_line, (plate_file ? plate_file : "") + cfmt(below_msg, tide.c_str()));
    }
    if (b - wl < 0.0)
        refuse_item(cal_items.mound, cfmt("地盤高（マウンド天端高）が地震時を検討する%sの潮位より上にあります（（動水圧）水底が静水面より上にあります）",
                                          tide.c_str()));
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
    dsiat_at(i, d, gaibu.nami_btm, gaibu.cw_btm, "カーテン版下端高が地震時を検討する%sの潮位より上にあります（（動水圧）カーテン版下端が静水面より上にあります）",
             cal_items.cw_btm);
}

void set_dsiat2(int i, std::unique_ptr<dsiat>& d) {
    dsiat_at(i, d, gaibu.gbkju_lv, gaibu.gbkju_lv, "最終行のレベルが地震時を検討する%sの潮位より上にあります（（動水圧）静水面より上にあります）",
             cal_items.gbkju_lv, "GbKju.kj");
    // Both faces' pressure 2 c sqrt(s) from still water down to the final level, for the
    // refusal of a pile bent too far to weigh against the file's own loads.
    const double depth = gaibu.gbkju_lv - gaibu.tide_lv[gaibu.case_tide[i]];
    cal_items.gbkju_dynamic = 4.0 / 3.0 * std::fabs(d->c) * std::pow(depth, 1.5);
}
