// Whether the corrosion of the steel pipe piles over the service life eats through the pile wall
// in any corrosion range. Shows nothing: the verdict and the message texts go into the state.
#pragma once

#include "ProjectData.h"

#include <optional>

namespace qpx {

// Sets CorrosionCheckOk (false on a finding) and, on a finding, CorrosionCheckMsg: the range
// text (upper level, rate, service life; two lines) and the thickness text (side, which
// thickness, its value). The front pile is examined before the rear pile and the ranges in table
// order; the first finding ends the check. A side has a joint where the calculation input holds
// one (File_io::HeldPileWalls); below it PileThickness2 holds. A joint at or above the superstructure bottom leaves every range
// below the joint, so PileThickness2 is tested against each of them.
void CheckCorrosionThickness(const ProjectData& d, FrontEndState& st);

// The wall of the first finding, as the check above finds it: the side (0 front, 1 rear) and
// whether it is PileThickness2. nullopt when no wall is eaten through.
struct CorrodedWall {
    int side;
    bool second;
};
std::optional<CorrodedWall> FirstCorrodedWall(const ProjectData& d);

}  // namespace qpx
