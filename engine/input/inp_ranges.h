// The ranges of the quantities of the calculation input that the reader checks by name before
// any arithmetic uses them. The ends are far beyond any breakwater on piles, yet near enough that
// the calculation stays within double and int: a length of 1000 m divided into 1 m rows, a period
// of 100 s in the wavelength search, an N value printed as a whole number.
#pragma once

#include "cal_input.h"

namespace inp_range {

constexpr double kLevel = 1000.0;   // m, an elevation above or below the datum
constexpr double kLength = 1000.0;  // m, a dimension of the structure or a pile

constexpr Quantity kTopLevel{"上部工天端高", -kLevel, kLevel};
constexpr Quantity kBottomLevel{"上部工底面高", -kLevel, kLevel};
constexpr Quantity kCurtainLevel{"カーテン版下端高", -kLevel, kLevel};
constexpr Quantity kMoundLevel{"マウンド高", -kLevel, kLevel};
constexpr Quantity kSeabedLevel{"海底面高", -kLevel, kLevel};
constexpr Quantity kTideLevel{"潮位", -kLevel, kLevel};
constexpr Quantity kBreakerBed{"砕波計算の海底面高", -kLevel, kLevel};
constexpr Quantity kSoilLevel{"土質常数の層の標高", -kLevel, kLevel};

// Wave heights up to 100 m and periods up to 100 s hold every sea state; the deep-water length
// of a 100 s wave is about 15600 m.
constexpr Quantity kWaveHeight{"波高", 0.0, 100.0};
constexpr Quantity kWavePeriod{"周期", 0.0, 100.0};
constexpr Quantity kWaveLength{"波長", 0.0, 20000.0};

constexpr Quantity kCurtainSize{"カーテン版の寸法", 0.0, kLength};
constexpr Quantity kCurtainSlope{"カーテン版の勾配", 0.0, kLength};

constexpr Quantity kPileLength{"杭長", 0.0, kLength};
constexpr Quantity kPileEmbedment{"杭の埋込み長", 0.0, kLength};
constexpr Quantity kPileDiameter{"杭径(mm)", 0.0, 10000.0};
constexpr Quantity kPileThickness{"杭厚(mm)", 0.0, 10000.0};

}  // namespace inp_range
