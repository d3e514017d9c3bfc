// Structural readers of the engine's result files for the end-to-end tests: they walk the data
// lines the way the report generator reads them, taking every count from the file, and say how
// many data lines are left over (or that the file ended early). A writer whose counts and lines
// disagree shows up as a wrong remainder.
#pragma once

#include <string>
#include <vector>

namespace result_reader {

struct Walk {
    bool complete = true;           // false when the file ended before the walk
    std::vector<std::string> rest;  // data lines after the walk
};

// CWALL.SIK up to and including its line of the chloride safety factor.
Walk walk_cwall(const std::string& text);

// KUIHAN.SIK up to the end of the negative-friction blocks (the report's last block).
Walk walk_kuihan(const std::string& text);

// KUIHAN2.SIK as a whole.
Walk walk_kuihan2(const std::string& text);

// CWALL2.SIK by the design method (0 allowable stress, 1 limit state) and the chloride switch.
Walk walk_cwall2(const std::string& text, int sekkei_sw, int enso_sw);

}  // namespace result_reader
