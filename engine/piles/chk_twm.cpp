// chk_twm: deflection check of the protruding part of a pile.
//
// The frame's three solutions (the loads, a lateral force of -1 and a moment of +1 at the head)
// are combined with the actual head forces; the ground section adds its rotation times the
// height above the ground and its deflection. The diagnostic file lists the parts of the
// deflection that exceeded the limit.
#include "chk_twm.h"

#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "winmain.h"

#include <cmath>
#include <string>

namespace {

bool crest_side(int c) { return gaibu.case_kind[c] != 2 && gaibu.case_kind[c] != 4; }

// The five lines of ERROR.TZN.
void write_error_tzn(const kt_twm& tw, int k, double y, double s, double m) {
    const int p = tw.poi[static_cast<size_t>(k)], m3 = 3 * tw.n;
    auto h = [&](int i) { return tw.hen[static_cast<size_t>(i)]; };
    const double vf = h(m3 + 3 * p + 1), thf = h(m3 + 3 * p + 2);
    const double vm = h(2 * m3 + 3 * p + 1), thm = h(2 * m3 + 3 * p + 2);
    TextWriter f;
    if (!f.try_open(".", "ERROR.TZN")) return;  // the run stops all the same
    f.printf("fabs(kbf->y[%d]) = %f\n", k, std::fabs(y));
    f.printf(sj("水平力による  dlt = %f  alp = %f\n").c_str(), s * vf, s * thf);
    f.printf(sj("モーメントによる  dlt = %f  alp = %f\n").c_str(), m * vm, m * thm);
    f.printf("kbf->y[%d] = %f  kuitwm->x[%d] = %f\n", k, y, k, tw.x[static_cast<size_t>(k)]);
    f.printf("kjk[%d+%d*3+1] = %f  kjk[2*%d+%d*3+1] = %f\n", m3, p, vf, m3, p, vm);
    f.close();
}

// What the user may check when a pile bends too far in case c (cp932): the pile and the soil,
// and in a wave case the wave inputs of its tide level that make the pressure.
std::string what_to_check(int c) {
    if (c >= gaibu.nami_cnt)
        return sj("杭が短すぎるか、地盤が荷重に対して軟らかすぎます。杭長、杭径、杭厚さと土質条件を確認してください");
    const std::string& tide = gaibu.tide_name[gaibu.case_tide[c]];
    const char* waves = gaibu.wave_sw == 1 ? "の波高、hbでの地盤高と波圧の補正係数λ1、λ2" : "の有義波高と波高";
    return sj("杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、波圧が大きすぎます。杭長、杭径、杭厚さ、土質条件と、") + tide +
           sj(waves) + sj("を確認してください");
}

}  // namespace

std::string case_words(int c) {
    const std::string& tide = gaibu.tide_name[gaibu.case_tide[c]];
    if (c < gaibu.nami_cnt) return sj("波圧時 ") + tide + sj(crest_side(c) ? " 波の山が作用" : " 波の谷が作用");
    return sj("地震時 ") + tide + sj(crest_side(c) ? " 港外側から作用" : " 港内側から作用");
}

void chk_twm(const kt_twm& tw, double y_g, double th_g, double s, double m, kui_1m_tbl& t, const twm_case& at) {
    const int m3 = 3 * tw.n;
    for (int k = 0; k < tw.np && k < t.room(); ++k) {
        const int p = tw.poi[static_cast<size_t>(k)];
        auto h = [&](int i) { return tw.hen[static_cast<size_t>(i)]; };
        const double y = th_g * tw.x[static_cast<size_t>(k)] + h(3 * p + 1) + y_g - s * h(m3 + 3 * p + 1) -
                         m * h(2 * m3 + 3 * p + 1);
        const double th = -h(3 * p + 2) + th_g + s * h(m3 + 3 * p + 2) + m * h(2 * m3 + 3 * p + 2);
        t.y[static_cast<size_t>(k)] = y;
        t.theta[static_cast<size_t>(k)] = th;
        if (std::fabs(y) > kTwmLimit) {
            write_error_tzn(tw, k, y, s, m);
            err_exitf("%sの突出部のたわみが 4.0m を超えました（%s、杭頭%sの計算、杭頭から %.3fm 下でたわみ %.4fm）。%s",
                      sj(at.pile == 0 ? "前杭" : "後杭").c_str(), case_words(at.c).c_str(),
                      sj(at.pinned ? "ピン" : "固定").c_str(),
                      tw.x[0] - tw.x[static_cast<size_t>(k)], std::fabs(y), what_to_check(at.c).c_str());
        }
    }
}
