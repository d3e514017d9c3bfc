// The engine's joint-check files of a limit-state run: the governing load combinations per tide
// level and side (KJ_MAXA.DAT for the wave situation, KJ_MAXB.DAT for the seismic one) and the
// design values of the pile-head forces (KJ_MAX.DAT) with the combination each comes from
// (KJ_DES.DAT). A missing file ends the run naming it.
#pragma once

#include "rep_tables.h"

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

// A tide level and a side whose combinations the engine writes.
struct KjCell {
    int level = 0, side = 0;
};

// The cells of situation u (0 wave, 1 seismic), in the engine's order, that the study switches of
// the run call for: at wave time every level studied for waves (switch 1 or 2), its crest side and
// its trough side where the level has a trough wave case; at seismic time every level studied for
// earthquakes (switch 2), both sides.
std::vector<KjCell> kj_cells(const CwallTables& c, int u);

// name (KJ_MAXA.DAT or KJ_MAXB.DAT): for each of cells, in order, its six lines (front pile V, H,
// M, then the rear pile's), and nothing else. A line missing, out of its place or added, and an
// index other than the one its place calls for, are malformed.
std::vector<KjCombination> rd_kjmaxab(const std::filesystem::path& dir, const char* name,
                                      const std::vector<KjCell>& cells);

// KJ_MAX.DAT: its four lines of eight numbers (the wave situation on line 0, the seismic one on
// line 2), each front pile V+, H, M, V- then the same of the rear pile; fewer lines are malformed.
using KjDesign = std::array<std::array<double, 8>, 4>;
KjDesign rd_kjmax(const std::filesystem::path& dir);

// One line of KJ_DES.DAT: the combination a design value comes from, its tide level and side
// (-1 both when no combination gives the value), its n terms (2 to 4, 0 with no combination) as
// (force, factor) pairs and the value.
struct KjSource {
    int level = -1, side = -1, n = 0;
    std::array<double, 4> f{}, gam{};
    double value = 0.0;
};

// KJ_DES.DAT: sixteen lines, per situation u (wave, seismic), pile p (front, rear) and value q in
// the order of KJ_MAX.DAT (V+, H, M, V-); indexed [u][p][q]. A line short, a level, side or
// term count out of its range, or a line added, is malformed.
using KjSources = std::array<std::array<std::array<KjSource, 4>, 2>, 2>;
KjSources rd_kjdes(const std::filesystem::path& dir);
