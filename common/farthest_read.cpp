// Keeping the read value farthest from 1 in orders of magnitude, and the words that refuse it.
#include "farthest_read.h"

#include "cfmt.h"
#include "cp932.h"

#include <cmath>
#include <cstdlib>

namespace {

FarthestRead farthest;

}  // namespace

void note_read(double v, std::string_view file, int line, std::string_view token) {
    if (v == 0.0 || !std::isfinite(v)) return;
    const int e = std::ilogb(v);
    if (std::abs(e) <= std::abs(farthest.exponent)) return;
    farthest = {e, std::string(file), line, std::string(token)};
}

const FarthestRead& farthest_read() { return farthest; }

std::string farthest_read_words(const FarthestRead& r) {
    const char* what = r.exponent > 0 ? "値[%s]が大きすぎます" : "値[%s]が小さすぎます";
    return cfmt(sj(what).c_str(), r.token.c_str());
}
