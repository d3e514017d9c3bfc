// A wave case set straight into gaibu, without an input file: one tide level (0) and one case
// (0), a superstructure 2.5 m high, seabed 15 m and curtain-plate bottom 8 m below its bottom.
#pragma once

#include "gaibu.h"
#include "kajyu.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <vector>

namespace wave_fixture {

inline void base(double wl, double h, double l) {
    reset_gaibu();
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    gaibu.deg_rad = 0.01745329252;
    gaibu.kijun_sw = 1;
    gaibu.jbk_top = -2.5;
    gaibu.jiban_d = gaibu.nami_btm = gaibu.mound_d = 15.0;
    gaibu.cw_btm = 8.0;
    gaibu.hats_lam1 = gaibu.hats_lam2 = 1.0;
    gaibu.tide_lv[0] = wl;
    gaibu.hb_jiban[0] = 15.0;
    gaibu.nami_h[0] = h;
    gaibu.nami_h13[0] = h;
    gaibu.nami_l[0] = l;
    gaibu.case_tide[0] = 0;
    gaibu.case_kind[0] = 1;
    gaibu.tide_use[0] = 1;
}

// Segments as (upper height, upper pressure, lower height, lower pressure).
using Seg = std::array<double, 4>;

inline std::vector<Seg> segs(const kajyu& k) {
    std::vector<Seg> s;
    for (int j = 0; j < k.n; ++j) s.push_back({k.z[j][0], k.p[j][0], k.z[j][1], k.p[j][1]});
    return s;
}

// Every stored value is a 3-decimal rounding or a sum of heights: 1e-9 absorbs binary noise.
inline void expect_segs(const kajyu& k, const std::vector<Seg>& want, const char* what) {
    const std::vector<Seg> got = segs(k);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t j = 0; j < want.size(); ++j)
        for (int v = 0; v < 4; ++v) EXPECT_NEAR(got[j][v], want[j][v], 1e-9) << what << " segment " << j << " value " << v;
}

}  // namespace wave_fixture
