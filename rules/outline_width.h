// The width of the superstructure's bottom that the calculation takes: the outline's corners at
// the bottom level span at most 100 m. A deck wider than that is no bent of a breakwater on piles,
// and the calculation's tables of the outline are sized for it; both the front end and the
// calculation refuse it, naming the width.
#pragma once

namespace outline_width {

constexpr double kMaxBottomWidth = 100.0;   // m

// Whether the bottom's width (m, the span of its corners at the bottom level) is beyond it.
inline bool too_wide(double width) { return width > kMaxBottomWidth; }

}  // namespace outline_width
