// katamo.dat records.
#include "p_kttwm.h"

#include <algorithm>

void p_kttwm(TextWriter& f, const double (&frm)[6], double r1, double r2, double r3, const kt_twm& t) {
    // The counts stay within the record's arrays so that the reader finds every line it is told of.
    const int np = std::clamp(t.np, 0, static_cast<int>(std::min(t.poi.size(), t.x.size())));
    const int nh = std::clamp(9 * t.n, 0, static_cast<int>(t.hen.size()));
    f.printf("%f %f %f %d %d\n", r1, r2, r3, nh / 9, np);
    f.printf("%f %f %f %f %f %f\n", frm[0], frm[1], frm[2], frm[3], frm[4], frm[5]);
    for (int i = 0; i < np; ++i) f.printf("%d %f\n", t.poi[static_cast<size_t>(i)], t.x[static_cast<size_t>(i)]);
    for (int i = 0; i < nh / 9 * 9; ++i) f.printf("%e\n", t.hen[static_cast<size_t>(i)]);
}
