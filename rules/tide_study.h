// Which tide levels are studied: at least one (without a studied level there is no load case),
// at most one at seismic time (the report has room for the two seismic cases of one level), and
// the arbitrary level, when studied, with a name to call it by. Both readers of the calculation
// input refuse the study line (or the name's line) by this one rule.
#pragma once

#include <optional>

namespace tide_study {

struct Fault {
    bool at_name;       // refused at the arbitrary level's name (else at the study line)
    const char* text;   // UTF-8
};

// pattern: the study switch of each level (1 wave, 2 wave and seismic, 3 and 4 not studied);
// named: the arbitrary level has a name.
std::optional<Fault> fault(const int (&pattern)[4], bool named);

}  // namespace tide_study
