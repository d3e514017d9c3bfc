// The ranges of the real quantities of the calculation input. The engine's reader and the check
// list's reader hold each value to its range at its line, in the same words, before any
// arithmetic uses it; the front end's pages refuse, when typed, a value outside it, so that the
// range a page shows is what the whole chain takes. The ends are far beyond any breakwater on
// piles, yet near enough that every later program takes what the engine writes from an accepted
// input: a length of 1000 m divided into 1 m rows, a period of 100 s in the wavelength search, a
// level or place that the report and the drawings step over within their +-2000 m.
#pragma once

#include <string>
#include <string_view>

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
// A place on the section drawing measured either way from its origin (m): the abscissas and
// heights of the other forces, the curtain plate's distance to the pile; the drawings and pages
// place them as they place levels.
constexpr Span kPlace{-kLevel, kLevel};
// A thickness change from the pile head (m): 0 is no change, any other value a place on the
// pile, which no pile of kLength passes. A negative one is no place on the pile.
constexpr Span kChangePosition{0.0, kLength};
// The corrosion of steel in sea water or mud (mm a year): the standards give 0.3 at most; no sea
// comes near 10. 0 is no corrosion; a negative rate would thicken the pile.
constexpr Span kCorrosionRate{0.0, 10.0};
// The other forces per metre of the wall (kN/m, either way): ten times the greatest wave force
// a breakwater on piles carries, far below a load that bends a pile by metres.
constexpr Span kOtherForce{-10000.0, 10000.0};
// The seismic coefficient, given or as the product of its factors: no standard gives more than
// an acceleration of one g (most give 0.25 or less). The regional factor is a coefficient
// itself; the ground and importance factors are at most 1.5 in the standards.
constexpr Span kSeismicCoefficient{0.0, 1.0};
constexpr Span kSeismicRegional{0.0, 1.0};
constexpr Span kSeismicFactor{0.0, 2.0};

// A quantity of the input with the range its value may take (both ends accepted); item is UTF-8,
// the name the refusal gives.
struct Quantity {
    const char* item;
    double lo;
    double hi;
};

constexpr Quantity named(const char* item, Span s) { return Quantity{item, s.lo, s.hi}; }

// Whether v lies in the quantity's range (a NaN does not).
inline bool within(const Quantity& q, double v) { return v >= q.lo && v <= q.hi; }

// The refusal of word (the value as the file writes it) of q, outside its range, UTF-8:
// "<item>の値[<word>]が範囲 <lo> ～ <hi> の外です".
std::string out_of_range(const Quantity& q, std::string_view word);

}  // namespace cal_range

// The quantities by name, as both readers of the calculation input refuse them.
namespace cal_quantity {

using cal_range::named;

constexpr cal_range::Quantity kTopLevel = named("上部工天端高", cal_range::kLevels);
constexpr cal_range::Quantity kBottomLevel = named("上部工底面高", cal_range::kLevels);
constexpr cal_range::Quantity kCurtainLevel = named("カーテン版下端高", cal_range::kLevels);
constexpr cal_range::Quantity kMoundLevel = named("マウンド高", cal_range::kLevels);
constexpr cal_range::Quantity kSeabedLevel = named("海底面高", cal_range::kLevels);
constexpr cal_range::Quantity kTideLevel = named("潮位", cal_range::kLevels);
constexpr cal_range::Quantity kBreakerBed = named("砕波計算の海底面高", cal_range::kLevels);
constexpr cal_range::Quantity kSoilLevel = named("土質常数の層の標高", cal_range::kLevels);

constexpr cal_range::Quantity kWaveHeight = named("波高", cal_range::kWaveHeight);
constexpr cal_range::Quantity kWavePeriod = named("周期", cal_range::kWavePeriod);
constexpr cal_range::Quantity kWaveLength = named("波長", cal_range::kWaveLength);

constexpr cal_range::Quantity kForce = named("外力の作用力", cal_range::kOtherForce);
constexpr cal_range::Quantity kForcePlace = named("外力の作用位置", cal_range::kPlace);
constexpr cal_range::Quantity kSeismicRegional = named("地域別震度", cal_range::kSeismicRegional);
constexpr cal_range::Quantity kSeismicGround = named("地盤種別係数", cal_range::kSeismicFactor);
constexpr cal_range::Quantity kSeismicImportance = named("重要度係数", cal_range::kSeismicFactor);
constexpr cal_range::Quantity kSeismicCoefficient = named("設計震度", cal_range::kSeismicCoefficient);

// The outline's corners, placed and levelled as the section drawing places the rest: a corner
// beyond them makes a deck no deck on piles has, whose cutting into pieces fails.
constexpr cal_range::Quantity kOutlineX = named("上部工構成点の位置", cal_range::kPlace);
constexpr cal_range::Quantity kOutlineY = named("上部工構成点の標高", cal_range::kLevels);

constexpr cal_range::Quantity kCurtainSize = named("カーテン版の寸法", cal_range::kStructureSize);
constexpr cal_range::Quantity kCurtainSlope = named("カーテン版の勾配", cal_range::kStructureSize);
constexpr cal_range::Quantity kCurtainPileDistance = named("カーテン版前面から杭中心までの距離", cal_range::kPlace);

constexpr cal_range::Quantity kPileLength = named("杭長", cal_range::kStructureSize);
constexpr cal_range::Quantity kPileEmbedment = named("杭の埋込み長", cal_range::kStructureSize);
constexpr cal_range::Quantity kPileDiameter = named("杭径(mm)", cal_range::kPileSection);
constexpr cal_range::Quantity kPileThickness = named("杭厚(mm)", cal_range::kPileSection);
constexpr cal_range::Quantity kChangePosition = named("杭厚変化位置", cal_range::kChangePosition);
constexpr cal_range::Quantity kZoneCorrosionRate = named("腐食速度", cal_range::kCorrosionRate);
// The depth of the corrosion seabed below the seabed (m): a depth, never negative.
constexpr cal_range::Quantity kCorrosionSeabedDepth = named("防食用海底面深さ", cal_range::kStructureSize);

}  // namespace cal_quantity
