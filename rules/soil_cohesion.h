// The cohesion of a clay layer grows with depth: C = C0 + k (depth below the cohesion's reference
// level). A negative C has no meaning for the pile's resistance, so a layer whose line turns
// negative anywhere on the part the pile passes is refused. The line is straight, so the ends of
// that part are its extremes. The front end (in levels) and the calculation's reader (in depths
// below its base level) both judge a layer's ends by this one test.
#pragma once

namespace soil_cohesion {

// Levels and lengths are typed in decimals: an end of a cohesion line that should be 0 may come
// out a few bits below it.
constexpr double kDecimalSlack = 1e-9;

// Whether C = c0 + k depth is negative at depth (m below the cohesion's reference level).
inline bool negative_at(double c0, double k, double depth) { return c0 + k * depth < -kDecimalSlack; }

}  // namespace soil_cohesion
