// The ranges of the quantities of the calculation input that the reader checks by name before
// any arithmetic uses them (their numbers in common cal_ranges.h, which the front end's pages
// show too).
#pragma once

#include "cal_input.h"
#include "cal_ranges.h"

namespace inp_range {

constexpr Quantity named(const char* item, cal_range::Span s) { return Quantity{item, s.lo, s.hi}; }

constexpr Quantity kTopLevel = named("上部工天端高", cal_range::kLevels);
constexpr Quantity kBottomLevel = named("上部工底面高", cal_range::kLevels);
constexpr Quantity kCurtainLevel = named("カーテン版下端高", cal_range::kLevels);
constexpr Quantity kMoundLevel = named("マウンド高", cal_range::kLevels);
constexpr Quantity kSeabedLevel = named("海底面高", cal_range::kLevels);
constexpr Quantity kTideLevel = named("潮位", cal_range::kLevels);
constexpr Quantity kBreakerBed = named("砕波計算の海底面高", cal_range::kLevels);
constexpr Quantity kSoilLevel = named("土質常数の層の標高", cal_range::kLevels);

constexpr Quantity kWaveHeight = named("波高", cal_range::kWaveHeight);
constexpr Quantity kWavePeriod = named("周期", cal_range::kWavePeriod);
constexpr Quantity kWaveLength = named("波長", cal_range::kWaveLength);

constexpr Quantity kCurtainSize = named("カーテン版の寸法", cal_range::kStructureSize);
constexpr Quantity kCurtainSlope = named("カーテン版の勾配", cal_range::kStructureSize);

constexpr Quantity kPileLength = named("杭長", cal_range::kStructureSize);
constexpr Quantity kPileEmbedment = named("杭の埋込み長", cal_range::kStructureSize);
constexpr Quantity kPileDiameter = named("杭径(mm)", cal_range::kPileSection);
constexpr Quantity kPileThickness = named("杭厚(mm)", cal_range::kPileSection);

}  // namespace inp_range
