// The engine's joint-check files of a limit-state run: the governing load combinations per tide
// level and side (KJ_MAXA.DAT for the wave situation, KJ_MAXB.DAT for the seismic one) and the
// design values of the pile-head forces (KJ_MAX.DAT). A missing file ends the run naming it.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

// One line of KJ_MAXA.DAT or KJ_MAXB.DAT: tide level a (0..3), side b (0, 1), pile c (0 front,
// 1 rear), force d (0 V, 1 H, 2 M), then four pairs of a load value and its load factor and the
// design value.
struct KjCombination {
    int a = 0, b = 0, c = 0, d = 0;
    std::array<double, 9> v{};
};

// Every line of name (KJ_MAXA.DAT or KJ_MAXB.DAT), in file order; an index outside its range is
// malformed.
std::vector<KjCombination> rd_kjmaxab(const std::filesystem::path& dir, const char* name);

// KJ_MAX.DAT: its four lines of eight numbers (the wave situation on line 0, the seismic one on
// line 2), each front pile V+, H, M, V- then the same of the rear pile; fewer lines are malformed.
using KjDesign = std::array<std::array<double, 8>, 4>;
KjDesign rd_kjmax(const std::filesystem::path& dir);
