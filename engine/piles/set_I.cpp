// Section values of a steel pipe.
#include "pile.h"

#include <numbers>

void set_I(double d, double t, double& a, double& i) {
    const double di = d - 2.0 * t;
    a = std::numbers::pi / 4.0 * (d * d - di * di);
    i = std::numbers::pi / 64.0 * (d * d * d * d - di * di * di * di);
}
