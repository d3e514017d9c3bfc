// An independent solution of a pile in the ground for the tests: the pile cut into pieces of
// beta h <= 0.25, each piece's exact matrix from the Taylor series of its differential equation,
// and the whole pile solved at once as one banded linear system in the pieces' end deflections and
// slopes, so that nothing is carried from one end of the pile to the other.
#pragma once

#include <array>
#include <vector>

namespace pile_solution {

struct Layer {
    double len;   // m
    double beta;  // 1/m (0: no soil)
    double ei;    // kN m2
};

using State = std::array<double, 4>;  // y (m), theta (rad), M (kN m), S (kN), signs of the engine

// The states at the depths xs (m below the top of the first layer) of the pile of the layers under
// the moment m and shear s at its top; tip 1 free, 2 hinged, 3 fixed.
std::vector<State> solve(const std::vector<Layer>& layers, int tip, double m, double s, const std::vector<double>& xs);

}  // namespace pile_solution
