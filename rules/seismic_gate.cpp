// The seismic coefficient as the calculation takes it, and whether its seismic cases are made.
#include "seismic_gate.h"

#include "rnd_unit.h"

namespace seismic_gate {

double coefficient(int mode, double f1, double f2, double f3, double given) {
    return mode != 0 ? rnd_dec(f1 * f2 * f3, 2) : given;
}

double regional(int mode, double f1, double given) { return mode != 0 ? f1 : given; }

bool cases(bool studied, double coefficient) { return studied && coefficient != 0.0; }

}  // namespace seismic_gate
