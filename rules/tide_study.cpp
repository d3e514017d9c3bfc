// The studied tide levels (see tide_study.h).
#include "tide_study.h"

namespace tide_study {

// Tallies the switches, then returns the first rule broken: a second seismic level is reported
// before a missing name.
std::optional<Fault> fault(const int (&pattern)[4], bool named) {
    int seismic = 0, studied = 0;
    for (const int p : pattern) {
        // A 2 enters both tallies, so a lone seismic level also counts as studied.
        seismic += p == 2;
        studied += p == 1 || p == 2;
    }
    if (seismic > 1) return Fault{false, "地震時を検討する潮位は一つだけです"};
    if (studied == 0) return Fault{false, "潮位が検討されていません"};
    if ((pattern[3] == 1 || pattern[3] == 2) && !named) return Fault{true, "検討する任意潮位の名称がありません"};
    return std::nullopt;
}

}  // namespace tide_study
