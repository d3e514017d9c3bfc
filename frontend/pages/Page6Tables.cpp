// Page 6's table of enabled states, as data.
#include "Page6.h"

namespace qpx::pages {

const std::vector<EnableRow>& Page6EnableRows() {
    static const std::vector<EnableRow> table = {
        // 打込鋼管
        {{0}, {1}, {}, {0, 1, 9, 10}, {0, 1, 14, 15}},
        // 埋込みくい
        {{2}, {4}, {}, {2, 3, 11, 12}, {2, 3, 16, 17}},
        // 中堀鋼管: the tip treatments and the friction estimate
        {{1}, {2, 7}, {3, 4, 5, 6, 7, 12, 13, 14}, {}, {18, 19}},
        // and of the tip values those of the treatment on, with its qd formula
        {{1, 3}, {}, {}, {4, 5, 13, 14}, {4, 5, 9}},
        {{1, 4}, {}, {}, {6, 15}, {6, 10}},
        {{1, 5}, {}, {}, {7, 16}, {7, 11}},
        {{1, 6}, {}, {}, {}, {12}},
        {{1, 12}, {}, {}, {}, {20}},
        {{1, 7}, {}, {}, {8, 17}, {8, 13}},
    };
    return table;
}

std::vector<bool> Page6Enabled(const std::array<bool, 15>& on) {
    std::vector<bool> enabled;
    for (const EnableRow& row : Page6EnableRows()) {
        bool all = true;
        for (int k : row.needs) all = all && on[static_cast<size_t>(k)];
        enabled.push_back(all);
    }
    return enabled;
}

}  // namespace qpx::pages
