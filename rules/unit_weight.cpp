// The unit weights of a material (see unit_weight.h).
#include "unit_weight.h"

namespace unit_weight {

std::optional<Fault> fault(double air, double water, bool submerged) {
    if (!(air > 0.0)) return Fault{false, "の単位体積重量が 0 以下です"};
    if (!submerged) return std::nullopt;
    if (!(water > 0.0)) return Fault{true, "の水中単位体積重量が 0 以下です"};
    if (!(water < air)) return Fault{true, "の水中単位体積重量が単位体積重量以上です"};
    return std::nullopt;
}

}  // namespace unit_weight
