// Building a pile's layers, element by element from the head down, for the pile tests.
#include "pile_builder.h"

#include "alloc.h"

#include <cmath>

namespace pile_builder {

kui_elm make(const std::vector<double>& top, const std::vector<double>& below, double kh, int tip) {
    kui_elm e{};
    mlkuielm(e, static_cast<int>(top.size() + below.size()));
    auto add = [&](double len, double k) {
        const size_t q = static_cast<size_t>(e.n++);
        e.e[q] = kE;
        e.d[q] = kD;
        e.a[q] = kA;
        e.i[q] = kI;
        e.l[q] = len;
        e.k[q] = k;
        e.beta[q] = k > 0.0 ? std::pow(k * kD / (4.0 * kE * kI), 0.25) : 0.0;
        e.l_all += len;
    };
    for (double l : top) add(l, 0.0);
    e.gl = e.n;
    e.l_tsk = e.l_all;
    for (double l : below) add(l, kh);
    e.tip = tip;
    return e;
}

}  // namespace pile_builder
