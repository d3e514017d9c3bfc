// cw_siyou: the serviceability wave table of the curtain-plate design, one row per tide level.
// The input reader fills the input fields below; the curtain-plate design adds its computed
// fields and writes the record to CW_SIYOU.SIK.
#pragma once

#include <string>

constexpr int kSiyouNameRoom = 15;   // bytes of a name (a 20-byte NUL-terminated field on file)

struct cw_siyou_rec {
    int use[4];                 // 1 when the tide level's study pattern is 1 or 2, else 0
    std::string name[4];        // tide-level names, cp932, at most kSiyouNameRoom bytes
    double swl[4];              // elevation of each tide level, m
    double hd[4];               // design wave height HD, m
    double h13[4];              // significant wave height H1/3, m
    int brk[4];                 // Goda breaking code as read
    int lmode[4];               // wavelength mode: 1 from the period, 2 given
    double t[4];                // period T, s
    double l[4];                // wavelength L, m
    double beta[4];             // angle of incidence, degrees
    double zhb[4];              // ground elevation at the breaking point, m
};

extern cw_siyou_rec cw_siyou;
