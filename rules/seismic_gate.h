// When the calculation makes its seismic cases. The front end's checks before a run (the rules
// that hold only at seismic time, the question about a coefficient of 0) and the engine's reader
// decide it by these same calls, so that neither judges a seismic case the other does not make.
#pragma once

#include <string>

namespace seismic_gate {

// The design seismic coefficient as the calculation holds it: input mode 0 gives it, any other
// mode the product of the three factors (regional, ground type, importance) rounded to two
// decimals.
double coefficient(int mode, double f1, double f2, double f3, double given);

// The regional factor as the calculation holds it: the first factor, or the coefficient given.
double regional(int mode, double f1, double given);

// The refusal (UTF-8) of the values of the seismic line: the values the input mode uses (mode 0
// the given coefficient, any other the three factors and their product) are held to their
// ranges (cal_ranges.h) where a level is studied at seismic time, and where none is to their
// lower ends, no negative value, which would turn the seismic loads around; the values the mode
// does not use are not read. Empty where they pass. The values are quoted as the file writes
// them, to three decimals.
std::string line_fault(bool studied, int mode, double f1, double f2, double f3, double given);

// Whether the seismic cases are computed: a tide level is studied at seismic time and the
// coefficient as the calculation holds it is not 0. Under either design standard a coefficient
// of 0 leaves no seismic load, and the calculation then makes no seismic case (nor any dynamic
// pressure that the curtain plate's bottom would have to lie below still water for), however
// large the regional factor.
bool cases(bool studied, double coefficient);

}  // namespace seismic_gate
