// k_cw_oms: the curtain plate's horizontal cross-section by its shape type, less the holes of
// the front piles that pass through it, and its weights per unit length.
#include "k_cw_oms.h"

#include "gaibu.h"
#include "numeric.h"

namespace {

// Area before rounding, m2: the plate's parts by shape type less one pile hole; type 3 has no
// hole deducted.
double plate_area(double hole) {
    const double* v = gaibu.cw_dim;
    const double c = v[0], a = v[1], b = v[2], d = v[3], e = v[4], f = v[6];
    const double g = gaibu.cw_dim6;
    switch (gaibu.cw_type) {
    case 1:
    case 2: return c * a + (d + e) * b - hole;
    case 4: return c * a + (d + 2.0 * e) * b + f * f - e * e - hole;
    case 5: return a * d + b * e + (e + 2.0 * f) * c + 2.0 * g * g - hole;
    default: return c * a;
    }
}

}  // namespace

void k_cw_oms(double dia) {
    gaibu.cw_dim[5] = dia;
    const double hole = ipow(dia, 2) * gaibu.pai / 4.0;
    gaibu.cw_area = rnd_dec(plate_area(hole), 3);
    gaibu.cw_w_air = rnd_dec(gaibu.cw_area * gaibu.cw_gamma, 3);
    gaibu.cw_w_sub = rnd_dec(gaibu.cw_area * gaibu.cw_gamma_w, 3);
    gaibu.cw_kw = rnd_dec(gaibu.cw_w_air * gaibu.shindo, 3);
}
