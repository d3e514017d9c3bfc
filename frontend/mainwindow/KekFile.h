// The results summary "CW_KEKKA.DAT" as the result window reads it: one page per load case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qpx {

struct KekPage {
    std::string title;  // the case's caption line (UTF-8)
    double level = 0;
    std::int16_t kind = 0;  // 0 wave-pressure case, else seismic
    std::int16_t side = 0;  // 1 crest / seaward side, else trough / harbour side
    // Per pile: [0] front, [1] rear.
    std::array<std::int16_t, 3> tension{};  // 0 compression, else tension
    std::array<double, 3> compValue{}, compLimit{}, tensValue{}, tensLimit{};
    std::array<double, 3> displacement{};
    std::array<std::int16_t, 3> bearingKind{};  // 0 push-in, else pull-out
    std::array<double, 3> ra{}, r{};
};

inline constexpr int kKekRoom = 11;

struct KekFile {
    std::vector<KekPage> pages;  // only the cases read whole, at most kKekRoom
    bool complete = false;       // false: missing, short or malformed (the pages read so far stay)
};

// Reads "CW_KEKKA.DAT" of dir (its name matched without regard to case).
KekFile ReadKekFile(const std::string& dir);

// A value is NG when it reaches its limit or lies less than 0.00001 below it.
inline bool IsNg(double value, double limit) { return value + 0.00001 > limit; }

}  // namespace qpx
