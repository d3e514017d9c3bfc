// The plate width of a sloped plate, the plate's section by type, and the front pile's hole.
#include "curtain_plate.h"

#include "rnd_unit.h"

#include <cmath>
#include <numbers>

namespace curtain_plate {

double ratio_plate_width(double b, double n) {
    const double w = b * std::tan(std::atan(n) / 2.0);
    double h = rnd_dec(2.0 * w, 1) / 2.0;
    const double tenths = std::trunc(10.0 * h);
    if (std::fmod(tenths, 2.0) != 0.0) h = (tenths + 1.0) / 10.0;
    return h;
}

double plate_section(const Plate& p) {
    switch (p.type) {
    case 1:
    case 2: return p.c * p.a + (p.d + p.e) * p.b;
    case 4: return p.c * p.a + (p.d + 2.0 * p.e) * p.b + p.n * p.n - p.e * p.e;
    case 5: return p.a * p.d + p.b * p.e + (p.e + 2.0 * p.n) * p.c + 2.0 * p.g * p.g;
    default: return p.c * p.a;
    }
}

double plate_hole(int type, double diameter) {
    return type == 3 ? 0.0 : ipow(diameter, 2) * std::numbers::pi / 4.0;
}

bool plate_has_weight(double section, double hole) { return rnd_dec(section - hole, 3) > 0.0; }

}  // namespace curtain_plate
