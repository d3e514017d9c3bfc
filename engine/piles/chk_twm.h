// chk_twm: the deflection of the protruding part of a pile under its final head forces, and the
// stop when it exceeds 4.0 m.
#pragma once

#include "kt_twm.h"
#include "kui_1m_tbl.h"

#include <string>

// The largest deflection the run accepts, m; a deflection equal to it passes.
constexpr double kTwmLimit = 4.0;

// Which analysis a deflection belongs to, for the message of the limit.
struct twm_case {
    int pile;      // 0 front, 1 rear
    int c;         // load case
    bool pinned;   // the pinned-head analysis (else the fixed-head one)
};

// Load case c in the words of the pages, cp932: "波圧時 H.W.L 波の山が作用", "地震時 L.W.L 港外側から作用".
std::string case_words(int c);

// Deflection and rotation at each station of tw (the head and every whole metre above the
// ground) into rows 0 .. tw.np - 1 of t: the frame's own displacement under the loads, the
// rigid-body motion of the ground section (y_g m, th_g rad) and the head shear s and moment m (kN,
// kN m) through the frame's unit solutions. A deflection above the limit writes the diagnostic
// file ERROR.TZN (when it can be created) and stops the run with a message that names the pile,
// the case and its tide, and the depth below the head.
void chk_twm(const kt_twm& tw, double y_g, double th_g, double s, double m, kui_1m_tbl& t, const twm_case& at);
