// The ranges of the real quantities of the calculation input that the engine's reader checks by
// name before any arithmetic uses them. The ends are far beyond any breakwater on piles, yet near
// enough that the calculation stays within double and int: a length of 1000 m divided into 1 m
// rows, a period of 100 s in the wavelength search. The front end's pages refuse, when typed, a
// value outside them, so that the range a page shows is what the whole chain takes.
#pragma once

namespace cal_range {

struct Span {
    double lo;
    double hi;
};

constexpr double kLevel = 1000.0;   // m, an elevation above or below the datum
constexpr double kLength = 1000.0;  // m, a dimension of the structure or a pile

constexpr Span kLevels{-kLevel, kLevel};
// Wave heights up to 100 m and periods up to 100 s hold every sea state; the deep-water length
// of a 100 s wave is about 15600 m.
constexpr Span kWaveHeight{0.0, 100.0};
constexpr Span kWavePeriod{0.0, 100.0};
constexpr Span kWaveLength{0.0, 20000.0};
constexpr Span kStructureSize{0.0, kLength};   // the curtain plate's dimensions and slope, a pile's lengths
constexpr Span kPileSection{0.0, 10000.0};     // mm: a pile's diameter and wall

}  // namespace cal_range
