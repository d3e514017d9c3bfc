// A value printed against its limit, with the decimals that show its side (see relation.h).
#include "relation.h"

#include "cfmt.h"

#include <algorithm>
#include <cstdlib>

namespace {

Side side_of(double a, double b) { return a < b ? Side::less : a > b ? Side::greater : Side::equal; }

bool passes(double value, double limit, Bound bound) {
    switch (bound) {
    case Bound::at_most:
        return !(value > limit);
    case Bound::below:
        return value < limit;
    case Bound::at_least:
        return !(value < limit);
    }
    return false;
}

// v with the decimals given, or nothing when it is wider than width.
bool print(double v, int decimals, int width, std::string& out, double& read_back) {
    std::string s = cfmt("%*.*f", width, decimals, v);
    if (width > 0 && static_cast<int>(s.size()) > width) return false;
    read_back = std::strtod(s.c_str(), nullptr);
    out = std::move(s);
    return true;
}

// The decimals, at most those asked for, with which v fits width (0: no width); none when even
// the whole number is wider.
int fitting(double v, int decimals, int width) {
    while (width > 0 && decimals > 0 && static_cast<int>(cfmt("%*.*f", width, decimals, v).size()) > width) --decimals;
    return decimals;
}

}  // namespace

Relation relate(double value, double limit, Bound bound, int value_decimals, int limit_decimals, int value_width,
                int limit_width) {
    Relation r;
    r.ok = passes(value, limit, bound);
    r.side = side_of(value, limit);
    // The form asked for, with fewer decimals where it is wider than its width (a far value):
    // the relation is then shown as well as the field allows.
    value_decimals = fitting(value, value_decimals, value_width);
    limit_decimals = fitting(limit, limit_decimals, limit_width);
    r.value = cfmt("%*.*f", value_width, value_decimals, value);
    r.limit = cfmt("%*.*f", limit_width, limit_decimals, limit);
    // A number whose whole part is wider than its field takes exponent form, as the pages' other
    // fields do; there is no room for a decimal more.
    const bool value_whole = value_width <= 0 || static_cast<int>(r.value.size()) <= value_width;
    const bool limit_whole = limit_width <= 0 || static_cast<int>(r.limit.size()) <= limit_width;
    if (!value_whole) r.value = cfmt("%*.*e", value_width, std::max(0, value_width - 7), value);
    if (!limit_whole) r.limit = cfmt("%*.*e", limit_width, std::max(0, limit_width - 7), limit);
    if (!value_whole || !limit_whole) return r;
    // The value gains decimals first; only when no form of it shows its side against the printed
    // limit (the limit's rounding passed over the value) does the limit gain one.
    for (int ml = 0; ml <= kRelationMoreDecimals; ++ml) {
        std::string ls;
        double l = 0;
        if (!print(limit, limit_decimals + ml, ml == 0 ? 0 : limit_width, ls, l)) break;
        for (int mv = 0; mv <= kRelationMoreDecimals; ++mv) {
            std::string vs;
            double v = 0;
            if (!print(value, value_decimals + mv, mv == 0 ? 0 : value_width, vs, v)) break;
            if (side_of(v, l) == r.side) {
                r.value = cfmt("%*s", value_width, vs.c_str());
                r.limit = cfmt("%*s", limit_width, ls.c_str());
                return r;
            }
        }
    }
    return r;
}
