// Values of the curtain plate's lines that the calculation cannot take whatever the design
// method: a ratio n of 0 for a plate of type 1 (its width e is b / n), and a negative cover of
// the rebar. Both readers of the calculation input refuse them at their line in these words.
#pragma once

namespace curtain_input {

inline bool ratio_zero(int type, double n) { return type == 1 && n == 0.0; }
inline constexpr const char* kRatioZero = "カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）";

inline bool cover_negative(double cover) { return cover < 0.0; }
inline constexpr const char* kCoverNegative = "カーテン版の鉄筋のかぶりが負の値です";

}  // namespace curtain_input
