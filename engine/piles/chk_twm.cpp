// chk_twm: deflection check of the protruding part of a pile.
//
// The frame's three solutions (the loads, a lateral force of -1 and a moment of +1 at the head)
// are combined with the actual head forces; the ground section adds its rotation times the
// height above the ground and its deflection. The diagnostic file lists the parts of the
// deflection that exceeded the limit.
#include "chk_twm.h"

#include "cal_input.h"
#include "cal_items.h"
#include "cfmt.h"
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

// The loads of the calculation input that drive case c (cp932), joined by sep (cp932): in a
// seismic case the seismic coefficient, which sets the superstructure's inertia and the dynamic
// water pressure; the case's external force where it is not 0. Empty where none does (a wave
// case without an external force: its wave inputs are named on their own).
std::string case_loads(int c, const std::string& sep) {
    const int k = c < gaibu.nami_cnt ? 0 : 1;
    std::string loads = k == 1 ? sj("設計震度") : std::string();
    if (cal_items.force[k] > 0) {
        if (!loads.empty()) loads += sep;
        loads += sj(k == 0 ? "波圧時の外力" : "地震時の外力");
        if (!cal_items.force_name[k].empty()) loads += sj("（") + cal_items.force_name[k] + sj("）");
    }
    return loads;
}

// What the user may check when a pile bends too far in case c (cp932): the pile and the soil,
// and the loads that drive the case: in a wave case the wave inputs of its tide level that make
// the pressure, in a seismic case the seismic coefficient, and the case's external force.
std::string what_to_check(int c) {
    const std::string either = case_loads(c, sj("か")), both = case_loads(c, sj("、"));
    if (c >= gaibu.nami_cnt)
        return sj("杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、") + either + sj("が大きすぎます。杭長、杭径、杭厚さ、土質条件と、") +
               both + sj("を確認してください");
    const std::string& tide = gaibu.tide_name[gaibu.case_tide[c]];
    const char* waves = gaibu.wave_sw == 1 ? "の波高、hbでの地盤高と波圧の補正係数λ1、λ2" : "の有義波高と波高";
    const bool force = !both.empty();
    return sj("杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、波圧") + (force ? sj("か") + either : std::string()) +
           sj("が大きすぎます。杭長、杭径、杭厚さ、土質条件と、") + tide + sj(waves) +
           (force ? sj("、") + both : std::string()) + sj("を確認してください");
}

// Refuses the pile bent too far in case c (bent: what was found, cp932) where the load came
// from. A unit weight of JIJYU.DAT that made the superstructure heavier than the calculation
// input would is named first: the head forces of every case carry that weight. Then GbKju.kj,
// whose loads stand in for the wave pressure of a stability case: the strongest intensity of
// the case's group, or, in a seismic case where the dynamic water pressure down to the file's
// final level outweighs the group's loads and that level lies below the water bottom (deeper
// than any the calculation input's own levels give the pressure), that level. Each names the
// loads of the calculation input that drive the case among what to change. Else the
// calculation input's quantities.
[[noreturn]] void refuse_bent(const std::string& bent, int c) {
    if (cal_items.jijyu_heavier > 0)
        cal_refuse("JIJYU.DAT", cal_items.jijyu_heavier,
                   bent + sj("上部工の単位体積重量が大きすぎるか、杭が短すぎます。単位体積重量、杭長、杭径、杭厚さと土質条件を確認してください"));
    const auto& groups = cal_items.gbkju_group;
    if (gaibu.gbkju_sw == 1 && c < gaibu.antei_cnt && c < static_cast<int>(groups.size())) {
        const auto& group = groups[static_cast<size_t>(c)];
        const std::string loads = case_loads(c, sj("、"));
        const std::string also = loads.empty() ? std::string() : loads + sj("、");
        const bool dynamic = c >= gaibu.nami_cnt && cal_items.gbkju_dynamic > group.resultant;
        if (dynamic && cal_items.gbkju_lv > 0 && gaibu.gbkju_lv > gaibu.nami_btm)
            cal_refuse("GbKju.kj", cal_items.gbkju_lv,
                       bent + sj("最終行のレベルが低すぎて動水圧が大きすぎるか、杭が短すぎます。最終行のレベル、") + also +
                           sj("杭長、杭径、杭厚さと土質条件を確認してください"));
        // The dynamic pressure of a level within the water is the seismic coefficient's.
        if (!dynamic)
            cal_refuse("GbKju.kj", group.line,
                       bent + cfmt(sj("荷重グループ%dの荷重が大きすぎるか、杭が短すぎます。この荷重グループの荷重、").c_str(), c + 1) +
                           also + sj("杭長、杭径、杭厚さと土質条件を確認してください"));
    }
    err_exit(bent + what_to_check(c));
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
            const std::string bent =
                cfmt(sj("%sの突出部のたわみが 4.0m を超えました（%s、杭頭%sの計算、杭頭から %.3fm 下でたわみ %.4fm）。").c_str(),
                     sj(at.pile == 0 ? "前杭" : "後杭").c_str(), case_words(at.c).c_str(),
                     sj(at.pinned ? "ピン" : "固定").c_str(), tw.x[0] - tw.x[static_cast<size_t>(k)], std::fabs(y));
            refuse_bent(bent, at.c);
        }
    }
}
