// A material's unit weights in air and under water: both above 0, and the submerged one below
// the one in air (a material no lighter in water than in air would float or weigh nothing under
// water). The submerged one is judged only where the calculation uses it: some part of the
// material lies below a studied tide level. Both readers of the calculation input and the front
// end's check before a run judge a line of unit weights by this one rule.
#pragma once

#include <optional>
#include <string>

namespace unit_weight {

struct Fault {
    bool water;         // the submerged weight is at fault (else the one in air)
    std::string text;   // UTF-8, after the material's name ("の単位体積重量が 0 以下です")
};

std::optional<Fault> fault(double air, double water, bool submerged);

}  // namespace unit_weight
