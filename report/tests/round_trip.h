// Shared by the round trips from the engine's result writers to the report's readers.
#pragma once

#include "cfmt.h"
#include "gaibu.h"
#include "kui_hai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

// Distinct values that a result file prints exactly with six decimals, and distinct small ints.
struct Seq {
    int k = 0;
    double d() { return 0.25 + 0.5 * ++k; }
    int i() { return ++k % 97 + 3; }
};

// A value the report read against its source, compared as the file prints it ("%f").
#define SAME(got, want) EXPECT_EQ(cfmt("%f", got), cfmt("%f", want)) << #got

// Runs w with folder as the working folder (the engine's writers create their files there).
template <class F>
void in_folder(const std::filesystem::path& folder, F w) {
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    w();
    std::filesystem::current_path(here);
}

// The engine's gaibu cleared, with four named tide levels at distinct depths, each studied for
// waves, the reference level 5.0, two piles, and one case per kind given (case i at tide level i).
// The codes of the head block every result file opens with hold values the engine writes (a
// cleared gaibu holds 0 where the block has a code, and the report refuses it): port standard,
// shape type 1, SKK400 above and below the joint, driven piles with a free tip.
// Piles of SKK400 with 12 mm walls and no thickness change, as round_trip_gaibu's head block has
// them.
inline void round_trip_walls(kui_hai& h) {
    for (pile_wall::Pile& w : h.wall) w = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 1);
}

inline void round_trip_gaibu(Seq& s, std::initializer_list<int> kinds) {
    reset_gaibu();
    Gaibu& g = gaibu;
    const char* names[] = {"H.H.W.L", "H.W.L", "L.W.L", "LVL4"};
    for (int t = 0; t < kTideRoom; ++t) g.tide_name[t] = names[t], g.tide_lv[t] = s.d(), g.kento_sw[t] = 1;
    g.kijun_sw = 1;
    g.cw_type = 1;
    g.kui_type2[0] = g.kui_type2[1] = 1;
    g.dasetsu_sw = 1;
    g.sentan_sw = 1;
    g.kijun_lv = 5.0;
    g.deg_rad = 0.01745329252;
    g.kui_cnt = 2;
    int i = 0;
    for (int k : kinds) g.case_kind[i] = k, g.case_tide[i] = i, ++i;
    g.case_cnt = g.antei_cnt = i;
}
